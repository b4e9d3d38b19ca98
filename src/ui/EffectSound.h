#pragma once

#include <string>

// Effects that a screen plays by file name, such as the button click, rather than by the clinic's numbered list.

namespace marlovex {

inline const std::string kButtonSound = "res/btn_01.wav";

/// Plays the effect once when the player has sound on.
void playEffectIfOn(const std::string& path);

} // namespace marlovex
