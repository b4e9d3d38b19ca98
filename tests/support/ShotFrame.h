#pragma once

#include "engine/base/Geometry.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace marlovex::testing {

/// The frame, in pixels, that headless runs draw into: the phone's 1080 x 1920 unless MARLOVEX_FRAME names another
/// as "WIDTHxHEIGHT", so that the same screenshots can be looked at in a small window or at 3:4.
inline Size shotFrame() {
    const char* named = std::getenv("MARLOVEX_FRAME");
    const std::string_view text = named != nullptr ? named : "";
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    if (cross != std::string_view::npos) {
        std::from_chars(text.data(), text.data() + cross, width);
        std::from_chars(text.data() + cross + 1, text.data() + text.size(), height);
    }
    if (width > 0 && height > 0)
        return {static_cast<float>(width), static_cast<float>(height)};
    return {1080, 1920};
}

} // namespace marlovex::testing
