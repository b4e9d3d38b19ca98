/*
 * Checks how touch and key listeners on nodes are called, by sending presses, drags and releases
 * through the engine fixture and comparing the log of phases heard. The callbacks attached by
 * listen() append to a log that each test owns. What began returns decides whether the later
 * phases of that touch arrive, so the tests vary that answer, then change the tree, the listener
 * or the running scene between phases.
 */
#include "EngineFixture.h"

#include "engine/action/Actions.h"

#include <gmock/gmock.h>

namespace marlovex {
namespace {

using ::testing::ElementsAre;
using testing::EngineTest;
using ::testing::IsEmpty;

/// Writes every phase a listener hears as "name:phase".
TouchListener& listen(Node& node, std::vector<std::string>& log, bool takes = true, bool swallow = false) {
    TouchListener& listener = node.listenTouches(swallow);
    // The name is copied into the callbacks, while the log is held by reference and has to outlive
    // the last touch sent to the node.
    const std::string name = node.name();
    listener.began = [&log, name, takes](const Touch&) {
        log.emplace_back(name + ":began");
        return takes;
    };
    listener.moved = [&log, name](const Touch&) { log.emplace_back(name + ":moved"); };
    listener.ended = [&log, name](const Touch&) { log.emplace_back(name + ":ended"); };
    listener.cancelled = [&log, name](const Touch&) { log.emplace_back(name + ":cancelled"); };
    return listener;
}

/// A parent with two children, the later one drawn on top, and one drawn beneath the parent.
struct Stack {
    explicit Stack(Scene& scene) {
        parent = &scene.add<Node>().name("parent");
        lower = &parent->add<Node>().name("lower");
        upper = &parent->add<Node>().name("upper");
        // The order of -1 puts this child behind its own parent, so it is offered a touch after
        // the parent, whereas lower and upper come before it.
        parent->addChild(create<Node>(), -1, std::string("beneath"));
        beneath = parent->child("beneath");
    }
    Node* parent;
    Node* lower;
    Node* upper;
    Node* beneath;
};

TEST_F(EngineTest, ATouchGoesTopmostFirstUntilOneSwallowsIt) {
    // Parent takes without swallowing and beneath declines in every case; the flags set upper and
    // lower. Swallowing counts only for a listener that takes: in the last case upper declines, so
    // the touch goes on to lower, which takes and swallows it, and parent and beneath hear
    // nothing.
    const struct {
        const char* name;
        bool upperTakes, upperSwallows, lowerTakes, lowerSwallows;
        std::vector<std::string> heard;
    } cases[] = {
        {"nobody takes it",
         false,
         false,
         false,
         false,
         {"upper:began", "lower:began", "parent:began", "beneath:began", "parent:ended"}},
        {"a swallowing taker keeps it from the rest", true, true, true, false, {"upper:began", "upper:ended"}},
        {"a taker that does not swallow shares it",
         true,
         false,
         false,
         true,
         {"upper:began", "lower:began", "parent:began", "beneath:began", "upper:ended", "parent:ended"}},
        {"a swallower that declines lets it pass",
         false,
         true,
         true,
         true,
         {"upper:began", "lower:began", "lower:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the nodes of the previous case, whose callbacks refer to a log that has gone out
        // of scope.
        scene().removeAllChildren();
        const Stack stack(scene());
        std::vector<std::string> log;
        listen(*stack.upper, log, c.upperTakes, c.upperSwallows);
        listen(*stack.lower, log, c.lowerTakes, c.lowerSwallows);
        listen(*stack.parent, log);
        listen(*stack.beneath, log, false);
        engine.tap({1, 1});
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(EngineTest, ListenersFireOnHiddenNodesAndSkipDisabledOnes) {
    const Stack stack(scene());
    std::vector<std::string> log;
    listen(*stack.upper, log).setEnabled(false);
    listen(*stack.lower, log, true, true);
    stack.parent->visible(false);
    engine.tap({1, 1});
    EXPECT_THAT(log, ElementsAre("lower:began", "lower:ended"));
}

/// However its node changes in mid-press, a claimed touch stays with its listener to the end.
TEST_F(EngineTest, AClaimedTouchStaysWithItsListener) {
    using Change = void (*)(Node & node, TouchListener & listener, Node & elsewhere);
    // The changes are a move to another parent, hiding the node and disabling its listener. Lower
    // listens too, so a touch that changed hands would leave a lower entry in the log.
    const Change changes[] = {
        [](Node& node, TouchListener&, Node& elsewhere) { elsewhere.addChild(node.self()); },
        [](Node& node, TouchListener&, Node&) { node.visible(false); },
        [](Node&, TouchListener& listener, Node&) { listener.setEnabled(false); },
    };
    for (const Change change : changes) {
        scene().removeAllChildren();
        const Stack stack(scene());
        std::vector<std::string> log;
        TouchListener& listener = listen(*stack.upper, log, true, true);
        listen(*stack.lower, log, true, true);
        engine.press({1, 1});
        change(*stack.upper, listener, scene());
        engine.drag({2, 2});
        engine.release({3, 3});
        EXPECT_THAT(log, ElementsAre("upper:began", "upper:moved", "upper:ended"));
    }
}

TEST_F(EngineTest, ABeganThatDeclinesHearsNoMoreOfThatTouch) {
    std::vector<std::string> log;
    listen(scene().add<Node>().name("a"), log, false);
    engine.press({1, 1});
    engine.drag({2, 2});
    engine.release({2, 2});
    EXPECT_THAT(log, ElementsAre("a:began"));
}

TEST_F(EngineTest, AListenerMayRemoveItsOwnNodeOrAnAncestor) {
    const Stack stack(scene());
    std::vector<std::string> log;
    TouchListener& upper = listen(*stack.upper, log);
    // Detaches the parent, and with it upper and lower, while the touch is still being handed
    // round. Although this returns true, no ended follows, and lower is not asked although it was
    // next in line.
    upper.began = [&](const Touch&) {
        log.emplace_back("upper:began");
        stack.parent->removeFromParent();
        return true;
    };
    listen(*stack.lower, log);
    engine.tap({1, 1});
    EXPECT_THAT(log, ElementsAre("upper:began"));
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(EngineTest, OneTouchNeverReachesTwoScenes) {
    std::vector<std::string> log;
    listen(scene().add<Node>().name("below"), log);
    engine.press({1, 1});
    const Ptr<Scene> cover = create<Scene>();
    listen(cover->add<Node>().name("above"), log);
    // Below claimed the press in the old scene, so it is closed with cancelled. Above joins after
    // began and hears neither the drag nor the release.
    engine.director.pushScene(cover);
    engine.frames(1);
    engine.drag({2, 2});
    engine.release({2, 2});
    EXPECT_THAT(log, ElementsAre("below:began", "below:cancelled"));
}

TEST_F(EngineTest, KeysReachTheRunningScenesListenersOnPressAndRelease) {
    std::vector<std::string> log;
    KeyListener& keys = scene().add<Node>().listenKeys();
    keys.pressed = [&](KeyCode key) { log.emplace_back("pressed " + std::to_string(static_cast<int>(key))); };
    keys.released = [&](KeyCode key) { log.emplace_back("released " + std::to_string(static_cast<int>(key))); };
    // This node was added later and its handler runs first, so "closing" precedes "released 6".
    // Replacing the scene here does not cut the round short: the first node still gets the same
    // release.
    scene().add<Node>().listenKeys().released = [&](KeyCode) {
        log.emplace_back("closing");
        engine.director.replaceScene(create<Scene>());
    };
    engine.backKey();
    EXPECT_THAT(log, ElementsAre("pressed 6", "closing", "released 6"));
    engine.backKey();
    EXPECT_EQ(log.size(), 3u);
}

} // namespace
} // namespace marlovex
