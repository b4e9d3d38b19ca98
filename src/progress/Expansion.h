#pragma once

#include "engine/base/Geometry.h"

#include <array>

// The clinic's growth by one step: the rhythm of the white flashes before it, and the path of the twinkles over the
// rebuilt clinic after it.

namespace marlovex {

class Random;

/// One white flash: its fade in and its fade out, in seconds.
struct Flash {
    float in;
    float out;
};
/// Five flashes, each quicker than the one before, each with the flash sound at its brightest.
inline constexpr std::array<Flash, 5> kExpansionFlashes{
    {{0.3f, 0.2f}, {0.25f, 0.15f}, {0.2f, 0.1f}, {0.1f, 0.05f}, {0.1f, 0.05f}}};
/// The long fade to white under which the clinic is rebuilt.
inline constexpr float kExpansionWhiteOut = 1.5f;

/// Where the twinkle plays, in turn, over a screen whose centre is `centre`: right of the centre at first, then at
/// five heights from high to low, alternately 200 to 400 left and right of the centre.
std::array<Vec2, 6> twinklePath(float centre, Random& chance);

} // namespace marlovex
