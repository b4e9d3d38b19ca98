#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marlovex {
namespace {

constexpr double kSixtieth = 1.0 / 60;

/// Runs the pacer for one simulated second with the loop waking every `wake` seconds, as a display refreshing at
/// 1 / `wake` with vsync would; the frames run in that second.
int framesInOneSecond(double wake) {
    FramePacer pacer(kSixtieth, 0);
    int frames = 0;
    for (double now = 0; now < 1 - 1e-9; now += wake)
        frames += pacer.takeDue(now);
    return frames;
}

TEST(FramePacer, HoldsSixtyFramesASecondWhateverTheDisplay) {
    struct Case {
        const char* display;
        double wake;
    };
    for (const Case& c : {Case{"60 Hz", kSixtieth}, Case{"50 Hz", 1.0 / 50}, Case{"144 Hz", 1.0 / 144},
                          Case{"30 Hz", 1.0 / 30}, Case{"no vsync, 1 ms sleeps", 0.001}}) {
        SCOPED_TRACE(c.display);
        EXPECT_NEAR(framesInOneSecond(c.wake), 60, 1);
    }
}

TEST(FramePacer, SleepsUntilTheNextFrameIsDue) {
    FramePacer pacer(kSixtieth, 0);
    EXPECT_EQ(pacer.takeDue(0), 1);
    EXPECT_NEAR(pacer.untilNext(0.005), kSixtieth - 0.005, 1e-9);
    EXPECT_EQ(pacer.takeDue(0.005), 0);
    EXPECT_EQ(pacer.untilNext(1), 0);
}

TEST(FramePacer, MakesUpNoLongStallAndNothingAfterTheBackground) {
    FramePacer pacer(kSixtieth, 0);
    EXPECT_EQ(pacer.takeDue(0), 1);
    // Half a second of stall is not run as thirty frames at once.
    EXPECT_EQ(pacer.takeDue(0.5), FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(pacer.takeDue(0.5 + kSixtieth / 2), 0);

    pacer.restart(100);
    EXPECT_EQ(pacer.takeDue(100), 0);
    EXPECT_EQ(pacer.takeDue(100 + kSixtieth), 1);
}

TEST(FramePacer, KeepsSixtyAFrameForAnIntervalThatIsNone) {
    for (double interval : {0.0, -1.0, std::nan("")}) {
        FramePacer pacer(interval, 0);
        EXPECT_DOUBLE_EQ(pacer.interval(), kSixtieth);
        pacer.setInterval(interval);
        EXPECT_DOUBLE_EQ(pacer.interval(), kSixtieth);
    }
}

} // namespace
} // namespace marlovex
