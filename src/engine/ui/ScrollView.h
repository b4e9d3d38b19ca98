#pragma once

#include "engine/ui/Layout.h"

#include <deque>

namespace marlovex {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipped window onto a larger inner area that the finger drags along one direction.
///
/// Content goes into `inner()`, whose bottom-left corner is at `offset()` in the view. A vertical view starts with the
/// top of its inner area in view, a horizontal one with its left edge. A drag that starts anywhere on the view, also
/// on a button inside it, scrolls it while its touch is on; the button then keeps getting moves and its release counts
/// as cancelled. On release the view glides on and slows down (inertia), and a bouncing view springs back when dragged
/// past its ends. Its own touches are not swallowed, so the scene's own listener still hears them, but no widget
/// beneath it takes them.
class ScrollView : public Layout {
public:
    /// How far a finger must travel before a press becomes a drag, in design units.
    static constexpr float kDragThreshold = 20;

    bool init() override;
    bool init(Size view, ScrollDirection direction = ScrollDirection::Vertical);

    /// The size of the window.
    Node& contentSize(Size size) override;
    using Node::contentSize;
    ScrollView& direction(ScrollDirection direction);
    ScrollDirection scrollDirection() const { return direction_; }
    /// The size of what scrolls; never smaller than the window. The edge at which the view starts stays in place.
    ScrollView& innerSize(Size size);
    Size innerSize() const;
    /// The container of the scrolled content.
    Node& inner() const { return *inner_; }

    ScrollView& bounce(bool bounce);
    ScrollView& inertia(bool inertia);
    /// A thin bar along the edge that shows while the view moves.
    ScrollView& scrollBar(bool shown);
    ScrollView& scrollBarColour(Colour colour);
    /// The bar's distance from the view's right edge (vertical) or bottom edge (horizontal), and from its ends.
    ScrollView& scrollBarMargin(Vec2 margin);

    /// Where the inner area's bottom-left corner lies in the view; between `minOffset` and (0, 0).
    Vec2 offset() const;
    /// Moves the inner area at once, kept within bounds; stops any glide.
    ScrollView& offset(Vec2 offset);
    Vec2 minOffset() const;
    /// Shows the start of the inner area: its top (vertical) or its left edge (horizontal).
    ScrollView& jumpToStart();
    /// True while a finger drags the view, or it glides or springs back.
    bool isMoving() const { return dragging_ || gliding_ || outOfBounds(); }

    void update(float seconds) override;
    void visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity) override;

protected:
    void touched(TouchPhase phase, const Touch& touch) override;
    void childTouched(TouchPhase phase, Widget& sender, const Touch& touch) override;
    /// Called after every change of the offset.
    virtual void scrolled() {}
    /// True when the touch that the view follows (or followed last) became a drag.
    bool draggedThisTouch() const { return draggedThisTouch_; }
    /// True while the view follows a touch.
    bool isTracking() const { return tracking_; }

private:
    void track(TouchPhase phase, const Touch& touch, Widget* sender);
    void startTracking(const Touch& touch);
    void followMove(const Touch& touch, Widget* sender);
    void release();
    float along(Vec2 v) const { return direction_ == ScrollDirection::Vertical ? v.y : v.x; }
    Vec2 onAxis(float amount) const;
    /// Where the offset must be to lie within bounds, nearest to where it is.
    Vec2 clamped(Vec2 offset) const;
    bool outOfBounds() const;
    /// Moves the inner area without any bounds check.
    void place(Vec2 offset);
    void drawBar(Renderer& renderer, const Transform& world, int opacity) const;

    /// Held strongly, so that clearing the view's children leaves no dangling container.
    Ptr<Node> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    bool barShown_ = true;
    Colour barColour_{52, 65, 87};
    Vec2 barMargin_{4, 4};
    float barTime_ = 0;

    bool tracking_ = false;
    bool dragging_ = false;
    bool draggedThisTouch_ = false;
    bool gliding_ = false;
    int trackedId_ = 0;
    Vec2 trackStart_;
    Vec2 lastPoint_;
    float velocity_ = 0;
    float clock_ = 0;
    struct Sample {
        float time;
        float position;
    };
    std::deque<Sample> samples_;
};

} // namespace marlovex
