#pragma once

#include "engine/core/Node.h"
#include "engine/render/Picture.h"

#include <array>

namespace marlovex {

/// One of the nine pieces: which part of the texture (texture pixels from its top-left corner) goes where in the
/// node's space (units, y up, from its bottom-left corner).
struct SlicePiece {
    Rect source;
    Rect local;
};

/// Cuts `source` (the picture's place in its texture) into nine and lays them over a box of `size`. `centre` is the
/// stretch area in the picture's own pixels from its top-left corner: the corners keep their pixel size, the edges
/// stretch one way, the centre both. When the box is narrower or lower than the two corners together, the corners
/// shrink in proportion and the middle vanishes. Empty pieces are included with zero size.
std::array<SlicePiece, 9> sliceNine(const Rect& source, const Rect& centre, Size size);

/// The stretch area of a picture cut in thirds each way.
Rect thirdsOf(Size picture);

/// A picture that stretches to its content size without stretching its border: a frame or a file, with a stretch
/// area in the picture's pixels (`ui/box9.png`, 59 x 31, stretches over (2, 2, 23, 15)), or cut in thirds.
///
/// It starts at the picture's own size. Its pieces are recomputed only when the size or the picture changes.
class NineSlice : public Node {
public:
    NineSlice();
    bool init() override;
    /// Cut in thirds.
    bool init(const Picture& shown);
    bool init(const Picture& shown, Rect centre);

    NineSlice& picture(const Picture& shown, Rect centre);
    const Picture& shownPicture() const { return picture_; }
    const Ptr<SpriteFrame>& spriteFrame() const { return frame_; }
    Rect centre() const { return centre_; }
    const std::array<SlicePiece, 9>& pieces() const { return pieces_; }

    using Node::contentSize;
    Node& contentSize(Size size) override;

    void draw(Renderer& renderer, const Transform& world, int opacity) override;

private:
    void recut();

    Picture picture_;
    Ptr<SpriteFrame> frame_;
    Rect centre_;
    std::array<SlicePiece, 9> pieces_{};
};

} // namespace marlovex
