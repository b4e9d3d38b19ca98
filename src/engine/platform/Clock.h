#pragma once

// The game's sense of time. Every timer of the clinic and the tutorial measures on a Clock that is handed in,
// so that the real game reads the system's steady clock while tests and the playtest driver move time by hand.
// A reading of 0 means "not yet started" to the game's timers, so no clock ever reads 0.

namespace marlovex {

class Clock {
public:
    /// Where every clock starts: one second, so that even a reading cut to whole milliseconds is never 0.
    static constexpr double kFirstReading = 1000.0;

    virtual ~Clock() = default;
    /// Milliseconds since an arbitrary start; never goes back and never reads 0.
    virtual double milliseconds() const = 0;
};

/// The steady clock of the system, counted from when this object was made.
class SystemClock : public Clock {
public:
    SystemClock();
    double milliseconds() const override;

private:
    double startSeconds;
};

/// A clock that moves only when told to: the virtual clock of tests and scripted play.
class ManualClock : public Clock {
public:
    double milliseconds() const override { return now; }
    /// Moves the clock on; a negative or undefined step leaves it where it is.
    void advance(double seconds);

private:
    double now = kFirstReading;
};

} // namespace marlovex
