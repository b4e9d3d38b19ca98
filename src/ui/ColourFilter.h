#pragma once

#include "engine/ui/Widget.h"

#include <vector>

// The seven colour buttons over a herb list: every herb, or only the herbs of one of the six colours.

namespace marlovex {

class Button;

/// The buttons in the order "btn_all", "btn_0" ... "btn_5"; the button at position k stands for filter k.
struct ColourFilter {
    std::vector<Button*> buttons;
    /// 0 shows every herb, k from 1 to 6 only the herbs of colour k - 1.
    int chosen = 0;

    /// Shows button k as chosen and the one chosen before as idle.
    void choose(int k);
    /// The position of the button in the row, or -1.
    int positionOf(const Widget& button) const;
};

/// Adds the row of buttons to `parent` at height y, the first at centreX - 50, "btn_all" chosen.
ColourFilter addColourFilter(Node& parent, float centreX, float y, int order, const Widget::TouchHandler& onTouch);

} // namespace marlovex
