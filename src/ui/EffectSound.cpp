/*
 * Finds effect files by number and plays effects by path, subject to the player's sound setting.
 */
#include "ui/EffectSound.h"

#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"

#include <string>

namespace marlovex {

std::optional<std::string_view> effectFile(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= kNumberedEffects.size())
        return std::nullopt;
    return kNumberedEffects[static_cast<std::size_t>(n)];
}

void playEffectIfOn(std::string_view path, bool loop) {
    // Any value but 1 counts as sound off. Without a current Director the call does nothing
    // either.
    if (Player::u_sound != 1)
        return;
    if (Director* director = Director::current())
        director->audio().playEffect(std::string(path), loop);
}

} // namespace marlovex
