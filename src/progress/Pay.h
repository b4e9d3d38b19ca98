#pragma once

#include "data/records.h"

#include <optional>
#include <vector>

// What a patient pays and what a payment brings besides gold: the income bonus, the coins of each outcome, the
// medical skill it teaches and the main quests that follow that skill and the physician's level.

namespace marlovex {

/// Coins flown for each outcome at the desk or in the ward; each coin is worth the pay with its bonus.
struct Coins {
    static constexpr int bad = 0;
    static constexpr int selfTreated = 2;
    static constexpr int cured = 3;
    static constexpr int perfect = 5;
};

/// Pay with the income bonus, rounded down, in whole numbers: 100 at 15 % is 115.
constexpr int withBonus(int pay, int bonusPercent) {
    return static_cast<int>(pay + static_cast<long long>(pay) * bonusPercent / 100);
}

/// The income bonus in percent: the worn costume's (counted from 1) and the worn title's. A title that is not in
/// the list, as after a failed read, adds nothing.
int incomeBonus(int wear, const std::vector<titleItem>& titles, int title);

/// A desk payment with no coins (or the -1 of an unpaid outcome), or a negative pay, pays nothing and brings no
/// fame or skill; the patient only leaves.
constexpr bool paysAtDesk(int pay, int coins) {
    return coins != 0 && coins != -1 && pay >= 0;
}

/// The delay of each coin in tenths of a second after it has bounced, in the order the coins are made: the first
/// made waits longest and lands last, and with it the desk patient leaves.
std::vector<int> coinDelays(int coins);

/// The main quest of a clinic step that follows medical skill, and the skill that completes it.
struct SkillQuest {
    int row;
    int target;
};

/// Steps 1 to 5 have one; step 6 has no main quests.
std::optional<SkillQuest> skillQuest(int step);
/// The main-quest row of the step that follows the physician's level; none at step 6.
std::optional<int> levelQuestRow(int step);

/// The quest mark rises after a desk payment once the skill reaches the step's target while its quest is unclaimed.
bool skillQuestDue(int step, int medical, bool claimed);

/// A discharge's amounts after their limits: anything outside them counts as 0.
struct WardPayment {
    int reputation;
    int pay;
    int symptoms;
};
WardPayment wardPayment(int reputation, int pay, int symptoms);

} // namespace marlovex
