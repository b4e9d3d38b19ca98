#pragma once

#include "engine/core/Node.h"

#include <string>

namespace marlovex {

class Texture;

/// A label drawn from a character map: a picture file cut into cells of one size, holding consecutive characters
/// from `first` onwards, row by row. Its size is the cells of its text side by side; a character the map lacks
/// (a blank, or any before or beyond the map) leaves a blank cell. Pixel art, drawn with nearest-neighbour sampling.
/// The picture is taken from the texture cache when the label is first drawn; a missing one shows its stand-in.
class CharMapLabel : public Node {
public:
    CharMapLabel();
    ~CharMapLabel() override;

    using Node::init;
    bool init(std::string text, std::string file, int cellWidth, int cellHeight, char32_t first);

    CharMapLabel& text(std::string text);
    const std::string& text() const { return text_; }
    const std::string& file() const { return file_; }
    int letterCount() const { return static_cast<int>(characters_.size()); }
    /// The index of the map's cell that shows the character at `index` of the text, or -1 for a blank cell. Known
    /// once the picture is loaded (the first draw); before, every character counts as present.
    int cellOf(int index) const;

    void draw(Renderer& renderer, const Transform& world, int opacity) override;

private:
    void loadPicture();

    std::string text_;
    std::u32string characters_;
    std::string file_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    char32_t first_ = U'0';
    Ptr<Texture> picture_;
    bool missing_ = false;
};

} // namespace marlovex
