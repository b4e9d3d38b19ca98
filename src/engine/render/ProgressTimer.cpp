/*
 * Draws part of a picture according to a percentage, either as a rectangle cut from it or as a fan
 * of triangles swept about a midpoint. The setters clamp and store their values without building
 * any geometry, so they may be called in any order; draw() works out the shape afresh each time.
 * Shapes are reckoned in fractions of the picture, from 0 to 1 with y up, and are turned into
 * units and texels at the end. A picture must be set before anything appears.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/core/Director.h"
#include "engine/render/FrameCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marlovex {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The shown span of one axis: `fraction` long, grown from `mid` and kept within 0..1.
std::pair<float, float> span(float mid, float fraction) {
    float low = mid - fraction / 2;
    float high = mid + fraction / 2;
    // What sticks out at one end is added at the other, so the length stays `fraction`: a mid of 0
    // with 0.4 gives -0.2..0.2 and then 0..0.4.
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    return {std::max(0.f, low), std::min(1.f, high)};
}

/// Clockwise from twelve o'clock, 0 to a full turn.
float bearing(Vec2 from, Vec2 to) {
    // Passing x before y makes the angle start at straight up and grow clockwise: a point directly
    // to the right gives a quarter turn.
    const float angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0 ? angle + kTurn : angle;
}

/// Where a ray from `from` at `angle` leaves the unit square.
Vec2 edgePoint(Vec2 from, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Longer than the square's diagonal of about 1.41, so one of the sides below sets the reach.
    // Near-zero components are passed over to avoid dividing by them.
    float reach = 2;
    if (direction.x > 1e-6f)
        reach = std::min(reach, (1 - from.x) / direction.x);
    if (direction.x < -1e-6f)
        reach = std::min(reach, -from.x / direction.x);
    if (direction.y > 1e-6f)
        reach = std::min(reach, (1 - from.y) / direction.y);
    if (direction.y < -1e-6f)
        reach = std::min(reach, -from.y / direction.y);
    return from + direction * std::max(0.f, reach);
}

} // namespace

ProgressTimer::ProgressTimer() {
    anchor(0.5f, 0.5f);
}

bool ProgressTimer::init() {
    // A sweep makes at most five wedges, four corners and its end, so this room is enough.
    fan_.reserve(std::size_t{3} * 6);
    return true;
}

bool ProgressTimer::init(const Picture& shown) {
    init();
    picture(shown);
    return true;
}

ProgressTimer& ProgressTimer::picture(const Picture& shown) {
    frame_ = Director::get().frames().resolve(shown);
    picture_ = shown;
    contentSize(frame_->originalSize);
    return *this;
}

ProgressTimer& ProgressTimer::type(Type type) {
    type_ = type;
    return *this;
}

ProgressTimer& ProgressTimer::midpoint(Vec2 midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
    return *this;
}

ProgressTimer& ProgressTimer::barChangeRate(Vec2 rate) {
    rate_ = Vec2(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
    return *this;
}

ProgressTimer& ProgressTimer::percentage(float percent) {
    // NaN is caught first because clamp would hand it back unchanged.
    percent_ = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f);
    return *this;
}

Rect ProgressTimer::barPart() const {
    const float shown = percent_ / 100;
    // A rate between 0 and 1 shrinks the axis in part: rate 0.5 at 50 percent shows 0.75 of it.
    const auto [left, right] = span(midpoint_.x, 1 - rate_.x + rate_.x * shown);
    const auto [bottom, top] = span(midpoint_.y, 1 - rate_.y + rate_.y * shown);
    return {left, bottom, right - left, top - bottom};
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (!frame_ || !frame_->texture || opacity <= 0 || percent_ <= 0)
        return;
    Colour tint = colour();
    tint.a = static_cast<std::uint8_t>(opacity);
    const Size size = frame_->originalSize;
    const Rect& texels = frame_->rect;
    if (type_ == Type::Bar) {
        // The shown part of the whole frame, cut to where the packed picture lies in it (a trimmed frame's clear
        // border was never packed); texels and units are one to one.
        const Rect part = barPart();
        // The offset is measured between centres. A frame 100 wide with 60 packed and an offset of
        // 5 starts at 20 + 5 = 25.
        const float packedLeft = (size.width - texels.width) / 2 + frame_->offset.x;
        const float packedBottom = (size.height - texels.height) / 2 + frame_->offset.y;
        const float left = std::max(part.left * size.width, packedLeft);
        const float right = std::min(part.right() * size.width, packedLeft + texels.width);
        const float bottom = std::max(part.bottom * size.height, packedBottom);
        const float top = std::min(part.top() * size.height, packedBottom + texels.height);
        if (right <= left || top <= bottom)
            return;
        // The texture counts downwards, so its start is the distance from the packed top down to
        // the shown top.
        const Rect source(texels.left + left - packedLeft, texels.bottom + packedBottom + texels.height - top,
                          right - left, top - bottom);
        renderer.drawImage(*frame_->texture, source, Rect(left, bottom, right - left, top - bottom), world, tint);
        return;
    }
    // A fan about the midpoint through the corners that the sweep has passed.
    const float sweep = kTurn * percent_ / 100;
    // Clockwise from the top right, the order in which a sweep about an inner midpoint meets them.
    // At 25 percent about the centre it passes (1, 1) and ends at (1, 0.5), which makes two
    // wedges.
    const Vec2 corners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    Vec2 previous = edgePoint(midpoint_, 0);
    fan_.clear();
    // Each wedge starts where the last one ended, so they join without gaps. Positions go through
    // `world` here because drawTriangles() expects design space.
    const auto wedge = [&](Vec2 next) {
        for (Vec2 unit : {midpoint_, previous, next})
            fan_.push_back(
                Vertex{world.apply(Vec2(unit.x * size.width, unit.y * size.height)),
                       Vec2(texels.left + unit.x * texels.width, texels.bottom + (1 - unit.y) * texels.height), tint});
        previous = next;
    };
    for (Vec2 corner : corners)
        if (bearing(midpoint_, corner) < sweep)
            wedge(corner);
    wedge(edgePoint(midpoint_, sweep));
    renderer.drawTriangles(*frame_->texture, fan_);
}

} // namespace marlovex
