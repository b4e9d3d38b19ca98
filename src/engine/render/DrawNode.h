#pragma once

#include "engine/core/Node.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace marlovex {

/// Flat-coloured shapes in the node's own space: highlight frames, shades, lines and dots. Shapes are kept as
/// triangles when they are added, so drawing them costs no more than mapping their corners.
class DrawNode : public Node {
public:
    /// A solid rectangle between two opposite corners.
    DrawNode& fillRect(Vec2 from, Vec2 to, Colour colour);
    /// The outline of a rectangle, its line `width` units wide and centred on the edges.
    DrawNode& rect(Vec2 from, Vec2 to, float width, Colour colour);
    /// A polygon with its corners in order; it is filled (convex shapes) and then given a border when `borderWidth`
    /// is above 0. A fill with alpha 0 is left out.
    DrawNode& polygon(std::span<const Vec2> corners, Colour fill, float borderWidth, Colour border);
    DrawNode& polygon(std::initializer_list<Vec2> corners, Colour fill, float borderWidth, Colour border) {
        return polygon(std::span<const Vec2>(corners.begin(), corners.size()), fill, borderWidth, border);
    }
    DrawNode& line(Vec2 from, Vec2 to, float width, Colour colour);
    /// A round dot.
    DrawNode& dot(Vec2 centre, float radius, Colour colour);
    void clear();

    /// How many shapes of one colour there are, for tests.
    std::size_t shapeCount() const { return shapes_.size(); }

    void draw(Renderer& renderer, const Transform& world, int opacity) override;

private:
    struct Shape {
        Colour colour;
        std::size_t first;
        std::size_t count;
    };
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Colour colour);
    /// Adds a segment's triangles to the shape being built.
    void addSegment(Vec2 from, Vec2 to, float width);

    std::vector<Vec2> points_;
    std::vector<Shape> shapes_;
    std::vector<Vec2> mapped_;
};

} // namespace marlovex
