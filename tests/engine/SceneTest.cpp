/*
 * Steps a headless engine frame by frame, injects taps and back-key presses, and checks how the
 * director, scenes, layers and transitions respond. Scene changes are put off, so a frame or an
 * event has to pass after replaceScene, pushScene or popScene before the result can be seen. A
 * small counting scene records the updates, input and entries that reach it, and weak pointers
 * tell when a replaced scene has been let go. Drawing is judged by the fills and clips the
 * renderer recorded, not by pixels.
 */
#include "EngineFixture.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

#include <thread>

namespace marlovex {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using testing::EngineTest;
using testing::HeadlessEngine;

/// A scene that counts what reaches it.
class Probe : public Scene {
public:
    bool init() override {
        Scene::init();
        scheduleUpdate();
        TouchListener& touches = listenTouches();
        // The comma expression counts the touch first and then yields true as the handler's
        // answer.
        touches.began = [this](const Touch&) { return ++touchesSeen, true; };
        touches.cancelled = [this](const Touch&) { ++cancels; };
        listenKeys().released = [this](KeyCode) { ++keysSeen; };
        return true;
    }
    void update(float) override { ++updates; }
    void onEnter() override {
        Scene::onEnter();
        // Counts every entry, so a scene that is covered and later uncovered reaches 2.
        ++entries;
    }

    int updates = 0;
    int touchesSeen = 0;
    int keysSeen = 0;
    int cancels = 0;
    int entries = 0;
};

TEST(SceneScreen, FixesTheVisibleWidthAtLaunchAndBarsLaterShapes) {
    // The visible height stays 1920 and the width follows the frame's shape as 1920 * w / h, but
    // not below 1080. A 1200 x 1600 frame gives 1440; 1080 x 2400 would give 864 and is held at
    // 1080.
    const struct {
        Size frame;
        float visibleWidth;
    } launches[] = {
        {{1080, 1920}, 1080}, {{540, 960}, 1080}, {{1080, 2400}, 1080}, {{1200, 1600}, 1440}, {{1920, 1080}, 3413.33f}};
    for (const auto& launch : launches) {
        HeadlessEngine engine(launch.frame);
        EXPECT_NEAR(engine.director.visibleSize().width, launch.visibleWidth, 0.01);
        EXPECT_EQ(engine.director.visibleSize().height, 1920);
        EXPECT_EQ(engine.scene->contentSize(), engine.director.visibleSize());
    }

    HeadlessEngine engine({540, 960});
    // The visible size chosen at launch stays. The scale is 960 / 1920 = 0.5, so the design takes
    // 540 pixels across and (1000 - 540) / 2 = 230 remain on each side.
    engine.director.setFrameSize({1000, 960});
    EXPECT_EQ(engine.director.visibleSize(), Size(1080, 1920));
    EXPECT_EQ(engine.director.viewport(), Rect(230, 0, 540, 960));
    // Frame y runs down and design y up, so the frame's bottom edge at 960 maps to design 0.
    const Vec2 corner = engine.director.frameToDesign({230, 960});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
    // (500 - 230) / 0.5 = 540 across and (960 - 480) / 0.5 = 960 up.
    const Vec2 middle = engine.director.frameToDesign({500, 480});
    EXPECT_NEAR(middle.x, 540, 1e-3);
    EXPECT_NEAR(middle.y, 960, 1e-3);
}

TEST_F(EngineTest, LayersStandAtTheOriginAndScaleAboutTheScreensCentre) {
    Layer& layer = scene().add<Layer>();
    layer.anchor(0, 0);
    EXPECT_EQ(layer.boundingBox(), Rect(0, 0, 1080, 1920));
    // For a layer the anchor sets the pivot of scaling but not its place. Half size about (540,
    // 960) starts at (270, 480); if the anchor placed the layer too, the box would start at (-270,
    // -480).
    layer.anchor(0.5f, 0.5f).scale(0.5f);
    EXPECT_EQ(layer.boundingBox(), Rect(270, 480, 540, 960));

    // Without a size the layer takes the whole visible size, and the alpha of its colour becomes
    // its opacity.
    ColourLayer& dim = scene().add<ColourLayer>(Colour{0, 0, 0, 180});
    ColourLayer& patch = scene().add<ColourLayer>(Colour{255, 0, 0, 255}, Size(100, 50));
    patch.at(10, 20);
    EXPECT_EQ(dim.opacity(), 180);
    EXPECT_EQ(dim.contentSize(), Size(1080, 1920));
    const auto& fills = engine.draw().fills;
    // The plain layer paints nothing, so the two colour layers are the only fills, in the order
    // they were added.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, (Colour{0, 0, 0, 180}));
    EXPECT_EQ(fills[1].points[0], Vec2(10, 20));
    EXPECT_EQ(fills[1].points[2], Vec2(110, 70));
}

// Popups are built inside clear colour layers; their pieces must still show.
TEST_F(EngineTest, AClearColourLayerLeavesItsChildrenOpaque) {
    // Alpha 0 produces no fill at all, so the first recorded fill is the child's. Because this
    // alpha also serves as the layer's opacity, handing it down would make the child vanish.
    ColourLayer& clear = scene().add<ColourLayer>(Colour{0, 0, 0, 0});
    clear.add<ColourLayer>(Colour{0, 255, 0, 255}, Size(10, 10));
    Node& fading = scene().add<Node>();
    // The opacity of a plain node does reach its children: 255 * 128 / 255 = 128.
    fading.opacity(128);
    fading.add<ColourLayer>(Colour{255, 0, 0, 255}, Size(10, 10));
    const auto& fills = engine.draw().fills;
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, (Colour{0, 255, 0, 255}));
    EXPECT_EQ(fills[1].colour.a, 128);
}

TEST_F(EngineTest, SceneChangesTakeEffectAfterTheEventThatAskedForThem) {
    const Ptr<Probe> next = create<Probe>();
    Scene* seenInside = nullptr;
    scene().listenTouches().began = [&](const Touch&) {
        // The change has to wait until the handler returns, since the handler belongs to the scene
        // that is being replaced.
        engine.director.replaceScene(next);
        seenInside = engine.director.runningScene();
        return false;
    };
    const WeakPtr<Scene> old = engine.scene;
    // The test gives up its own hold, so that expired() below tells whether the director has
    // released the scene.
    engine.scene.reset();
    engine.tap({1, 1});
    EXPECT_NE(seenInside, next.get());
    EXPECT_EQ(engine.director.runningScene(), next.get());
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(next->entries, 1);
}

TEST_F(EngineTest, ACoveredSceneGetsNothingAndResumesIntact) {
    const Ptr<Probe> below = create<Probe>();
    Node& walker = below->add<Node>();
    walker.run(moveBy(1s, {100, 0}));
    engine.director.replaceScene(below);
    engine.frames(31);
    const Ptr<Probe> above = create<Probe>();
    engine.director.pushScene(above);
    // The push takes effect in this frame, so the two values read next are those of a scene
    // already covered.
    engine.frames(1);
    const int updatesBefore = below->updates;
    const Vec2 before = walker.position();

    engine.frames(100);
    engine.tap({5, 5});
    engine.backKey();
    EXPECT_EQ(below->updates, updatesBefore);
    EXPECT_EQ(walker.position(), before);
    EXPECT_EQ(below->touchesSeen + below->keysSeen, 0);
    // One touch from the tap and one key from the back key.
    EXPECT_EQ(above->touchesSeen + above->keysSeen, 2);

    engine.director.popScene();
    // With the 31 frames before the push this is enough to finish the one-second move; the 100
    // covered frames add nothing to it.
    engine.frames(40);
    EXPECT_EQ(engine.director.runningScene(), below.get());
    EXPECT_NEAR(walker.position().x, 100, 0.01);
    EXPECT_GT(below->updates, updatesBefore);
    EXPECT_FALSE(engine.director.hasEnded());
    // With the last scene popped nothing is left to run, and the director ends on the next frame.
    engine.director.popScene();
    engine.frames(1);
    EXPECT_TRUE(engine.director.hasEnded());
}

// A scene pushed over another may replace itself through a transition; popping the newcomer uncovers the first.
TEST_F(EngineTest, APushedSceneReplacedThroughATransitionPopsBackToTheCoveredOne) {
    const Ptr<Probe> below = create<Probe>();
    Node& walker = below->add<Node>();
    walker.run(moveBy(1s, {100, 0}));
    engine.director.replaceScene(below);
    engine.frames(31);
    Ptr<Probe> pushed = create<Probe>();
    const WeakPtr<Probe> pushedWatch = pushed;
    // Moving the pointer in leaves the test with a weak pointer only, so the scene can expire once
    // it is replaced.
    engine.director.pushScene(std::move(pushed));
    engine.frames(1);
    const Vec2 before = walker.position();
    const int updatesBefore = below->updates;

    const Ptr<Probe> replacing = create<Probe>();
    engine.director.replaceScene(turnOffTilesTransition(1s, replacing));
    engine.run(1.1);
    EXPECT_EQ(engine.director.runningScene(), replacing.get());
    EXPECT_TRUE(pushedWatch.expired());
    // The newcomer takes the place of the pushed scene alone; the covered scene stays asleep below
    // it all through the transition.
    EXPECT_FALSE(below->isRunning());
    EXPECT_EQ(walker.position(), before);
    EXPECT_EQ(below->updates, updatesBefore);

    engine.director.popScene();
    engine.frames(40);
    EXPECT_EQ(engine.director.runningScene(), below.get());
    // One entry from replaceScene and one from being uncovered.
    EXPECT_EQ(below->entries, 2);
    EXPECT_NEAR(walker.position().x, 100, 0.01);
    engine.tap({5, 5});
    EXPECT_EQ(below->touchesSeen, 1);
    EXPECT_FALSE(engine.director.hasEnded());
}

/// Both transitions: no input while they play, the new scene runs at the end, and the old one is destroyed when
/// replaced or kept beneath when pushed.
TEST_F(EngineTest, TransitionsBlockInputAndHandOverAtTheirEnd) {
    using Make = Ptr<Scene> (*)(Seconds, Ptr<Scene>);
    // fadeTransition also accepts a colour, so its type does not match Make. A lambda without
    // captures converts to the plain function pointer.
    const Make fade = [](Seconds s, Ptr<Scene> scene) { return fadeTransition(s, std::move(scene)); };
    for (const Make make : {fade, &turnOffTilesTransition}) {
        for (const bool push : {false, true}) {
            const Ptr<Probe> from = create<Probe>();
            engine.director.replaceScene(from);
            engine.frames(1);
            const Ptr<Probe> to = create<Probe>();
            if (push)
                engine.director.pushScene(make(0.5s, to));
            else
                engine.director.replaceScene(make(0.5s, to));
            engine.frames(1);
            EXPECT_TRUE(engine.director.isInTransition());
            engine.tap({5, 5});
            engine.backKey();
            EXPECT_EQ(from->touchesSeen + to->touchesSeen + from->keysSeen + to->keysSeen, 0);
            // A transition may show itself through fills or through clips, so either is enough.
            // The draw() call stands on the left of && and therefore runs before clips is read.
            EXPECT_FALSE(engine.draw().fills.empty() && engine.renderer.clips.empty());

            engine.run(0.5);
            EXPECT_FALSE(engine.director.isInTransition());
            EXPECT_EQ(engine.director.runningScene(), to.get());
            engine.tap({5, 5});
            // Exactly 1 shows that the tap made during the transition was dropped, not saved up
            // for the new scene.
            EXPECT_EQ(to->touchesSeen, 1);
            EXPECT_FALSE(from->isRunning());
            EXPECT_EQ(to->entries, 1);
            if (push) {
                // Popping leaves a single scene again, so the next round starts from the same
                // depth.
                engine.director.popScene();
                engine.frames(1);
                EXPECT_EQ(engine.director.runningScene(), from.get());
            }
        }
    }
}

TEST_F(EngineTest, AReplacedSceneIsDestroyedAtTheEndOfItsFade) {
    Ptr<Probe> from = create<Probe>();
    engine.director.replaceScene(from);
    engine.frames(1);
    const WeakPtr<Probe> old = from;
    from.reset();
    engine.scene.reset();
    engine.director.replaceScene(fadeTransition(1s, create<Probe>(), kWhite));
    // Half-way through, the veil is at its densest and the old scene is still alive beneath it.
    // The tolerance of 10 in alpha leaves room for a frame that misses the exact midpoint.
    engine.run(0.5);
    EXPECT_FALSE(old.expired());
    const auto& veil = engine.draw().fills.back();
    EXPECT_EQ(veil.colour.r, 255);
    EXPECT_NEAR(veil.colour.a, 255, 10);
    engine.run(0.55);
    EXPECT_TRUE(old.expired());
}

TEST_F(EngineTest, NextFrameWorkRunsFirstAndTheLoopStopsInTheBackground) {
    std::vector<std::string> log;
    const ErrorRecorder quiet;
    TextureCache textures(nullptr);
    textures.setDeterministic(1);
    engine.graphics.textures = &textures;
    // The callback is expected even though the picture is absent.
    textures.loadAsync("ui/absent.png", [&](const Ptr<Texture>&) { log.emplace_back("picture"); });
    scene().add<Node>().run(call([&] { log.emplace_back("action"); }));
    engine.director.runOnNextFrame([&] { log.emplace_back("work"); });
    // Joining at once puts this entry safely behind "work" in the queue and ends the thread before
    // the log is read.
    std::thread([&] { engine.director.runOnNextFrame([&] { log.emplace_back("from a loader"); }); }).join();
    EXPECT_TRUE(log.empty());

    engine.director.stopAnimation();
    engine.frames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(engine.director.isAnimating());
    engine.director.startAnimation();
    engine.frames(1);
    // Queued work comes first, in the order it was handed in, then finished pictures, then
    // actions.
    EXPECT_THAT(log, ElementsAre("work", "from a loader", "picture", "action"));
    // The cache is a local that is destroyed before the fixture's engine, so the engine must not
    // keep a pointer to it.
    engine.graphics.textures = nullptr;
    // The five frames asked for while the loop was stopped are not counted.
    EXPECT_EQ(engine.director.frameCount(), 1u);
}

} // namespace
} // namespace marlovex
