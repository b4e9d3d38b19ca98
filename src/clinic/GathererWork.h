#pragma once

#include <functional>
#include <vector>

// A hired gatherer's second of work in the herb field: it works one unit, may doze off, and once it has worked
// enough for its level it finds a herb of a rarity its level reaches.

namespace marlovex {

class Random;

/// What a gatherer is doing, as its state stores it.
enum class GathererState : int { HoldingHerb = 0, Working = 1, Asleep = 2, Surprised = 3, Returning = 4 };

/// The rarest herb a gatherer of the level may find: half its level, at least 1.
constexpr int rarityCap(int level) {
    return level / 2 < 1 ? 1 : level / 2;
}

struct GathererSecond {
    GathererState state = GathererState::Working;
    int workCount = 0;
    /// The herb found, meaningful while it holds one.
    int herbNo = 0;
};

/// The herbs of at most the given rarity, asked only when a herb is found.
using HerbsUpTo = std::function<std::vector<int>(int rarity)>;

/// One second for a working gatherer. With no herb to draw it goes on working, to try again the next second.
GathererSecond workOneSecond(int workCount, int workLimit, int sleepChance, int level, Random& chance,
                             const HerbsUpTo& herbs);

} // namespace marlovex
