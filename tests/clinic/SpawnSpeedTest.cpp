/*
 * Checks how patient arrivals are paced: the speed setting scales a base interval in milliseconds,
 * and the length of the queue can halt arrivals or call for a slower setting. Elapsed time is
 * passed in rather than measured, so the limits can be tested to the millisecond.
 */
#include "clinic/SpawnSpeed.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(SpawnSpeedTest, TheToggleCyclesSlowNormalFastAndTheFactorStretchesTheInterval) {
    const struct {
        SpawnSpeed speed;
        float factor;
        SpawnSpeed next;
        std::string_view bubble;
    } cases[] = {
        {SpawnSpeed::Slow, 2.0f, SpawnSpeed::Normal, "환자 오는 속도가 느려집니다!"},
        {SpawnSpeed::Normal, 1.0f, SpawnSpeed::Fast, "환자 오는 속도가 정상으로 돌아옵니다."},
        {SpawnSpeed::Fast, 0.5f, SpawnSpeed::Slow, "환자 오는 속도가 빨라집니다!."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(speedFactor(c.speed), c.factor);
        EXPECT_EQ(nextSpeed(c.speed), c.next);
        EXPECT_EQ(speedBubbleText(false, c.speed), c.bubble);
        // The crowd flag overrides the speed, so the same text comes back for all three settings.
        EXPECT_EQ(speedBubbleText(true, c.speed), "환자가 너무 많아요! 천천히 오게 할게요!");
    }
    EXPECT_EQ(nextSpeed(nextSpeed(nextSpeed(SpawnSpeed::Slow))), SpawnSpeed::Slow);
}

TEST(SpawnSpeedTest, TheTimerFiresOnceTheStretchedIntervalHasPassed) {
    // The clinic opens slow with a base of 3000 ms: the first patient comes after 6 s.
    EXPECT_FALSE(spawnDue(5999, 3000, SpawnSpeed::Slow));
    EXPECT_TRUE(spawnDue(6000, 3000, SpawnSpeed::Slow));
    EXPECT_FALSE(spawnDue(14999, 15000, SpawnSpeed::Normal));
    EXPECT_TRUE(spawnDue(15000, 15000, SpawnSpeed::Normal));
    EXPECT_TRUE(spawnDue(5000, 10000, SpawnSpeed::Fast));
    // 2 to the power 40 milliseconds does not fit in 32 bits, so elapsed time has to be carried
    // and compared in 64.
    EXPECT_TRUE(spawnDue(INT64_C(1) << 40, 20000, SpawnSpeed::Slow));
}

TEST(SpawnSpeedTest, FiveInTheQueueOrAHoldStopArrivalsAndFourSlowThem) {
    EXPECT_TRUE(makesPatient(4, false));
    EXPECT_FALSE(makesPatient(5, false));
    EXPECT_FALSE(makesPatient(0, true));
    EXPECT_TRUE(crowdSlowsDown(4, SpawnSpeed::Fast));
    EXPECT_TRUE(crowdSlowsDown(4, SpawnSpeed::Normal));
    EXPECT_FALSE(crowdSlowsDown(4, SpawnSpeed::Slow));
    EXPECT_FALSE(crowdSlowsDown(3, SpawnSpeed::Fast));
    // At 5 makesPatient already stops arrivals, so the slowdown is tied to a queue of 4 and not to
    // 4 or more.
    EXPECT_FALSE(crowdSlowsDown(5, SpawnSpeed::Fast));
}

} // namespace
} // namespace marlovex
