#pragma once

#include <string>

// A ratio that a benchmark file asks the runner to print after the timings: the time of one benchmark over
// another's, with the most that it should be.

namespace marlovex::bench {

struct Ratio {
    std::string measured;
    std::string baseline;
    double limit;
};

/// Registers a ratio at start-up; returns true so that it can initialise a file-level constant.
bool addRatio(Ratio ratio);

} // namespace marlovex::bench
