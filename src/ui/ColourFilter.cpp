#include "ui/ColourFilter.h"

#include <fmt/format.h>

namespace marlovex {

std::string colourButtonPicture(int filter, bool chosen) {
    return chosen ? fmt::format("shop_colorpushbtn_{:02d}.png", filter)
                  : fmt::format("shop_colorbtn_{:02d}.png", filter);
}

} // namespace marlovex
