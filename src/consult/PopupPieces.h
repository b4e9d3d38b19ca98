#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

// Small pieces that the consultation's popups share: registering their own frame animations, and the short-lived
// hint bubble that pops up over the popup and goes again.

namespace marlovex {

class Node;

/// Registers the frames `pattern` formatted with 1 to `count`, each shown `delay` seconds, unless the name is
/// registered already.
void registerAnimationOnce(std::string_view name, std::string_view pattern, int count, float delay);

/// A bubble with a black line of text and a tail below, anchored at its bottom centre at `at`, drawn above the
/// popup's own nodes. It bounces open in 0.5 s, stays 2 s and removes itself.
Node& addConsultBubble(Node& popup, std::string_view text, Vec2 at);

} // namespace marlovex
