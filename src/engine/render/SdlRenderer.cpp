#include "engine/render/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace marlovex {
namespace {

/// Room for a few hundred sprites before the batch buffer has to grow.
constexpr std::size_t kBatchReserve = 6 * 1024;

SDL_BlendMode sdlBlend(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.left, b.left);
    const float bottom = std::max(a.bottom, b.bottom);
    const float right = std::min(a.right(), b.right());
    const float top = std::min(a.top(), b.top());
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

/// A corner of a drawn picture: where it lands in design space and which texture point it shows.
struct Corner {
    Vec2 position;
    float u;
    float v;
};

bool isEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, Size visible) {
    bool software = false;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        logDebug("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!renderer) {
        logError("no renderer can be made for the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software = software || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, software, visible));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, Size visible) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        logError("no offscreen picture of {} x {} can be made: {}", width, height, SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, true, visible));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool software, Size visible)
    : renderer_(renderer), target_(target), software_(software), visible_(visible) {
    vertices_.reserve(kBatchReserve);
    clips_.reserve(16);
    beginFrame();
}

SdlRenderer::~SdlRenderer() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
}

void SdlRenderer::setVisibleSize(Size visible) {
    visible_ = visible;
}

void SdlRenderer::beginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const auto pixelsWide = static_cast<float>(width);
    const auto pixelsHigh = static_cast<float>(height);
    scale_ = visible_.width > 0 && visible_.height > 0
                 ? std::min(pixelsWide / visible_.width, pixelsHigh / visible_.height)
                 : 1.f;
    const Size shown(visible_.width * scale_, visible_.height * scale_);
    viewport_ = Rect(std::floor((pixelsWide - shown.width) / 2), std::floor((pixelsHigh - shown.height) / 2),
                     shown.width, shown.height);

    vertices_.clear();
    clips_.clear();
    batchTexture_ = nullptr;
    batchesThisFrame_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    applyClip();
}

void SdlRenderer::endFrame() {
    flush();
    batchTexture_ = nullptr;
    batches_ = batchesThisFrame_;
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::savePng(const std::string& path) {
    flush();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved =
        picture &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) == 0 &&
        IMG_SavePNG(picture, path.c_str()) == 0;
    if (!saved)
        logError("the screenshot {} could not be written: {}", path, SDL_GetError());
    SDL_FreeSurface(picture);
    return saved;
}

Colour SdlRenderer::pixel(int x, int y) {
    flush();
    const SDL_Rect one{x, y, 1, 1};
    Uint32 argb = 0;
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0)
        return {0, 0, 0, 0};
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

void SdlRenderer::drawImage(const Texture& texture, const Rect& source, const Rect& local, const Transform& world,
                            Colour colour, Blend blend) {
    if (colour.a == 0 || texture.width() <= 0 || texture.height() <= 0)
        return;
    const Rect shown = clips_.empty() ? Rect(Vec2(), visible_) : clips_.back();
    if (isEmpty(shown) || !world.apply(local).intersects(shown))
        return;
    use(&texture, blend);
    float u0 = source.left / batchWidth_;
    float u1 = (source.left + std::abs(source.width)) / batchWidth_;
    float vTop = source.bottom / batchHeight_;
    float vBottom = (source.bottom + std::abs(source.height)) / batchHeight_;
    if (source.width < 0)
        std::swap(u0, u1);
    if (source.height < 0)
        std::swap(vTop, vBottom);
    const Corner bottomLeft{world.apply(Vec2(local.left, local.bottom)), u0, vBottom};
    const Corner bottomRight{world.apply(Vec2(local.right(), local.bottom)), u1, vBottom};
    const Corner topRight{world.apply(Vec2(local.right(), local.top())), u1, vTop};
    const Corner topLeft{world.apply(Vec2(local.left, local.top())), u0, vTop};
    if (world.b == 0 && world.c == 0) {
        // The software renderer blits upright quads as rectangles, and reads them right only when they come
        // top-left, top-right, bottom-right on the screen: mirroring goes into the texture coordinates.
        const bool mirroredX = world.a < 0;
        const bool mirroredY = world.d < 0;
        const Corner& screenTopLeft =
            mirroredX ? (mirroredY ? bottomRight : topRight) : (mirroredY ? bottomLeft : topLeft);
        const Corner& screenTopRight =
            mirroredX ? (mirroredY ? bottomLeft : topLeft) : (mirroredY ? bottomRight : topRight);
        const Corner& screenBottomRight =
            mirroredX ? (mirroredY ? topLeft : bottomLeft) : (mirroredY ? topRight : bottomRight);
        const Corner& screenBottomLeft =
            mirroredX ? (mirroredY ? topRight : bottomRight) : (mirroredY ? topLeft : bottomLeft);
        for (const Corner* corner : {&screenTopLeft, &screenTopRight, &screenBottomRight, &screenTopLeft,
                                     &screenBottomRight, &screenBottomLeft})
            put(corner->position, corner->u, corner->v, colour);
        return;
    }
    if (world.a == 0 && world.d == 0) {
        // A quarter turn is upright too, but a blit cannot turn it: a fan about the centre is drawn as triangles.
        const Corner centre{world.apply(local.centre()), (u0 + u1) / 2, (vTop + vBottom) / 2};
        const Corner* ring[] = {&bottomLeft, &bottomRight, &topRight, &topLeft, &bottomLeft};
        for (int i = 0; i < 4; ++i)
            for (const Corner* corner : {&centre, ring[i], ring[i + 1]})
                put(corner->position, corner->u, corner->v, colour);
        return;
    }
    for (const Corner* corner : {&bottomLeft, &bottomRight, &topRight, &bottomLeft, &topRight, &topLeft})
        put(corner->position, corner->u, corner->v, colour);
}

void SdlRenderer::drawTriangles(const Texture& texture, std::span<const Vertex> vertices, Blend blend) {
    if (vertices.empty() || texture.width() <= 0 || texture.height() <= 0)
        return;
    if (!clips_.empty() && isEmpty(clips_.back()))
        return;
    use(&texture, blend);
    for (const Vertex& vertex : vertices)
        put(vertex.position, vertex.texel.x / batchWidth_, vertex.texel.y / batchHeight_, vertex.colour);
}

void SdlRenderer::fillTriangles(std::span<const Vec2> points, Colour colour, Blend blend) {
    if (points.empty() || colour.a == 0)
        return;
    if (!clips_.empty() && isEmpty(clips_.back()))
        return;
    use(nullptr, blend);
    for (const Vec2& point : points)
        put(point, 0, 0, colour);
}

void SdlRenderer::pushClip(const Rect& box) {
    flush();
    const Rect within = clips_.empty() ? Rect(Vec2(), visible_) : clips_.back();
    clips_.push_back(overlap(box, within));
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty())
        return;
    flush();
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::use(const Texture* texture, Blend blend) {
    if (texture == batchTexture_ && blend == batchBlend_)
        return;
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    batchWidth_ = texture ? static_cast<float>(texture->width()) : 1.f;
    batchHeight_ = texture ? static_cast<float>(texture->height()) : 1.f;
}

void SdlRenderer::flush() {
    if (vertices_.empty())
        return;
    SDL_Texture* handle = batchTexture_ ? batchTexture_->handle() : nullptr;
    if (handle)
        SDL_SetTextureBlendMode(handle, sdlBlend(batchBlend_));
    else
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(batchBlend_));
    if (!batchTexture_ || handle)
        SDL_RenderGeometry(renderer_, handle, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    ++batchesThisFrame_;
    vertices_.clear();
}

void SdlRenderer::applyClip() {
    const Rect design = clips_.empty() ? Rect(Vec2(), visible_) : clips_.back();
    const float left = std::round(viewport_.left + design.left * scale_);
    const float right = std::round(viewport_.left + design.right() * scale_);
    const float top = std::round(viewport_.bottom + (visible_.height - design.top()) * scale_);
    const float bottom = std::round(viewport_.bottom + (visible_.height - design.bottom) * scale_);
    const SDL_Rect pixels{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                          static_cast<int>(bottom - top)};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlRenderer::put(Vec2 design, float u, float v, Colour colour) {
    // viewport_.bottom holds the viewport's top edge in pixels, measured downwards.
    const SDL_FPoint pixel{viewport_.left + design.x * scale_,
                           viewport_.bottom + (visible_.height - design.y) * scale_};
    vertices_.push_back(SDL_Vertex{pixel, SDL_Color{colour.r, colour.g, colour.b, colour.a}, SDL_FPoint{u, v}});
}

} // namespace marlovex
