#pragma once

#include "clinic/SpawnSpeed.h"

#include <cstdint>

// The clinic's clock: the times at which its logic tick and its timers last fired. The first frame only sets
// them; after a pause every timer whose period has passed fires once and none catches up on what it missed.

namespace marlovex {

inline constexpr std::int64_t kTickMs = 11;
/// The one-second step runs once more than this has passed; the bird keeps its own period.
inline constexpr std::int64_t kSecondAfterMs = 999;
inline constexpr std::int64_t kSpeedHintMs = 20000;

/// What fell due in one frame.
struct LoopDue {
    bool tick = false;
    bool spawn = false;
    bool bird = false;
    bool speedHint = false;
    bool second = false;
};

/// The conditions the frame adds to the clock.
struct LoopConditions {
    /// The step's base time between arrivals, stretched by the chosen speed.
    float spawnIntervalMs = 3000;
    SpawnSpeed speed = SpawnSpeed::Slow;
    /// No arrivals during a house call.
    bool houseCall = false;
    /// The hint repeats only until the speed toggle has first been used.
    bool hintDue = true;
};

class LoopTimers {
public:
    /// The clock reads 0 only before the first frame.
    bool started() const { return tickTime != 0; }

    /// One frame at `now`: on the first frame every stamp is set and nothing fires; afterwards each timer that
    /// is due fires and restarts from `now`.
    LoopDue frame(std::int64_t now, const LoopConditions& conditions);

    std::int64_t tickTime = 0;
    std::int64_t spawnTime = 0;
    std::int64_t secondTime = 0;
    std::int64_t birdTime = 0;
    std::int64_t speedHintTime = 0;
};

} // namespace marlovex
