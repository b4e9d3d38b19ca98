/*
 * Tests the two clocks: the system one starts at a millisecond or more and never runs backwards,
 * while the manual one moves only by the seconds it is given.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace marlovex {
namespace {

TEST(SystemClockTest, NeverZeroNeverBackAndKeepsTime) {
    const SystemClock clock;
    double last = clock.milliseconds();
    // The cast drops the fraction, so a reading of 0.9 would fail: even whole milliseconds must
    // not be 0.
    EXPECT_GE(static_cast<long long>(last), 1);
    for (int i = 0; i < 100000; ++i) {
        const double now = clock.milliseconds();
        ASSERT_GE(now, last);
        last = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(clock.milliseconds() - last, 20.0);
}

TEST(ManualClockTest, MovesOnlyForwardAndOnlyWhenTold) {
    struct Case {
        const char* what;
        std::vector<double> steps;
        double expected;
    };
    // Ignored steps add nothing and take nothing away: 1 and then -0.5 leaves 1000 ms, not 500.
    const std::vector<Case> cases = {
        {"starts away from 0", {}, Clock::kFirstReading},
        {"seconds become milliseconds", {0.5, 2}, Clock::kFirstReading + 2500},
        {"a step of 0 stays", {0, 0}, Clock::kFirstReading},
        {"a step back is ignored", {1, -0.5}, Clock::kFirstReading + 1000},
        {"an undefined step is ignored", {std::nan(""), 1}, Clock::kFirstReading + 1000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ManualClock clock;
        for (const double step : test.steps)
            clock.advance(step);
        EXPECT_DOUBLE_EQ(clock.milliseconds(), test.expected);
    }
}

TEST(ManualClockTest, SixtyFramesMakeASecond) {
    ManualClock clock;
    // 3600 steps of a sixtieth are 60 seconds; their rounding errors add up, hence the small
    // tolerance below.
    for (int frame = 0; frame < 60 * 60; ++frame)
        clock.advance(1.0 / 60);
    EXPECT_NEAR(clock.milliseconds(), Clock::kFirstReading + 60000, 1e-6);
}

} // namespace
} // namespace marlovex
