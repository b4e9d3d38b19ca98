/*
 * Draws one node into a cleared frame, reads the pixels back and returns the bounds of those that
 * are not black. The search area goes from design units, where y grows upwards, to pixel rows,
 * which grow downwards, and the result goes back the same way.
 */
#include "DrawnBox.h"

#include "engine/core/Node.h"
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

namespace marlovex::testing {

std::optional<Rect> drawnBox(SdlRenderer& renderer, Node& node, std::optional<Rect> within) {
    renderer.beginFrame();
    node.draw(renderer, node.worldTransform(), 255);
    renderer.endFrame();
    // Only the pixels inside the node's own box can be coloured by it.
    const float perUnit = renderer.pixelsPerUnit();
    const Rect viewport = renderer.viewport();
    const Size visible = renderer.visibleSize();
    Rect box = node.worldBox();
    if (within) {
        const float left = std::max(box.left, within->left);
        const float bottom = std::max(box.bottom, within->bottom);
        const float right = std::min(box.right(), within->right());
        const float top = std::min(box.top(), within->top());
        // No overlap with `within`, or one of no width or height, leaves nothing to search.
        if (right <= left || top <= bottom)
            return std::nullopt;
        box = Rect(left, bottom, right - left, top - bottom);
    }
    const auto toPixelX = [&](float x) { return viewport.left + x * perUnit; };
    const auto toPixelY = [&](float y) { return viewport.bottom + (visible.height - y) * perUnit; };
    // Rounded outwards to take in partly covered pixels, then cut to the frame.
    const int left = std::max(0, static_cast<int>(std::floor(toPixelX(box.left))));
    const int right = std::min(static_cast<int>(viewport.right()), static_cast<int>(std::ceil(toPixelX(box.right()))));
    const int top = std::max(0, static_cast<int>(std::floor(toPixelY(box.top()))));
    const int bottom = std::min(static_cast<int>(viewport.top()), static_cast<int>(std::ceil(toPixelY(box.bottom))));
    // The bounds start inverted, for example 20 and 9 for columns 10 to 19, so the first coloured
    // pixel sets both and an untouched pair means that none was found.
    int seenLeft = right;
    int seenRight = left - 1;
    int seenTop = bottom;
    int seenBottom = top - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Colour colour = renderer.pixel(x, y);
            if (colour.r == 0 && colour.g == 0 && colour.b == 0)
                continue;
            seenLeft = std::min(seenLeft, x);
            seenRight = std::max(seenRight, x);
            seenTop = std::min(seenTop, y);
            seenBottom = std::max(seenBottom, y);
        }
    if (seenRight < seenLeft)
        return std::nullopt;
    const auto toUnitX = [&](int x) { return (static_cast<float>(x) - viewport.left) / perUnit; };
    const auto toUnitY = [&](int y) { return visible.height - (static_cast<float>(y) - viewport.bottom) / perUnit; };
    // A pixel reaches to its far edge, hence the + 1: a single coloured pixel is 1 / perUnit wide,
    // not 0.
    return Rect(toUnitX(seenLeft), toUnitY(seenBottom + 1), toUnitX(seenRight + 1) - toUnitX(seenLeft),
                toUnitY(seenTop) - toUnitY(seenBottom + 1));
}

} // namespace marlovex::testing
