/*
 * Draws a widget's subtree and, with clipping on, confines that drawing to the layout's own box.
 * The pushed clip has to be popped after Widget::visit on the same path, or it would stay in force
 * for whatever is drawn next.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace marlovex {

bool Layout::init() {
    return Widget::init();
}

bool Layout::init(Size size) {
    if (!init())
        return false;
    contentSize(size);
    return true;
}

Layout& Layout::clipping(bool clip) {
    clipping_ = clip;
    return *this;
}

Rect Layout::screenBox(const Transform& parentWorld) const {
    const Size size = contentSize();
    return (parentWorld * localTransform()).apply(Rect(0, 0, size.width, size.height));
}

void Layout::visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity) {
    // A hidden layout sets no clip and leaves the visit to the base class.
    if (!clipping_ || !isVisible()) {
        Widget::visit(renderer, parentWorld, parentOpacity);
        return;
    }
    renderer.pushClip(screenBox(parentWorld));
    Widget::visit(renderer, parentWorld, parentOpacity);
    renderer.popClip();
}

} // namespace marlovex
