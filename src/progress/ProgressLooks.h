#pragma once

#include "engine/core/Seconds.h"

#include <string_view>

// Effects that the level-up dialog and the clinic's growth share.

namespace marlovex {

class Sprite;

/// Plays a registered animation once on the sprite after `wait`, then takes the sprite away when `thenRemove`.
void playOnce(Sprite& sprite, std::string_view name, Seconds wait, bool thenRemove);

/// The light of a found thing, made the first time something needs it.
void registerFoundEffect();

} // namespace marlovex
