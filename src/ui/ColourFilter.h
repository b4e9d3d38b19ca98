#pragma once

#include "engine/ui/Widget.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The seven colour buttons that the pharmacy and the store put over their herb lists: "all", then one for each of
// the six colour tags. Each screen keeps its own choice; the rule of what a choice shows is the same for both.

namespace marlovex {

inline constexpr int kColourFilters = 7;
/// The choice that shows every herb.
inline constexpr int kEveryColour = 0;

/// Button names, in the order of the filters they stand for.
inline constexpr std::array<std::string_view, kColourFilters> kColourButtonNames{"btn_all", "btn_0", "btn_1", "btn_2",
                                                                                 "btn_3",   "btn_4", "btn_5"};
/// Where each button stands, from the middle of the screen.
inline constexpr std::array<int, kColourFilters> kColourButtonOffsets{-50, 58, 131, 204, 277, 350, 423};

/// Filter k from 1 to 6 shows the herbs of tag k - 1; filter 0 shows them all.
constexpr bool showsColour(int filter, int tag) {
    return filter == kEveryColour || tag == filter - 1;
}

/// The positions of the items that pass the filter, in list order; `tagOf` reads an item's colour tag.
template <class Item, class TagOf>
std::vector<std::size_t> colourFiltered(const std::vector<Item>& items, int filter, TagOf tagOf) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (showsColour(filter, tagOf(items[i])))
            shown.push_back(i);
    return shown;
}

/// The picture a button shows: the chosen one looks pressed.
std::string colourButtonPicture(int filter, bool chosen);

class Button;

/// The row of buttons on a screen, in the order of the filters they stand for, and the filter chosen.
struct ColourFilter {
    std::vector<Button*> buttons;
    int chosen = kEveryColour;

    /// Shows button k as chosen and the one chosen before as idle.
    void choose(int k);
    /// The filter a button of the row stands for, or -1.
    int positionOf(const Widget& button) const;
};

/// Adds the row to `parent` at height y about centreX, "btn_all" chosen.
ColourFilter addColourFilter(Node& parent, float centreX, float y, int order, const Widget::TouchHandler& onTouch);

} // namespace marlovex
