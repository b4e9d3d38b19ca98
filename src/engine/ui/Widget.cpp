/*
 * Turns raw touch events into phases for one widget and the widgets around it. init() connects a
 * listener to began(), moved(), ended() and cancelled(), which show each phase to the ancestors
 * first and then to touched(). held_ and touchId_ tie a widget to one touch, and the shared
 * holders() list stops a second widget from taking the same one. Handlers may change the tree, so
 * strong references are kept while they run.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

namespace marlovex {

namespace {

/// The widgets that hold a touch now, so that one touch reaches one widget only (and the views around it).
std::vector<WeakPtr<Widget>>& holders() {
    static std::vector<WeakPtr<Widget>> list;
    return list;
}

} // namespace

bool Widget::heldByAnother(int touchId, const Widget& asking) {
    auto& list = holders();
    // Released widgets stay listed until this pruning. It has to come first, because the search
    // below uses the locked pointer without a null check.
    std::erase_if(list, [](const WeakPtr<Widget>& weak) {
        const auto widget = weak.lock();
        return !widget || !widget->held_;
    });
    return std::ranges::any_of(list, [&](const WeakPtr<Widget>& weak) {
        const auto widget = weak.lock();
        return widget.get() != &asking && widget->holds(touchId) && widget->isRunning();
    });
}

bool Widget::init() {
    TouchListener& listener = listenTouches(false);
    // Relies on listenTouches() having just put its listener at the end of the list.
    listener_ = touchListeners().back();
    // The callbacks hold the widget weakly, so they do not keep it alive; each locks it for the
    // length of the call.
    const WeakPtr<Widget> weak = self<Widget>();
    listener.began = [weak](const Touch& touch) {
        const auto widget = weak.lock();
        return widget && widget->began(touch);
    };
    listener.moved = [weak](const Touch& touch) {
        if (const auto widget = weak.lock())
            widget->moved(touch);
    };
    listener.ended = [weak](const Touch& touch) {
        if (const auto widget = weak.lock())
            widget->ended(touch);
    };
    listener.cancelled = [weak](const Touch& touch) {
        if (const auto widget = weak.lock())
            widget->cancelled(touch);
    };
    return true;
}

Widget& Widget::touchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    return *this;
}

Widget& Widget::enabled(bool enabled) {
    if (enabled_ == enabled)
        return *this;
    enabled_ = enabled;
    enabledChanged();
    return *this;
}

Widget& Widget::swallowTouches(bool swallow) {
    if (const auto listener = listener_.lock())
        listener->setSwallows(swallow);
    return *this;
}

Widget& Widget::onTouch(TouchHandler handler) {
    handler_ = std::move(handler);
    return *this;
}

bool boxHolds(const Node& node, Vec2 world) {
    const Transform toScreen = node.worldTransform();
    // A node scaled to zero has no inverse and holds no point.
    if (!toScreen.invertible())
        return false;
    const Size size = node.contentSize();
    // Bringing the point into the node's own space keeps the test a plain rectangle check even
    // when the node is rotated or scaled.
    return Rect(0, 0, size.width, size.height).contains(toScreen.inverse().apply(world));
}

bool Widget::hitTest(Vec2 world) const {
    return boxHolds(*this, world);
}

bool Widget::clippedAway(Vec2 world) const {
    // The walk goes up to the root, since with nested views any one of them can hide the spot.
    for (const Node* node = parent(); node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && widget->clipsChildren())
            if (!boxHolds(*widget, world))
                return true;
    return false;
}

bool Widget::mayTake(const Touch& touch) const {
    return touchEnabled_ && enabled_ && isShown() && isRunning() && !heldByAnother(touch.id, *this) &&
           hitTest(touch.location) && !clippedAway(touch.location);
}

bool Widget::stillAble() const {
    // touchEnabled_ is left out on purpose of this test: switching it off blocks new touches,
    // while a held one still runs to its normal end.
    return enabled_ && isShown();
}

void Widget::loseTouchToScroll() {
    if (!held_)
        return;
    // held_ stays true, because a scroll view follows a drag that began on a child through the
    // moves this widget passes on.
    lostToScroll_ = true;
    setHighlighted(false);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    highlightChanged();
}

void Widget::report(TouchPhase phase) {
    if (handler_) {
        // The handler may drop the last other reference to this widget.
        const auto keep = self<Widget>();
        // Called through a copy, since the handler may set another one with onTouch() and so
        // replace the function that is running.
        const TouchHandler handler = handler_;
        handler(*this, phase);
    }
}

void Widget::touched(TouchPhase phase, const Touch& touch) {
    (void)touch;
    report(phase);
}

void Widget::childTouched(TouchPhase phase, Widget& sender, const Touch& touch) {
    (void)phase;
    (void)sender;
    (void)touch;
}

void Widget::showToAncestors(TouchPhase phase, const Touch& touch) {
    // The chain is collected before anyone is called, so an ancestor that moves or removes nodes
    // changes neither who hears this phase nor their order, nearest first.
    std::vector<Ptr<Widget>> around;
    for (Node* node = parent(); node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            around.push_back(widget->self<Widget>());
    for (const auto& widget : around)
        widget->childTouched(phase, *this, touch);
}

bool Widget::began(const Touch& touch) {
    // A new touch under an id that this widget still holds means the old one's end never came.
    if (held_ && touchId_ == touch.id)
        letGo();
    // One touch at a time: a second finger on a held widget is refused.
    if (held_ || !mayTake(touch))
        return false;
    const auto keep = self<Widget>();
    held_ = true;
    touchId_ = touch.id;
    lostToScroll_ = false;
    beganAt_ = movedAt_ = touch.location;
    // mayTake() has just pruned the list through heldByAnother(), so a widget is never listed
    // twice.
    holders().push_back(keep);
    setHighlighted(true);
    showToAncestors(TouchPhase::Began, touch);
    // An ancestor's answer may have ended the hold, for instance through cleanup(), and then the
    // widget's own step is skipped.
    if (holds(touch.id))
        touched(TouchPhase::Began, touch);
    return true;
}

void Widget::moved(const Touch& touch) {
    if (!holds(touch.id))
        return;
    const auto keep = self<Widget>();
    movedAt_ = touch.location;
    if (!stillAble()) {
        closeCancelled(touch);
        return;
    }
    // The highlight returns when the finger slides back onto the widget, unless a view has taken
    // the touch for scrolling.
    setHighlighted(!lostToScroll_ && hitTest(touch.location));
    showToAncestors(TouchPhase::Moved, touch);
    if (holds(touch.id))
        touched(TouchPhase::Moved, touch);
}

void Widget::ended(const Touch& touch) {
    if (!holds(touch.id))
        return;
    const auto keep = self<Widget>();
    if (!stillAble()) {
        closeCancelled(touch);
        return;
    }
    // Decided before anyone hears of the release, because an ancestor may move the widget in its
    // answer.
    const bool inside = !lostToScroll_ && hitTest(touch.location);
    // Letting go first means handlers see isPressed() as false, and a nested cancel finds no touch
    // to report again.
    letGo();
    // The views around see Ended even when the widget itself reports Cancelled for a release
    // outside it.
    showToAncestors(TouchPhase::Ended, touch);
    touched(inside ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::cancelled(const Touch& touch) {
    if (!holds(touch.id))
        return;
    closeCancelled(touch);
}

void Widget::closeCancelled(const Touch& touch) {
    const auto keep = self<Widget>();
    // As in ended(), the hold is dropped before the calls; the ancestors hear Cancelled too, so a
    // view that tracks this touch stops following it.
    letGo();
    showToAncestors(TouchPhase::Cancelled, touch);
    touched(TouchPhase::Cancelled, touch);
}

void Widget::letGo() {
    held_ = false;
    setHighlighted(false);
}

void Widget::cleanup() {
    // The touch is dropped without reporting a phase, and later events under its id fail the
    // holds() test.
    letGo();
    Node::cleanup();
}

} // namespace marlovex
