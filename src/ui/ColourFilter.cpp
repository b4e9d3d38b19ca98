/*
 * Builds the row of colour buttons and moves the pressed look as the choice changes; a touched
 * widget becomes a filter number through positionOf, which choose then takes.
 */
#include "ui/ColourFilter.h"

#include "engine/ui/Button.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {

std::string colourButtonPicture(int filter, bool chosen) {
    return chosen ? fmt::format("shop_colorpushbtn_{:02d}.png", filter)
                  : fmt::format("shop_colorbtn_{:02d}.png", filter);
}

void ColourFilter::choose(int k) {
    // A number outside the row, such as the -1 from positionOf, leaves the choice as it was.
    if (k < 0 || k >= static_cast<int>(buttons.size()))
        return;
    // The old button goes idle before the new one is lit, so choosing the same button twice leaves
    // it lit; the other order would turn it idle.
    buttons[static_cast<std::size_t>(chosen)]->normalPicture(frame(colourButtonPicture(chosen, false)));
    buttons[static_cast<std::size_t>(k)]->normalPicture(frame(colourButtonPicture(k, true)));
    chosen = k;
}

int ColourFilter::positionOf(const Widget& button) const {
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k] == &button)
            return static_cast<int>(k);
    return -1;
}

ColourFilter addColourFilter(Node& parent, float centreX, float y, int order, const Widget::TouchHandler& onTouch) {
    ColourFilter filter;
    for (int k = 0; k < kColourFilters; ++k) {
        const Picture pushed = frame(colourButtonPicture(k, true));
        // Filter 0 starts with the pressed picture to match the default of `chosen`, which is not
        // set here.
        auto& button = parent.add<Button>(frame(colourButtonPicture(k, k == kEveryColour)), pushed, pushed);
        button.name(std::string(kColourButtonNames[static_cast<std::size_t>(k)]));
        button.anchor(0.5f, 0.5f)
            .at(centreX + static_cast<float>(kColourButtonOffsets[static_cast<std::size_t>(k)]), y)
            .scale(kPixelScale);
        button.order(order);
        button.onTouch(onTouch);
        filter.buttons.push_back(&button);
    }
    return filter;
}

} // namespace marlovex
