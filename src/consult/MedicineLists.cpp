/*
 * Walks a list once in order and returns positions rather than copies, so a result fits only until
 * that list changes.
 */
#include "consult/MedicineLists.h"

#include <algorithm>

namespace marlovex {
namespace {

// No symptom lets everything pass; otherwise a medicine that lists 2 and 5 passes for 5 but not
// for 3.
bool cures(const std::vector<int>& symptoms, std::optional<int> symptom) {
    return !symptom || std::ranges::find(symptoms, *symptom) != symptoms.end();
}

} // namespace

std::vector<std::size_t> listedMixes(const std::vector<dkmedicine_item>& mixes, std::optional<int> symptom) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < mixes.size(); ++i)
        if (cures(mixes[i].i_symptom, symptom))
            rows.push_back(i);
    return rows;
}

std::vector<std::size_t> listedRecipes(const std::vector<medicine_item>& recipes, std::optional<int> symptom) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].i_have > 0 && cures(recipes[i].i_symptom, symptom))
            rows.push_back(i);
    return rows;
}

} // namespace marlovex
