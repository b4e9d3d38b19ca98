/*
 * Draws pictures and triangles through SDL, into a window or into a surface in memory.
 * beginFrame() fits the visible design area into the output and clears it; draw calls then turn
 * points into pixels and gather vertices for as long as texture and blend stay the same. Whatever
 * would change the state of waiting vertices, such as another texture, blend or clip, flushes them
 * first, which keeps the drawing order. In software, upright and quarter-turned pictures skip the
 * batch and are copied directly. A frame ends with endFrame(), and for a window present() then
 * shows it.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace marlovex {
namespace {

/// Room for a few hundred sprites before the batch buffer has to grow.
constexpr std::size_t kBatchReserve = std::size_t{6} * 1024;

/// How far from upright a picture may be turned and still count as upright.
constexpr float kUpright = 1e-5f;

// Any blend other than Additive becomes ordinary alpha blending.
SDL_BlendMode sdlBlend(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Boxes that lie apart give a width or height of 0 instead of a negative one, which isEmpty()
// recognises.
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

// Tries an accelerated renderer, then a software one, and returns null when both fail. The window
// itself is not kept.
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
    // SDL is asked as well, since `software_` decides how drawImage() sends its pictures.
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software = software || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, software, visible));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, Size visible) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null too, so one branch handles both failures;
    // SDL_FreeSurface accepts null.
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        logError("no offscreen picture of {} x {} can be made: {}", width, height, SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, true, visible));
}

// Takes over the renderer and the surface, which is null for a window. Beginning a frame here
// gives `scale_` and `viewport_` their values before the first draw.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool software, Size visible)
    : renderer_(renderer), target_(target), software_(software), visible_(visible) {
    vertices_.reserve(kBatchReserve);
    clips_.reserve(16);
    beginFrame();
}

SdlRenderer::~SdlRenderer() {
    // The renderer goes first, as an offscreen one draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
}

// `scale_` and `viewport_` keep their old values until the next beginFrame() works them out again.
void SdlRenderer::setVisibleSize(Size visible) {
    visible_ = visible;
}

void SdlRenderer::beginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const auto pixelsWide = static_cast<float>(width);
    const auto pixelsHigh = static_cast<float>(height);
    // The smaller ratio lets the whole area fit: 800 x 600 in 1920 x 1080 gives 2.4 and 1.8, so
    // the scale is 1.8 and the 1440 pixels shown start at 240. An empty visible size falls back to
    // 1 to avoid dividing by zero.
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
    // With no clip pushed this limits drawing to the visible area, so the bars around it stay
    // black.
    applyClip();
}

void SdlRenderer::endFrame() {
    flush();
    // The pointer is dropped with the frame, so a later texture at the same address cannot be
    // mistaken for the current batch.
    batchTexture_ = nullptr;
    batches_ = batchesThisFrame_;
}

// Does not flush, so endFrame() has to come first or the last batch is missing from the window.
void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
}

// Waiting vertices are flushed so that the picture is complete. It has to be taken before
// present(), after which SDL no longer vouches for the drawn pixels.
bool SdlRenderer::savePng(const std::string& path) {
    flush();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each step runs only if the one before it worked, and any failure ends in the same message
    // and clean-up.
    bool saved =
        picture &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) == 0 &&
        IMG_SavePNG(picture, path.c_str()) == 0;
    if (!saved)
        logError("the screenshot {} could not be written: {}", path, SDL_GetError());
    SDL_FreeSurface(picture);
    return saved;
}

// Takes output pixels from the top-left corner, not design units. A failed read gives transparent
// black.
Colour SdlRenderer::pixel(int x, int y) {
    flush();
    const SDL_Rect one{x, y, 1, 1};
    Uint32 argb = 0;
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0)
        return {0, 0, 0, 0};
    // Alpha is in the highest byte and blue in the lowest: 0x80FF4020 becomes red 255, green 64,
    // blue 32 and alpha 128.
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

void SdlRenderer::drawImage(const Texture& texture, const Rect& source, const Rect& local, const Transform& world,
                            Colour colour, Blend blend) {
    if (colour.a == 0 || texture.width() <= 0 || texture.height() <= 0)
        return;
    // Pictures outside the clip are dropped before use(), so they do not break up the running
    // batch.
    const Rect shown = clips_.empty() ? Rect(Vec2(), visible_) : clips_.back();
    if (isEmpty(shown) || !world.apply(local).intersects(shown))
        return;
    // Must come before the divisions below, because it sets `batchWidth_` and `batchHeight_` for
    // this texture.
    use(&texture, blend);
    // A mirrored source still starts at its left edge; only the ends are swapped. Left 10 and
    // width -20 in a texture 100 wide give 0.1 and 0.3, then 0.3 and 0.1.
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
    // Turns come out of sines and cosines, so "upright" allows for rounding.
    const float straight = std::abs(world.a) + std::abs(world.d);
    const float turned = std::abs(world.b) + std::abs(world.c);
    // Comparing the turning terms with the straight ones makes the test independent of scale: with
    // `a` and `d` both 2, `b` and `c` may add up to 0.00004.
    if (turned <= kUpright * straight) {
        // The software renderer blits upright quads as rectangles, and reads them right only when they come
        // top-left, top-right, bottom-right on the screen, exactly upright: mirroring goes into the texture
        // coordinates.
        const bool mirroredX = world.a < 0;
        const bool mirroredY = world.d < 0;
        // Picks the corners that end up top-left and bottom-right on the screen. Mirrored in x
        // alone, the picture's top right lands at the screen's top left and brings `u1` with it.
        const Corner& screenTopLeft =
            mirroredX ? (mirroredY ? bottomRight : topRight) : (mirroredY ? bottomLeft : topLeft);
        const Corner& screenBottomRight =
            mirroredX ? (mirroredY ? topLeft : bottomLeft) : (mirroredY ? topRight : bottomRight);
        const float uLeft = screenTopLeft.u;
        const float uRight = screenBottomRight.u;
        const float vUpper = screenTopLeft.v;
        const float vLower = screenBottomRight.v;
        const Vec2 upperLeft = screenTopLeft.position;
        const Vec2 lowerRight = screenBottomRight.position;
        if (software_) {
            // Given triangles, the software renderer finds the rectangle again but cuts the texel coordinates down
            // to whole texels, so on a texture whose size is no power of two a picture could lose its first row
            // or column and show one from beyond its last; the whole texels are handed over instead.
            const SDL_FPoint from = toPixels(upperLeft);
            const SDL_FPoint to = toPixels(lowerRight);
            // The coordinates already hold the mirroring of both the source and `world`, so two
            // mirrorings along one axis cancel out and give no flip.
            const int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vUpper > vLower ? SDL_FLIP_VERTICAL : 0);
            copy(texture, source, SDL_FRect{from.x, from.y, to.x - from.x, to.y - from.y}, 0, flip, colour, blend);
            return;
        }
        // Two triangles along the diagonal from upper left to lower right. The other two corners
        // are put together from these points, which makes the sides exactly upright even when
        // `world` carries a rounding error.
        put(upperLeft, uLeft, vUpper, colour);
        put(Vec2(lowerRight.x, upperLeft.y), uRight, vUpper, colour);
        put(lowerRight, uRight, vLower, colour);
        put(upperLeft, uLeft, vUpper, colour);
        put(lowerRight, uRight, vLower, colour);
        put(Vec2(upperLeft.x, lowerRight.y), uLeft, vLower, colour);
        return;
    }
    if (software_ && straight <= kUpright * turned) {
        // The software renderer's triangles sample small pictures unevenly, so a quarter turn is blitted turned.
        const Corner* corners[] = {&bottomLeft, &bottomRight, &topRight, &topLeft};
        // Finds where a given corner of the texture part lands on the screen. Comparing floats
        // exactly works because the corners hold copies of these same `u` and `v` values.
        const auto at = [&](bool right, bool lower) {
            const float u = right ? std::max(u0, u1) : std::min(u0, u1);
            const float v = lower ? std::max(vTop, vBottom) : std::min(vTop, vBottom);
            for (const Corner* corner : corners)
                if (corner->u == u && corner->v == v)
                    return toPixels(corner->position);
            return toPixels(corners[0]->position);
        };
        // Three corners are enough, since the fourth follows from them; any mirroring shows in
        // where they lie.
        blitTurned(texture, source, at(false, false), at(true, false), at(false, true), colour, blend);
        return;
    }
    // All other turns go into the batch as two triangles sharing the diagonal from bottom left to
    // top right.
    for (const Corner* corner : {&bottomLeft, &bottomRight, &topRight, &bottomLeft, &topRight, &topLeft})
        put(corner->position, corner->u, corner->v, colour);
}

// SDL turns a rectangle about its centre, so the box is rebuilt unturned around the same centre
// and the angle passed along. Corners (10, 0), (10, 20) and (0, 0) give a turn of 90 degrees, a
// size of 20 x 10 and the centre (5, 10), hence a box starting at (-5, 5). Sideways mirroring
// needs no flag of its own, being a half turn with a vertical flip.
void SdlRenderer::blitTurned(const Texture& texture, const Rect& source, SDL_FPoint topLeft, SDL_FPoint topRight,
                             SDL_FPoint bottomLeft, Colour colour, Blend blend) {
    const SDL_FPoint across{topRight.x - topLeft.x, topRight.y - topLeft.y};
    const SDL_FPoint down{bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y};
    const double turn = std::atan2(across.y, across.x);
    // Whether the picture's top, once turned back, lies below its bottom.
    const bool upsideDown = -down.x * std::sin(turn) + down.y * std::cos(turn) < 0;
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(down.x, down.y);
    const SDL_FPoint centre{topLeft.x + (across.x + down.x) / 2, topLeft.y + (across.y + down.y) / 2};
    copy(texture, source, SDL_FRect{centre.x - width / 2, centre.y - height / 2, width, height},
         turn * 180 / std::numbers::pi, upsideDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, colour, blend);
}

// Draws one picture at once, outside the batch. `place` is in output pixels and `degrees` turns
// clockwise.
void SdlRenderer::copy(const Texture& texture, const Rect& source, const SDL_FRect& place, double degrees, int flip,
                       Colour colour, Blend blend) {
    SDL_Texture* handle = texture.handle();
    if (!handle)
        return;
    // Vertices gathered earlier must reach SDL first, or they would cover this picture instead of
    // lying beneath it.
    flush();
    // Sizes lose their sign here because `flip` carries the mirroring.
    const SDL_Rect texels{static_cast<int>(std::lround(source.left)), static_cast<int>(std::lround(source.bottom)),
                          static_cast<int>(std::lround(std::abs(source.width))),
                          static_cast<int>(std::lround(std::abs(source.height)))};
    SDL_SetTextureBlendMode(handle, sdlBlend(blend));
    SDL_SetTextureColorMod(handle, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(handle, colour.a);
    // The turning copy goes through pictures of its own, so a plain one is asked for when nothing turns.
    if (degrees == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, handle, &texels, &place);
    else
        SDL_RenderCopyExF(renderer_, handle, &texels, &place, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    // flush() sets only the blend mode on a texture, so the tint is taken off again or it would
    // stay on the texture for later draws.
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    // Counted apart from the batch that the flush above may have sent.
    ++batchesThisFrame_;
}

// Vertices must come in threes: they are appended to the running batch, so a stray one would be
// joined with the points of the next call.
void SdlRenderer::drawTriangles(const Texture& texture, std::span<const Vertex> vertices, Blend blend) {
    if (vertices.empty() || texture.width() <= 0 || texture.height() <= 0)
        return;
    // An empty clip would hide everything, so the call ends before use() can force a flush.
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
    // A null texture marks a batch of plain colour, whose texture coordinates do not matter.
    use(nullptr, blend);
    for (const Vec2& point : points)
        put(point, 0, 0, colour);
}

// SDL applies the clip when vertices are submitted, so those waiting are sent under the old one
// before it changes.
void SdlRenderer::pushClip(const Rect& box) {
    flush();
    const Rect within = clips_.empty() ? Rect(Vec2(), visible_) : clips_.back();
    // Storing the overlap means the last entry already includes all the outer limits: (80, 80, 50,
    // 50) within (0, 0, 100, 100) becomes (80, 80, 20, 20). An empty overlap is pushed too, which
    // keeps each popClip() paired with its push.
    clips_.push_back(overlap(box, within));
    applyClip();
}

void SdlRenderer::popClip() {
    // A pop without a matching push is ignored.
    if (clips_.empty())
        return;
    flush();
    clips_.pop_back();
    applyClip();
}

// Starts a new batch when the texture or blend differs. The flush comes before the assignments
// because it still reads the old texture and blend.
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
    // The handle is looked up at this point, not when the batch began. A texture without one has
    // its vertices discarded, though the batch is still counted.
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
    const SDL_FPoint topLeft = toPixels(Vec2(design.left, design.top()));
    const SDL_FPoint bottomRight = toPixels(Vec2(design.right(), design.bottom));
    // Edges are rounded and the size taken from their difference, so boxes that share an edge meet
    // without a gap: 10.4 and 20.6 become 10 and 21, a width of 11.
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
                          static_cast<int>(std::lround(bottomRight.y)) - top};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

// Turns y over as well as scaling: with 600 units visible at scale 1.8, y = 600 lands on the
// viewport's top edge and y = 0 lies 1080 pixels below it.
SDL_FPoint SdlRenderer::toPixels(Vec2 design) const {
    // viewport_.bottom holds the viewport's top edge in pixels, measured downwards.
    return {viewport_.left + design.x * scale_, viewport_.bottom + (visible_.height - design.y) * scale_};
}

// Points become pixels straight away, so the scale in force at the draw call is the one that
// counts.
void SdlRenderer::put(Vec2 design, float u, float v, Colour colour) {
    vertices_.push_back(
        SDL_Vertex{toPixels(design), SDL_Color{colour.r, colour.g, colour.b, colour.a}, SDL_FPoint{u, v}});
}

// Copies the surface's pixels into a texture of this renderer; the surface stays the caller's.
// Returns null when SDL cannot make it.
Ptr<Texture> SdlRenderer::makeTexture(std::string name, SDL_Surface& picture) {
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, &picture);
    if (!handle) {
        logError("Cannot make the texture for {}: {}", name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(std::move(name), handle, picture.w, picture.h);
}

} // namespace marlovex
