#pragma once

#include <cstdint>

namespace marlovex {

/// A point or an offset, in design units with y running upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Layouts mix whole numbers and fractions freely, so any two numbers make a point.
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle; its edges belong to it.
struct Rect {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size size) : left(corner.x), bottom(corner.y), width(size.width), height(size.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W across, H up) : Rect(Vec2(x, y), Size(across, up)) {}

    constexpr float right() const { return left + width; }
    constexpr float top() const { return bottom + height; }
    constexpr Vec2 centre() const { return {left + width / 2, bottom + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right() && p.y >= bottom && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right() && other.left <= right() && bottom <= other.top() && other.bottom <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;
    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// False when something is scaled to nothing.
    constexpr bool invertible() const { return a * d != b * c; }
    Transform inverse() const;
};

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kYellow{255, 255, 0};

} // namespace marlovex
