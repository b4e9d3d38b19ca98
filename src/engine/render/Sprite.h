#pragma once

#include "engine/core/Node.h"
#include "engine/render/Picture.h"

namespace marlovex {

/// A node that shows a picture: a sheet frame or a file, with mirroring, tint and blending. Its anchor starts at its
/// centre.
///
/// A sprite takes the size of its picture. A missing picture shows a visible stand-in of non-zero size, logs one error
/// line naming it and is listed among the missing assets. An empty sprite takes its size from the first frame that an
/// animation shows on it. The hit area of image buttons and tapped figures is this box.
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    /// An empty sprite.
    bool init() override;
    bool init(const Picture& picture);
    bool init(Ptr<SpriteFrame> frame);

    /// Swaps the picture; the sprite takes the new picture's size.
    Sprite& picture(const Picture& picture);
    Sprite& spriteFrame(Ptr<SpriteFrame> frame);
    const Ptr<SpriteFrame>& spriteFrame() const { return frame_; }
    /// The name of the frame or file shown, for the test harness.
    const Picture& shownPicture() const { return picture_; }

    Sprite& flipX(bool flip);
    Sprite& flipY(bool flip);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    Sprite& blend(Blend blend);
    Blend blendMode() const { return blend_; }

    void draw(Renderer& renderer, const Transform& world, int opacity) override;

private:
    Ptr<SpriteFrame> frame_;
    Picture picture_;
    bool flipX_ = false;
    bool flipY_ = false;
    Blend blend_ = Blend::Normal;
};

} // namespace marlovex
