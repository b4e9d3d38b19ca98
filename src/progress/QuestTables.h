#pragma once

#include "data/Numbering.h"

#include <array>

// The goals of the achievement lines and the size of a bed house call, fixed for the whole game.

namespace marlovex {

/// A stage with no goal: the line ends before it.
inline constexpr int kNoFurtherStage = -1;

/// Row line - 1, column stage - 1: the progress that achievement line 1 to 9 must reach at stage 1 to 6.
inline constexpr std::array<std::array<int, 6>, kQuestLineCount> questGoals{{
    {10, 10, 20, 20, 100, kNoFurtherStage},
    {5, 10, 20, 50, kNoFurtherStage, kNoFurtherStage},
    {1, 9, 7, kNoFurtherStage, kNoFurtherStage, kNoFurtherStage},
    {10, 20, 50, 100, 1000, kNoFurtherStage},
    {10, 50, 100, 1, kNoFurtherStage, kNoFurtherStage},
    {1, 2, 3, 4, kNoFurtherStage, kNoFurtherStage},
    {10, 30, 50, 100, 150, kNoFurtherStage},
    {1, 8, 50, 10, 100, kNoFurtherStage},
    {1, 5, 10, 50, 100, kNoFurtherStage},
}};

/// Patients that a bed house call lays in the ward, by its variant.
inline constexpr std::array<int, 4> houseCallPatients{4, 5, 6, 8};

} // namespace marlovex
