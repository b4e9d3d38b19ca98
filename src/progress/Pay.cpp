/*
 * Computes the income bonus, the coins' landing delays, the limits on a discharge's amounts and
 * the main quests tied to skill and level. The quest functions share tables indexed by step - 1,
 * so each checks hasMainQuests before it reads them.
 */
#include "progress/Pay.h"

#include "data/Player.h"

#include <array>

namespace marlovex {
namespace {

// Main-quest rows of steps 1 to 5; their skill quest comes first, the level quest second.
constexpr std::array<int, 5> kSkillQuestRows{0, 2, 5, 8, 11};
constexpr std::array<int, 5> kSkillTargets{100, 400, 700, 2000, 3500};
constexpr std::array<int, 5> kLevelQuestRows{1, 3, 6, 9, 12};

constexpr bool hasMainQuests(int step) {
    return step >= 1 && step <= 5;
}

// A value outside the range becomes 0 and is not pulled to the nearer end: with limits 0 and 100,
// 100 stays and 101 gives 0.
constexpr int within(int value, int low, int high) {
    return value < low || value > high ? 0 : value;
}

} // namespace

int incomeBonus(int wear, const std::vector<titleItem>& titles, int title) {
    // Costumes count from 1 but their table from 0, so costume 1 reads entry 0; a number outside
    // kCostumes adds nothing.
    const int costume = kCostumes.contains(wear) ? Player::wearCount[static_cast<std::size_t>(wear - 1)] : 0;
    const bool known = title >= 0 && static_cast<std::size_t>(title) < titles.size();
    return costume + (known ? titles[static_cast<std::size_t>(title)].t_gold : 0);
}

std::vector<int> coinDelays(int coins) {
    std::vector<int> delays;
    if (coins <= 0)
        return delays;
    // Three coins give 3, 1, 2.
    delays.push_back(coins);
    for (int n = 1; n < coins; ++n)
        delays.push_back(n);
    return delays;
}

std::optional<SkillQuest> skillQuest(int step) {
    if (!hasMainQuests(step))
        return std::nullopt;
    const auto at = static_cast<std::size_t>(step - 1);
    return SkillQuest{kSkillQuestRows[at], kSkillTargets[at]};
}

std::optional<int> levelQuestRow(int step) {
    if (!hasMainQuests(step))
        return std::nullopt;
    return kLevelQuestRows[static_cast<std::size_t>(step - 1)];
}

bool skillQuestDue(int step, int medical, bool claimed) {
    const auto quest = skillQuest(step);
    // At step 2 the target is 400, so skill 400 is enough and 399 is not.
    return quest && !claimed && medical >= quest->target;
}

WardPayment wardPayment(int reputation, int pay, int symptoms) {
    return {within(reputation, 0, 100), within(pay, 0, 10000), within(symptoms, 0, 100)};
}

} // namespace marlovex
