/*
 * Bounds a save file number to its range: 25 against kJobs, 0 to 21, is logged and becomes 21.
 */
#include "data/Numbering.h"

#include "engine/base/Log.h"

namespace marlovex {

int boundedIndex(int value, IndexRange range, std::string_view what) {
    if (range.contains(value))
        return value;
    const int bounded = range.clamp(value);
    logError("save file: {} {} lies outside {} to {}; using {}", what, value, range.low, range.high, bounded);
    return bounded;
}

} // namespace marlovex
