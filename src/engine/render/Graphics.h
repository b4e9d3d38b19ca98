#pragma once

namespace marlovex {

class Renderer;
class TextureCache;
class FrameCache;
class AnimationCache;

/// What the director draws with and loads pictures into; made by the platform (a window, or offscreen for the
/// headless harness) and living as long as the director.
struct Graphics {
    Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    FrameCache* frames = nullptr;
    AnimationCache* animations = nullptr;
};

} // namespace marlovex
