/*
 * Makes the game's random numbers: repeatable ones from a seed, a fresh seed for each launch, and
 * scripted rolls that fall back to another source. SeededRandom carries its whole state from one
 * roll to the next in a single number, so the order of rolls decides their results.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace marlovex {

int SeededRandom::roll(int low, int high) {
    if (high < low)
        std::swap(low, high);
    // Returns before drawing, so a roll with one possible result does not shift the rolls after
    // it.
    if (high == low)
        return low;
    std::minstd_rand generator(state);
    // Two draws, so that small seeds are stirred and wide ranges are covered evenly.
    const std::uint64_t upper = generator();
    state = generator();
    // Counted in 64 bits because the full range of int has 2^32 values. For a roll from 1 to 6 the
    // span is 6, the remainder runs from 0 to 5, and adding low gives 1 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((upper << 31 | state) % span));
}

std::uint64_t launchSeed() {
    // The device alone may repeat itself on some systems; the time of launch never does.
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t entropy = static_cast<std::uint64_t>(device()) << 32 | device();
    // The product wraps round, which is well defined for unsigned numbers, and carries changes in
    // the low bits of the ticks into the high ones.
    return entropy ^ (ticks * 0x9E3779B97F4A7C15ULL);
}

bool ScriptedRandom::script(int low, int high, std::vector<int> values) {
    const int least = std::min(low, high);
    const int most = std::max(low, high);
    // An empty list passes this test, and so goes on to remove the script below.
    if (std::ranges::any_of(values, [&](int value) { return value < least || value > most; }))
        return false;
    std::erase_if(scripts, [&](const Script& script) { return script.covers(low, high); });
    if (!values.empty())
        scripts.push_back({low, high, std::move(values)});
    return true;
}

int ScriptedRandom::roll(int low, int high) {
    const auto found = std::ranges::find_if(scripts, [&](const Script& script) { return script.covers(low, high); });
    if (found == scripts.end())
        return chance.roll(low, high);
    Script& script = *found;
    // Stored scripts are never empty, so the index is always valid. The values 3 and 5 give 3, 5,
    // 5, 5 and so on, as the index stops at the last one.
    const int value = script.values[script.next];
    if (script.next + 1 < script.values.size())
        ++script.next;
    return value;
}

} // namespace marlovex
