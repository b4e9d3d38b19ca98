/*
 * Keeps a tree of nodes in which parents own their children through shared handles and children
 * point back with plain pointers. Adding, removing, entering, exiting and cleaning up walk this
 * tree, and callbacks may change it on the way, so the walks use copies or held handles. Drawing
 * runs from parent to child, combining each local transform and opacity with what came from above,
 * and sorts children only when an order has changed. Actions are stored on the node but stepped
 * from outside; ending one marks it over, and it leaves the list only when no step is under way.
 * Updates and timers are handed to the shared scheduler, which the destructor tells to forget the
 * node.
 */
#include "engine/core/Node.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marlovex {

namespace {

/// Arrival numbers: a later arrival draws above an earlier one of the same order.
std::uint64_t nextArrival() {
    // One count serves the whole tree: a node takes a number when built, again when added to a
    // parent and again when its order is set. Numbers start at 1 and do not repeat, which is what
    // lets drawsBefore separate any two siblings.
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

} // namespace

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // Someone else may still hold a child after this node is gone, so its back pointer is cleared
    // rather than left dangling. No exit or clean-up callbacks run here.
    for (auto& child : children_)
        child->setParent(nullptr);
    Scheduler::instance().forget(*this);
}

// ---- the tree -------------------------------------------------------------------------------------------------

Node& Node::addChild(Ptr<Node> child) {
    if (!child)
        return *this;
    // Read before the call, because the handle may already be moved from by the time the other
    // argument is evaluated.
    const int order = child->order_;
    return addChild(std::move(child), order);
}

Node& Node::addChild(Ptr<Node> child, int order) {
    if (!child)
        return *this;
    // Climbs from this node to the root. Meeting the child on the way means the link would close a
    // loop, and the upward walks in this code would never end. The test comes before any change,
    // so a refused child stays with its present parent.
    for (const Node* node = this; node; node = node->parent_) {
        if (node == child.get()) {
            logError("A node cannot be added to itself or to one of its own children");
            return *this;
        }
    }
    // Detached without clean-up, so actions, schedules and listeners survive the move. The
    // parameter keeps the child alive meanwhile. Adding a child again to its own parent also
    // passes through here and puts it last among equal orders.
    if (child->parent_)
        child->removeFromParent(false);
    // The reference is needed because the handle is emptied by the push below; the node itself
    // stays where it is in memory.
    Node& added = *child;
    added.order_ = order;
    added.arrival_ = nextArrival();
    added.parent_ = this;
    children_.push_back(std::move(child));
    childrenUnsorted_ = true;
    // Entered only once it is linked, so its callbacks can already reach the parent and the scene.
    // Under a parent that is not running nothing happens now; the parent's own onEnter reaches the
    // child later.
    if (running_) {
        added.onEnter();
        added.onEnterTransitionDidFinish();
    }
    return *this;
}

Node& Node::addChild(Ptr<Node> child, int order, int tag) {
    // Set before the node is added, so that an onEnter run by the add already sees the tag.
    if (child)
        child->tag_ = tag;
    return addChild(std::move(child), order);
}

Node& Node::addChild(Ptr<Node> child, int order, std::string name) {
    if (child)
        child->name_ = std::move(name);
    return addChild(std::move(child), order);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(*this, cleanup);
}

void Node::removeChild(Node& child, bool cleanup) {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == children_.end())
        return;
    // Both held until the removal is over: a node may remove itself from inside its own callback, and the child's
    // clean-up may let go of the last handle on this parent.
    const Ptr<Node> held = *found;
    // Gives a null handle, rather than throwing, when no shared handle owns this node.
    const Ptr<Node> keep = weak_from_this().lock();
    // The child is still in the list and still has its parent during these calls, so exit code can
    // look upwards. The clean-up that follows finds it no longer running.
    if (child.running_) {
        child.onExitTransitionDidStart();
        child.onExit();
    }
    if (cleanup)
        child.cleanup();
    // onExit may have changed the children; look again.
    std::erase(children_, held);
    child.parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* found = child(tag))
        removeChild(*found, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* found = child(name))
        removeChild(*found, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    const Ptr<Node> keep = weak_from_this().lock();
    // The list is emptied before any callback runs, so a child added by one of them is kept and
    // not removed with the rest. The local copy keeps the leaving children alive until the loop is
    // over.
    const std::vector<Ptr<Node>> leaving = std::move(children_);
    children_.clear();
    for (const auto& child : leaving) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
        child->parent_ = nullptr;
    }
}

bool Node::drawsBefore(const Node& other) const {
    // With (order, arrival) pairs, (0, 7) draws before (0, 9), and (1, 3) after both, since
    // arrival counts only between equal orders.
    return order_ != other.order_ ? order_ < other.order_ : arrival_ < other.arrival_;
}

Node* Node::child(std::string_view name) const {
    // Names repeat: the first in drawing order wins, whether or not the children are sorted yet.
    Node* first = nullptr;
    for (const auto& c : children_)
        if (c->name_ == name && (!first || c->drawsBefore(*first)))
            first = c.get();
    return first;
}

Node* Node::child(int tag) const {
    // Passing kNoTag finds the first child that was never given a tag, so removeChildByTag with it
    // removes such a child.
    Node* first = nullptr;
    for (const auto& c : children_)
        if (c->tag_ == tag && (!first || c->drawsBefore(*first)))
            first = c.get();
    return first;
}

Scene* Node::scene() const {
    const Node* node = this;
    while (node->parent_)
        node = node->parent_;
    // The root of the tree decides: a subtree not attached to a scene gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::sortChildren() {
    if (!childrenUnsorted_)
        return;
    // Arrival numbers are unique, so a plain sort keeps equals in arrival order and allocates nothing.
    std::sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) { return a->drawsBefore(*b); });
    childrenUnsorted_ = false;
}

// ---- place and look -------------------------------------------------------------------------------------------

Node& Node::at(Vec2 position) {
    position_ = position;
    return *this;
}

Node& Node::anchor(Vec2 anchor) {
    anchor_ = anchor;
    return *this;
}

Node& Node::ignoreAnchor(bool ignore) {
    ignoreAnchor_ = ignore;
    return *this;
}

Node& Node::contentSize(Size size) {
    contentSize_ = size;
    return *this;
}

Node& Node::scale(float both) {
    scaleX_ = scaleY_ = both;
    return *this;
}

Node& Node::scale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
    return *this;
}

Node& Node::scaleX(float x) {
    scaleX_ = x;
    return *this;
}

Node& Node::scaleY(float y) {
    scaleY_ = y;
    return *this;
}

Node& Node::rotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Node& Node::visible(bool visible) {
    visible_ = visible;
    return *this;
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_)
            return false;
    return true;
}

Node& Node::opacity(int opacity) {
    const int clamped = std::clamp(opacity, 0, 255);
    // Compared after clamping, so asking for 300 on a node at 255 changes nothing and does not
    // call lookChanged.
    if (clamped != opacity_) {
        opacity_ = clamped;
        lookChanged();
    }
    return *this;
}

Node& Node::cascadeOpacity(bool cascade) {
    cascadeOpacity_ = cascade;
    return *this;
}

Node& Node::colour(Colour colour) {
    if (!(colour == colour_)) {
        colour_ = colour;
        lookChanged();
    }
    return *this;
}

Node& Node::order(int order) {
    order_ = order;
    // Renewed even when the order stays the same, which moves the node above its equals. The
    // parent is only marked here; its list keeps the old sequence until the next sort.
    arrival_ = nextArrival();
    if (parent_)
        parent_->childrenUnsorted_ = true;
    return *this;
}

Node& Node::tag(int tag) {
    tag_ = tag;
    return *this;
}

Node& Node::name(std::string name) {
    name_ = std::move(name);
    return *this;
}

// ---- space ----------------------------------------------------------------------------------------------------

Transform Node::localTransform() const {
    float cosine = 1;
    float sine = 0;
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // With y up, the minus sign in the second term makes positive degrees turn clockwise: at 90
    // degrees and scale 1 the point (1, 0) goes to about (0, -1).
    Transform t{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
    // Scaling and turning are about the anchor; the anchor lands on the position unless the anchor is ignored,
    // in which case the bottom-left corner does.
    const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    const Vec2 base = ignoreAnchor_ ? position_ + pivot : position_;
    // For size 100 by 50, anchor (0.5, 0.5), position (200, 100) and scale 2, the pivot is (50,
    // 25) and the offset (200 - 100, 100 - 50) = (100, 50), so the pivot lands on (200, 100).
    t.tx = base.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = base.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Transform Node::worldTransform() const {
    Transform world = localTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
    // and the root last. Nothing is cached; every call walks the whole chain.
    for (const Node* node = parent_; node; node = node->parent_)
        world = node->localTransform() * world;
    return world;
}

Vec2 Node::toWorld(Vec2 local) const {
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    const Transform transform = worldTransform();
    // A scale of 0 here or in an ancestor flattens the space, and no single local point answers to
    // a world point; a default Vec2 is returned then.
    if (!transform.invertible())
        return {};
    return transform.inverse().apply(world);
}

Rect Node::boundingBox() const {
    return localTransform().apply(Rect(Vec2(), contentSize_));
}

Rect Node::worldBox() const {
    return worldTransform().apply(Rect(Vec2(), contentSize_));
}

// ---- actions and schedules ------------------------------------------------------------------------------------

Action& Node::run(Ptr<Action> action) {
    if (!action) {
        logError("A node was asked to run no action");
        action = delay(0);
    }
    Action& started = *action;
    // Only marks the action as fresh. With no target it is started by the next stepActions, not
    // here.
    started.over_ = false;
    started.target_ = nullptr;
    // Running an action again restarts it rather than running it twice.
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end())
        actions_.push_back(std::move(action));
    Scheduler::instance().listForActions(*this);
    return started;
}

void Node::stepActions(float seconds) {
    steppingActions_ = true;
    // The count is fixed first: if the first of three actions runs a fourth, the fourth waits for
    // the next step. The list may grow meanwhile, hence indices, but cannot shrink, because
    // dropFinishedActions returns early while the flag is set.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held: the action may stop itself or every action of this node while it runs.
        const Ptr<Action> action = actions_[i];
        if (action->over_)
            continue;
        if (!action->target_)
            action->start(*this);
        action->step(seconds);
        if (action->isDone())
            action->over_ = true;
    }
    steppingActions_ = false;
    dropFinishedActions();
}

void Node::dropFinishedActions() {
    if (steppingActions_)
        return;
    // Taken out before they are stopped, so that whatever stopping does cannot disturb the list.
    std::vector<Ptr<Action>> finished;
    for (auto& action : actions_)
        if (action->over_)
            finished.push_back(std::move(action));
    if (finished.empty())
        return;
    // Moving the finished handles out left nulls behind; the rest keep their sequence.
    std::erase(actions_, nullptr);
    for (const auto& action : finished)
        if (action->target_)
            action->stop();
}

void Node::stopAllActions() {
    // Called from inside a step, this only marks; the loop in stepActions skips the marked ones
    // and they are dropped when it ends.
    for (const auto& action : actions_)
        action->over_ = true;
    dropFinishedActions();
}

void Node::stopAction(const Action& action) {
    for (const auto& running : actions_) {
        if (running.get() == &action) {
            running->over_ = true;
            break;
        }
    }
    dropFinishedActions();
}

void Node::stopActionByTag(int tag) {
    for (const auto& action : actions_) {
        // Only the first live match is stopped; others with the same tag go on.
        if (!action->over_ && action->tag() == tag) {
            action->over_ = true;
            break;
        }
    }
    dropFinishedActions();
}

Action* Node::actionByTag(int tag) const {
    for (const auto& action : actions_)
        if (!action->over_ && action->tag() == tag)
            return action.get();
    return nullptr;
}

int Node::runningActionCount() const {
    // Actions that are over can still be in the list during a step, so the size of the list would
    // count too many.
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return !a->over_; }));
}

void Node::scheduleUpdate() {
    Scheduler::instance().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().removeUpdate(*this);
}

void Node::schedule(std::function<void(float)> callback, float interval, std::string key) {
    Scheduler::instance().addTimer(*this, std::move(callback), interval, false, std::move(key));
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, std::string key) {
    Scheduler::instance().addTimer(*this, std::move(callback), delay, true, std::move(key));
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().removeTimer(*this, key);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    Scheduler::instance().removeTimers(*this);
}

// ---- input ----------------------------------------------------------------------------------------------------

TouchListener& Node::listenTouches(bool swallow) {
    // Each call adds another listener. The node holds it by handle, so the returned reference
    // stays good when the list grows, though not past removeListeners unless someone else holds a
    // handle.
    touchListeners_.push_back(std::make_shared<TouchListener>(*this, swallow));
    return *touchListeners_.back();
}

KeyListener& Node::listenKeys() {
    keyListeners_.push_back(std::make_shared<KeyListener>(*this));
    return *keyListeners_.back();
}

void Node::removeListeners() {
    touchListeners_.clear();
    keyListeners_.clear();
}

// ---- life -----------------------------------------------------------------------------------------------------

namespace {

/// Walks a copy of the children, since a child's own enter or exit may change its parent's children.
template <class Visit>
void forEachChild(const std::vector<Ptr<Node>>& children, Visit visit) {
    // The copied handles also keep every child alive for the walk. A child removed during it is
    // still visited; one added during it is not.
    const std::vector<Ptr<Node>> walked = children; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& child : walked)
        visit(*child);
}

} // namespace

void Node::onEnter() {
    // Set before the children are walked: a child added by one of their callbacks is then entered
    // by addChild, and the walk does not enter it again. An override has to call this version for
    // the subtree to enter.
    running_ = true;
    forEachChild(children_, [](Node& child) { child.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(children_, [](Node& child) { child.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, [](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so a child added while the subtree is leaving is not entered.
    running_ = false;
    forEachChild(children_, [](Node& child) { child.onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    removeListeners();
    forEachChild(children_, [](Node& child) { child.cleanup(); });
}

// ---- drawing --------------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity) {
    if (!visible_)
        return;
    const Transform world = parentWorld * localTransform();
    // Whole-number scaling that rounds down: 128 under a parent's 128 gives 16384 / 255 = 64.
    // Without cascading the children get 255, as if nothing above them were faded.
    const int shown = opacity_ * parentOpacity / 255;
    const int passed = cascadeOpacity_ ? shown : 255;
    // Needed before the loops: negative orders then form the front of the list, the first loop
    // stops at the first order of 0 or more, and the second carries on from the same index.
    sortChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->order_ < 0; ++i)
        children_[i]->visit(renderer, world, passed);
    draw(renderer, world, shown);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world, passed);
}

void Node::draw(Renderer& renderer, const Transform& world, int opacity) {
    (void)renderer;
    (void)world;
    (void)opacity;
}

} // namespace marlovex
