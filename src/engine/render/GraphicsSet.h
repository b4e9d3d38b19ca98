#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Graphics.h"

#include <memory>

struct SDL_Window;

namespace marlovex {

class Director;
class SdlRenderer;

/// Owns what a `Graphics` points at: the renderer and the texture, frame and animation caches made on it. Its
/// textures die with the renderer, so it must outlive the director and every node that shows a picture.
class GraphicsSet {
public:
    /// For a window; null, with an error line, when no renderer can be made for it.
    static std::unique_ptr<GraphicsSet> forWindow(SDL_Window* window, Size visible);
    /// For the headless harness and screenshots: draws into a picture of `width` x `height` pixels.
    static std::unique_ptr<GraphicsSet> offscreen(int width, int height, Size visible);
    ~GraphicsSet();
    GraphicsSet(const GraphicsSet&) = delete;
    GraphicsSet& operator=(const GraphicsSet&) = delete;

    /// What the director is handed.
    Graphics& graphics() { return graphics_; }
    SdlRenderer& renderer() { return *renderer_; }
    TextureCache& textures() { return *textures_; }
    FrameCache& frames() { return *frames_; }
    AnimationCache& animations() { return *animations_; }

    /// Draws the director's running scene into a new frame, at the director's visible size, without showing it:
    /// the window presents it, a screenshot saves it.
    void drawFrame(Director& director);

private:
    explicit GraphicsSet(std::unique_ptr<SdlRenderer> renderer);

    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FrameCache> frames_;
    std::unique_ptr<AnimationCache> animations_;
    Graphics graphics_;
};

} // namespace marlovex
