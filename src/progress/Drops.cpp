#include "progress/Drops.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <array>

namespace marlovex {
namespace {

/// A roll from 0 to `top` that wins the item on exactly `hit`, or at or below it when `orBelow`.
struct ItemRoll {
    RareItem item;
    int top;
    int hit;
    bool orBelow;
};

/// A job whose cures count on a title, or may give a rare item, or both.
struct JobRule {
    int job;
    std::optional<int> title;
    std::optional<ItemRoll> roll;
};

constexpr std::array<JobRule, 7> kJobRules{{
    // The popular gisaeng: her charm's title, and her needle once in a thousand and one.
    {7, 8, ItemRoll{{6, false}, 1000, 1, false}},
    // The three high civil servants: the title of office.
    {14, 7, std::nullopt},
    {15, 7, std::nullopt},
    {16, 7, std::nullopt},
    // The secret inspector's protection.
    {18, 6, std::nullopt},
    // The bandit chief's costume, ten times in a hundred and one.
    {19, std::nullopt, ItemRoll{{14, true}, 100, 9, true}},
    // The grim reaper: the physician of hell, and its costume five times in a thousand and one.
    {20, 10, ItemRoll{{16, true}, 1000, 4, true}},
}};

} // namespace

bool chanceComesUp(int percent, Random& chance) {
    return chance.roll(1, 100) <= percent;
}

std::optional<int> rollCurio(int job, Random& chance) {
    if (!kJobs.contains(job))
        return std::nullopt;
    const auto row = static_cast<std::size_t>(job);
    if (!chanceComesUp(dropChance[row], chance))
        return std::nullopt;
    return dropItems[row][static_cast<std::size_t>(chance.roll(0, 1))];
}

JobReward jobReward(int job, Random& chance) {
    const auto rule =
        std::find_if(kJobRules.begin(), kJobRules.end(), [job](const JobRule& r) { return r.job == job; });
    if (rule == kJobRules.end())
        return {};
    JobReward reward{rule->title, std::nullopt};
    if (const std::optional<ItemRoll>& roll = rule->roll) {
        const int rolled = chance.roll(0, roll->top);
        if (roll->orBelow ? rolled <= roll->hit : rolled == roll->hit)
            reward.item = roll->item;
    }
    return reward;
}

} // namespace marlovex
