#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace marlovex {

class Texture;

/// Which picture a sprite shows: a frame of a loaded sprite sheet, or a picture file. The two are separate name spaces.
struct Picture {
    enum class Kind { Frame, File };
    Kind kind = Kind::Frame;
    std::string name;

    bool operator==(const Picture&) const = default;
};

/// A frame of a sprite sheet, by its name in the sheet's frame list.
inline Picture frame(std::string name) {
    return {Picture::Kind::Frame, std::move(name)};
}
/// A whole picture file, by its asset name ("ui/introtile.png").
inline Picture file(std::string name) {
    return {Picture::Kind::File, std::move(name)};
}

/// A part of a texture that a sprite can show. Frames keep their untrimmed size.
struct SpriteFrame {
    std::string name;
    Ptr<Texture> texture;
    /// In texture pixels, from the texture's top-left corner.
    Rect rect;
    /// The size the frame had before packing; a sprite showing it takes this size.
    Size originalSize;
    /// Where the packed rectangle's centre lies from the original's centre, in pixels, y up.
    Vec2 offset;
};

/// Frames shown one after another, each for `delay` seconds, `loops` times.
struct Animation {
    std::vector<Ptr<SpriteFrame>> frames;
    float delay = 0.1f;
    int loops = 1;
    /// When set, the sprite shows the frame it had before once the animation ends.
    bool restoreOriginalFrame = false;

    float duration() const { return delay * static_cast<float>(frames.size()) * static_cast<float>(loops); }
};

} // namespace marlovex
