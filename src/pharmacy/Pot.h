#pragma once

#include "data/Numbering.h"
#include "data/PharmacyRecords.h"
#include "data/records.h"
#include "engine/base/Geometry.h"

#include <array>
#include <optional>
#include <vector>

// The pot: up to five different herbs, in the order they went in, every empty slot after them. A mix matches the
// herbs, whatever the order they were dropped in, against every recipe, discovered or not.

namespace marlovex {

inline constexpr int kPotSlots = 5;

/// Why a herb let go over the pot stays out of it.
enum class PutResult { Accepted, Full, AlreadyIn };

class Pot {
public:
    /// A herb let go over the pot goes in unless the pot is full or holds it already.
    PutResult put(int herbNo);
    /// The herb leaves its slot and the herbs after it move down one. False when it is not in the pot.
    bool takeOut(int herbNo);
    /// Every slot empty again, as after a mix or when the pharmacy is left.
    void empty();

    int count() const { return filled; }
    bool holds(int herbNo) const;
    /// Slot by slot, herbs first and kEmptyPotSlot after them.
    const std::array<int, kPotSlots>& slots() const { return herbs; }
    /// The herbs in ascending number, as a mix is matched and stored.
    std::vector<int> sorted() const;

private:
    std::array<int, kPotSlots> herbs{kEmptyPotSlot, kEmptyPotSlot, kEmptyPotSlot, kEmptyPotSlot, kEmptyPotSlot};
    int filled = 0;
};

/// Where a herb must be let go to fall into the pot, on a screen `width` wide.
constexpr Rect potDropZone(float width) {
    return {width / 2 - 295, 388, 443, 300};
}

/// The herb icon of a pot slot on the strip above the pot.
constexpr Vec2 potIconPosition(float width, int slot) {
    return {width / 2 - 348 + 154 * slot, 500};
}

/// The first recipe, in table order, whose herbs are exactly the pot's; none when no recipe has them.
std::optional<std::size_t> matchRecipe(const std::vector<int>& sortedHerbs, const std::vector<mixItem>& recipes);

/// What a mix that is not a discovered recipe becomes: the herbs' symptoms, adverse effects, numbers and known
/// flags in ascending herb number, and the recipe it matched, if any. The table gives it its number when stored.
dkmedicine_item playerMadeMedicine(std::vector<herbItem> herbs, const mixItem* matched);

/// One unit of each herb used up in the list; a herb left with none leaves the list and the others are listed
/// again. Gives the numbers of the herbs that left.
std::vector<int> useOneOfEach(std::vector<herbItem>& list, const std::vector<int>& herbNos);

/// A herb just bought or gathered goes first in the list with its new stock, keeping where it is (listed, in hand
/// or in the pot). False when it was not listed: the caller reads it and puts it first.
bool moveObtainedFirst(std::vector<herbItem>& list, int herbNo, int stock);

} // namespace marlovex
