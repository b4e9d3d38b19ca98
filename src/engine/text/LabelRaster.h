#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"

#include <string>
#include <unordered_map>

namespace marlovex {

class Renderer;
class Texture;

/// How a label's letters are drawn, in design units where not said otherwise.
struct TextStyle {
    std::string file;
    int size = 0;
    float outlineWidth = 0;
    bool shadow = false;
    Vec2 shadowOffset;
    float shadowBlur = 0;

    bool operator==(const TextStyle&) const = default;
};

/// One character's pictures in a raster: the letter, its outline and its shadow, each a white shape to be tinted,
/// placed from the top-left corner of the letter's cell in raster pixels (y down). An empty source draws nothing.
struct GlyphPlace {
    Rect source;
    Vec2 offset;
};
struct RasterGlyph {
    GlyphPlace fill;
    GlyphPlace outline;
    GlyphPlace shadow;
};

/// The pictures of one label's characters at the size they are shown, packed into one texture so that a label
/// draws in one batch. Made again only when the text, the style or the shown size changes.
struct LabelRaster {
    Ptr<Texture> texture;
    /// The font's pixel height at which the raster was made, and the raster pixels per design unit.
    int pixels = 0;
    float pixelsPerUnit = 0;
    std::unordered_map<char32_t, RasterGlyph> glyphs;

    /// Packs the pictures of `characters` in `style` at `pixels` high; an empty raster when the face is missing or
    /// the renderer holds no textures.
    static LabelRaster make(Renderer& renderer, const std::u32string& characters, const TextStyle& style, int pixels);
    /// Makes ahead the letter pictures that `make` would need, at most `budget` new ones (the budget is lowered by
    /// those made); true when none is left to make.
    static bool prepare(const std::u32string& characters, const TextStyle& style, int pixels, int& budget);
};

} // namespace marlovex
