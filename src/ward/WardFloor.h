#pragma once

#include "engine/base/Geometry.h"

#include <array>

// What the ward looks like around its beds: the floor of the clinic step, whose first step is strewn at random
// with two rarer tiles, and the way a ghost leaves a bed.

namespace marlovex {

class Random;

/// The sixth step has no floor of its own and shows the fifth's.
constexpr int floorStep(int step) {
    return step == 6 ? 5 : step;
}

/// The tile variant of one floor tile: on the first step 4 for a roll of 90 or more, 3 from 70, else 2.
int floorTileVariant(int step, Random& chance);

/// The three points of a ghost's flight out of a bed, relative to where it starts. During a house call it stays.
std::array<Vec2, 3> ghostFlight(bool houseCall, Random& chance);

} // namespace marlovex
