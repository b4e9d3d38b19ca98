/*
 * Lays text out in design units and draws it from a texture of glyph pictures made for the size on
 * screen. Setters that move characters go through relayOut; those that change the shapes go
 * through restyle, which also marks the raster stale; colours and the shadow's offset are applied
 * at draw time and need neither. Drawing remakes a stale or wrongly sized raster on the spot, and
 * prepare can do that work earlier in budgeted steps. Characters, layout cells and letter nodes
 * share one index, so they must change together.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace marlovex {
namespace {

constexpr int kDefaultSize = 30;
/// Beyond this a letter's picture would outgrow any texture; such text is drawn enlarged instead.
constexpr int kLargestPixels = 512;

enum Pass { ShadowPass, OutlinePass, FillPass };

/// A letter of a label. It draws nothing itself: the label draws all its letters in layers (shadows, then
/// outlines, then the letters), reading each letter node's look and place.
class Letter : public Node {
public:
    void draw(Renderer& renderer, const Transform& world, int opacity) override {
        (void)renderer, (void)world, (void)opacity;
    }
};

// The product is worked out as int, so it does not overflow a byte; 255 leaves the other factor
// unchanged, and 128 by 128 gives 64.
std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

Colour tinted(Colour colour, Colour tint) {
    return {times(colour.r, tint.r), times(colour.g, tint.g), times(colour.b, tint.b), colour.a};
}

Colour withOpacity(Colour colour, int opacity) {
    colour.a = static_cast<std::uint8_t>(colour.a * std::clamp(opacity, 0, 255) / 255);
    return colour;
}

Transform translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

/// How far a point must move to fall on a whole raster pixel.
float snap(float units, float pixelsPerUnit) {
    // At 2 pixels per unit, 10.3 units lie at pixel 20.6; the nearest whole pixel is 21, so the
    // move is 0.4 pixels, or 0.2 units.
    return (std::round(units * pixelsPerUnit) - units * pixelsPerUnit) / pixelsPerUnit;
}

} // namespace

Label::Label() = default;
Label::~Label() = default;

bool Label::init() {
    return init("", static_cast<float>(kDefaultSize));
}

bool Label::init(std::string text, float fontSize) {
    return init(std::move(text), systemFontFile(), fontSize);
}

bool Label::init(std::string text, std::string fontFile, float fontSize) {
    anchor(0.5f, 0.5f);
    style_.file = std::move(fontFile);
    style_.size = std::max(1, static_cast<int>(std::lround(fontSize)));
    // The face must be there before the text is set, because relayOut measures with it.
    face_ = FontFace::get(style_.file, style_.size);
    this->text(std::move(text));
    return true;
}

Label& Label::text(std::string text) {
    text_ = std::move(text);
    characters_ = decodeUtf8(text_);
    // Old letter nodes go before the new layout: relayOut reads one cell for each node, and five
    // old nodes against two new cells would run past the end.
    dropLetters();
    relayOut();
    // Characters the current pictures already hold need no new ones.
    for (char32_t c : characters_)
        if (!raster_.glyphs.contains(c))
            rasterStale_ = true;
    return *this;
}

Label& Label::fontSize(float size) {
    style_.size = std::max(1, static_cast<int>(std::lround(size)));
    face_ = FontFace::get(style_.file, style_.size);
    restyle();
    return *this;
}

Label& Label::dimensions(Size box) {
    box_ = box;
    relayOut();
    return *this;
}

Label& Label::align(HAlign across, VAlign down) {
    across_ = across;
    down_ = down;
    relayOut();
    return *this;
}

Label& Label::textColour(Colour colour) {
    textColour_ = colour;
    return *this;
}

Label& Label::outline(Colour colour, float width) {
    outlineColour_ = colour;
    if (style_.outlineWidth != width) {
        style_.outlineWidth = std::max(0.0f, width);
        restyle();
    }
    return *this;
}

Label& Label::noOutline() {
    return outline(outlineColour_, 0);
}

Label& Label::shadow(Colour colour, Vec2 offset, float blur) {
    shadowColour_ = colour;
    style_.shadowOffset = offset;
    if (!style_.shadow || style_.shadowBlur != blur) {
        style_.shadow = true;
        style_.shadowBlur = std::max(0.0f, blur);
        restyle();
    }
    return *this;
}

Label& Label::noShadow() {
    if (style_.shadow) {
        style_.shadow = false;
        restyle();
    }
    return *this;
}

Node* Label::letter(int index) {
    if (index < 0 || index >= letterCount())
        return nullptr;
    // All the nodes are made together, so that entry i of letters_ belongs to character i;
    // relayOut then gives them their places and sizes.
    if (letters_.empty()) {
        letters_.reserve(characters_.size());
        for (std::size_t i = 0; i < characters_.size(); ++i) {
            letters_.push_back(std::make_shared<Letter>());
            addChild(letters_.back());
        }
        relayOut();
    }
    return letters_[static_cast<std::size_t>(index)].get();
}

Rect Label::letterBox(int index) const {
    if (index < 0 || index >= letterCount())
        return {};
    return layout_.cells[static_cast<std::size_t>(index)];
}

void Label::relayOut() {
    layout_ = layOutText(characters_, face_->metrics(), box_, across_, down_);
    Node::contentSize(layout_.size);
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const Rect& cell = layout_.cells[i];
        letters_[i]->anchor(0.5f, 0.5f).at(cell.centre()).contentSize(Size(cell.width, cell.height));
    }
}

void Label::restyle() {
    relayOut();
    rasterStale_ = true;
}

// A letter that other code has moved to another parent stays there; the label only gives up its
// own hold on it.
void Label::dropLetters() {
    for (const Ptr<Node>& letter : letters_)
        if (letter->parent() == this)
            removeChild(*letter);
    letters_.clear();
}

// Size 30 shown at scale 2 with 1.5 pixels per unit gives 90; a scale near 0 rounds to 0, which
// the callers take as nothing to draw.
int Label::shownPixels(const Renderer& renderer, const Transform& world) const {
    const float shownScale = std::sqrt(world.c * world.c + world.d * world.d) * renderer.pixelsPerUnit();
    return std::min(kLargestPixels, static_cast<int>(std::lround(style_.size * shownScale)));
}

bool Label::prepare(Renderer& renderer, const Transform& world, int& budget) {
    const int pixels = shownPixels(renderer, world);
    if (!face_->isLoaded() || characters_.empty() || pixels < 1 || (!rasterStale_ && pixels == raster_.pixels))
        return true;
    // Shapes already made stay in the raster module's store, so a later call carries on from them.
    // Packing needs one unit more: three new characters with a budget of 3 use it up and return
    // false, and the next call, with a budget of 1, packs them.
    if (!LabelRaster::prepare(characters_, style_, pixels, budget) || budget <= 0)
        return false;
    raster_ = LabelRaster::make(renderer, characters_, style_, pixels);
    rasterStale_ = false;
    --budget;
    return true;
}

void Label::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (!face_->isLoaded() || characters_.empty())
        return;
    const int pixels = shownPixels(renderer, world);
    if (pixels < 1)
        return;
    if (rasterStale_ || pixels != raster_.pixels) {
        raster_ = LabelRaster::make(renderer, characters_, style_, pixels);
        rasterStale_ = false;
    }
    if (!raster_.texture)
        return;
    // Each pass covers the whole text before the next begins, so one letter's outline or shadow
    // does not fall over its neighbour's face.
    if (style_.shadow)
        drawPass(renderer, world, opacity, ShadowPass);
    if (style_.outlineWidth > 0)
        drawPass(renderer, world, opacity, OutlinePass);
    drawPass(renderer, world, opacity, FillPass);
}

void Label::drawPass(Renderer& renderer, const Transform& world, int opacity, int pass) {
    const float k = raster_.pixelsPerUnit;
    const Colour passColour = pass == ShadowPass    ? shadowColour_
                              : pass == OutlinePass ? outlineColour_
                                                    : tinted(textColour_, colour());
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        const auto glyph = raster_.glyphs.find(characters_[i]);
        if (glyph == raster_.glyphs.end())
            continue;
        const GlyphPlace& place = pass == ShadowPass    ? glyph->second.shadow
                                  : pass == OutlinePass ? glyph->second.outline
                                                        : glyph->second.fill;
        if (place.source.width <= 0)
            continue;
        const Rect& cell = layout_.cells[i];
        Transform letterWorld = world * translation(cell.left, cell.bottom);
        int letterOpacity = opacity;
        Colour colour = passColour;
        // A letter taken to another parent no longer steers the drawing; its character is then
        // drawn at its layout cell with the label's opacity.
        if (!letters_.empty() && letters_[i]->parent() == this) {
            const Node& letter = *letters_[i];
            if (!letter.isVisible())
                continue;
            letterWorld = world * letter.localTransform();
            letterOpacity = opacity * letter.opacity() / 255;
            if (pass == FillPass)
                colour = tinted(colour, letter.colour());
        }
        if (letterOpacity <= 0)
            continue;
        // Measured from the cell's bottom-left corner, with y up. Picture offsets count pixels
        // downwards, hence the minus: an offset of -4 at 2 pixels per unit raises the top by 2
        // units. The snap comes from the cell's place in the label, which decides where the letter
        // falls between raster pixels.
        float left = snap(cell.left, k) + place.offset.x / k;
        float top = cell.height + snap(cell.top(), k) - place.offset.y / k;
        if (pass == ShadowPass) {
            left += style_.shadowOffset.x;
            top += style_.shadowOffset.y;
        }
        const Rect local(left, top - place.source.height / k, place.source.width / k, place.source.height / k);
        renderer.drawImage(*raster_.texture, place.source, local, letterWorld, withOpacity(colour, letterOpacity));
    }
}

} // namespace marlovex
