/*
 * Checks how fame, level and gold change together in changeFame, how the fame bar is scaled and
 * when deaths earn a title. The functions take plain numbers and return the new state, so no
 * clinic or save file is needed. A level-up is an optional part of the result, and the tests
 * assert that it is there before reading it.
 */
#include "progress/Levels.h"
#include "progress/Deaths.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(LevelsTest, FameBarRateExistsOnlyBelowTheLastLevel) {
    // The rate is the share of the bar that one point of fame fills: level 1 needs 30, so a point
    // is 3.33 % and 15 points make 50 %. Level 20 has no next level, hence no rate and a full bar.
    EXPECT_FLOAT_EQ(*userTick(1), 100.0f / 30);
    EXPECT_FLOAT_EQ(*userTick(19), 100.0f / 2000);
    EXPECT_FALSE(userTick(20).has_value());
    EXPECT_FLOAT_EQ(fameBarPercent(1, 15), 50.0f);
    EXPECT_FLOAT_EQ(fameBarPercent(20, 0), 100.0f);
}

TEST(LevelsTest, GainsAndLossesMoveFameWithinItsBounds) {
    // The number shown is the change that really took place: losing 10 from a fame of 3 shows -3,
    // and losing 7 from 0 shows 0.
    const struct {
        int level, fame, amount;
        bool gain;
        int shown, fameAfter;
    } cases[] = {
        {1, 10, 5, true, 5, 15}, {1, 10, 4, false, -4, 6}, {1, 3, 10, false, -3, 0},
        {1, 0, 7, false, 0, 0},  {5, 69, 0, true, 0, 69},
    };
    for (const auto& c : cases) {
        const FameChange change = changeFame(c.level, c.fame, c.amount, c.gain, 0);
        EXPECT_EQ(change.shown, c.shown) << c.fame << (c.gain ? " + " : " - ") << c.amount;
        EXPECT_EQ(change.fame, c.fameAfter);
        EXPECT_EQ(change.level, c.level);
        EXPECT_FALSE(change.levelUp);
        EXPECT_FALSE(change.frozen);
    }
}

TEST(LevelsTest, ThePaymentsGoldIsLimitedButMinusOneIsKept) {
    // -1 passes through as a value of its own. Other amounts outside 0 to 100000 become 0 and are
    // not cut to the nearest limit.
    const struct {
        int gold, stored;
    } cases[] = {{-1, -1}, {-2, 0}, {0, 0}, {1500, 1500}, {100000, 100000}, {100001, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(changeFame(3, 0, 1, true, c.gold).gold, c.stored) << c.gold;
}

TEST(LevelsTest, ReachingTheNeedLevelsUpDropsTheSurplusAndGivesTheLevelsReward) {
    // Reaching the need exactly is enough: 25 + 5 meets the 30 of level 1. 29 + 50 makes 79, yet
    // still gives one level and a fame of 0. Each level listed gives either a costume or gold,
    // with herbs beside it.
    const struct {
        int level, fame, gain;
        std::optional<int> costume;
        int gold;
        std::vector<int> herbs;
    } cases[] = {
        {1, 25, 5, 1, 0, {41}},       {1, 29, 50, 1, 0, {41}},     {2, 39, 1, {}, 3000, {67}},
        {3, 49, 3, 2, 0, {88, 19}},   {9, 119, 1, 5, 0, {45, 32}}, {12, 299, 1, {}, 15000, {29}},
        {15, 499, 1, 9, 0, {13, 21}}, {19, 1999, 1, 13, 0, {11}},
    };
    for (const auto& c : cases) {
        const FameChange change = changeFame(c.level, c.fame, c.gain, true, 700);
        ASSERT_TRUE(change.levelUp) << "level " << c.level;
        const LevelUp& up = *change.levelUp;
        EXPECT_EQ(change.fame, 0);
        EXPECT_EQ(change.level, c.level + 1);
        // The payment's 700 passes through untouched; gold won by the level is reported apart from
        // it, in goldWon.
        EXPECT_EQ(change.gold, 700);
        EXPECT_EQ(up.levelLeft, c.level);
        EXPECT_EQ(up.newLevel, c.level + 1);
        EXPECT_EQ(up.costumeWon, c.costume) << "level " << c.level;
        EXPECT_EQ(up.goldWon, c.gold) << "level " << c.level;
        EXPECT_EQ(up.herbsRevealed, c.herbs) << "level " << c.level;
        EXPECT_EQ(up.userTick, userTick(c.level + 1));
    }
    // Level 19 leads to 20, which has no bar rate, so the level-up carries none.
    EXPECT_FALSE(changeFame(19, 1999, 1, true, 0).levelUp->userTick.has_value());
}

TEST(LevelsTest, AtTheLastLevelFameStandsStill) {
    for (const bool gain : {true, false}) {
        const FameChange change = changeFame(20, 12, 9, gain, 500);
        EXPECT_TRUE(change.frozen);
        EXPECT_EQ(change.fame, 12);
        EXPECT_EQ(change.level, 20);
        // The number still floats up as 9 or -9 though the fame stays at 12, and the payment of
        // 500 is kept.
        EXPECT_EQ(change.shown, gain ? 9 : -9);
        EXPECT_EQ(change.gold, 500);
        EXPECT_FALSE(change.levelUp);
    }
}

TEST(LevelsTest, TheHundredthDeathEarnsTheDarkTitleOnce) {
    // The title depends on having at least 100 deaths and not owning it yet, not on hitting 100
    // exactly: 150 without the title still earns it at 151.
    const struct {
        int deaths;
        bool owned;
        int after;
        bool earns;
    } cases[] = {{0, false, 1, false},   {98, false, 99, false},  {99, false, 100, true},
                 {99, true, 100, false}, {150, false, 151, true}, {150, true, 151, false}};
    for (const auto& c : cases) {
        const DeathCount count = countDeath(c.deaths, c.owned);
        EXPECT_EQ(count.deaths, c.after);
        EXPECT_EQ(count.earnsDarkTitle, c.earns) << c.deaths << (c.owned ? " owned" : "");
    }
}

} // namespace
} // namespace marlovex
