#pragma once

#include <cstdint>
#include <string_view>

// How fast patients arrive: the step's base interval stretched or shortened by the speed the player has chosen,
// slow at the start of play.

namespace marlovex {

/// The three speeds of the speed toggle, in the order it cycles from slow.
enum class SpawnSpeed { Slow, Normal, Fast };

/// The multiplier of the base interval: 2.0 slow, 1.0 normal, 0.5 fast.
constexpr float speedFactor(SpawnSpeed speed) {
    switch (speed) {
    case SpawnSpeed::Normal:
        return 1.0f;
    case SpawnSpeed::Fast:
        return 0.5f;
    case SpawnSpeed::Slow:
        break;
    }
    return 2.0f;
}

/// The toggle runs slow, normal, fast and back to slow.
constexpr SpawnSpeed nextSpeed(SpawnSpeed speed) {
    switch (speed) {
    case SpawnSpeed::Slow:
        return SpawnSpeed::Normal;
    case SpawnSpeed::Normal:
        return SpawnSpeed::Fast;
    case SpawnSpeed::Fast:
        break;
    }
    return SpawnSpeed::Slow;
}

/// The spawn timer fires once the stretched interval has passed since it last fired.
constexpr bool spawnDue(std::int64_t elapsedMs, float intervalMs, SpawnSpeed speed) {
    return static_cast<double>(elapsedMs) >= static_cast<double>(intervalMs * speedFactor(speed));
}

/// A patient is made when the timer fires only while fewer than kMaxQueue wait and spawning is not held.
inline constexpr int kMaxQueue = 5;
constexpr bool makesPatient(int queued, bool held) {
    return queued < kMaxQueue && !held;
}

/// The queue that grows to kCrowdedQueue slows arrivals down, unless they are slow already.
inline constexpr int kCrowdedQueue = 4;
constexpr bool crowdSlowsDown(int queued, SpawnSpeed speed) {
    return queued == kCrowdedQueue && speed != SpawnSpeed::Slow;
}

/// What the speed bubble says after a change: `automatic` when the crowd slowed arrivals down.
std::string_view speedBubbleText(bool automatic, SpawnSpeed speed);

} // namespace marlovex
