#pragma once

#include <string>

// What a benchmark file asks the runner to print after the timings: the time of one benchmark over another's, with
// the most that it should be, and figures of one benchmark (its time, or one of its counters) with their own limits.

namespace marlovex::bench {

struct Ratio {
    std::string measured;
    std::string baseline;
    double limit;
};

/// Registers a ratio at start-up; returns true so that it can initialise a file-level constant.
bool addRatio(Ratio ratio);

/// One benchmark's figure against a fixed limit: its real time per iteration in milliseconds when `counter` is
/// empty, else the value of that counter. A floor is a figure that must reach its limit instead.
struct Ceiling {
    std::string measured;
    std::string counter;
    double limit;
    bool floor = false;
};

/// Registers a ceiling at start-up, as `addRatio` does.
bool addCeiling(Ceiling ceiling);

} // namespace marlovex::bench
