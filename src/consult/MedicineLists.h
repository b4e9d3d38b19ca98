#pragma once

#include "data/records.h"

#include <cstddef>
#include <optional>
#include <vector>

// What the consultation's two medicine tabs list: every mix of the player's own, and the known recipes with a dose
// in stock, both in list order and, once a symptom is touched, only those that cure it.

namespace marlovex {

/// Positions of the mixes listed, for a touched symptom or none.
std::vector<std::size_t> listedMixes(const std::vector<dkmedicine_item>& mixes, std::optional<int> symptom);

/// Positions of the recipes listed: only those with a dose in stock.
std::vector<std::size_t> listedRecipes(const std::vector<medicine_item>& recipes, std::optional<int> symptom);

} // namespace marlovex
