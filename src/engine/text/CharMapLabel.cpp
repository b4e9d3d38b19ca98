/*
 * Turns a string into a row of equal picture cells, one for each decoded character. Setting the
 * text fixes the characters and the label's size at once, from the cell size alone, while the
 * picture waits for the first draw. From then on cellOf checks a character against the picture's
 * real grid, and draw copies the matching cell into the character's slot.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace marlovex {

CharMapLabel::CharMapLabel() = default;
CharMapLabel::~CharMapLabel() = default;

bool CharMapLabel::init(std::string text, std::string file, int cellWidth, int cellHeight, char32_t first) {
    anchor(0.5f, 0.5f);
    file_ = std::move(file);
    // A negative size becomes 0, which draw takes as nothing to show.
    cellWidth_ = std::max(cellWidth, 0);
    cellHeight_ = std::max(cellHeight, 0);
    first_ = first;
    this->text(std::move(text));
    return true;
}

CharMapLabel& CharMapLabel::text(std::string text) {
    text_ = std::move(text);
    characters_ = decodeUtf8(text_);
    contentSize(Size(cellWidth_ * static_cast<int>(characters_.size()), cellHeight_));
    return *this;
}

int CharMapLabel::cellOf(int index) const {
    if (index < 0 || index >= letterCount() || characters_[static_cast<std::size_t>(index)] < first_)
        return -1;
    // The check above keeps this unsigned difference from wrapping. With first_ at '0', the
    // character '7' gives cell 7.
    const auto cell = static_cast<long long>(characters_[static_cast<std::size_t>(index)] - first_);
    if (!picture_)
        return static_cast<int>(cell);
    const int columns = cellWidth_ > 0 ? picture_->width() / cellWidth_ : 0;
    const int rows = cellHeight_ > 0 ? picture_->height() / cellHeight_ : 0;
    return cell < static_cast<long long>(columns) * rows ? static_cast<int>(cell) : -1;
}

void CharMapLabel::loadPicture() {
    if (picture_)
        return;
    TextureCache& textures = Director::get().textures();
    picture_ = textures.get(file_);
    missing_ = textures.isStandIn(*picture_);
}

void CharMapLabel::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (characters_.empty() || cellWidth_ <= 0 || cellHeight_ <= 0)
        return;
    loadPicture();
    Colour tint = colour();
    tint.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    if (missing_) {
        // A missing map shows its stand-in over the whole text, so the hole is seen where the number belongs.
        renderer.drawImage(*picture_, Rect(0, 0, picture_->width(), picture_->height()), Rect(Vec2(), contentSize()),
                           world, tint);
        return;
    }
    const int columns = picture_->width() / cellWidth_;
    for (int i = 0; i < letterCount(); ++i) {
        const int cell = cellOf(i);
        if (cell < 0)
            continue;
        // A cell of 0 or more implies at least one column, because cellOf compares it with columns
        // times rows, so the division has no zero divisor. With 10 columns, cell 23 is column 3 of
        // row 2.
        const Rect source((cell % columns) * cellWidth_, (cell / columns) * cellHeight_, cellWidth_, cellHeight_);
        renderer.drawImage(*picture_, source, Rect(i * cellWidth_, 0, cellWidth_, cellHeight_), world, tint);
    }
}

} // namespace marlovex
