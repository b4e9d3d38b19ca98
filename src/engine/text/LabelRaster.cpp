/*
 * Makes the texture a label draws from: each distinct character that has a picture is rendered as
 * up to three white shapes, and these are packed into one atlas. The shapes go into a store shared
 * by all labels, so prepare can fill it a few at a time and make can then pack what it finds
 * there. Both work out the same key from the style and pixel height, which is how make finds what
 * prepare left. The store is plain static data, so calls must come from one thread at a time.
 */
#include "engine/text/LabelRaster.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace marlovex {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

constexpr SDL_Color kWhiteInk{255, 255, 255, 255};
/// Glyph pictures kept across labels; a long scale animation makes many sizes, so the store starts over when full.
constexpr std::size_t kMostKeptGlyphs = 4096;
constexpr int kAtlasRowWidth = 1024;
// The clear pixel between pictures keeps smooth sampling at one glyph's edge from picking up its
// neighbour.
constexpr int kGap = 1;

/// A shape of one character: its picture and where the picture's top-left corner lies from the cell's.
struct Shape {
    Surface picture;
    SDL_Point offset{0, 0};
};
struct GlyphShapes {
    Shape fill;
    Shape outline;
    Shape shadow;
};

Surface argb(int width, int height) {
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    // Clear white rather than clear black, so that smooth sampling at a letter's edge brings in no dark fringe.
    if (surface)
        SDL_FillRect(surface.get(), nullptr, 0x00FFFFFF);
    return surface;
}

Surface asArgb(SDL_Surface* rendered) {
    Surface owned(rendered);
    if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888)
        return owned;
    return Surface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Needs an ARGB8888 surface whose pixels may be accessed directly. Rows are stepped by the pitch
// in bytes, which may exceed 4 times the width.
std::uint8_t* alphaAt(SDL_Surface& surface, int x, int y) {
    // ARGB8888 keeps alpha in the high byte of each 32-bit pixel.
    auto* row = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return row + static_cast<std::ptrdiff_t>(x) * 4 + (SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0);
}

/// One pass of a box blur of `radius` along rows (or columns), on the alpha of a white shape.
void boxBlur(SDL_Surface& surface, int radius, bool alongRows) {
    const int length = alongRows ? surface.w : surface.h;
    const int lines = alongRows ? surface.h : surface.w;
    std::vector<int> values(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) { return alongRows ? alphaAt(surface, i, line) : alphaAt(surface, line, i); };
        // The whole line is read first, because the sums must use the old values and not those
        // already blurred.
        for (int i = 0; i < length; ++i)
            values[static_cast<std::size_t>(i)] = *at(i);
        // Dividing by the full window even at the ends treats pixels outside as clear. With radius
        // 1, a lone 255 becomes 85 on three pixels.
        for (int i = 0; i < length; ++i) {
            int sum = 0;
            for (int j = std::max(0, i - radius); j <= std::min(length - 1, i + radius); ++j)
                sum += values[static_cast<std::size_t>(j)];
            *at(i) = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
}

/// A soft copy of `shape`, grown by `blur` pixels on every side.
Shape blurred(const Shape& shape, int blur) {
    Shape soft;
    if (!shape.picture)
        return soft;
    soft.picture = argb(shape.picture->w + 2 * blur, shape.picture->h + 2 * blur);
    if (!soft.picture)
        return soft;
    SDL_Rect to{blur, blur, shape.picture->w, shape.picture->h};
    SDL_BlitSurface(shape.picture.get(), nullptr, soft.picture.get(), &to);
    soft.offset = {shape.offset.x - blur, shape.offset.y - blur};
    if (blur > 0 && SDL_LockSurface(soft.picture.get()) == 0) {
        // Two passes of half the blur spread the shape into the added margin: blur 6 gives radius
        // 3, and twice 3 fills the 6 pixels on each side.
        const int radius = std::max(1, blur / 2);
        for (int pass = 0; pass < 2; ++pass) {
            boxBlur(*soft.picture, radius, true);
            boxBlur(*soft.picture, radius, false);
        }
        SDL_UnlockSurface(soft.picture.get());
    }
    return soft;
}

Shape rendered(TTF_Font* font, char32_t c, int outline) {
    Shape shape;
    if (!font)
        return shape;
    shape.picture = asArgb(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), kWhiteInk));
    if (shape.picture)
        SDL_SetSurfaceBlendMode(shape.picture.get(), SDL_BLENDMODE_NONE);
    // An outlined face draws each glyph grown by the outline on every side.
    shape.offset = {-outline, -outline};
    return shape;
}

// Covers control characters such as the line break, the ordinary space, the ideographic space and
// delete; these get no store entry and no place in the atlas.
bool hasNoPicture(char32_t c) {
    return c <= U' ' || c == 0x3000 || c == 0x7F;
}

using GlyphKey = std::tuple<std::string, int, int, int, char32_t>;

std::map<GlyphKey, GlyphShapes>& keptShapes() {
    static std::map<GlyphKey, GlyphShapes> kept;
    return kept;
}

/// Starts the store over when it is full; only between rasters, while no picture of it is in use.
void trimKeptShapes() {
    if (keptShapes().size() >= kMostKeptGlyphs)
        keptShapes().clear();
}

GlyphKey keyOf(const TextStyle& style, int pixels, int outline, int blur, char32_t c) {
    // A blur of -1 marks a style without a shadow, which keeps its shapes apart from those with an
    // unblurred shadow, whose blur is 0.
    return {style.file, pixels, outline, style.shadow ? blur : -1, c};
}

// The returned reference stays valid while other shapes are added, because map entries do not
// move; clearing the store ends it.
const GlyphShapes& shapesOf(const TextStyle& style, int pixels, int outline, int blur, char32_t c) {
    auto& kept = keptShapes();
    const GlyphKey key = keyOf(style, pixels, outline, blur, c);
    if (auto found = kept.find(key); found != kept.end())
        return found->second;
    GlyphShapes shapes;
    shapes.fill = rendered(openFont(style.file, pixels), c, 0);
    if (outline > 0)
        shapes.outline = rendered(openFont(style.file, pixels, outline), c, outline);
    if (style.shadow) {
        shapes.shadow = blurred(outline > 0 ? shapes.outline : shapes.fill, blur);
        if (shapes.shadow.picture)
            SDL_SetSurfaceBlendMode(shapes.shadow.picture.get(), SDL_BLENDMODE_NONE);
    }
    return kept.emplace(key, std::move(shapes)).first->second;
}

/// Places pictures in rows of one atlas and copies them in.
class AtlasPacker {
public:
    // The entry keeps a bare pointer to the picture, so pack must run before the store is next
    // trimmed.
    void add(const Shape& shape, GlyphPlace& place) {
        if (!shape.picture)
            return;
        const int width = shape.picture->w;
        const int height = shape.picture->h;
        // A picture wider than the row still goes in, alone at x 0. Widths 500, 400 and 200 start
        // at 0, at 501 and, as 902 + 200 passes 1024, at 0 in the next row.
        if (x_ > 0 && x_ + width > kAtlasRowWidth) {
            x_ = 0;
            y_ += rowHeight_ + kGap;
            rowHeight_ = 0;
        }
        place.source = Rect(x_, y_, width, height);
        place.offset = Vec2(shape.offset.x, shape.offset.y);
        entries_.push_back({shape.picture.get(), SDL_Rect{x_, y_, width, height}});
        x_ += width + kGap;
        rowHeight_ = std::max(rowHeight_, height);
        widest_ = std::max(widest_, x_);
    }

    Surface pack() const {
        if (entries_.empty())
            return nullptr;
        Surface atlas = argb(widest_, y_ + rowHeight_);
        if (!atlas)
            return nullptr;
        for (const auto& [picture, to] : entries_) {
            SDL_Rect place = to;
            SDL_BlitSurface(picture, nullptr, atlas.get(), &place);
        }
        return atlas;
    }

private:
    struct Entry {
        SDL_Surface* picture;
        SDL_Rect to;
    };
    std::vector<Entry> entries_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
    int widest_ = 0;
};

int toPixels(float units, float pixelsPerUnit) {
    // A width above 0 gives at least one pixel, so a thin outline does not vanish in small text:
    // 0.2 units at 2 pixels per unit is 0.4, raised to 1.
    return units > 0 ? std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))) : 0;
}

float pixelsPerUnitOf(const TextStyle& style, int pixels) {
    return static_cast<float>(pixels) / static_cast<float>(std::max(style.size, 1));
}

} // namespace

bool LabelRaster::prepare(const std::u32string& characters, const TextStyle& style, int pixels, int& budget) {
    if (!openFont(style.file, pixels))
        return true;
    const float pixelsPerUnit = pixelsPerUnitOf(style, pixels);
    const int outline = toPixels(style.outlineWidth, pixelsPerUnit);
    const int blur = toPixels(style.shadowBlur, pixelsPerUnit);
    trimKeptShapes();
    for (char32_t c : characters) {
        // Checked before the budget, so a text whose shapes are all kept returns true even with a
        // budget of 0. One unit pays for a character's fill, outline and shadow together.
        if (hasNoPicture(c) || keptShapes().contains(keyOf(style, pixels, outline, blur, c)))
            continue;
        if (budget <= 0)
            return false;
        shapesOf(style, pixels, outline, blur, c);
        --budget;
    }
    return true;
}

LabelRaster LabelRaster::make(Renderer& renderer, const std::u32string& characters, const TextStyle& style,
                              int pixels) {
    LabelRaster raster;
    // Set before the early return, because the label compares this with the size it needs and
    // would make the raster again at every draw if they differed.
    raster.pixels = pixels;
    raster.pixelsPerUnit = pixelsPerUnitOf(style, pixels);
    if (!openFont(style.file, pixels))
        return raster;
    const int outline = toPixels(style.outlineWidth, raster.pixelsPerUnit);
    const int blur = toPixels(style.shadowBlur, raster.pixelsPerUnit);

    trimKeptShapes();
    AtlasPacker packer;
    for (char32_t c : characters) {
        if (hasNoPicture(c) || raster.glyphs.contains(c))
            continue;
        const GlyphShapes& shapes = shapesOf(style, pixels, outline, blur, c);
        // The entry is made even if no shape could be rendered, so Label::text counts the
        // character as known.
        RasterGlyph& glyph = raster.glyphs[c];
        packer.add(shapes.fill, glyph.fill);
        packer.add(shapes.outline, glyph.outline);
        packer.add(shapes.shadow, glyph.shadow);
    }
    if (Surface atlas = packer.pack()) {
        raster.texture = renderer.makeTexture("text of " + style.file, *atlas);
        if (raster.texture)
            raster.texture->setNearest(false);
    }
    return raster;
}

} // namespace marlovex
