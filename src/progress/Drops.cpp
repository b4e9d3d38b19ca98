#include "progress/Drops.h"

#include "engine/base/Random.h"

namespace marlovex {

bool chanceComesUp(int percent, Random& chance) {
    return chance.roll(1, 100) <= percent;
}

std::optional<int> rollCurio(int job, Random& chance) {
    if (!kJobs.contains(job))
        return std::nullopt;
    const auto row = static_cast<std::size_t>(job);
    if (!chanceComesUp(dropChance[row], chance))
        return std::nullopt;
    return dropItems[row][static_cast<std::size_t>(chance.roll(0, 1))];
}

} // namespace marlovex
