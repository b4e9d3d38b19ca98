/*
 * Cuts a picture into a grid of three by three and draws it stretched over a node's box. Each axis
 * is cut by itself, and the two cuts are then crossed to give nine pairs of a texture rectangle
 * and a place in the node. Setting the picture or the content size cuts the pieces again and
 * stores them; drawing just walks the stored pieces and skips the empty ones. Until a picture has
 * been set there is no frame, and nothing is cut or drawn.
 */
#include "engine/render/NineSlice.h"

#include "engine/core/Director.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace marlovex {
namespace {

/// How one axis is cut: the three source lengths and the three shown lengths.
struct Cut {
    float source[3];
    float shown[3];
};

Cut cutAxis(float whole, float before, float middle, float target) {
    // Clamping keeps the three source lengths from going negative and makes them add up to
    // `whole`: 30 cut at 2 with a middle of 40 gives 2, 28 and 0.
    before = std::clamp(before, 0.f, whole);
    middle = std::clamp(middle, 0.f, whole - before);
    const float after = whole - before - middle;
    Cut cut{{before, middle, after}, {before, target - before - after, after}};
    // The two ends no longer fit. With ends of 10 and 30 in a target of 20 the middle comes to
    // -20, so both ends are scaled by 0.5 to 5 and 15.
    if (cut.shown[1] < 0) {
        const float shrink = before + after > 0 ? target / (before + after) : 0;
        cut.shown[0] = before * shrink;
        cut.shown[1] = 0;
        cut.shown[2] = after * shrink;
    }
    return cut;
}

} // namespace

std::array<SlicePiece, 9> sliceNine(const Rect& source, const Rect& centre, Size size) {
    const Cut across = cutAxis(source.width, centre.left, centre.width, std::max(0.f, size.width));
    // The centre's top is measured downwards in the picture; rows are cut top first.
    const Cut down = cutAxis(source.height, centre.bottom, centre.height, std::max(0.f, size.height));
    std::array<SlicePiece, 9> pieces{};
    // Texture rows run downwards and node rows upwards, so one edge grows while the other falls.
    // In a box 50 high, a top row of 10 lies at 40..50.
    float sourceTop = source.bottom;
    float shownTop = std::max(0.f, size.height);
    for (int row = 0; row < 3; ++row) {
        float sourceLeft = source.left;
        float shownLeft = 0;
        const float shownHeight = down.shown[row];
        for (int column = 0; column < 3; ++column) {
            SlicePiece& piece = pieces[static_cast<std::size_t>(row) * 3 + static_cast<std::size_t>(column)];
            piece.source = Rect(sourceLeft, sourceTop, across.source[column], down.source[row]);
            piece.local = Rect(shownLeft, shownTop - shownHeight, across.shown[column], shownHeight);
            sourceLeft += across.source[column];
            shownLeft += across.shown[column];
        }
        sourceTop += down.source[row];
        shownTop -= shownHeight;
    }
    return pieces;
}

Rect thirdsOf(Size picture) {
    return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
}

NineSlice::NineSlice() {
    anchor(0.5f, 0.5f);
}

bool NineSlice::init() {
    return true;
}

bool NineSlice::init(const Picture& shown) {
    frame_ = Director::get().frames().resolve(shown);
    return init(shown, thirdsOf(frame_->originalSize));
}

bool NineSlice::init(const Picture& shown, Rect centre) {
    picture(shown, centre);
    return true;
}

NineSlice& NineSlice::picture(const Picture& shown, Rect centre) {
    // A change of stretch area alone keeps the frame already resolved.
    if (!frame_ || picture_ != shown)
        frame_ = Director::get().frames().resolve(shown);
    picture_ = shown;
    centre_ = centre;
    // The base setter is named outright because the override would cut the pieces a second time. A
    // size set earlier is replaced by the picture's own.
    Node::contentSize(frame_->originalSize);
    recut();
    return *this;
}

Node& NineSlice::contentSize(Size size) {
    Node::contentSize(size);
    recut();
    return *this;
}

void NineSlice::recut() {
    if (frame_)
        pieces_ = sliceNine(frame_->rect, centre_, Node::contentSize());
}

void NineSlice::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (!frame_ || !frame_->texture || opacity <= 0)
        return;
    Colour tint = colour();
    tint.a = static_cast<std::uint8_t>(opacity);
    for (const SlicePiece& piece : pieces_)
        if (piece.local.width > 0 && piece.local.height > 0 && piece.source.width > 0 && piece.source.height > 0)
            renderer.drawImage(*frame_->texture, piece.source, piece.local, world, tint);
}

} // namespace marlovex
