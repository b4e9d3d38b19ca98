#pragma once

#include "engine/ui/Widget.h"

namespace marlovex {

/// A plain widget box that holds other nodes: the rows of list views and the panels inside them. It takes no touch
/// of its own unless asked to, and can clip what it holds to its box.
class Layout : public Widget {
public:
    bool init() override;
    bool init(Size size);

    /// When on, children are drawn, and take touches, only inside the layout's box.
    Layout& clipping(bool clip);
    bool isClipping() const { return clipping_; }

    void visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity) override;

protected:
    bool clipsChildren() const override { return clipping_; }
    /// The layout's box on the screen, for a given mapping of its parent's space.
    Rect screenBox(const Transform& parentWorld) const;

private:
    bool clipping_ = false;
};

} // namespace marlovex
