/*
 * Switches a sprite's texture to nearest sampling; a sprite without frame or texture stays
 * unchanged.
 */
#include "app/PixelArt.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace marlovex {

Sprite& sharpen(Sprite& sprite) {
    if (sprite.spriteFrame() && sprite.spriteFrame()->texture)
        sprite.spriteFrame()->texture->setNearest(true);
    return sprite;
}

} // namespace marlovex
