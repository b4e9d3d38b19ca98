/*
 * Picks the six points of the twinkle's path, drawing a fresh sideways distance for each of the
 * last five.
 */
#include "progress/Expansion.h"

#include "engine/base/Random.h"

namespace marlovex {

std::array<Vec2, 6> twinklePath(float centre, Random& chance) {
    constexpr std::array<float, 5> heights{1600, 1200, 800, 500, 300};
    std::array<Vec2, 6> path{Vec2(centre + 200, 1300)};
    for (std::size_t n = 0; n < heights.size(); ++n) {
        const auto aside = static_cast<float>(chance.roll(200, 400));
        // An even n lands left, an odd one right.
        path[n + 1] = Vec2(n % 2 == 0 ? centre - aside : centre + aside, heights[n]);
    }
    return path;
}

} // namespace marlovex
