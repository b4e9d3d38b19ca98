/*
 * Owns one SDL texture from construction to destruction; with a null handle it still keeps the
 * name, the size and the sampling choice.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <utility>

namespace marlovex {

Texture::Texture(std::string name, SDL_Texture* texture, int width, int height)
    : name_(std::move(name)), texture_(texture), width_(width), height_(height) {
    setNearest(true);
}

Texture::~Texture() {
    if (texture_)
        SDL_DestroyTexture(texture_);
}

void Texture::setNearest(bool nearest) {
    nearest_ = nearest;
    if (texture_)
        SDL_SetTextureScaleMode(texture_, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

} // namespace marlovex
