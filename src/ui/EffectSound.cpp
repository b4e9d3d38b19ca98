#include "ui/EffectSound.h"

#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"

namespace marlovex {

void playEffectIfOn(const std::string& path) {
    if (Player::u_sound != 1)
        return;
    if (Director* director = Director::current())
        director->audio().playEffect(path);
}

} // namespace marlovex
