/*
 * Tests timed actions by running them on nodes in a live scene and advancing the engine frame by
 * frame. Most behaviours are rows of a table: a row sets up a node, lets a number of frames pass,
 * and checks the node and a log that note() fills from inside sequences. Nothing moves between
 * run() and the next frame, so set-up code can still look at the untouched state. The tests after
 * the table need more than one such round, such as leaving and entering the scene, replaying an
 * action, or sampling each frame.
 */
#include "EngineFixture.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

#include <functional>

namespace marlovex {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using testing::EngineTest;

/// One behaviour of actions: what is set up on a node in the running scene, how many frames run, what must hold.
struct ActionCase {
    const char* name;
    // The log outlives the frames and the check, so actions may keep a reference to it.
    std::function<void(Node& node, std::vector<std::string>& log)> setUp;
    // The numbers fit frames of about a sixtieth of a second: 61 frames are enough to complete an
    // action of one second.
    int frames;
    std::function<void(Node& node, const std::vector<std::string>& log)> check;
};

// GoogleTest finds this by argument lookup and prints the name, where it would otherwise print the
// raw bytes of the struct.
void PrintTo(const ActionCase& c, std::ostream* out) {
    *out << c.name;
}

class ActionRules : public EngineTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionRules, Hold) {
    const ActionCase& c = GetParam();
    Node& node = scene().add<Node>();
    // Held, so that a case may check a node that removed itself.
    const Ptr<Node> held = node.self();
    std::vector<std::string> log;
    c.setUp(node, log);
    engine.frames(c.frames);
    c.check(node, log);
}

// Makes an instant action that records that it was reached, and when relative to others. The text
// is copied on each call, so one note can be repeated.
auto note(std::vector<std::string>& log, std::string line) {
    return call([&log, line = std::move(line)] { log.push_back(line); });
}

const ActionCase kActionCases[] = {
    {"instant steps wait for the next action step",
     [](Node& node, auto& log) {
         // Both steps take no time, so one frame runs both, while run() itself runs neither.
         node.run(sequence(note(log, "a"), place({5, 6})));
         EXPECT_TRUE(log.empty());
         EXPECT_EQ(node.position(), Vec2(0, 0));
     },
     1,
     [](Node& node, const auto& log) {
         EXPECT_THAT(log, ElementsAre("a"));
         EXPECT_EQ(node.position(), Vec2(5, 6));
     }},
    {"steps after a remove-self still run",
     [](Node& node, auto& log) { node.run(sequence(delay(0.1s), removeSelf(), note(log, "after"), hide())); }, 10,
     [](Node&, const auto& log) { EXPECT_THAT(log, ElementsAre("after")); }},
    {"steps after a call that stopped every action still run, and what it started survives",
     [](Node& node, auto& log) {
         Node* self = &node;
         // Would carry the node up by 500 if it survived the stop, so the exact position checked
         // at the end also proves that it was cancelled.
         node.run(moveBy(1s, {0, 500}));
         // At 0.2 s the call stops this very sequence. The instants behind it still run in the
         // same step, but the delay would need further frames and gets none, so "never" is not
         // logged. The sequence started inside the call came after the stop and logs "survivor"
         // about 0.5 s later.
         node.run(sequence(delay(0.2s), call([self, &log] {
                               self->stopAllActions();
                               self->run(sequence(delay(0.5s), note(log, "survivor")));
                           }),
                           place({7, 7}), note(log, "after stop"), delay(1s), note(log, "never")));
     },
     60,
     [](Node& node, const auto& log) {
         EXPECT_THAT(log, ElementsAre("after stop", "survivor"));
         EXPECT_EQ(node.position(), Vec2(7, 7));
         EXPECT_EQ(node.runningActionCount(), 0);
     }},
    {"relative moves side by side add up",
     [](Node& node, auto&) {
         // Each action adds its own share instead of writing a position worked out from its start:
         // x is 100 + 100, y is 40 + 10. The jump's height of 80 is back to 0 on landing and
         // leaves nothing behind.
         node.run(moveBy(1s, {100, 0}));
         node.run(moveBy(0.5s, {100, 40}));
         node.run(jumpBy(0.25s, {0, 10}, 80, 2));
     },
     70,
     [](Node& node, const auto&) {
         EXPECT_NEAR(node.position().x, 200, 0.01);
         EXPECT_NEAR(node.position().y, 50, 0.01);
     }},
    {"move-to ends exactly on its target, eased or not",
     [](Node& node, auto&) {
         // With such fractions, start plus distance can miss the target by a rounding error. The
         // check compares exactly, so the last step has to land on the target itself.
         node.at(13.7f, 99.1f);
         node.run(easeBackOut(moveTo(0.3s, {333.33f, 77.77f})));
     },
     30, [](Node& node, const auto&) { EXPECT_EQ(node.position(), Vec2(333.33f, 77.77f)); }},
    {"jump-to and bezier-to end exactly on their targets",
     [](Node& node, auto&) {
         // 0.7 s and 0.2 s make 0.9 s, which 70 frames cover. The bezier starts where the jump
         // ended and must reach its end point exactly too.
         node.run(sequence(easeBounceOut(jumpTo(0.7s, {41.3f, -170.9f}, 50, 1)),
                           bezierTo(0.2s, {0, 0}, {100, 100}, {12.34f, 56.78f})));
     },
     70, [](Node& node, const auto&) { EXPECT_EQ(node.position(), Vec2(12.34f, 56.78f)); }},
    {"blink gives back the node's own flag, shown or hidden",
     [](Node& node, auto&) {
         // Hidden from the start, so a blink that simply ended by showing the node would fail.
         node.visible(false);
         node.run(blink(0.5s, 3));
     },
     40, [](Node& node, const auto&) { EXPECT_FALSE(node.isVisible()); }},
    {"blink stopped halfway gives back the flag",
     [](Node& node, auto&) {
         // Five blinks in 1 s take 0.2 s each, so 0.55 s falls inside the third. The flag has to
         // be given back by the stop, since the blink never reaches its own end.
         node.run(blink(1s, 5));
         node.run(sequence(delay(0.55s), call([&node] { node.stopAllActions(); })));
     },
     40, [](Node& node, const auto&) { EXPECT_TRUE(node.isVisible()); }},
    {"durations of 0 or less finish at the first step",
     [](Node& node, auto& log) {
         // Each step must jump to its end value and hand over within the same frame, without
         // dividing by its length.
         node.run(sequence(moveTo(0, {10, 0}), scaleTo(-1, 3), fadeTo(-0.5s, 10), blink(0, 4), note(log, "done")));
     },
     1,
     [](Node& node, const auto& log) {
         EXPECT_THAT(log, ElementsAre("done"));
         EXPECT_EQ(node.position(), Vec2(10, 0));
         EXPECT_EQ(node.scale(), 3);
         EXPECT_EQ(node.opacity(), 10);
         EXPECT_TRUE(node.isVisible());
     }},
    {"actions run on hidden nodes",
     [](Node& node, auto&) {
         node.visible(false);
         node.run(moveBy(0.1s, {30, 0}));
     },
     10, [](Node& node, const auto&) { EXPECT_NEAR(node.position().x, 30, 0.01); }},
    {"stopping a node's actions leaves its children's",
     [](Node& node, auto&) {
         Node& child = node.add<Node>();
         child.run(moveBy(0.5s, {20, 0}));
         node.run(moveBy(0.5s, {0, 20}));
         // By 0.1 s the node has covered about 4 of its 20, well under the 10 checked below, while
         // the child goes on to its full 20.
         node.run(sequence(delay(0.1s), call([&node] { node.stopAllActions(); })));
     },
     40,
     [](Node& node, const auto&) {
         EXPECT_LT(node.position().y, 10);
         EXPECT_NEAR(node.children().front()->position().x, 20, 0.01);
     }},
    {"a call may remove an ancestor, and the steps after it run",
     [](Node& node, auto& log) {
         Node& child = node.add<Node>();
         // The removal takes the child out of the scene while the child's own sequence is being
         // stepped. The test holds the node, so both stay alive and the next instant can still
         // run.
         child.run(sequence(call([&node] { node.removeFromParent(); }), note(log, "after"), moveBy(1s, {5, 0})));
     },
     5,
     [](Node& node, const auto& log) {
         EXPECT_EQ(node.parent(), nullptr);
         EXPECT_THAT(log, ElementsAre("after"));
     }},
    {"repeat runs its action the given number of times, instants too",
     [](Node& node, auto& log) {
         node.run(repeat(note(log, "i"), 3));
         node.run(repeat(sequence(delay(0.1s), note(log, "t")), 2));
         // Each round doubles the scale that the last one left: 1, 2, 4, 8.
         node.run(repeat(scaleBy(0.1s, 2), 3));
     },
     30,
     [](Node& node, const auto& log) {
         EXPECT_THAT(log, ElementsAre("i", "i", "i", "t", "t"));
         EXPECT_NEAR(node.scale(), 8, 1e-4);
     }},
    {"repeat-forever keeps its pace",
     [](Node& node, auto& log) { node.run(repeatForever(sequence(delay(0.25s), note(log, "tick")))); }, 61,
     [](Node& node, const auto& log) {
         // Ticks are due at 0.25, 0.5, 0.75 and 1 s. If each round lost a frame by dropping
         // leftover time, the fourth would come at about frame 64, after the 61 that run here.
         EXPECT_EQ(log.size(), 4u);
         EXPECT_EQ(node.runningActionCount(), 1);
     }},
    {"spawn lasts as long as its longest action",
     [](Node& node, auto& log) {
         // After 25 frames, about 0.42 s, the fade and the hide are done but the scaling is not,
         // so the sequence must still be waiting and "end" must be absent.
         node.run(sequence(spawn(fadeOut(0.2s), scaleTo(0.5s, 2), hide()), note(log, "end")));
     },
     25,
     [](Node& node, const auto& log) {
         EXPECT_TRUE(log.empty());
         EXPECT_EQ(node.opacity(), 0);
         EXPECT_FALSE(node.isVisible());
     }},
    {"a tagged action is found and stopped by its tag",
     [](Node& node, auto&) {
         // 0 is an ordinary tag, distinct from kNoTag. The action is stopped before any frame has
         // run, so x must be exactly 0 afterwards.
         node.run(moveBy(1s, {100, 0})).tag(0);
         node.run(moveBy(1s, {0, 100})).tag(7);
         EXPECT_NE(node.actionByTag(0), nullptr);
         EXPECT_EQ(node.actionByTag(kNoTag), nullptr);
         node.stopActionByTag(0);
     },
     61,
     [](Node& node, const auto&) {
         EXPECT_EQ(node.position().x, 0);
         EXPECT_NEAR(node.position().y, 100, 0.01);
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, ActionRules, ::testing::ValuesIn(kActionCases));

TEST_F(EngineTest, ActionsWaitUntilTheirNodeEntersTheRunningScene) {
    const Ptr<Node> node = create<Node>();
    node->at(10, 0);
    node->run(moveBy(0.5s, {100, 0}));
    engine.frames(60);
    EXPECT_EQ(node->position(), Vec2(10, 0));

    // Moved after run() and before entering the scene. Ending at 150 and not 110 shows that the
    // move starts from where the node is when it first runs.
    node->at(50, 0);
    scene().addChild(node);
    engine.frames(40);
    EXPECT_NEAR(node->position().x, 150, 0.01);
}

TEST_F(EngineTest, RemovalWithCleanUpCancelsTheSubtreesActionsAndListeners) {
    Node& parent = scene().add<Node>();
    Node& child = parent.add<Node>();
    child.run(moveBy(1s, {100, 0}));
    child.listenTouches().began = [](const Touch&) { return true; };
    const Ptr<Node> kept = parent.self();
    parent.removeFromParent();
    // Back in the scene, the child would move and listen again if the removal had merely paused
    // it. Standing still for 70 frames shows that its action was cancelled.
    scene().addChild(kept);
    engine.frames(70);
    EXPECT_EQ(child.position().x, 0);
    EXPECT_TRUE(child.touchListeners().empty());
}

TEST_F(EngineTest, DurationsReadAsSecondsOrChronoLiterals) {
    // Float, double and both chrono units must give the same length; the 300 ms would come out as
    // 300 if units were ignored.
    for (const Seconds length : {Seconds(0.3f), Seconds(0.3), Seconds(0.3s), Seconds(300ms)})
        EXPECT_FLOAT_EQ(delay(length)->duration(), 0.3f);
    EXPECT_FLOAT_EQ(delay(2)->duration(), 2);
}

/// The curves meet both ends, so nothing eased ends off its mark; the back curves overshoot on their way.
TEST_F(EngineTest, EasingsEndOnTheirMarks) {
    using Ease = Ptr<Action> (*)(Ptr<Action>);
    const struct {
        Ease ease;
        bool overshoots;
    } easings[] = {{easeBounceIn, false}, {easeBounceOut, false}, {easeBounceInOut, false},
                   {easeBackIn, true},    {easeBackOut, true},    {easeBackInOut, true}};
    for (const auto& e : easings) {
        SCOPED_TRACE(&e - easings);
        Node& node = scene().add<Node>();
        node.run(e.ease(moveTo(1s, {100, 0})));
        // Both bounds begin at the start position, so a curve that stays between 0 and 100 leaves
        // them within the marks.
        float lowest = 0;
        float highest = 0;
        // Frames run one at a time, because an overshoot is visible only on the way and is gone at
        // the end.
        for (int i = 0; i < 61; ++i) {
            engine.frames(1);
            lowest = std::min(lowest, node.position().x);
            highest = std::max(highest, node.position().x);
        }
        EXPECT_EQ(node.position().x, 100);
        // An overshoot may lie before the start or past the target, so either side counts. The
        // margin of 0.5 keeps rounding errors from passing as one.
        EXPECT_EQ(lowest < -0.5f || highest > 100.5f, e.overshoots);
    }
}

TEST_F(EngineTest, AStoppedOrFinishedActionCanRunAgain) {
    Node& node = scene().add<Node>();
    const Ptr<Action> step = moveBy(0.1s, {10, 0});
    node.run(step);
    engine.frames(10);
    node.run(step);
    // Running an action that is already running starts it over instead of adding a second copy:
    // the first run gives 10, the next two together give 10, and the total is 20, not 30.
    node.run(step);
    engine.frames(10);
    EXPECT_NEAR(node.position().x, 20, 0.01);
}

// Builds an animation whose frames differ in size, so that the width of a sprite tells which frame
// it shows. Each frame lasts 0.1 s.
Ptr<Animation> framesOfSizes(std::initializer_list<float> sizes, int loops, bool restore) {
    auto animation = std::make_shared<Animation>();
    for (const float size : sizes) {
        auto shown = std::make_shared<SpriteFrame>();
        shown->name = "walk_" + std::to_string(static_cast<int>(size)) + ".png";
        shown->originalSize = Size(size, size);
        shown->rect = Rect(0, 0, size, size);
        animation->frames.push_back(shown);
    }
    animation->delay = 0.1f;
    animation->loops = loops;
    animation->restoreOriginalFrame = restore;
    return animation;
}

TEST_F(EngineTest, AnAnimationShowsItsFramesInTurnAndSizesAnEmptySprite) {
    Sprite& sprite = scene().add<Sprite>();
    sprite.run(animate(framesOfSizes({10, 20, 30}, 2, false)));
    std::vector<float> widths;
    for (int frame = 0; frame < 40; ++frame) {
        engine.frames(1);
        // Records a width only when it changes, which turns 40 samples into the order of the
        // frames shown. Two rounds of three frames take about 0.6 s, and the last width stays
        // because nothing is restored.
        if (widths.empty() || widths.back() != sprite.contentSize().width)
            widths.push_back(sprite.contentSize().width);
    }
    EXPECT_THAT(widths, ElementsAre(10, 20, 30, 10, 20, 30));
    EXPECT_EQ(sprite.runningActionCount(), 0);

    const Ptr<Animation> stand = framesOfSizes({40}, 1, false);
    Sprite& walker = scene().add<Sprite>(stand->frames[0]);
    // Here the original frame is to be restored: after 5 frames the first picture still shows, and
    // once the 0.2 s are over the sprite must have the same frame object as before.
    walker.run(animate(framesOfSizes({10, 20}, 1, true)));
    engine.frames(5);
    EXPECT_EQ(walker.contentSize().width, 10);
    engine.frames(20);
    EXPECT_EQ(walker.spriteFrame(), stand->frames[0]);
}

// Shared animations are played by the name they were registered under; a later registration leaves those playing.
TEST_F(EngineTest, ARegisteredAnimationPlaysByName) {
    AnimationCache registry;
    engine.graphics.animations = &registry;
    registry.add("walk", framesOfSizes({10, 20}, 1, false));
    Sprite& walker = scene().add<Sprite>();
    walker.run(animate("walk"));
    engine.frames(1);
    // Replaces the name while the first animation plays. After 8 frames in all the sprite shows
    // width 20, the second frame of the old one, and not 70.
    registry.add("walk", framesOfSizes({70}, 1, false));
    engine.frames(7);
    EXPECT_EQ(walker.contentSize().width, 20);

    ErrorRecorder errors;
    std::vector<std::string> log;
    // An unknown name must not hold up the sequence: the step ends at once, and one error naming
    // it is logged.
    walker.run(sequence(animate("limp"), note(log, "after")));
    engine.frames(1);
    EXPECT_THAT(log, ElementsAre("after"));
    const std::vector<std::string> lines = errors.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("limp"), std::string::npos);
    // The registry is a local of this test, so the engine must let go of the pointer before the
    // registry is destroyed.
    engine.graphics.animations = nullptr;
}

} // namespace
} // namespace marlovex
