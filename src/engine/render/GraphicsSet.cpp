/*
 * Builds the renderer and the caches on top of it, and draws the director's scene through them.
 * Both factories make a renderer first and give null if that fails, so a finished set has one. The
 * plain pointers in graphics_ refer to objects this set owns.
 */
#include "engine/render/GraphicsSet.h"

#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace marlovex {

std::unique_ptr<GraphicsSet> GraphicsSet::forWindow(SDL_Window* window, Size visible) {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forWindow(window, visible);
    if (!renderer)
        return nullptr;
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return std::unique_ptr<GraphicsSet>(new GraphicsSet(std::move(renderer)));
}

std::unique_ptr<GraphicsSet> GraphicsSet::offscreen(int width, int height, Size visible) {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(width, height, visible);
    if (!renderer)
        return nullptr;
    return std::unique_ptr<GraphicsSet>(new GraphicsSet(std::move(renderer)));
}

// Members are initialised in the order the class declares them, and each step uses earlier ones,
// so the declarations must keep this order.
GraphicsSet::GraphicsSet(std::unique_ptr<SdlRenderer> renderer)
    : renderer_(std::move(renderer)), textures_(std::make_unique<TextureCache>(renderer_->handle())),
      frames_(std::make_unique<FrameCache>(*textures_)),
      animations_(std::make_unique<AnimationCache>()), graphics_{renderer_.get(), textures_.get(), frames_.get(),
                                                                 animations_.get()} {}

// The caches go first: their textures belong to the renderer.
GraphicsSet::~GraphicsSet() {
    animations_.reset();
    frames_.reset();
    textures_.reset();
}

void GraphicsSet::drawFrame(Director& director) {
    // Asking the director on each frame carries a changed visible size into the next drawing.
    renderer_->setVisibleSize(director.visibleSize());
    renderer_->beginFrame();
    director.draw(*renderer_);
    renderer_->endFrame();
}

} // namespace marlovex
