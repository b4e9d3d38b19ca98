#pragma once

#include <array>
#include <string_view>

// Leaving the ward: a cured in-patient thanks the physician and pays, more coins after a perfect prescription.

namespace marlovex {

class Random;

struct DischargePay {
    /// With the income bonus.
    int gold;
    int coins;
};
DischargePay dischargePay(int pay, int bonusPercent, bool perfect);

inline constexpr std::array<std::string_view, 6> kThanksLines{
    "치료해 주셔서 감사합니다!", "역시 명의로구만!",   "너무 상쾌해요!!",
    "드디어 집에가나요?",        "몸이 너무 가볍군요", "고맙구먼",
};

/// What a discharged patient says.
std::string_view thanksLine(Random& chance);

} // namespace marlovex
