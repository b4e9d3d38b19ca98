#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_FPoint;
struct SDL_FRect;

namespace marlovex {

/// Draws on a window or on an offscreen picture with SDL's renderer.
///
/// The shown part of design space (`visibleSize`, from the origin) is fitted into the drawable pixels, whole height
/// first, with bars on the sides or above and below when the shapes differ; the drawable size is measured every
/// frame, so high-density screens get their full resolution. Draws are batched while the texture, the blending and
/// the clip stay the same; on the software renderer upright pictures are copied one by one, by whole texels.
class SdlRenderer : public Renderer {
public:
    /// A renderer for `window`: the GPU's when there is one, else the software renderer. Null, with an error line,
    /// when neither can be made.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, Size visible);
    /// A renderer that draws into a picture of `width` x `height` pixels, with no window and no video device.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height, Size visible);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* handle() const { return renderer_; }
    bool isSoftware() const { return software_; }

    /// The part of design space that is shown, from the origin.
    void setVisibleSize(Size visible);
    Size visibleSize() const { return visible_; }

    /// Measures the drawable, clears it (bars included) and limits drawing to the shown part.
    void beginFrame();
    /// Sends what is batched.
    void endFrame();
    /// Shows the frame on the window.
    void present();
    /// Writes the frame drawn so far as a PNG; false with an error line when it cannot.
    bool savePng(const std::string& path);

    /// The colour of one pixel of the frame drawn so far, from the top-left corner.
    Colour pixel(int x, int y);

    /// Where the shown design space lies in the drawable, in pixels from its top-left corner.
    Rect viewport() const { return viewport_; }
    /// The batches sent during the last frame, for the benchmark.
    int batchCount() const { return batches_; }

    void drawImage(const Texture& texture, const Rect& source, const Rect& local, const Transform& world, Colour colour,
                   Blend blend = Blend::Normal) override;
    /// On the software renderer, two triangles that make an upright rectangle are blitted as one, which reads them
    /// right only in the order top-left, top-right, bottom-right on the screen; upright pictures go through
    /// `drawImage`, which takes care of that.
    void drawTriangles(const Texture& texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal) override;
    void fillTriangles(std::span<const Vec2> points, Colour colour, Blend blend = Blend::Normal) override;
    void pushClip(const Rect& box) override;
    void popClip() override;
    float pixelsPerUnit() const override { return scale_; }
    Ptr<Texture> makeTexture(std::string name, SDL_Surface& picture) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool software, Size visible);
    /// Starts a new batch when the texture or blending changes.
    void use(const Texture* texture, Blend blend);
    void flush();
    void applyClip();
    void put(Vec2 design, float u, float v, Colour colour);
    SDL_FPoint toPixels(Vec2 design) const;
    /// Copies part of a texture turned so that its corners land on the given pixels.
    void blitTurned(const Texture& texture, const Rect& source, SDL_FPoint topLeft, SDL_FPoint topRight,
                    SDL_FPoint bottomLeft, Colour colour, Blend blend);
    /// Copies the whole texels of `source` onto `place` (pixels), turned by `degrees` about its centre and mirrored
    /// by `flip` (SDL's flip flags).
    void copy(const Texture& texture, const Rect& source, const SDL_FRect& place, double degrees, int flip,
              Colour colour, Blend blend);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    bool software_;
    Size visible_;
    Rect viewport_;
    float scale_ = 1;
    const Texture* batchTexture_ = nullptr;
    float batchWidth_ = 1;
    float batchHeight_ = 1;
    Blend batchBlend_ = Blend::Normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Rect> clips_;
    int batches_ = 0;
    int batchesThisFrame_ = 0;
};

} // namespace marlovex
