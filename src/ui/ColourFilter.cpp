#include "ui/ColourFilter.h"

#include "engine/ui/Button.h"
#include "ui/Looks.h"

#include <fmt/format.h>

#include <array>

namespace marlovex {
namespace {

constexpr std::array<float, 7> kOffsets{-50, 58, 131, 204, 277, 350, 423};

Picture idle(int k) {
    return frame(fmt::format("shop_colorbtn_{:02d}.png", k));
}
Picture pushed(int k) {
    return frame(fmt::format("shop_colorpushbtn_{:02d}.png", k));
}

} // namespace

void ColourFilter::choose(int k) {
    if (k < 0 || k >= static_cast<int>(buttons.size()))
        return;
    buttons[static_cast<std::size_t>(chosen)]->normalPicture(idle(chosen));
    buttons[static_cast<std::size_t>(k)]->normalPicture(pushed(k));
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
    for (int k = 0; k < static_cast<int>(kOffsets.size()); ++k) {
        auto& button = parent.add<Button>(k == 0 ? pushed(0) : idle(k), pushed(k), pushed(k));
        button.name(k == 0 ? std::string("btn_all") : fmt::format("btn_{}", k - 1));
        button.anchor(0.5f, 0.5f).at(centreX + kOffsets[static_cast<std::size_t>(k)], y).scale(kPixelScale);
        button.order(order);
        button.onTouch(onTouch);
        filter.buttons.push_back(&button);
    }
    return filter;
}

} // namespace marlovex
