#pragma once

#include "data/Numbering.h"

#include <array>
#include <optional>
#include <vector>

// Fame and the physician's twenty levels: how a gain or a loss of fame moves the fame bar, when it raises the
// level, and what leaving each level gives. At the last level fame stands still.

namespace marlovex {

/// Entry L is the reward for leaving level L: up to kLastCostumeReward a costume's row number, above it gold.
/// Entry 0 is never read.
inline constexpr std::array<int, kLastLevel> levelRewards{0,     1, 3000,  2, 5000, 3, 5000, 4,  8000, 5,
                                                          10000, 6, 15000, 7, 8,    9, 10,   11, 12,   13};
inline constexpr int kLastCostumeReward = 100;

/// Row L: the herbs whose adverse effect becomes known on leaving level L; 0 for none. Row 0 is never read.
inline constexpr std::array<std::array<int, 2>, kLastLevel> levelHerbs{
    {{0, 0},  {41, 0}, {67, 0}, {88, 19}, {31, 0}, {84, 0},  {23, 0}, {57, 0}, {50, 0}, {45, 32},
     {83, 0}, {39, 0}, {29, 0}, {78, 0},  {32, 0}, {13, 21}, {64, 0}, {47, 0}, {75, 0}, {11, 0}}};

/// Percent of the fame bar per point of fame at a level; there is none at the last level, which needs no fame.
std::optional<float> userTick(int level);

/// How full the fame bar stands: full at the last level.
float fameBarPercent(int level, int fame);

/// What leaving a level gives.
struct LevelUp {
    int levelLeft = 1;
    int newLevel = 2;
    /// The costume row won, worn at once as costume costumeWon + 1; none when the reward is gold.
    std::optional<int> costumeWon;
    int goldWon = 0;
    /// Revealed, and stored, with the level-up itself, so that quitting before its popup loses none.
    std::vector<int> herbsRevealed;
    /// The bar's new rate; none on reaching the last level.
    std::optional<float> userTick;
};

/// What one change of fame does to the physician.
struct FameChange {
    /// The payment's gold as it is stored: -1 still means that the caller stores fame and gold itself; any other
    /// negative amount or one above kMaxStoredGold counts as 0.
    int gold = 0;
    /// The floating number at the bar: the gain, or the loss actually taken.
    int shown = 0;
    /// At the last level nothing but the payment's gold changes.
    bool frozen = false;
    int fame = 0;
    int level = 1;
    std::optional<LevelUp> levelUp;
};

inline constexpr int kMaxStoredGold = 100000;

/// A gain or a loss of `amount` fame for a physician at `level` with `fame` collected. A loss never takes fame
/// below 0; reaching the level's need, equal included, levels up and drops the surplus.
FameChange changeFame(int level, int fame, int amount, bool gain, int gold);

} // namespace marlovex
