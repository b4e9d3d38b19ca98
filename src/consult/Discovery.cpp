/*
 * Looks recipes up by number in the caller's list and changes that list in place, so pointers and
 * positions taken before a recipe or a dose is added may no longer fit afterwards.
 */
#include "consult/Discovery.h"

#include <algorithm>

namespace marlovex {
namespace {

auto byNumber(int recipeNo) {
    return [recipeNo](const medicine_item& m) { return m.i_no == recipeNo; };
}

} // namespace

int checkPerfect(const std::vector<medicine_item>& medicines, int recipeNo) {
    int perfect = 0;
    for (const medicine_item& medicine : medicines)
        if (medicine.i_no == recipeNo)
            perfect = medicine.i_perfect;
    return perfect;
}

void refreshPerfect(dkmedicine_item& mix, const std::vector<medicine_item>& medicines) {
    if (mix.i_count != kNone)
        mix.i_perfect = checkPerfect(medicines, mix.i_count);
}

bool addKnownRecipe(std::vector<medicine_item>& medicines, const medicine_item& recipe) {
    if (std::ranges::any_of(medicines, byNumber(recipe.i_no)))
        return false;
    medicines.push_back(recipe);
    return true;
}

MadeDose addMadeDose(std::vector<medicine_item>& medicines, int recipeNo) {
    const auto found = std::ranges::find_if(medicines, byNumber(recipeNo));
    if (found == medicines.end())
        return MadeDose::Unknown;
    if (found->i_have <= 0) {
        found->i_have += 1;
        return MadeDose::BackInStock;
    }
    // Counted before the rotation, because afterwards found can point at another record: with A,
    // B, C and a dose of C the list becomes C, A, B and that position holds B.
    found->i_have += 1;
    std::rotate(medicines.begin(), found, found + 1);
    return MadeDose::MovedToFront;
}

} // namespace marlovex
