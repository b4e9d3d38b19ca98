/*
 * Checks the scene tree: boxes and coordinate spaces, child lookup, drawing order, opacity,
 * removal, timers and allocation. The plain tests ask loose nodes directly, while the EngineTest
 * ones hang nodes in scene(), step the engine by frames or seconds, and then read counters, weak
 * handles or a log of names. Mark fills that log as it is drawn, so the log's order is the drawing
 * order. Callbacks capture a node by reference where the tree owns it, and by Ptr where the
 * callback itself has to keep it alive.
 */
#include "AllocationCount.h"
#include "EngineFixture.h"

#include "engine/action/Actions.h"

#include <gmock/gmock.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using testing::EngineTest;

/// A node that writes its name, and the opacity it is drawn with, when drawn.
class Mark : public Node {
public:
    using Node::init;
    // Declaring this overload would hide the base class's init functions, hence the using line
    // above. Mark has no constructor of its own, so label and log arrive through here.
    bool init(std::string label, std::vector<std::string>* log) {
        name(std::move(label));
        log_ = log;
        return true;
    }
    void draw(Renderer&, const Transform&, int opacity) override {
        log_->push_back(name());
        lastOpacity = opacity;
    }
    // Starts outside 0 to 255, so a mark that was not drawn can't pass for one drawn at opacity 0.
    int lastOpacity = -1;

private:
    // Borrowed, not owned: draw() writes through it, so the log must be set by init() and outlive
    // the last drawing.
    std::vector<std::string>* log_ = nullptr;
};

TEST(NodeBoxes, AreRightForAnyAnchorScaleAndRotation) {
    const struct {
        Vec2 anchor;
        // A negative scale mirrors about the anchor, yet the box keeps a positive size: 40 wide at
        // scale -5 with anchor 0.5 gives 200, running from 100 - 100 = 0.
        float scaleX, scaleY, degrees;
        // Ignoring the anchor puts the unscaled corner at the position, but scaling still turns
        // about the anchor point. With anchor 0.5 that point is (100 + 20, 200 + 10) = (120, 210),
        // so at scale 2 the box starts at (120 - 40, 210 - 20) = (80, 190).
        bool ignoreAnchor;
        Rect box;
    } cases[] = {
        {{0, 0}, 1, 1, 0, false, {100, 200, 40, 20}},      {{0.5f, 0.5f}, 1, 1, 0, false, {80, 190, 40, 20}},
        {{1, 1}, 2, 2, 0, false, {20, 160, 80, 40}},       {{0.5f, 0.5f}, -5, 5, 0, false, {0, 150, 200, 100}},
        {{0.5f, 0}, -5, -5, 0, false, {0, 100, 200, 100}}, {{0.5f, 0.5f}, 1, 1, 90, false, {90, 180, 20, 40}},
        {{0.5f, 0.5f}, 2, 2, 0, true, {80, 190, 80, 40}},  {{0.5f, 0.5f}, -5, 5, 0, true, {20, 160, 200, 100}},
    };
    for (const auto& c : cases) {
        Node node;
        node.contentSize({40, 20}).anchor(c.anchor).ignoreAnchor(c.ignoreAnchor).at(100, 200);
        node.scale(c.scaleX, c.scaleY).rotation(c.degrees);
        const Rect box = node.boundingBox();
        // The pointer difference is the row's index, which tells a failure's case apart.
        SCOPED_TRACE(&c - cases);
        EXPECT_NEAR(box.left, c.box.left, 1e-3);
        EXPECT_NEAR(box.bottom, c.box.bottom, 1e-3);
        EXPECT_NEAR(box.width, c.box.width, 1e-3);
        EXPECT_NEAR(box.height, c.box.height, 1e-3);
    }
}

TEST(NodeSpace, ChildrenLiveInTheParentsUnscaledSpaceFromItsCorner) {
    const Ptr<Node> parent = create<Node>();
    parent->contentSize({10, 10}).anchor(0.5f, 0.5f).at(100, 100).scale(-5, 5);
    Node& child = parent->add<Node>().at(2, 0);
    // The parent's corner is at (75, 75) unmirrored; mirrored, its x runs leftwards from 125.
    EXPECT_NEAR(child.toWorld({}).x, 115, 1e-3);
    // The child's x of 2 is scaled by -5 from the mirrored corner: 125 - 10 = 115. Its y of 0
    // stays on the corner's 75.
    EXPECT_NEAR(child.toWorld({}).y, 75, 1e-3);
    // The way back divides by the parent's scale: 5 units above the child's origin become 5 / 5 =
    // 1 in its own space.
    const Vec2 back = child.toLocal({115, 80});
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 1, 1e-3);
}

TEST(NodeLookup, FindsDirectChildrenFirstMatchOrNull) {
    const Ptr<Node> root = create<Node>();
    Node& first = root->add<Node>().name("ITEM").tag(0);
    root->add<Node>().name("ITEM").tag(0);
    root->add<Node>().add<Node>().name("DEEP").tag(5);
    Node& untagged = root->add<Node>();

    EXPECT_EQ(root->child("ITEM"), &first);
    EXPECT_EQ(root->child(0), &first);
    EXPECT_EQ(root->child("DEEP"), nullptr);
    EXPECT_EQ(root->child(5), nullptr);
    EXPECT_EQ(root->child("NONE"), nullptr);
    EXPECT_EQ(untagged.tag(), kNoTag);
    // kNoTag is matched like any other tag, so the answer is the first child without one: the
    // nameless holder of "DEEP" at index 2, not `untagged` after it.
    EXPECT_EQ(root->child(kNoTag), root->children()[2].get());

    // Removing something that isn't there leaves the children as they were.
    root->removeChildByName("NONE");
    root->removeChildByTag(99);
    // Without this handle the first removal could destroy the node, and the second call would use
    // a dangling reference. With it, the second call finds no parent and does nothing.
    const Ptr<Node> held = untagged.self();
    untagged.removeFromParent();
    untagged.removeFromParent();
    EXPECT_EQ(root->children().size(), 3u);
}

TEST_F(EngineTest, DrawingOrderKeepsArrivalAmongEqualsAndPutsNegativesBeneath) {
    std::vector<std::string> log;
    Node& parent = scene().add<Mark>("parent", &log);
    // Children are added out of order on purpose: "b" comes before "a" but has the higher order,
    // so only sorting can put "a" first.
    parent.addChild(create<Mark>("b", &log), 1);
    parent.addChild(create<Mark>("a", &log), 0);
    parent.addChild(create<Mark>("c", &log), 1);
    parent.addChild(create<Mark>("under", &log), -1);
    Node& reordered = parent.add<Mark>("moved", &log);
    engine.draw();
    EXPECT_THAT(log, ElementsAre("under", "parent", "a", "moved", "b", "c"));

    log.clear();
    reordered.order(1);
    // "b" already has order 1, yet setting it again counts as a new arrival: it goes behind "c"
    // and "moved".
    parent.child("b")->order(1);
    EXPECT_EQ(parent.child("moved"), &reordered);
    engine.draw();
    EXPECT_THAT(log, ElementsAre("under", "parent", "a", "c", "moved", "b"));
}

TEST_F(EngineTest, HiddenSubtreesAreSkippedAndOpacityCascades) {
    std::vector<std::string> log;
    Mark& parent = scene().add<Mark>("parent", &log);
    Mark& child = parent.add<Mark>("child", &log);
    Mark& grandchild = child.add<Mark>("grandchild", &log);
    parent.opacity(128);
    // Values are clamped to 0 to 255, so 300 is kept as 255 and the grandchild is drawn with the
    // parent's 128 unreduced.
    child.opacity(300);
    EXPECT_EQ(child.opacity(), 255);
    engine.draw();
    EXPECT_EQ(grandchild.lastOpacity, 128);

    // A node that doesn't cascade cuts off what comes from above as well: the grandchild gets 255,
    // neither the child's 0 nor the parent's 128. The child is still drawn at opacity 0.
    child.cascadeOpacity(false).opacity(-4);
    engine.draw();
    EXPECT_EQ(child.lastOpacity, 0);
    EXPECT_EQ(grandchild.lastOpacity, 255);

    log.clear();
    child.visible(false);
    engine.draw();
    EXPECT_THAT(log, ElementsAre("parent"));
    // isShown() takes the ancestors into account, while isVisible() reports only the node's own
    // flag.
    EXPECT_FALSE(grandchild.isShown());
    EXPECT_TRUE(grandchild.isVisible());
}

TEST_F(EngineTest, RemovalIsSafeFromInsideAnyCallback) {
    Node& parent = scene().add<Node>();
    const WeakPtr<Node> watch = parent.weak();
    Node& child = parent.add<Node>();
    // Three removals compete within a few frames: the grandchild takes out the whole subtree, the
    // child takes itself out by timer and by action, and the parent's sequence removes a node that
    // may already be detached.
    child.add<Node>().run(call([&parent] { parent.removeFromParent(); }));
    child.scheduleOnce([&child](float) { child.removeFromParent(); }, 0, "gone");
    child.run(removeSelf());
    parent.run(sequence(removeSelf(), removeSelf()));
    engine.frames(3);
    EXPECT_TRUE(scene().children().empty());
    // An empty scene isn't enough: an expired handle shows that no timer or action list still
    // holds the parent.
    EXPECT_TRUE(watch.expired());

    Node& lone = scene().add<Node>();
    lone.scheduleOnce([&lone](float) { lone.removeFromParent(); }, 0, "gone");
    // The update is registered as well, so the node leaves through its timer while it has a second
    // entry with the scheduler.
    lone.scheduleUpdate();
    engine.frames(2);
    EXPECT_TRUE(scene().children().empty());
}

// A popup's timers may hold the only handle on a node with timers of its own; letting them go must not upset the rest.
TEST_F(EngineTest, ATimerMayHoldTheLastHandleOnANodeWithTimers) {
    Node& popup = scene().add<Node>();
    {
        // The inner scope ends this handle, leaving the two lambdas as owners. "once" lets go
        // after firing; dropping "repeating" with the popup then destroys a node whose own timer
        // must go in the middle of that clearing.
        const Ptr<Node> held = create<Node>();
        held->schedule([](float) {}, 0.5f, "own");
        popup.schedule([held](float) {}, 0.1f, "repeating");
        popup.scheduleOnce([held](float) {}, 0, "once");
    }
    int ticks = 0;
    scene().add<Node>().schedule([&](float) { ++ticks; }, 0, "steady");
    engine.frames(3);
    popup.removeFromParent();
    engine.frames(3);
    // An interval of 0 ticks once a frame: 3 before the popup goes and 3 after.
    EXPECT_EQ(ticks, 6);
}

// A box held only by its own child's callbacks lives until that child is taken out, and the taking out ends well.
TEST_F(EngineTest, ANodeHeldOnlyByItsChildsCallbacksOutlivesTheChildsRemoval) {
    for (const bool cleanup : {true, false}) {
        Ptr<Node> child;
        WeakPtr<Node> box;
        {
            const Ptr<Node> held = create<Node>();
            box = held;
            child = held->add<Node>().self();
            // This closes a ring: the box owns the child, and the child's timer and action own the
            // box.
            child->schedule([held](float) {}, 1, "box");
            child->run(sequence(delay(1s), call([held] { held->visible(false); })));
        }
        // With cleanup the callbacks are dropped during this call, so the box can die while its
        // own child is being removed. Without it they survive and keep the box, now childless,
        // until the two calls further down release them.
        child->removeFromParent(cleanup);
        EXPECT_EQ(child->parent(), nullptr);
        if (cleanup)
            EXPECT_TRUE(box.expired());
        else
            EXPECT_TRUE(box.lock()->children().empty());
        child->unscheduleAll();
        child->stopAllActions();
        EXPECT_TRUE(box.expired());
    }
}

// A node outside every scene whose timer holds its own handle lives to the end of the program; ending must not trip
// over it.
TEST(NodeEnd, ANodeKeptAliveByItsOwnTimerEndsWithTheProgram) {
    // Runs in a process of its own, since the code ends it. std::exit doesn't destroy local
    // variables, so the inner braces must drop `loner` first, leaving its own timer as the only
    // holder.
    EXPECT_EXIT(
        {
            {
                const Ptr<Node> loner = create<Node>();
                loner->add<Node>().schedule([](float) {}, 1, "child");
                loner->schedule([](float) {}, 1, "plain");
                loner->schedule([loner](float) {}, 1, "own");
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EngineTest, UpdatesAndSchedulesRunOnlyInTheRunningScene) {
    struct Ticker : Node {
        int ticks = 0;
        void update(float) override { ++ticks; }
    };
    Ticker& ticker = scene().add<Ticker>();
    ticker.scheduleUpdate();
    int every = 0;
    int once = 0;
    ticker.schedule([&](float) { ++every; }, 0.5f, "half");
    // The same key replaces the earlier timer. Firing at 0.5 s and 1.0 s gives 2 × 100 = 200; had
    // both stayed, it would be 202.
    ticker.schedule([&](float) { every += 100; }, 0.5f, "half");
    ticker.scheduleOnce([&](float) { ++once; }, 0.2f, "once");
    engine.run(1.05);
    // 1.05 s at 60 frames a second is 63 updates.
    EXPECT_EQ(ticker.ticks, 63);
    EXPECT_EQ(every, 200);
    EXPECT_EQ(once, 1);

    const Ptr<Node> kept = ticker.self();
    // Without cleanup the schedules are kept but rest while the node is outside the scene. Adding
    // it back resumes them, so one more second gives 63 + 60 = 123.
    ticker.removeFromParent(false);
    engine.frames(10);
    EXPECT_EQ(ticker.ticks, 63);
    scene().addChild(kept);
    ticker.unschedule("half");
    engine.run(1);
    EXPECT_EQ(ticker.ticks, 123);
    EXPECT_EQ(every, 200);
}

TEST_F(EngineTest, ASteadyFrameAllocatesNothing) {
    std::vector<std::string> log;
    for (int i = 0; i < 50; ++i) {
        Node& node = scene().add<Node>().at(i, i);
        node.run(repeatForever(sequence(moveBy(0.2s, {10, 0}), delay(0.1s), moveBy(0.2s, {-10, 0}))));
        node.add<Node>().visible(false).add<Node>();
        node.scheduleUpdate();
    }
    // Warm-up: buffers may grow to their working size here, before the count is taken.
    engine.frames(5);
    engine.draw();
    const long before = testing::allocationCount();
    // Sixty frames are one second, so the half-second sequence goes through its steps and restarts
    // within the measured stretch.
    for (int i = 0; i < 60; ++i) {
        engine.director.frame(testing::HeadlessEngine::kFrame);
        engine.director.draw(engine.renderer);
    }
    EXPECT_EQ(testing::allocationCount() - before, 0);
}

} // namespace
} // namespace marlovex
