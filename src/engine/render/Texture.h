#pragma once

#include <string>

struct SDL_Texture;

namespace marlovex {

/// A picture in the renderer's memory. Made and owned by the texture cache (or by a label for its text). A picture
/// that could not be loaded is stood in for by a small visible texture that the cache recognises.
class Texture {
public:
    Texture(std::string name, SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixel art is drawn with nearest-neighbour sampling; text and photos smoothly.
    void setNearest(bool nearest);
    bool isNearest() const { return nearest_; }
    SDL_Texture* handle() const { return texture_; }

private:
    std::string name_;
    SDL_Texture* texture_;
    int width_;
    int height_;
    bool nearest_ = true;
};

} // namespace marlovex
