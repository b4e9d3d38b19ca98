/*
 * Turns rectangles, polygons, lines and dots into triangles as they are added and replays them on
 * each draw. Corners go one after another into points_, and each shape keeps its colour and the
 * range of points it covers, so later shapes are drawn after earlier ones. Drawing maps all the
 * points once into mapped_, then hands each range to the renderer in its tinted colour. The ranges
 * are indices because points_ may move in memory as it grows.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marlovex {
namespace {

constexpr int kDotSegments = 24;

// Scales each channel by a fraction of 255, rounding down: 200 under a tint of 128 gives 100.
// Opacity scales the shape's alpha, and the tint's own alpha plays no part.
Colour tinted(Colour shape, Colour tint, int opacity) {
    const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mix(shape.r, tint.r), mix(shape.g, tint.g), mix(shape.b, tint.b), mix(shape.a, opacity)};
}

} // namespace

DrawNode& DrawNode::fillRect(Vec2 from, Vec2 to, Colour colour) {
    addQuad(from, Vec2(to.x, from.y), to, Vec2(from.x, to.y), colour);
    return *this;
}

DrawNode& DrawNode::rect(Vec2 from, Vec2 to, float width, Colour colour) {
    // Four bands that meet without overlapping, so a translucent frame has even corners.
    const float half = width / 2;
    // Sorting the edges lets the two corners come in any order.
    const float left = std::min(from.x, to.x);
    const float right = std::max(from.x, to.x);
    const float bottom = std::min(from.y, to.y);
    const float top = std::max(from.y, to.y);
    const std::size_t first = points_.size();
    const auto band = [this](float x0, float y0, float x1, float y1) {
        const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
        points_.insert(points_.end(), std::begin(corners), std::end(corners));
    };
    // From (0,0) to (10,6) with width 2, the top band spans x -1 to 11 and y 5 to 7, the bottom
    // one y -1 to 1, and the sides fill just y 1 to 5 between them.
    band(left - half, top - half, right + half, top + half);
    band(left - half, bottom - half, right + half, bottom + half);
    band(left - half, bottom + half, left + half, top - half);
    band(right - half, bottom + half, right + half, top - half);
    shapes_.push_back({colour, first, points_.size() - first});
    return *this;
}

DrawNode& DrawNode::polygon(std::span<const Vec2> corners, Colour fill, float borderWidth, Colour border) {
    if (corners.size() < 3)
        return *this;
    if (fill.a > 0) {
        const std::size_t first = points_.size();
        // A fan around the first corner: five corners give triangles 0-1-2, 0-2-3 and 0-3-4. The
        // size check above keeps this from making an empty shape.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            points_.insert(points_.end(), {corners[0], corners[i], corners[i + 1]});
        shapes_.push_back({fill, first, points_.size() - first});
    }
    if (borderWidth > 0 && border.a > 0) {
        const std::size_t first = points_.size();
        // The remainder joins the last corner back to the first, so the border closes.
        for (std::size_t i = 0; i < corners.size(); ++i)
            addSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth);
        shapes_.push_back({border, first, points_.size() - first});
    }
    return *this;
}

DrawNode& DrawNode::line(Vec2 from, Vec2 to, float width, Colour colour) {
    const std::size_t first = points_.size();
    addSegment(from, to, width);
    shapes_.push_back({colour, first, points_.size() - first});
    return *this;
}

DrawNode& DrawNode::dot(Vec2 centre, float radius, Colour colour) {
    const std::size_t first = points_.size();
    for (int i = 0; i < kDotSegments; ++i) {
        // Each of the 24 slices covers 15 degrees, and its end angle is computed just as the next
        // slice's start, so neighbours share an edge.
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDotSegments;
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kDotSegments;
        points_.insert(points_.end(), {centre, centre + Vec2(std::cos(a0), std::sin(a0)) * radius,
                                       centre + Vec2(std::cos(a1), std::sin(a1)) * radius});
    }
    shapes_.push_back({colour, first, points_.size() - first});
    return *this;
}

void DrawNode::clear() {
    points_.clear();
    shapes_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (opacity <= 0 || shapes_.empty())
        return;
    mapped_.resize(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i)
        mapped_[i] = world.apply(points_[i]);
    for (const Shape& shape : shapes_)
        renderer.fillTriangles(std::span<const Vec2>(mapped_).subspan(shape.first, shape.count),
                               tinted(shape.colour, colour(), opacity));
}

void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Colour colour) {
    const std::size_t first = points_.size();
    points_.insert(points_.end(), {a, b, c, a, c, d});
    shapes_.push_back({colour, first, 6});
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float width) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A segment without length has no direction, and the division below would be by zero. Nothing
    // is added then, though the caller still records its shape with a count of 0.
    if (length <= 0 || width <= 0)
        return;
    // Squared ends reach half the width past each point, so joined segments leave no notch.
    const Vec2 unit = along * (1 / length);
    // From (0,0) to (10,0) with width 2, side is (0,1) and the ends move to x -1 and 11, giving a
    // 12 by 2 rectangle.
    const Vec2 side = Vec2(-unit.y, unit.x) * (width / 2);
    const Vec2 start = from - unit * (width / 2);
    const Vec2 end = to + unit * (width / 2);
    points_.insert(points_.end(), {start + side, start - side, end - side, start + side, end - side, end + side});
}

} // namespace marlovex
