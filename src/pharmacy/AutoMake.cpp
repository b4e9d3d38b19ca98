/*
 * Works out one-step making without touching a screen or the save: which herbs of a recipe are
 * held, the order of the medicine list and where its buttons stand. The order is returned as
 * indices into the caller's list, so no record is copied or moved. Button j of the grid is meant
 * for entry j of that order.
 */
#include "pharmacy/AutoMake.h"

#include <algorithm>

namespace marlovex {

AutoMakePlan planAutoMake(const std::vector<int>& recipeHerbs, const std::vector<herbItem>& owned) {
    AutoMakePlan plan;
    // Ownership goes by number alone; i_have is not looked at. Recipe {3, 8, 12} with herbs 12 and
    // 3 owned gives held {3, 12} and missing {8}.
    for (const int no : recipeHerbs) {
        const bool held = std::any_of(owned.begin(), owned.end(), [no](const herbItem& h) { return h.i_no == no; });
        (held ? plan.held : plan.missing).push_back(no);
    }
    return plan;
}

std::vector<std::size_t> autoMakeOrder(const std::vector<medicine_item>& known,
                                       std::span<const std::string_view> diseaseNames) {
    const auto nameOf = [&](std::size_t i) {
        const int disease = known[i].i_medicine;
        return disease >= 0 && static_cast<std::size_t>(disease) < diseaseNames.size()
                   ? diseaseNames[static_cast<std::size_t>(disease)]
                   : std::string_view{};
    };
    std::vector<std::size_t> order(known.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, so medicines for the same disease, or for diseases without a name, keep their order
    // in `known`.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::string_view left = nameOf(a);
        const std::string_view right = nameOf(b);
        // Plain char may be signed, which would put bytes above 127, as in Korean UTF-8 text,
        // ahead of ASCII.
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    return order;
}

AutoMakeGrid autoMakeGrid(std::size_t medicines) {
    AutoMakeGrid grid;
    const int count = static_cast<int>(medicines);
    grid.rows = count / 3 + (count % 3 == 0 ? 0 : 1);
    grid.height = 100.0f * static_cast<float>(grid.rows);
    // The first row stands at 900 until the content grows past 950. Seven medicines make 3 rows,
    // height 300 and rows at 900, 805 and 710; thirty make 10 rows, height 1000 and a first row at
    // 950.
    const float top = std::max(grid.height - 50, 900.0f);
    for (int j = 0; j < count; ++j) {
        const int row = j / 3;
        grid.buttons.emplace_back(190 + 320 * (j % 3), top - 95.0f * static_cast<float>(row));
    }
    return grid;
}

} // namespace marlovex
