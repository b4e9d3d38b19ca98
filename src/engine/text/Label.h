#pragma once

#include "engine/core/Node.h"
#include "engine/text/LabelRaster.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace marlovex {

class FontFace;

/// A line or a box of text in a TrueType face: Hangul and any other script the face holds.
///
/// The text is UTF-8 and counted in characters. The label's size follows its text as soon as the text is set: the
/// widest line by the lines' height, or the text box when one is given (then lines wrap inside it and are aligned
/// in it). The letters are white shapes tinted with the text colour, over an optional outline and a drop shadow.
/// They are drawn at the size they are shown (font size by the scale on screen by the screen's pixel density), so
/// text stays crisp; the pictures are made again only when the text, the style or that size changes.
///
/// Each character is also a letter node (`letter`), made on first asking, whose visibility, opacity, colour and
/// place can be set, as a typewriter does. A letter's opacity multiplies with the label's, so fading the label
/// never shows a letter that was made transparent.
class Label : public Node {
public:
    Label();
    ~Label() override;

    /// An empty label in the system font at size 30.
    bool init() override;
    /// A label in the system font (`systemFontFile`).
    bool init(std::string text, float fontSize);
    /// A label in the TrueType face read from `fontFile` (an asset name such as "fonts/nanumgothic.ttf").
    bool init(std::string text, std::string fontFile, float fontSize);

    Label& text(std::string text);
    const std::string& text() const { return text_; }
    Label& fontSize(float size);
    float fontSize() const { return static_cast<float>(style_.size); }
    const std::string& fontFile() const { return style_.file; }

    /// A fixed text box; a width of 0 keeps the text on the lines it has, a height of 0 fits the lines.
    Label& dimensions(Size box);
    Label& dimensions(float width, float height) { return dimensions(Size(width, height)); }
    Size dimensions() const { return box_; }
    Label& align(HAlign across, VAlign down = VAlign::Top);
    HAlign horizontalAlignment() const { return across_; }
    VAlign verticalAlignment() const { return down_; }

    Label& textColour(Colour colour);
    Colour textColour() const { return textColour_; }
    /// An outline `width` units thick round every letter.
    Label& outline(Colour colour, float width);
    Label& noOutline();
    /// A shadow of the letters moved by `offset` units (y up), softened over `blur` units.
    Label& shadow(Colour colour, Vec2 offset, float blur = 0);
    Label& noShadow();
    Colour outlineColour() const { return outlineColour_; }
    float outlineWidth() const { return style_.outlineWidth; }
    bool hasShadow() const { return style_.shadow; }

    /// The number of characters in the text; a line break counts as one.
    int letterCount() const { return static_cast<int>(characters_.size()); }
    /// The letter at `index` as a child node centred on its cell, or null outside the text. Letter nodes stay until
    /// the text changes.
    Node* letter(int index);
    /// Where the letter at `index` stands in the label (its cell, one line high), or an empty box outside the text.
    Rect letterBox(int index) const;
    int lineCount() const { return layout_.lines; }

    void draw(Renderer& renderer, const Transform& world, int opacity) override;
    /// Makes ahead what drawing under `world` would make: at most `budget` letter pictures (the budget is lowered
    /// by those made, and by one for packing them); true when drawing there now makes nothing new.
    bool prepare(Renderer& renderer, const Transform& world, int& budget);

    /// The raster the label drew with last, for tests and the benchmark.
    const LabelRaster& raster() const { return raster_; }

private:
    void relayOut();
    void restyle();
    void dropLetters();
    void drawPass(Renderer& renderer, const Transform& world, int opacity, int pass);
    /// The font's pixel height for drawing under `world`; below 1 when nothing would show.
    int shownPixels(const Renderer& renderer, const Transform& world) const;

    std::string text_;
    std::u32string characters_;
    TextStyle style_;
    std::shared_ptr<const FontFace> face_;
    Size box_;
    HAlign across_ = HAlign::Left;
    VAlign down_ = VAlign::Top;
    Colour textColour_ = kWhite;
    Colour outlineColour_ = kBlack;
    Colour shadowColour_ = kBlack;
    TextLayout layout_;
    /// Held strongly, so that a letter taken away from the label by other code leaves no dangling place.
    std::vector<Ptr<Node>> letters_;
    LabelRaster raster_;
    bool rasterStale_ = true;
};

} // namespace marlovex
