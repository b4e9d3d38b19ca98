#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

// The physician behind the desk. A tap anywhere on the figure's body opens the physician's profile; the body is a
// fixed box of the front room, narrower than the picture with its costume's flourishes.

namespace marlovex {

class cVolmun : public Sprite {
public:
    using Sprite::init;
    /// In the clinic's space.
    Rect touchRect;
};

} // namespace marlovex
