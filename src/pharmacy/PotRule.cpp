/*
 * Holds the pot's rules as plain values, with no drawing or storage. A pot's sorted herbs go to
 * matchRecipe, and the recipe found, or null, goes on to playerMade with the herb records.
 * Planning a one-step making and filtering the herb table work apart from the pot, on the shared
 * herb list, which they only read.
 */
#include "pharmacy/PotRule.h"

#include <algorithm>
#include <utility>

namespace marlovex {

PutResult Pot::put(int herbNo) {
    if (count >= kPotSlots)
        return PutResult::Full;
    if (holds(herbNo))
        return PutResult::AlreadyIn;
    herbs[static_cast<std::size_t>(count++)] = herbNo;
    return PutResult::Accepted;
}

std::optional<int> Pot::takeOut(int herbNo) {
    const auto end = herbs.begin() + count;
    const auto found = std::find(herbs.begin(), end, herbNo);
    if (found == end)
        return std::nullopt;
    // The slot is worked out before the gap closes, so it names the place the herb held, not where
    // its neighbours end up.
    const int slot = static_cast<int>(found - herbs.begin());
    std::move(found + 1, end, found);
    herbs[static_cast<std::size_t>(--count)] = kEmptySlot;
    return slot;
}

bool Pot::holds(int herbNo) const {
    return std::find(herbs.begin(), herbs.begin() + count, herbNo) != herbs.begin() + count;
}

std::vector<int> Pot::sorted() const {
    std::vector<int> result(herbs.begin(), herbs.begin() + count);
    std::sort(result.begin(), result.end());
    return result;
}

// `order` must start as 0, 1, 2 and so on for its result to name original places. Values 7, 3, 5
// end as 3, 5, 7 with order 1, 2, 0: the smallest stood in slot 1.
void sequenceSort(std::array<int, kPotSlots>& values, std::array<int, kPotSlots>& order, int count) {
    // The clamp keeps both loops inside the arrays; entries from `n` on are left untouched.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, kPotSlots));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            if (values[i] > values[j]) {
                std::swap(values[i], values[j]);
                std::swap(order[i], order[j]);
            }
}

// The pointer leads into `recipes`, so it holds only while that vector lives and is not changed.
const mixItem* matchRecipe(const std::vector<mixItem>& recipes, const std::vector<int>& sortedHerbs) {
    if (sortedHerbs.empty())
        return nullptr;
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [&](const mixItem& recipe) { return recipe.i_mixherb == sortedHerbs; });
    return found == recipes.end() ? nullptr : &*found;
}

dkmedicine_item playerMade(std::vector<HerbRef> herbs, const mixItem* recipe) {
    // Sorts this function's own copy of the references; the caller's order and the shared records
    // stay as they are. Every reference must be non-null.
    std::sort(herbs.begin(), herbs.end(), [](const HerbRef& a, const HerbRef& b) { return a->i_no < b->i_no; });
    dkmedicine_item made;
    for (const HerbRef& herb : herbs) {
        made.i_symptom.push_back(herb->i_symptom);
        made.i_adverse.push_back(herb->i_adverse);
        made.i_makeherb.push_back(herb->i_no);
        made.i_know.push_back(herb->i_knowadverse);
    }
    made.i_medicine = recipe != nullptr ? recipe->i_medicine : kNone;
    made.i_count = recipe != nullptr ? recipe->i_no : kNone;
    return made;
}

// A herb listed with no stock counts as missing. For recipe 2, 5, 9 and a list holding one of 2
// and none of 5, `held` is 2 and `missing` is 5, 9.
AutoMakePlan autoMakePlan(const std::vector<int>& recipeHerbs, const std::vector<HerbRef>& herbList) {
    AutoMakePlan plan;
    for (const int herbNo : recipeHerbs) {
        const bool held = std::any_of(herbList.begin(), herbList.end(),
                                      [&](const HerbRef& herb) { return herb->i_no == herbNo && herb->i_have > 0; });
        (held ? plan.held : plan.missing).push_back(herbNo);
    }
    return plan;
}

std::vector<HerbRef> filterHerbs(const std::vector<HerbRef>& herbList, int colorFilter) {
    std::vector<HerbRef> shown;
    // Filter 0 is taken by "every herb", so colours are shifted by one: filter 3 keeps the herbs
    // whose i_tag is 2. The rows share their records with the full list, so a change to one shows
    // in both.
    std::copy_if(herbList.begin(), herbList.end(), std::back_inserter(shown),
                 [&](const HerbRef& herb) { return colorFilter == 0 || herb->i_tag == colorFilter - 1; });
    return shown;
}

} // namespace marlovex
