#include "engine/render/Sprite.h"

#include "engine/core/Director.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace marlovex {
namespace {

/// Names `shown` after a frame: a name with a folder is a picture file, a bare name a sheet frame. The name is
/// copied into the text already held, so a figure stepping through its walk allocates nothing per frame.
void nameAfter(Picture& shown, const std::string& name) {
    shown.kind = name.find('/') == std::string::npos ? Picture::Kind::Frame : Picture::Kind::File;
    shown.name.assign(name);
}

} // namespace

// A picture turns and scales about its centre unless a layout says otherwise.
Sprite::Sprite() {
    anchor(0.5f, 0.5f);
}
Sprite::~Sprite() = default;

bool Sprite::init() {
    return true;
}

bool Sprite::init(const Picture& picture) {
    this->picture(picture);
    return true;
}

bool Sprite::init(Ptr<SpriteFrame> frame) {
    spriteFrame(std::move(frame));
    return true;
}

Sprite& Sprite::picture(const Picture& picture) {
    frame_ = Director::get().frames().resolve(picture);
    picture_ = picture;
    contentSize(frame_->originalSize);
    return *this;
}

Sprite& Sprite::spriteFrame(Ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    if (frame_) {
        nameAfter(picture_, frame_->name);
        contentSize(frame_->originalSize);
    } else {
        picture_ = {};
    }
    return *this;
}

Sprite& Sprite::flipX(bool flip) {
    flipX_ = flip;
    return *this;
}

Sprite& Sprite::flipY(bool flip) {
    flipY_ = flip;
    return *this;
}

Sprite& Sprite::blend(Blend blend) {
    blend_ = blend;
    return *this;
}

void Sprite::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (!frame_ || !frame_->texture || opacity <= 0)
        return;
    const SpriteFrame& shown = *frame_;
    // The packed rectangle sits inside the untrimmed frame, moved by its offset; mirroring mirrors that place too.
    const Size packed(shown.rect.width, shown.rect.height);
    float left = (shown.originalSize.width - packed.width) / 2 + shown.offset.x;
    float bottom = (shown.originalSize.height - packed.height) / 2 + shown.offset.y;
    Rect source = shown.rect;
    if (flipX_) {
        left = shown.originalSize.width - left - packed.width;
        source.width = -source.width;
    }
    if (flipY_) {
        bottom = shown.originalSize.height - bottom - packed.height;
        source.height = -source.height;
    }
    Colour tint = colour();
    tint.a = static_cast<std::uint8_t>(opacity);
    renderer.drawImage(*shown.texture, source, Rect(Vec2(left, bottom), packed), world, tint, blend_);
}

} // namespace marlovex
