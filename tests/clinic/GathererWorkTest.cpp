/*
 * Runs rarityCap and workOneSecond with scripted rolls, so that each test picks the branch it
 * wants. The herbs come from a callback, which shows the rarity asked for and can offer nothing at
 * all.
 */
#include "clinic/GathererWork.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(GathererWorkTest, TheRarityReachedIsHalfTheLevelAtLeastOne) {
    const int caps[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(rarityCap(level), caps[level - 1]) << level;
}

TEST(GathererWorkTest, AGathererWorksDozesOrFindsAHerbOfItsRarity) {
    // Reaching the limit goes before the doze: 28 becomes 29 and draws a herb although roll 0
    // would put the gatherer to sleep. Below the limit a roll equal to sleep still dozes, so 14
    // sleeps and 15 works.
    const struct {
        int count, limit, sleep, roll;
        GathererState state;
        int herb;
    } cases[] = {
        {0, 29, 14, 15, GathererState::Working, 0},
        {0, 29, 14, 14, GathererState::Asleep, 0},
        {27, 29, 14, 1000, GathererState::Working, 0},
        {28, 29, 14, 0, GathererState::HoldingHerb, 33},
    };
    for (const auto& c : cases) {
        SeededRandom seeded(6);
        ScriptedRandom chance(seeded);
        chance.script(0, 1000, {c.roll});
        // Index 1 of the three herbs offered, which is 33.
        chance.script(0, 2, {1});
        // Stays 0 unless the callback runs; level 8 asks for rarity 4.
        int askedRarity = 0;
        const GathererSecond second = workOneSecond(c.count, c.limit, c.sleep, 8, chance, [&](int rarity) {
            askedRarity = rarity;
            return std::vector<int>{12, 33, 40};
        });
        EXPECT_EQ(second.workCount, c.count + 1);
        EXPECT_EQ(second.state, c.state) << c.count << " roll " << c.roll;
        EXPECT_EQ(second.herbNo, c.herb);
        EXPECT_EQ(askedRarity, c.herb ? 4 : 0);
    }
}

TEST(GathererWorkTest, WithNoHerbToDrawTheGathererGoesOnWorking) {
    SeededRandom seeded(6);
    ScriptedRandom chance(seeded);
    const GathererSecond second = workOneSecond(19, 20, 5, 10, chance, [](int) { return std::vector<int>{}; });
    EXPECT_EQ(second.state, GathererState::Working);
    EXPECT_EQ(second.workCount, 20);
}

} // namespace
} // namespace marlovex
