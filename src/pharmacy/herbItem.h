#pragma once

#include <memory>
#include <string>
#include <vector>

// The pharmacy's own view of the herbs the physician owns and of the recipes a pot is matched against.

namespace marlovex {

/// Where a listed herb is: in the herb table, dragged out as a token, or in the pot. Not stored.
enum class HerbUse : int {
    Listed = 0,
    Dragged = 1,
    InPot = 2,
};

/// A herb as the pharmacy lists it (`HerbTable`).
struct herbItem {
    int i_no = 0;
    int i_gold = 0;
    std::string i_name;
    /// The colour the filter buttons sort by, 0 to 5.
    int i_tag = 0;
    std::string i_content;
    std::string i_hint;
    int i_have = 0;
    int i_rare = 0;
    int i_symptom = 0;
    /// kNoAdverse when the herb has none.
    int i_adverse = 0;
    /// 1 once the physician has learnt the adverse effect.
    int i_knowadverse = 0;
    int i_damage = 0;
    HerbUse i_use = HerbUse::Listed;
};

/// Shared by the herb list, the shown rows, the pot and the tokens on the screen: a herb used up in a mix leaves
/// the list, but its record lives on for as long as a row, a token or a pot icon still holds it.
using HerbRef = std::shared_ptr<herbItem>;

/// A recipe as the pot is matched against it (`MedicineTable`).
struct mixItem {
    int i_no = 0;
    /// The recipe's herbs, ascending and without repeats.
    std::vector<int> i_mixherb;
    /// The disease it cures.
    int i_medicine = 0;
    /// 1 once the physician has discovered it.
    int i_perfect = 0;
};

} // namespace marlovex
