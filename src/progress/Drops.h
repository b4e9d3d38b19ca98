#pragma once

#include "data/Numbering.h"

#include <array>
#include <optional>

// What cured patients leave behind: curios, each job dropping one of its two with a chance of a few percent, and for
// a few jobs a title's count and a rare costume or needle that cannot be bought.

namespace marlovex {

class Random;

/// Drop chance in percent, by job.
inline constexpr std::array<int, kJobCount> dropChance{6, 5, 4, 4, 6, 4, 4, 4, 5, 4, 4,
                                                       4, 4, 4, 4, 4, 4, 4, 5, 5, 1, 5};
/// The two curios that a patient of each job can drop.
inline constexpr std::array<std::array<int, 2>, kJobCount> dropItems{
    {{0, 1},   {0, 1},   {2, 3},   {4, 4},   {5, 6},   {7, 7},   {8, 9},   {10, 11}, {12, 13}, {14, 15}, {16, 16},
     {17, 17}, {18, 18}, {19, 20}, {21, 22}, {21, 23}, {23, 22}, {24, 24}, {25, 25}, {26, 27}, {28, 28}, {29, 29}}};

/// A chance in percent comes up when a roll from 1 to 100 lies at or below it.
bool chanceComesUp(int percent, Random& chance);

/// The curio that a leaving patient of the job drops, if any.
std::optional<int> rollCurio(int job, Random& chance);

/// A costume or a needle by its row number.
struct RareItem {
    int id;
    bool costume;

    constexpr bool operator==(const RareItem&) const = default;
};

/// What curing a patient of a job gives besides pay: the title it counts on, and a rare item that its roll won.
/// Whether the player owns them already is not looked at here.
struct JobReward {
    std::optional<int> title;
    std::optional<RareItem> item;

    constexpr bool operator==(const JobReward&) const = default;
};

/// Rolls only for the jobs that can give a rare item: the popular gisaeng, the bandit chief and the grim reaper.
JobReward jobReward(int job, Random& chance);

} // namespace marlovex
