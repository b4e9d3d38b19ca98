#include "clinic/GameScene.h"

#include "clinic/Sounds.h"
#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"

#include <string_view>

namespace marlovex {
namespace {

void play(std::string_view effect) {
    if (Player::u_sound == 1)
        Director::get().audio().playEffect(std::string(effect), false, 1.0f, 0.0f, 1.0f);
}

} // namespace

void GameScene::soundPlay(int n) {
    if (const auto effect = effectFile(n))
        play(*effect);
}

void GameScene::jjungSound() {
    play(kHitEffect);
}

void GameScene::perfectSound() {
    play(kPerfectEffect);
}

void GameScene::soundBed(bool gotItem) {
    play(bedEffect(gotItem));
}

void GameScene::dropSound() {
    play(kCoinDropEffect);
}

void GameScene::coinGetSound() {
    play(kCoinGetEffect);
}

} // namespace marlovex
