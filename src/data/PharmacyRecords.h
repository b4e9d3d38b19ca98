#pragma once

#include "data/Numbering.h"

#include <memory>
#include <string>
#include <vector>

// The pharmacy's own view of the herbs and the recipes: a herb as the herb table lists it, with whether it lies in
// the table, in the player's hand or in the pot, and a recipe as the pot is matched against it.

namespace marlovex {

/// Where a listed herb is while the pharmacy is open. Not stored.
enum class HerbUse : int { Listed = 0, Dragged = 1, InPot = 2 };

/// A herb the player owns (`HerbTable`, stock 1 or more).
struct herbItem {
    int i_no = 0;
    int i_gold = 0;
    std::string i_name;
    /// Colour tag 0 to 5.
    int i_tag = 0;
    std::string i_content;
    std::string i_hint;
    int i_have = 0;
    int i_rare = 0;
    int i_symptom = 0;
    /// kNoAdverse for a herb without adverse effect.
    int i_adverse = kNoAdverse;
    /// 1 once the player knows the adverse effect.
    int i_knowadverse = 0;
    int i_damage = 0;
    HerbUse i_use = HerbUse::Listed;
};

/// A herb record shared by the pharmacy's list, its shown rows, the pot and the tokens on the screen: a herb used
/// up in a mix leaves the list, but its record lives on for as long as a row, a token or a pot icon still holds it.
using HerbRef = std::shared_ptr<herbItem>;

/// A recipe (`MedicineTable`) as a mix is matched against it: its herbs in ascending number, without repeats.
struct mixItem {
    int i_no = 0;
    std::vector<int> i_mixherb;
    /// 1 once the player has discovered it.
    int i_perfect = 0;
    /// The disease it cures.
    int i_medicine = 0;
};

} // namespace marlovex
