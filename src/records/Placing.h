#pragma once

#include "engine/render/Sprite.h"
#include "ui/Looks.h"

namespace marlovex::records {

/// A pixel-art sprite placed on `parent`; an empty picture gives an empty sprite for an animation to fill.
inline Sprite& addSprite(Node& parent, const Picture& picture, float x, float y, Vec2 anchor,
                         float scale = kPixelScale) {
    auto& sprite = picture.name.empty() ? parent.add<Sprite>() : parent.add<Sprite>(picture);
    sprite.anchor(anchor).at(x, y).scale(scale);
    return sprite;
}

} // namespace marlovex::records
