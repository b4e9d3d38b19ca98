/*
 * Plays the clinic's effects through playEffectIfOn; soundPlay looks its effect up by number and
 * stays silent when effectFile has none, while the others need no number.
 */
#include "clinic/GameScene.h"

#include "ui/EffectSound.h"

namespace marlovex {

void GameScene::soundPlay(int n) {
    if (const auto effect = effectFile(n))
        playEffectIfOn(*effect);
}

void GameScene::jjungSound() {
    playEffectIfOn(kHitEffect);
}

void GameScene::perfectSound() {
    playEffectIfOn(kPerfectEffect);
}

void GameScene::soundBed(bool gotItem) {
    playEffectIfOn(bedEffect(gotItem));
}

void GameScene::dropSound() {
    playEffectIfOn(kCoinDropEffect);
}

void GameScene::coinGetSound() {
    playEffectIfOn(kCoinGetEffect);
}

} // namespace marlovex
