#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/Picture.h"

#include <initializer_list>
#include <string>
#include <string_view>

// How the game's pixel art is put on screen: every picture at one scale, and the frame animations that play on
// sprites, built from numbered frame names or taken from the shared registry by name.

namespace marlovex {

class CharMapLabel;
class Node;
class Sprite;

/// Pixel art stands at five design units a picture pixel unless a layout says otherwise.
inline constexpr float kPixelScale = 5;

/// The dim laid over a room while a dose is given or a popup stands over it.
inline constexpr Colour kDimColour{0, 0, 0, 170};

/// The character map of the small digits that show gold and counts on plates and popups.
inline constexpr std::string_view kSmallDigits = "ui/effects/questlist_number_01.png";
/// Those digits, showing `text` or the number.
CharMapLabel& addSmallDigits(Node& parent, std::string_view text);
CharMapLabel& addSmallDigits(Node& parent, int value);

/// The frames `pattern` names with the numbers first to first + count - 1 ("step01candle_{:02d}.png"), each shown
/// for `delay` seconds. A frame that no loaded sheet holds shows its stand-in.
Ptr<Animation> numberedFrames(std::string_view pattern, int first, int count, float delay);
/// The frames named, in order.
Ptr<Animation> namedFrames(std::initializer_list<std::string_view> names, float delay);

/// The registered animation of that name; null, with an error line, when nobody registered it.
Ptr<Animation> registeredAnimation(std::string_view name);

/// Plays `animation` on the sprite over and over; a null animation leaves the sprite as it is.
Sprite& loopAnimation(Sprite& sprite, const Ptr<Animation>& animation);

} // namespace marlovex
