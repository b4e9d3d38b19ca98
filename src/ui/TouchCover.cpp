#include "ui/TouchCover.h"

#include "engine/core/Node.h"
#include "engine/input/Touch.h"

namespace marlovex {

void keepTouches(Node& cover) {
    // The listener belongs to the cover and goes with it, so it never outlives the node it reads.
    Node* const face = &cover;
    cover.listenTouches(true).began = [face](const Touch& touch) {
        return face->isShown() && face->worldBox().contains(touch.location);
    };
}

} // namespace marlovex
