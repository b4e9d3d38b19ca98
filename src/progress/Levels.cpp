/*
 * Works out what a change of fame does and returns it as a value, leaving the caller to store and
 * show it. changeFame settles gold and the shown amount first, stops at the last level, and
 * otherwise lets leaveLevel collect the rewards once the need is met.
 */
#include "progress/Levels.h"

#include "data/imageController.h"

#include <algorithm>

namespace marlovex {
namespace {

int fameNeeded(int level) {
    return imageController::_exp[static_cast<std::size_t>(kLevels.clamp(level))];
}

LevelUp leaveLevel(int level) {
    LevelUp up;
    up.levelLeft = level;
    up.newLevel = level + 1;
    // The level must be from 0 to below kLastLevel, or this reads outside the table; changeFame
    // turns the last level away beforehand.
    const int reward = levelRewards[static_cast<std::size_t>(level)];
    if (reward > kLastCostumeReward)
        up.goldWon = reward;
    else
        up.costumeWon = reward;
    for (const int herb : levelHerbs[static_cast<std::size_t>(level)]) {
        if (herb == 0)
            break;
        up.herbsRevealed.push_back(herb);
    }
    up.userTick = userTick(up.newLevel);
    return up;
}

} // namespace

std::optional<float> userTick(int level) {
    if (level >= kLastLevel)
        return std::nullopt;
    return 100.0f / static_cast<float>(fameNeeded(level));
}

float fameBarPercent(int level, int fame) {
    const auto tick = userTick(level);
    return tick ? *tick * static_cast<float>(fame) : 100.0f;
}

FameChange changeFame(int level, int fame, int amount, bool gain, int gold) {
    FameChange change;
    change.gold = gold == -1 ? -1 : (gold < 0 || gold > kMaxStoredGold ? 0 : gold);
    // With 30 fame a loss of 50 shows -30 and leaves 0.
    change.shown = gain ? amount : -std::min(amount, fame);
    change.fame = fame;
    change.level = level;
    if (level >= kLastLevel) {
        change.frozen = true;
        return change;
    }
    change.fame = fame + change.shown;
    if (change.fame >= fameNeeded(level)) {
        change.levelUp = leaveLevel(level);
        // Starting again from 0 means that one gain raises at most one level, however large it is.
        change.fame = 0;
        change.level = level + 1;
    }
    return change;
}

} // namespace marlovex
