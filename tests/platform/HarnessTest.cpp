/*
 * Checks the harness by playing the fixture's scene and comparing what it reports with what the
 * scene recorded. Each test launches a harness of its own, drives it with waits, taps and keys,
 * then reads the node tree, the event lists or the shared `taps` counters. Time is counted in
 * frames of a sixtieth of a second, so most expectations are exact frame counts. Commands that are
 * refused must cost no frame, which several totals here rely on.
 */
#include "platform/TestScene.h"

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace marlovex::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Throws when the name is absent, which fails the test with a message. The result refers into
// `nodes`, so that list has to outlive it.
const NodeInfo& named(const std::vector<NodeInfo>& nodes, std::string_view name) {
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&](const NodeInfo& info) { return info.name == name; });
    if (found == nodes.end())
        throw std::runtime_error("no node named " + std::string(name));
    return *found;
}

// Pointer distance gives the index because named() returns an element of this same vector. A lower
// index means drawn earlier.
std::ptrdiff_t placeOf(const std::vector<NodeInfo>& nodes, std::string_view name) {
    return &named(nodes, name) - nodes.data();
}

/// The width and height a PNG file declares in its header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed first, so a file that cannot be opened reads as 0 by 0 and fails the comparison.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG numbers are big-endian: the bytes 00 00 04 38 give 1080. The signature, chunk length and
    // chunk type take 16 bytes, so the width starts at 16 and the height at 20.
    const auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

using HarnessTest = TestScene;

TEST_F(HarnessTest, WaitRunsWholeFramesOnTheVirtualClock) {
    auto harness = launched();
    struct Step {
        double seconds;
        // A running total, since all the steps share one harness: 60, then 30 more, then 1, then
        // none.
        std::uint64_t framesAfter;
    };
    // 0.02 s is 1.2 frames, 0.008 s is under half of one.
    for (const Step& step : {Step{1, 60}, Step{0.5, 90}, Step{0.02, 91}, Step{0.008, 91}, Step{0, 91}}) {
        harness->wait(step.seconds);
        EXPECT_EQ(harness->frames(), step.framesAfter) << step.seconds;
    }
    EXPECT_DOUBLE_EQ(harness->time(), 91.0 / 60);
    EXPECT_NEAR(harness->services().clock.milliseconds(), Clock::kFirstReading + 91 * 1000.0 / 60, 1e-6);
    EXPECT_EQ(harness->director().frameCount(), 91U);
}

TEST_F(HarnessTest, TapsReachButtonsThroughTheTouchDispatch) {
    auto harness = launched();
    EXPECT_TRUE(harness->tap("OK"));
    harness->tap(Vec2(540, 960));
    // No button lies here, yet the tap is still played and costs its two frames, hence six frames
    // for two counted taps.
    harness->tap(Vec2(10, 1900));
    EXPECT_EQ(taps->ok, 2);
    // A tap is a press, a frame, a release and a frame.
    EXPECT_EQ(harness->frames(), 6U);

    // An invisible node, the child of an invisible node and an unknown name are refused before any
    // frame is run.
    EXPECT_FALSE(harness->tap("hidden"));
    EXPECT_FALSE(harness->tap("inner"));
    EXPECT_FALSE(harness->tap("nobody"));
    EXPECT_EQ(harness->frames(), 6U);
}

TEST_F(HarnessTest, PressMoveAndReleaseAreOnePhaseAndAFrameEach) {
    auto harness = launched();
    // With no finger down there is nothing to move or release; a second press is refused while one
    // is held. Only the three accepted phases run a frame.
    EXPECT_FALSE(harness->move(Vec2(1, 1)));
    EXPECT_FALSE(harness->release());
    EXPECT_TRUE(harness->press(Vec2(540, 960)));
    EXPECT_FALSE(harness->press(Vec2(540, 960)));
    EXPECT_TRUE(harness->move(Vec2(545, 965)));
    EXPECT_TRUE(harness->release());
    EXPECT_EQ(taps->ok, 1);
    EXPECT_EQ(harness->frames(), 3U);

    // Released away from the button, the press is cancelled.
    harness->press(Vec2(540, 960));
    harness->move(Vec2(100, 1800));
    harness->release();
    EXPECT_EQ(taps->ok, 1);
}

TEST_F(HarnessTest, BackKeyReachesTheSceneOnRelease) {
    auto harness = launched();
    harness->back();
    harness->back();
    EXPECT_EQ(taps->backs, 2);
    EXPECT_EQ(harness->frames(), 2U);
}

TEST_F(HarnessTest, TreeListsTheSceneInDrawingOrder) {
    auto harness = launched();
    const std::vector<NodeInfo> nodes = harness->tree();
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front().depth, 0);
    EXPECT_EQ(nodes.front().tag, -1);

    // A child of negative order is drawn beneath its parent, so it comes first.
    EXPECT_LT(placeOf(nodes, "shadow"), placeOf(nodes, "OK"));
    EXPECT_LT(placeOf(nodes, "backdrop"), placeOf(nodes, "shadow"));
    // The shadow is a child of the button, so it lies one level deeper although it is listed
    // before it.
    EXPECT_EQ(named(nodes, "shadow").depth, 2);

    const NodeInfo& ok = named(nodes, "OK");
    EXPECT_EQ(ok.depth, 1);
    EXPECT_TRUE(ok.shown);
    EXPECT_EQ(ok.enabled, true);
    // The picture is 120 by 60 and centred on (540, 960), so its left edge is 540 - 60 and its
    // bottom 960 - 30.
    EXPECT_NEAR(ok.box.left, 480, 0.01);
    EXPECT_NEAR(ok.box.bottom, 930, 0.01);
    EXPECT_NEAR(ok.box.width, 120, 0.01);
    EXPECT_NEAR(ok.box.height, 60, 0.01);

    EXPECT_EQ(named(nodes, "title").text, "환자를 부르세요");
    EXPECT_EQ(named(nodes, "title").picture, std::nullopt);
    EXPECT_EQ(named(nodes, "hidden").picture, "ui/button.png");
    EXPECT_FALSE(named(nodes, "hidden").shown);
    // Nothing hides this node itself; it is not shown because its parent is invisible.
    EXPECT_FALSE(named(nodes, "inner").shown);
    EXPECT_EQ(named(nodes, "inner").depth, 2);
    EXPECT_EQ(named(nodes, "missing").picture, "ui/nowhere.png");
}

TEST_F(HarnessTest, UntilWaitsForTheNodeAndForTheTransitionToEnd) {
    auto harness = launched();
    EXPECT_TRUE(harness->runUntil("OK", 1));
    // The button is already there, so no frame is needed.
    EXPECT_EQ(harness->frames(), 0U);
    EXPECT_TRUE(harness->runUntil("late", 2));
    EXPECT_NEAR(harness->time(), 0.5, 1.5 / 60);
    EXPECT_FALSE(harness->runUntil("nobody", 0.1));
    // A wait that fails still uses up its time limit: 0.5 s plus 0.1 s.
    EXPECT_NEAR(harness->time(), 0.6, 1.5 / 60);

    ASSERT_TRUE(harness->tap("NEXT"));
    const double fadeBegan = harness->time();
    EXPECT_TRUE(harness->runUntil("next", 5));
    // The clock is read after the tap, whose last frames may already belong to the one-second
    // fade, so two frames are allowed for.
    EXPECT_GE(harness->time() - fadeBegan, 1.0 - 2.0 / 60);
    EXPECT_FALSE(harness->director().isInTransition());
}

TEST_F(HarnessTest, PicturesAskedForArriveAtAFixedFrame) {
    auto harness = launched();
    harness->wait(0.5);
    EXPECT_EQ(taps->pictureFrame, static_cast<std::uint64_t>(Harness::kTextureFrames));
}

TEST_F(HarnessTest, EventsListSoundsAndMissingAssetsOnce) {
    auto harness = launched();
    harness->tap("OK");
    harness->tap("OK");
    ServiceEvents events = harness->events();
    // The fixture writes no sound file, so each ring is listed as played while the file is
    // reported missing just once.
    EXPECT_THAT(events.sounds, ElementsAre("res/btn_01.wav", "res/btn_01.wav"));
    EXPECT_THAT(events.missing, UnorderedElementsAre("ui/nowhere.png", "res/btn_01.wav"));
    EXPECT_EQ(events.music, std::nullopt);

    // Reading the events empties the lists, so a second read holds only what happened since the
    // first.
    events = harness->events();
    EXPECT_THAT(events.sounds, IsEmpty());
    EXPECT_THAT(events.missing, IsEmpty());
}

TEST_F(HarnessTest, QuittingStopsTheGameButNotTheHarness) {
    auto harness = launched();
    ASSERT_TRUE(harness->tap("QUIT"));
    EXPECT_FALSE(harness->isRunning());
    const std::uint64_t frames = harness->frames();
    // After the end, waiting returns without running frames, so the count stays put.
    harness->wait(1);
    EXPECT_EQ(harness->frames(), frames);
    EXPECT_FALSE(harness->runUntil("OK", 1));
}

TEST_F(HarnessTest, ShotDrawsTheFrameAtItsSizeInPixels) {
    struct Case {
        Size frame;
        int width;
        int height;
    };
    for (const Case& c : {Case{{1080, 1920}, 1080, 1920}, Case{{540, 960}, 540, 960}, Case{{1440, 1920}, 1440, 1920}}) {
        auto harness = launched({.frame = c.frame});
        const std::filesystem::path file = data.path / "shot.png";
        ASSERT_TRUE(harness->shot(file.string()));
        EXPECT_EQ(pngSize(file), std::make_pair(c.width, c.height));
        // The red backdrop fills the frame edge to edge: the visible width follows the frame at launch.
        const Colour corner = harness->renderer().pixel(2, 2);
        EXPECT_EQ(corner.r, 200);
        EXPECT_EQ(corner.g, 30);
        EXPECT_FALSE(harness->shot((data.path / "no such folder" / "shot.png").string()));
    }
}

} // namespace
} // namespace marlovex::testing
