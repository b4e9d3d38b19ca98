#pragma once

#include "data/records.h"

#include <vector>

// The known recipes in memory: whether a recipe is known, how a found or bought recipe joins them, and how a dose
// made in the pharmacy changes its place in the list.

namespace marlovex {

/// 1 when the recipe is among the known ones, else 0; the last entry of that number decides.
int checkPerfect(const std::vector<medicine_item>& medicines, int recipeNo);

/// A mix of a recipe found since it was made counts as that known recipe: its perfect mark is read afresh from
/// the known recipes before it is given. A mix of no recipe is left as it is.
void refreshPerfect(dkmedicine_item& mix, const std::vector<medicine_item>& medicines);

/// A recipe joins the known ones only if it is not known yet, so that it is listed and counted once. True when
/// it was added, which is when its discovery counts for the achievements.
bool addKnownRecipe(std::vector<medicine_item>& medicines, const medicine_item& recipe);

/// The line of new medicines counts no more once it is finished.
inline constexpr int kFinishedStage = 6;
constexpr bool countsDiscovery(int newMedicineStage) {
    return newMedicineStage != kFinishedStage;
}

/// What a dose made in the pharmacy did to the list of known recipes.
enum class MadeDose {
    /// The recipe is not known: nothing changes.
    Unknown,
    /// Its stock was empty: it comes back into the consultation's list.
    BackInStock,
    /// Its stock rose and it moved to the front.
    MovedToFront,
};
MadeDose addMadeDose(std::vector<medicine_item>& medicines, int recipeNo);

} // namespace marlovex
