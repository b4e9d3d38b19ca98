#pragma once

#include "data/records.h"

#include <array>
#include <string_view>

// Leaving the ward: a cured in-patient thanks the physician and pays, more coins after a perfect prescription; a
// patient still waiting at the desk for a bed says so once.

namespace marlovex {

class Random;

/// The consultation offers the discharge once the in-patient is no longer under treatment and nearly well.
constexpr bool offersDischarge(float hp, TreatmentState state) {
    return hp >= 90 && state != TreatmentState::UnderTreatment;
}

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
inline constexpr std::array<std::string_view, 6> kNoBedLines{
    "도대체 언제 자리가 나는거죠?!", "자리가 없으니깐 기다려야겠다!",      "전 꼭 입원을 해야되서 기다리겠어요!",
    "이 병원은 인기가 너무 많네..",  "너무 아픈데 자리는 언제나는걸까..?", "입원하고 싶어요ㅠㅠ 너무아파요!",
};

/// What a discharged patient says.
std::string_view thanksLine(Random& chance);
/// What a patient who must be admitted says while every bed is taken.
std::string_view noBedLine(Random& chance);

} // namespace marlovex
