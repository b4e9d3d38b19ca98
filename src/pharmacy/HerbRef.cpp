/*
 * Turns lists of shared herb references into plain copies for the rules, or into a shorter list
 * for the table.
 */
#include "pharmacy/HerbRef.h"

#include "ui/ColourFilter.h"

namespace marlovex {

std::vector<herbItem> herbValues(const std::vector<HerbRef>& herbs) {
    std::vector<herbItem> values;
    values.reserve(herbs.size());
    for (const HerbRef& herb : herbs)
        values.push_back(*herb);
    return values;
}

std::vector<HerbRef> filterHerbs(const std::vector<HerbRef>& herbList, int colorFilter) {
    std::vector<HerbRef> shown;
    // The filter yields positions, and the references at them are copied, so a later change to a
    // record shows in both lists.
    for (const std::size_t i : colourFiltered(herbList, colorFilter, [](const HerbRef& herb) { return herb->i_tag; }))
        shown.push_back(herbList[i]);
    return shown;
}

} // namespace marlovex
