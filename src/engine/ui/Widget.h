#pragma once

#include "engine/core/Node.h"
#include "engine/input/Touch.h"

#include <functional>

namespace marlovex {

/// The phases a widget reports of a touch it holds. A press ends as `Ended` when released on the widget, and as
/// `Cancelled` when released elsewhere, when a view around it scrolled, or when it was disabled or hidden meanwhile.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// True when the node's content box, under its full transform, holds a point of the screen.
bool boxHolds(const Node& node, Vec2 world);

/// A node that takes touches by itself: buttons, scroll views, lists and tables.
///
/// A widget takes a new touch only when its touch is on, it is enabled and shown, the touch lands on it and no clipping
/// view around it hides that spot, and no other widget holds that touch already. It holds one touch at a time and
/// keeps it when it moves to another parent. Every phase is first shown to the widgets around it (so that a list can
/// select the row and a view can scroll), then reported to the widget's own handler with the widget as sender.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    bool init() override;

    /// Whether the widget answers touches at all; off by default except for buttons and views.
    Widget& touchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A disabled widget takes no touch and shows its disabled look.
    Widget& enabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// A swallowing widget keeps the touches it takes from every listener beneath it.
    Widget& swallowTouches(bool swallow);
    Widget& onTouch(TouchHandler handler);

    /// Where the touch that the widget holds (or held last) began and last moved, in screen design space.
    Vec2 touchBeganPosition() const { return beganAt_; }
    Vec2 touchMovedPosition() const { return movedAt_; }
    /// True while the widget holds a touch.
    bool isPressed() const { return held_; }
    /// True while it holds a touch that is over it and was not taken by a scrolling view.
    bool isHighlighted() const { return highlighted_; }

    /// Whether a point of the screen lies on the widget: by default its content box under its full transform.
    virtual bool hitTest(Vec2 world) const;

    /// A view around the widget that starts scrolling takes the touch: the widget still gets `Moved`, and its
    /// release counts as `Cancelled`.
    void loseTouchToScroll();

    void cleanup() override;

protected:
    /// The widget's own answer to a phase, after the widgets around it have seen it. By default it reports the phase
    /// to the handler.
    virtual void touched(TouchPhase phase, const Touch& touch);
    /// A phase of a touch held by a widget inside this one.
    virtual void childTouched(TouchPhase phase, Widget& sender, const Touch& touch);
    /// Called when the pressed look should change.
    virtual void highlightChanged() {}
    /// Called when the widget is enabled or disabled.
    virtual void enabledChanged() {}
    /// True when the widget may take a new touch at this point (see the class comment).
    bool mayTake(const Touch& touch) const;
    /// True when some widget around this one clips its children away from the point.
    bool clippedAway(Vec2 world) const;
    /// Views that clip their children answer true and test the point against their own box.
    virtual bool clipsChildren() const { return false; }
    void report(TouchPhase phase);

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);
    /// Ends the held touch as cancelled: the widget was disabled or hidden while pressed.
    void closeCancelled(const Touch& touch);
    bool stillAble() const;
    void letGo();
    void setHighlighted(bool highlighted);
    void showToAncestors(TouchPhase phase, const Touch& touch);
    bool holds(int touchId) const { return held_ && touchId_ == touchId; }
    /// True when a widget other than `asking`, still in the running scene, holds the touch.
    static bool heldByAnother(int touchId, const Widget& asking);

    WeakPtr<TouchListener> listener_;
    TouchHandler handler_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool held_ = false;
    bool highlighted_ = false;
    bool lostToScroll_ = false;
    int touchId_ = 0;
    Vec2 beganAt_;
    Vec2 movedAt_;
};

/// A touch handler that calls `member` of `target` while the node lives and does nothing once it is gone, so a
/// widget may outlive the node that handles its touches.
template <class T>
Widget::TouchHandler memberHandler(T& target, void (T::*member)(Widget&, TouchPhase)) {
    return [node = target.template weak<T>(), member](Widget& sender, TouchPhase phase) {
        if (Ptr<T> self = node.lock())
            ((*self).*member)(sender, phase);
    };
}

} // namespace marlovex
