#pragma once
// Lettering baked into pictures, in the game's own font, set hard-edged in one palette colour.

#include "Canvas.h"
#include "Error.h"

#include <map>
#include <string>

namespace bake {

struct TextStyle {
    int size = 12;
    char colour = 'w';
    char edge = 0; // a 1 px ring around each letter, for lettering on busy ground
    bool bold = false;
    int align = 0; // -1 from the left edge, 0 centred, 1 up to the right edge
};

class TextPainter {
public:
    /// `regular` and `bold` are TrueType files; lettering of 12 px or less uses `smallRegular` and `smallBold`
    /// when given, a face whose strokes stay apart at pixel sizes.
    TextPainter(std::string regular, std::string bold, std::string smallRegular = "", std::string smallBold = "");
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// Draws text whose middle line is at y; x is its left, centre or right by the style's alignment.
    void draw(const Place& at, Canvas& canvas, int x, int y, const std::string& text, const TextStyle& style);

private:
    void* font(const Place& at, int size, bool bold);
    std::string regular_, bold_, smallRegular_, smallBold_;
    std::map<std::pair<int, bool>, void*> fonts_;
};

} // namespace bake
