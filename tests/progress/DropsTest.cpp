/*
 * Checks the drop rules as plain functions of a job and a scripted roll, with no clinic around
 * them. Each table row builds fresh Rolls, so no scripted value is left over for the next row.
 */
#include "progress/Drops.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

/// Seeded chance whose rolls a case scripts.
struct Rolls {
    // Must stay above chance, which is built from it: members are initialised in the order of
    // their declaration.
    SeededRandom seeded{1};
    ScriptedRandom chance{seeded};
};

TEST(DropsTest, ACurioDropsWhenTheRollLiesAtOrBelowTheJobsChance) {
    // Job 0 has a chance of 6, so a roll of 6 drops a curio and 7 does not; the column then picks
    // one of the job's two. Job 22 drops nothing even on a roll of 1.
    const struct {
        int job, roll, column;
        std::optional<int> curio;
    } cases[] = {
        {0, 6, 1, 1},   {0, 7, 0, std::nullopt},    {0, 1, 0, 0},
        {20, 1, 1, 28}, {20, 2, 0, std::nullopt},   {19, 5, 1, 27},
        {16, 4, 0, 23}, {21, 100, 0, std::nullopt}, {22, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        Rolls rolls;
        rolls.chance.script(1, 100, {c.roll});
        rolls.chance.script(0, 1, {c.column});
        EXPECT_EQ(rollCurio(c.job, rolls.chance), c.curio) << "job " << c.job << " roll " << c.roll;
    }
}

TEST(DropsTest, AChanceComesUpOnRollsFromOneToItsPercent) {
    Rolls rolls;
    rolls.chance.script(1, 100, {1, 50, 51, 100});
    EXPECT_TRUE(chanceComesUp(50, rolls.chance));
    EXPECT_TRUE(chanceComesUp(50, rolls.chance));
    EXPECT_FALSE(chanceComesUp(50, rolls.chance));
    EXPECT_TRUE(chanceComesUp(100, rolls.chance));
}

TEST(DropsTest, OnlyTheGisaengTheBanditChiefAndTheReaperRollForARareItem) {
    // The reward's first part is a title number, its second a rare item. Job 7 wins on exactly 1,
    // so 0 fails as well as 2; job 19 still wins on 9 and job 20 on 4.
    const struct {
        int job, roll;
        JobReward reward;
    } cases[] = {
        {7, 1, {8, RareItem{6, false}}},
        {7, 0, {8, std::nullopt}},
        {7, 2, {8, std::nullopt}},
        {19, 9, {std::nullopt, RareItem{14, true}}},
        {19, 10, {}},
        {20, 4, {10, RareItem{16, true}}},
        {20, 5, {10, std::nullopt}},
        {14, 0, {7, std::nullopt}},
        {15, 0, {7, std::nullopt}},
        {16, 0, {7, std::nullopt}},
        {18, 0, {6, std::nullopt}},
        {0, 0, {}},
        {10, 0, {}},
        {21, 0, {}},
    };
    for (const auto& c : cases) {
        Rolls rolls;
        // Both ranges get the same roll, so a row need not say which of them its job uses.
        rolls.chance.script(0, 1000, {c.roll});
        rolls.chance.script(0, 100, {c.roll});
        EXPECT_EQ(jobReward(c.job, rolls.chance), c.reward) << "job " << c.job << " roll " << c.roll;
    }
}

} // namespace
} // namespace marlovex
