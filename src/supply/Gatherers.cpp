/*
 * Decides what a tap on a gatherer does, which gatherer a point hits, and how many work.
 */
#include "supply/Gatherers.h"

#include <algorithm>

namespace marlovex {

TapOutcome tapGatherer(GathererState state, bool upgrading, int stage) {
    // Tested before the state, so a changing figure neither acts nor counts.
    if (upgrading)
        return {};
    switch (state) {
    case GathererState::HoldingHerb:
        return {GathererTap::Collect, stage == 4 || stage == 5};
    case GathererState::Working:
        return {GathererTap::OpenUpgrade, false};
    case GathererState::Asleep:
        return {GathererTap::Wake, stage == 3};
    case GathererState::Surprised:
    case GathererState::Returning:
        break;
    }
    return {};
}

std::optional<std::size_t> tappedGatherer(const std::vector<Rect>& areas, Vec2 point) {
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i].contains(point))
            return i;
    return std::nullopt;
}

std::size_t gatherersAtWork(const std::vector<bool>& upgrading) {
    // With no raise running, find() returns the end and the result is the full size; {false,
    // false, true} gives 2.
    return static_cast<std::size_t>(std::find(upgrading.begin(), upgrading.end(), true) - upgrading.begin());
}

} // namespace marlovex
