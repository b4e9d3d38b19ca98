/*
 * Works out a discharged patient's gold and coins and draws the thanks line at random.
 */
#include "ward/Discharge.h"

#include "engine/base/Random.h"
#include "progress/Pay.h"

namespace marlovex {
namespace {

std::string_view lineOf(const std::array<std::string_view, 6>& lines, Random& chance) {
    // The upper bound is the last valid index, 5 for the six lines.
    return lines[static_cast<std::size_t>(chance.roll(0, static_cast<int>(lines.size()) - 1))];
}

} // namespace

DischargePay dischargePay(int pay, int bonusPercent, bool perfect) {
    return {withBonus(pay, bonusPercent), perfect ? Coins::perfect : Coins::cured};
}

std::string_view thanksLine(Random& chance) {
    return lineOf(kThanksLines, chance);
}

} // namespace marlovex
