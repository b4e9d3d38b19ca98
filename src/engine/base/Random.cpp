#include "engine/base/Random.h"

#include <random>

namespace marlovex {

int SeededRandom::roll(int low, int high) {
    if (high <= low)
        return low;
    std::minstd_rand generator(state);
    // Two draws, so that small seeds are stirred and wide ranges are covered evenly.
    const std::uint64_t upper = generator();
    state = generator();
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((upper << 31 | state) % span));
}

} // namespace marlovex
