#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace marlovex {
class Node;
class SdlRenderer;
} // namespace marlovex

namespace marlovex::testing {

/// The part of the screen that a node's own picture colours, in design units: the box of the pixels it covers when
/// it is drawn alone at its place, without its children, looked for only inside `within` when that is given. None
/// when it colours no pixel there. The renderer's frame is cleared to black, which no picture of the game uses.
std::optional<Rect> drawnBox(SdlRenderer& renderer, Node& node, std::optional<Rect> within = std::nullopt);

} // namespace marlovex::testing
