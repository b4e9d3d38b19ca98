#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

#include <span>
#include <string>

struct SDL_Surface;

namespace marlovex {

class Texture;

/// A corner of a drawn triangle: a point in design space, a point in the texture (in its pixels, from its top-left
/// corner) and a colour that multiplies the texture.
struct Vertex {
    Vec2 position;
    Vec2 texel;
    Colour colour;
};

/// Where nodes draw. Positions are in the design space of the screen (units, y up); the renderer maps them onto the
/// window or the offscreen picture, bars and all, and batches what it can.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the part `source` of `texture` (texture pixels, top-left origin; a negative width or height mirrors)
    /// onto the rectangle `local` of a node's space, mapped by `world`. `colour` tints and its alpha is the opacity.
    virtual void drawImage(const Texture& texture, const Rect& source, const Rect& local, const Transform& world,
                           Colour colour, Blend blend = Blend::Normal) = 0;
    /// Textured triangles, three vertices each, already in design space.
    virtual void drawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                               Blend blend = Blend::Normal) = 0;
    /// Flat-coloured triangles, three points each, in design space.
    virtual void fillTriangles(std::span<const Vec2> points, Colour colour, Blend blend = Blend::Normal) = 0;
    /// Limits drawing to an upright rectangle of design space, within any limit already set.
    virtual void pushClip(const Rect& box) = 0;
    virtual void popClip() = 0;
    /// How many physical pixels one design unit covers now; text is rasterised at its shown size with it.
    virtual float pixelsPerUnit() const = 0;
    /// Makes a texture of a picture drawn in memory (a label's letters); null when this renderer holds none.
    /// The name is taken by value for the renderers that keep it with the texture.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual Ptr<Texture> makeTexture(std::string /*name*/, SDL_Surface& /*picture*/) { return nullptr; }
};

} // namespace marlovex
