/*
 * Maps rectangles through a transform and works out the transform that undoes another.
 */
#include "engine/base/Geometry.h"

#include <cmath>

namespace marlovex {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    // Each side adds up what both old sides contribute along it: a quarter turn (a 0, b 1, c -1, d
    // 0) makes 4 x 2 into 2 x 4.
    const Size size(std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height));
    return {centre - size.middle(), size};
}

Transform Transform::inverse() const {
    // Divides by the determinant, so call this only when invertible() holds.
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace marlovex
