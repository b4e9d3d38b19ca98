#include "progress/Drops.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(DropsTest, ACurioDropsWhenTheRollLiesAtOrBelowTheJobsChance) {
    const struct {
        int job, roll, column;
        std::optional<int> curio;
    } cases[] = {
        {0, 6, 1, 1},   {0, 7, 0, std::nullopt},    {0, 1, 0, 0},
        {20, 1, 1, 28}, {20, 2, 0, std::nullopt},   {19, 5, 1, 27},
        {16, 4, 0, 23}, {21, 100, 0, std::nullopt}, {22, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SeededRandom seeded(1);
        ScriptedRandom chance(seeded);
        chance.script(1, 100, {c.roll});
        chance.script(0, 1, {c.column});
        EXPECT_EQ(rollCurio(c.job, chance), c.curio) << "job " << c.job << " roll " << c.roll;
    }
}

TEST(DropsTest, AChanceComesUpOnRollsFromOneToItsPercent) {
    SeededRandom seeded(1);
    ScriptedRandom chance(seeded);
    chance.script(1, 100, {1, 50, 51, 100});
    EXPECT_TRUE(chanceComesUp(50, chance));
    EXPECT_TRUE(chanceComesUp(50, chance));
    EXPECT_FALSE(chanceComesUp(50, chance));
    EXPECT_TRUE(chanceComesUp(100, chance));
}

} // namespace
} // namespace marlovex
