#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// The mixing room as the pharmacy and the tutorial's pharmacy both draw it: the backdrop with the shaded shelf
// behind the herb table, the smoking pot on its fire, and the popup that shows what a mix became.

namespace marlovex {

class Node;

/// The backdrop, the pot and its smoke, on a screen `width` by `height`.
void addMixRoom(Node& room, Size visible);

/// The mix button "MIX" and the one-step making button "AUTO" under the pot, both reporting to `onTouch`.
void addMixButtons(Node& room, float width, const Widget::TouchHandler& onTouch);

/// The hidden result popup at drawing order 11, its close button "GOLDCLOSE" at `closeAt` reporting to `onClose`,
/// and an empty "INNERLAYER" for each mix's content.
Node& addMixResultPopup(Node& room, float width, Vec2 closeAt, const Widget::TouchHandler& onClose);

/// Empties the popup's content, ready to be filled and to bounce open with popMixResult.
Node& clearMixResult(Node& popup);
/// What a mix became: its jar and name over the herbs it was made of, in ascending number.
void showMixResult(Node& content, float width, const std::vector<int>& herbs, const std::string& name,
                   const Picture& jar);
void popMixResult(Node& popup);

} // namespace marlovex
