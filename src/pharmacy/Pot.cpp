/*
 * Keeps the herbs in the pot and works out what a mix of them becomes. The pot refuses repeats and
 * closes gaps, so its first `filled` slots are the herbs in order of arrival. Its sorted copy is
 * what matchRecipe compares with the recipes, and the match, if any, goes into the record of a
 * player-made medicine. The remaining functions update the caller's herb list after a mix or a
 * purchase.
 */
#include "pharmacy/Pot.h"

#include <algorithm>

namespace marlovex {

PutResult Pot::put(int herbNo) {
    if (filled >= kPotSlots)
        return PutResult::Full;
    // Fullness is tested first, so a full pot answers Full even for a herb it holds.
    if (holds(herbNo))
        return PutResult::AlreadyIn;
    herbs[static_cast<std::size_t>(filled++)] = herbNo;
    return PutResult::Accepted;
}

bool Pot::takeOut(int herbNo) {
    const auto first = herbs.begin();
    const auto last = first + filled;
    const auto found = std::find(first, last, herbNo);
    if (found == last)
        return false;
    // With 4, 7, 9 in the pot, taking out 7 moves 9 into its slot; the last slot is then emptied
    // and 4, 9 remain.
    std::move(found + 1, last, found);
    herbs[static_cast<std::size_t>(--filled)] = kEmptyPotSlot;
    return true;
}

void Pot::empty() {
    herbs.fill(kEmptyPotSlot);
    filled = 0;
}

bool Pot::holds(int herbNo) const {
    return std::find(herbs.begin(), herbs.begin() + filled, herbNo) != herbs.begin() + filled;
}

std::vector<int> Pot::sorted() const {
    std::vector<int> inPot(herbs.begin(), herbs.begin() + filled);
    std::sort(inPot.begin(), inPot.end());
    return inPot;
}

std::optional<std::size_t> matchRecipe(const std::vector<int>& sortedHerbs, const std::vector<mixItem>& recipes) {
    if (sortedHerbs.empty())
        return std::nullopt;
    // Whole lists are compared, so a recipe with one herb more or fewer does not match, and
    // neither would an unsorted list.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].i_mixherb == sortedHerbs)
            return i;
    return std::nullopt;
}

dkmedicine_item playerMadeMedicine(std::vector<herbItem> herbs, const mixItem* matched) {
    std::stable_sort(herbs.begin(), herbs.end(), [](const herbItem& a, const herbItem& b) { return a.i_no < b.i_no; });
    dkmedicine_item made;
    for (const herbItem& herb : herbs) {
        made.i_symptom.push_back(herb.i_symptom);
        made.i_adverse.push_back(herb.i_adverse);
        made.i_makeherb.push_back(herb.i_no);
        made.i_know.push_back(herb.i_knowadverse);
    }
    made.i_medicine = matched ? matched->i_medicine : kNone;
    made.i_count = matched ? matched->i_no : kNone;
    made.i_perfect = 0;
    return made;
}

std::vector<int> useOneOfEach(std::vector<herbItem>& list, const std::vector<int>& herbNos) {
    std::vector<int> usedUp;
    for (const int no : herbNos) {
        // Searched afresh for each number, because an erase shifts the herbs and invalidates
        // iterators.
        const auto herb = std::find_if(list.begin(), list.end(), [no](const herbItem& h) { return h.i_no == no; });
        if (herb == list.end())
            continue;
        herb->i_use = HerbUse::Listed;
        if (--herb->i_have < 1) {
            usedUp.push_back(no);
            list.erase(herb);
        }
    }
    return usedUp;
}

bool moveObtainedFirst(std::vector<herbItem>& list, int herbNo, int stock) {
    const auto found = std::find_if(list.begin(), list.end(), [herbNo](const herbItem& h) { return h.i_no == herbNo; });
    if (found == list.end())
        return false;
    found->i_have = stock;
    // Only the found herb jumps ahead: A, B, C, D with C found becomes C, A, B, D.
    std::rotate(list.begin(), found, found + 1);
    return true;
}

} // namespace marlovex
