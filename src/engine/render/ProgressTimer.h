#pragma once

#include "engine/core/Node.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace marlovex {

/// A picture shown in part, as a bar or a sweep: health gauges, the fame bar, quest bars.
///
/// A bar grows from its midpoint along the axes whose change rate is 1 (midpoint (0, 0) and rate (1, 0): from left
/// to right; rate (0, 1): from the bottom up); axes with rate 0 stay whole. A radial timer sweeps clockwise from
/// twelve o'clock about its midpoint, over a frame packed whole (a bar takes a trimmed one too). The percentage is
/// clamped to 0..100.
class ProgressTimer : public Node {
public:
    ProgressTimer();
    enum class Type { Bar, Radial };

    bool init() override;
    bool init(const Picture& shown);

    ProgressTimer& picture(const Picture& shown);
    const Picture& shownPicture() const { return picture_; }
    ProgressTimer& type(Type type);
    Type type() const { return type_; }
    ProgressTimer& midpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    ProgressTimer& barChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }
    ProgressTimer& percentage(float percent);
    float percentage() const { return percent_; }

    /// The shown part of a bar, as fractions of the picture from its bottom-left corner.
    Rect barPart() const;

    void draw(Renderer& renderer, const Transform& world, int opacity) override;

private:
    Picture picture_;
    Ptr<SpriteFrame> frame_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percent_ = 0;
    std::vector<Vertex> fan_;
};

} // namespace marlovex
