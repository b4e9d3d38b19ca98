#pragma once

// The start-up screens' pixel art.

namespace marlovex {

class Sprite;

/// The sprite's texture is sampled without smoothing, so its pixels stay sharp when shown enlarged.
Sprite& sharpen(Sprite& sprite);

} // namespace marlovex
