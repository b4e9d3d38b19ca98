#pragma once

#include <string>

// The toast: a short message that pops up near the bottom of the screen, stays a moment and shrinks away. One toast
// serves every screen of a scene; a new message restarts it from wherever the last one had got to.

namespace marlovex {

class Node;
class Sprite;

/// The tag of the toast's text.
inline constexpr int kToastTextTag = 0;

/// Builds the hidden toast on `parent` at (x, y), drawing order `order`.
Sprite& addToast(Node& parent, float x, float y, int order);

/// Shows `text` on the toast: scale in over 0.3 s with a back-out ease, hold 1.5 s, scale out over 0.3 s, hide.
void showToast(Sprite& toast, std::string text);

} // namespace marlovex
