#pragma once

#include "engine/base/Geometry.h"

// The bird that crosses the herb field every ten seconds, shown or not, and pays for every tap on it.

namespace marlovex {

inline constexpr int kBirdPay = 10;
inline constexpr double kBirdFlightSeconds = 3;
/// A bird sets off once more than this many milliseconds have passed since the last.
inline constexpr long long kBirdIntervalMs = 9999;

constexpr bool birdDue(long long sinceLastMs) {
    return sinceLastMs > kBirdIntervalMs;
}

/// It flies from the right edge to just past the left one.
constexpr Vec2 birdStart(float width) {
    return {width, 1144};
}
inline constexpr Vec2 kBirdEnd{-100, 1144};

} // namespace marlovex
