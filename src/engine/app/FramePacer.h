#pragma once

// Keeps the game at its frame rate whatever the display does. The clinic's health and timers move by the frame, so
// a 50 Hz or 144 Hz screen, with or without vsync, must still see 60 frames a second: the pacer says how many
// frames are due by the clock and how long the loop may sleep before the next one.

namespace marlovex {

class FramePacer {
public:
    /// A stall longer than this many frames is not made up, so the game never rushes after a pause.
    static constexpr int kMostFramesAtOnce = 4;

    FramePacer(double interval, double now);

    /// The next frame falls one interval after `now`; after the background nothing is made up.
    void restart(double now);
    void setInterval(double interval);
    double interval() const { return interval_; }

    /// The frames due by `now`, which are then counted as run.
    int takeDue(double now);
    /// Seconds from `now` until the next frame is due; 0 when one is due already.
    double untilNext(double now) const;

private:
    double interval_;
    double next_;
};

} // namespace marlovex
