#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace marlovex {

/// Where lines stand in a text box; the stored numbers run from the box's start to its end.
enum class HAlign { Left = 0, Centre = 1, Right = 2 };
enum class VAlign { Top = 0, Centre = 1, Bottom = 2 };

/// What the layout needs to know of a face at one size, in design units.
struct TextMetrics {
    std::function<float(char32_t)> advance;
    float lineHeight = 0;
};

/// Where a text's letters stand in its label: one cell per character (line breaks and blanks included, with no
/// width for a break), measured from the label's bottom-left corner.
struct TextLayout {
    std::vector<Rect> cells;
    Size size;
    int lines = 0;
};

/// Lays out a text in lines. With a box width above 0 lines wrap before the word that would overflow, and a word
/// longer than the line breaks between its letters (so a narrow box stacks a word letter by letter); "\n" always
/// breaks. The size is the box where one is given, else the widest line by the lines' height. Lines are aligned
/// in that size; a text taller than its box overflows it by the vertical alignment.
TextLayout layOutText(const std::u32string& text, const TextMetrics& metrics, Size box, HAlign across, VAlign down);

} // namespace marlovex
