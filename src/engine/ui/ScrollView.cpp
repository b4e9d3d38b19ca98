/*
 * Scrolls an inner node inside a clipped view by changing its position, which is the offset.
 * Touches reach track() from the view's own press or through a child's childTouched(), and there
 * begin, move or end a drag; update() then runs the glide or the spring back. Offset changes go
 * through place(), which wakes the scroll bar and calls scrolled(). Only update() advances clock_,
 * so the speed at release is measured in frame time.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marlovex {

namespace {

/// A glide loses this share of its speed every second.
constexpr float kGlideKeepsPerSecond = 0.05f;
/// Below this speed (units per second) a glide stops.
constexpr float kGlideStopSpeed = 10;
/// Only the moves of this last stretch of time give the speed at release.
constexpr float kSpeedWindow = 0.1f;
/// A view dragged past its end follows the finger at this fraction.
constexpr float kOverdragResistance = 0.5f;
/// A view past its end springs back by this share of the distance every tenth of a second.
constexpr float kSpringRate = 15;
constexpr float kBarWidth = 6;
constexpr float kBarShowSeconds = 0.6f;

} // namespace

bool ScrollView::init() {
    return init(Size(), ScrollDirection::Vertical);
}

bool ScrollView::init(Size view, ScrollDirection direction) {
    if (!Layout::init())
        return false;
    touchEnabled(true);
    clipping(true);
    direction_ = direction;
    // The container must exist before contentSize(), which stretches it to the view, and both
    // sizes must be set before jumpToStart() can work out the start.
    inner_ = add<Node>().self();
    contentSize(view);
    jumpToStart();
    scheduleUpdate();
    return true;
}

Node& ScrollView::contentSize(Size size) {
    Node::contentSize(size);
    // Without a container there is nothing to fit yet, so a size set before init() has made it
    // only reaches the node.
    if (inner_)
        innerSize(inner_->contentSize());
    return *this;
}

ScrollView& ScrollView::direction(ScrollDirection direction) {
    direction_ = direction;
    jumpToStart();
    return *this;
}

ScrollView& ScrollView::innerSize(Size size) {
    const Size view = contentSize();
    const Size old = inner_->contentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->contentSize(grown);
    // Positions count from the bottom, so growth has to push the bottom edge down. With a view 100
    // high, an inner height going from 300 to 400 moves an offset of -200 (top in view) to -300,
    // again the top.
    Vec2 at = inner_->position();
    // Keep the top edge where it is, so that a list that grows keeps showing what it showed.
    at.y -= grown.height - old.height;
    place(clamped(at));
    return *this;
}

Size ScrollView::innerSize() const {
    return inner_->contentSize();
}

ScrollView& ScrollView::bounce(bool bounce) {
    bounce_ = bounce;
    return *this;
}

ScrollView& ScrollView::inertia(bool inertia) {
    inertia_ = inertia;
    return *this;
}

ScrollView& ScrollView::scrollBar(bool shown) {
    barShown_ = shown;
    return *this;
}

ScrollView& ScrollView::scrollBarColour(Colour colour) {
    barColour_ = colour;
    return *this;
}

ScrollView& ScrollView::scrollBarMargin(Vec2 margin) {
    barMargin_ = margin;
    return *this;
}

Vec2 ScrollView::offset() const {
    return inner_->position();
}

ScrollView& ScrollView::offset(Vec2 offset) {
    gliding_ = false;
    place(clamped(offset));
    return *this;
}

Vec2 ScrollView::minOffset() const {
    const Size view = contentSize();
    const Size inner = inner_->contentSize();
    // A view 100 high over an inner area of 300 gives -200. The cap at 0 keeps low <= high for
    // std::clamp when the inner area is smaller than the view.
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

ScrollView& ScrollView::jumpToStart() {
    return offset(direction_ == ScrollDirection::Vertical ? Vec2(0, minOffset().y) : Vec2(0, 0));
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 low = minOffset();
    return {std::clamp(offset.x, low.x, 0.f), std::clamp(offset.y, low.y, 0.f)};
}

bool ScrollView::outOfBounds() const {
    return !(clamped(offset()) == offset());
}

Vec2 ScrollView::onAxis(float amount) const {
    return direction_ == ScrollDirection::Vertical ? Vec2(0, amount) : Vec2(amount, 0);
}

void ScrollView::place(Vec2 offset) {
    // An unchanged offset neither wakes the bar nor calls scrolled(), so a view at rest lets its
    // bar fade.
    if (inner_->position() == offset)
        return;
    inner_->at(offset);
    barTime_ = kBarShowSeconds;
    scrolled();
}

void ScrollView::touched(TouchPhase phase, const Touch& touch) {
    // Tracking comes first, so the handler called by report() already sees the new offset and drag
    // state.
    track(phase, touch, nullptr);
    report(phase);
}

void ScrollView::childTouched(TouchPhase phase, Widget& sender, const Touch& touch) {
    track(phase, touch, &sender);
}

void ScrollView::track(TouchPhase phase, const Touch& touch, Widget* sender) {
    if (phase == TouchPhase::Began) {
        // Cleared even when the view will not follow this touch, so that an earlier drag does not
        // count against it.
        draggedThisTouch_ = false;
        if (isTouchEnabled() && isShown())
            startTracking(touch);
        return;
    }
    // The newest press takes over trackedId_, so moves and releases of an earlier finger end here.
    if (!tracking_ || touch.id != trackedId_)
        return;
    if (!isTouchEnabled()) {
        // Switching the view's touch off stops its scrolling, and only that.
        tracking_ = dragging_ = false;
        place(clamped(offset()));
        return;
    }
    if (phase == TouchPhase::Moved)
        followMove(touch, sender);
    else
        release();
}

void ScrollView::startTracking(const Touch& touch) {
    tracking_ = true;
    // Touching a gliding view stops it at once, before the finger has moved.
    dragging_ = draggedThisTouch_ = gliding_ = false;
    trackedId_ = touch.id;
    trackStart_ = lastPoint_ = touch.location;
    velocity_ = 0;
    samples_.clear();
    samples_.push_back({clock_, along(touch.location)});
}

void ScrollView::followMove(const Touch& touch, Widget* sender) {
    const Vec2 step = touch.location - lastPoint_;
    // Updated before the threshold test, so the travel spent on reaching the threshold is not
    // added to the offset. A press at 100 that moves to 118 and then 125 starts the drag with a
    // step of 7, not 25.
    lastPoint_ = touch.location;
    if (!dragging_) {
        const Vec2 travel = touch.location - trackStart_;
        // Travel counts in both directions, so a sideways move can start the drag of a vertical
        // view too. A move of (12, 16) is exactly 20 and still a press.
        if (std::hypot(travel.x, travel.y) <= kDragThreshold)
            return;
        dragging_ = draggedThisTouch_ = true;
        if (sender)
            sender->loseTouchToScroll();
    }
    float amount = along(step);
    // Tested before the step is applied: the step that crosses the end counts in full, and the
    // following ones are halved.
    if (bounce_ && outOfBounds())
        amount *= kOverdragResistance;
    const Vec2 wanted = offset() + onAxis(amount);
    place(bounce_ ? wanted : clamped(wanted));
    // Samples older than the window go before the new one is added, so the list always ends with
    // the latest move.
    while (!samples_.empty() && samples_.front().time < clock_ - kSpeedWindow)
        samples_.pop_front();
    samples_.push_back({clock_, along(touch.location)});
}

void ScrollView::release() {
    tracking_ = false;
    if (!dragging_)
        return;
    dragging_ = false;
    velocity_ = 0;
    // A finger that rested longer than the window before lifting leaves an old last sample, and
    // the view stays put.
    if (inertia_ && samples_.size() >= 2 && clock_ - samples_.back().time <= kSpeedWindow) {
        const float seconds = samples_.back().time - samples_.front().time;
        // Moves between two updates share one clock value, which would make this a division by
        // zero. Otherwise 30 units in 0.1 seconds give a speed of 300.
        if (seconds > 0)
            velocity_ = (samples_.back().position - samples_.front().position) / seconds;
    }
    gliding_ = std::abs(velocity_) > kGlideStopSpeed;
}

void ScrollView::update(float seconds) {
    clock_ += seconds;
    barTime_ = std::max(0.f, barTime_ - seconds);
    // A press that is not yet a drag passes this test, so an overdragged view goes on springing
    // back under a resting finger.
    if (dragging_)
        return;
    if (gliding_) {
        const Vec2 wanted = offset() + onAxis(velocity_ * seconds);
        // Raising to the elapsed time makes the slowdown independent of the frame length: after
        // one second 5% of the speed is left, so 300 becomes 15.
        velocity_ *= std::pow(kGlideKeepsPerSecond, seconds);
        // A glide stops at an end; a bouncing view overshoots it by this last step and springs back.
        const bool past = !(clamped(wanted) == wanted);
        gliding_ = !past && std::abs(velocity_) > kGlideStopSpeed;
        place(past && !bounce_ ? clamped(wanted) : wanted);
        return;
    }
    if (outOfBounds()) {
        const Vec2 target = clamped(offset());
        const Vec2 gap = target - offset();
        // Snapping the last half unit makes the offset exactly equal to the bound; the shrinking
        // steps alone would only creep towards it.
        if (std::hypot(gap.x, gap.y) < 0.5f)
            place(target);
        else
            place(offset() + gap * std::min(1.f, seconds * kSpringRate));
    }
}

void ScrollView::visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity) {
    // The content is drawn first so that the bar lies on top of it.
    Layout::visit(renderer, parentWorld, parentOpacity);
    if (barShown_ && barTime_ > 0 && isVisible())
        drawBar(renderer, parentWorld * localTransform(), parentOpacity * opacity() / 255);
}

void ScrollView::drawBar(Renderer& renderer, const Transform& world, int opacity) const {
    const Size view = contentSize();
    const Size inner = inner_->contentSize();
    const bool vertical = direction_ == ScrollDirection::Vertical;
    const float viewLength = vertical ? view.height : view.width;
    const float innerLength = vertical ? inner.height : inner.width;
    // Nothing to scroll means no bar, and leaving here also keeps the division for the share away
    // from zero.
    if (innerLength <= viewLength)
        return;
    const float track = viewLength - 2 * (vertical ? barMargin_.y : barMargin_.x);
    // A view of 200 with margins of 4 and an inner length of 800 has a track of 192 and a bar of
    // 48. The minimum of 12 keeps the bar visible over very long content.
    const float length = std::max(kBarWidth * 2, track * viewLength / innerLength);
    // How far along the inner area the view has come, from its start.
    const float travelled = vertical ? (offset().y - minOffset().y) : -offset().x;
    // With those numbers an offset of -300 against a minimum of -600 gives 0.5. The clamp holds
    // the bar at the end of its track during an overdrag.
    const float share = std::clamp(travelled / (innerLength - viewLength), 0.f, 1.f);
    Rect bar;
    if (vertical)
        bar = Rect(view.width - barMargin_.x - kBarWidth,
                   view.height - barMargin_.y - length - share * (track - length), kBarWidth, length);
    else
        bar = Rect(barMargin_.x + share * (track - length), barMargin_.y, length, kBarWidth);
    // Two triangles form the bar; transforming each corner lets it follow a rotated or scaled
    // view.
    const std::array<Vec2, 6> points{
        world.apply(Vec2(bar.left, bar.bottom)),   world.apply(Vec2(bar.right(), bar.bottom)),
        world.apply(Vec2(bar.right(), bar.top())), world.apply(Vec2(bar.left, bar.bottom)),
        world.apply(Vec2(bar.right(), bar.top())), world.apply(Vec2(bar.left, bar.top()))};
    Colour colour = barColour_;
    // The bar is at full strength until 0.2 seconds remain, then fades evenly: with 0.1 left it
    // has half the opacity.
    colour.a = static_cast<std::uint8_t>(std::clamp(opacity * std::min(1.f, barTime_ / 0.2f), 0.f, 255.f));
    renderer.fillTriangles(points, colour);
}

} // namespace marlovex
