#pragma once

#include "data/records.h"
#include "pharmacy/herbItem.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The pot and its matching rule, shared by the pharmacy and the tutorial's pharmacy: values in, values out.

namespace marlovex {

/// A pot slot that holds no herb.
inline constexpr int kEmptySlot = 999;
inline constexpr int kPotSlots = 5;

/// Why a herb let go over the pot did not go in.
enum class PutResult {
    Accepted,
    /// Five herbs are in the pot already.
    Full,
    /// That herb is in the pot already.
    AlreadyIn,
};

/// Up to five different herbs in the order they went in; empty slots come after the filled ones.
struct Pot {
    std::array<int, kPotSlots> herbs{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    int count = 0;

    PutResult put(int herbNo);
    /// Takes the herb out and closes the gap; the slot it held, or nothing when it was not in the pot.
    std::optional<int> takeOut(int herbNo);
    bool holds(int herbNo) const;
    /// The filled slots in ascending herb number, as recipes list their herbs.
    std::vector<int> sorted() const;
    void clear() { *this = Pot{}; }
};

/// Sorts the values ascending and swaps the order alongside, so that order[g] says where the g-th smallest value
/// stood. Equal values keep their places.
void sequenceSort(std::array<int, kPotSlots>& values, std::array<int, kPotSlots>& order, int count);

/// The first recipe, in the order given, whose herbs are exactly the pot's, known or not.
const mixItem* matchRecipe(const std::vector<mixItem>& recipes, const std::vector<int>& sortedHerbs);

/// The player-made medicine that a pot becomes: each herb's symptom, adverse effect, number and known flag in
/// ascending herb number, with the disease and number of the recipe it matched (kNone for none), not yet stored.
dkmedicine_item playerMade(std::vector<HerbRef> herbs, const mixItem* recipe);

/// What making a known medicine in one step takes: the recipe herbs the physician holds use one unit each, the
/// missing ones are paid for.
struct AutoMakePlan {
    std::vector<int> held;
    std::vector<int> missing;
};
AutoMakePlan autoMakePlan(const std::vector<int>& recipeHerbs, const std::vector<HerbRef>& herbList);

/// The rows of the herb table under the colour filter: 0 shows every herb, k from 1 to 6 the herbs of colour k - 1.
std::vector<HerbRef> filterHerbs(const std::vector<HerbRef>& herbList, int colorFilter);

} // namespace marlovex
