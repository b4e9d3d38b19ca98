/*
 * Feeds LoopTimers invented clock times in milliseconds and checks which timers each frame reports
 * as due. The first call just records the time, so the other tests make one before they measure
 * anything.
 */
#include "clinic/LoopTimers.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(LoopTimersTest, TheFirstFrameOnlySetsTheClock) {
    LoopTimers timers;
    EXPECT_FALSE(timers.started());
    const LoopDue first = timers.frame(5000, {});
    EXPECT_FALSE(first.tick || first.spawn || first.bird || first.speedHint || first.second);
    EXPECT_TRUE(timers.started());
    EXPECT_EQ(timers.spawnTime, 5000);
    EXPECT_EQ(timers.speedHintTime, 5000);
}

TEST(LoopTimersTest, EachTimerFiresAtItsOwnThreshold) {
    // The tick needs more than 10 ms, while the second, spawn and bird timers fire on reaching
    // 1000, 6000 and 10000 ms exactly.
    const struct {
        std::int64_t after;
        bool tick, spawn, bird, hint, second;
    } cases[] = {
        {10, false, false, false, false, false}, {11, true, false, false, false, false},
        {999, true, false, false, false, false}, {1000, true, false, false, false, true},
        {5999, true, false, false, false, true}, {6000, true, true, false, false, true},
        {9999, true, true, false, false, true},  {10000, true, true, true, false, true},
        {20000, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        // New timers for each case, because a timer that fires restarts from that moment.
        LoopTimers timers;
        timers.frame(1000, {});
        const LoopDue due = timers.frame(1000 + c.after, {});
        EXPECT_EQ(due.tick, c.tick) << c.after;
        EXPECT_EQ(due.spawn, c.spawn) << c.after;
        EXPECT_EQ(due.bird, c.bird) << c.after;
        EXPECT_EQ(due.speedHint, c.hint) << c.after;
        EXPECT_EQ(due.second, c.second) << c.after;
    }
}

TEST(LoopTimersTest, AfterALongPauseEachTimerFiresOnceAndRestartsFromNow) {
    LoopTimers timers;
    timers.frame(1000, {});
    // 99 s cover many intervals, yet missed ones are not made up: at 100011 only the tick, 11 ms
    // old, is due again.
    const LoopDue late = timers.frame(100000, {});
    EXPECT_TRUE(late.tick && late.spawn && late.bird && late.speedHint && late.second);
    EXPECT_EQ(timers.birdTime, 100000);
    const LoopDue next = timers.frame(100011, {});
    EXPECT_TRUE(next.tick);
    EXPECT_FALSE(next.spawn || next.bird || next.speedHint || next.second);
}

TEST(LoopTimersTest, AHouseCallHoldsArrivalsAndTheHintStopsOnceTheToggleWasUsed) {
    LoopTimers timers;
    timers.frame(1000, {});
    const LoopDue held = timers.frame(31000, {.spawnIntervalMs = 3000, .houseCall = true, .hintDue = false});
    EXPECT_FALSE(held.spawn);
    EXPECT_FALSE(held.speedHint);
    // A held timer is not restarted, so its waiting time goes on growing.
    EXPECT_EQ(timers.spawnTime, 1000);
    EXPECT_EQ(timers.speedHintTime, 1000);
    // 30011 ms have built up since 1000, well over 15000, so the arrival comes at once when no
    // house call holds it.
    EXPECT_TRUE(timers.frame(31011, {.spawnIntervalMs = 15000, .speed = SpawnSpeed::Normal}).spawn);
}

} // namespace
} // namespace marlovex
