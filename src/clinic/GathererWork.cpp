/*
 * Counts one unit of work, then decides whether the gatherer finds a herb, dozes off or goes on.
 */
#include "clinic/GathererWork.h"

#include "engine/base/Random.h"

namespace marlovex {

GathererSecond workOneSecond(int workCount, int workLimit, int sleepChance, int level, Random& chance,
                             const HerbsUpTo& herbs) {
    GathererSecond second{GathererState::Working, workCount + 1, 0};
    // With a limit of 10, a count of 9 becomes 10 and the herb draw runs; this second then skips
    // the doze roll.
    if (second.workCount >= workLimit) {
        const std::vector<int> found = herbs ? herbs(rarityCap(level)) : std::vector<int>{};
        if (!found.empty()) {
            second.state = GathererState::HoldingHerb;
            second.herbNo = found[static_cast<std::size_t>(chance.roll(0, static_cast<int>(found.size()) - 1))];
        }
        return second;
    }
    if (chance.roll(0, 1000) <= sleepChance)
        second.state = GathererState::Asleep;
    return second;
}

} // namespace marlovex
