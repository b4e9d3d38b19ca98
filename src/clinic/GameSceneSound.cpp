#include "clinic/GameScene.h"

#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"

#include <array>
#include <string_view>

namespace marlovex {
namespace {

/// The effects that screens ask for by number.
constexpr std::array<std::string_view, 11> kNumberedEffects{
    "res/btn_01.wav",      // 0 a button, a patient, a bed or a curio pressed
    "res/tabclick.wav",    // 1 a tab changed
    "res/getitem.wav",     // 2
    "res/wake.wav",        // 3 a refusal: too little gold, a gatherer already upgrading
    "res/eatmedicine.wav", // 4 a medicine given
    "res/error.wav",       // 5 the consultation's complaint
    "res/cashreg.wav",     // 6 a gatherer hired
    "res/chance.wav",      // 7 a record-book search that found something
    "res/exclaming.wav",   // 8
    "res/successe.wav",    // 9 a perfect cure, a rare item, the clinic grown
    "res/levelup.wav",     // 10 the end of a level-up
};

void play(std::string_view effect) {
    if (Player::u_sound == 1)
        Director::get().audio().playEffect(std::string(effect), false, 1.0f, 0.0f, 1.0f);
}

} // namespace

void GameScene::soundPlay(int n) {
    if (n >= 0 && static_cast<std::size_t>(n) < kNumberedEffects.size())
        play(kNumberedEffects[static_cast<std::size_t>(n)]);
}

void GameScene::jjungSound() {
    play("res/jjuggu.wav");
}

void GameScene::perfectSound() {
    play("res/perfect.wav");
}

void GameScene::soundBed(bool gotItem) {
    play(gotItem ? "res/getitem.wav" : "res/cashreg.wav");
}

void GameScene::dropSound() {
    play("res/coindrop.wav");
}

} // namespace marlovex
