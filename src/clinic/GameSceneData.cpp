/*
 * Readies the clinic scene: puts the spawning, desk and note fields at their starting values,
 * fills the player's lists from db and gets effects and music going. The load also works out
 * values from what it has just read, so its later lines depend on the earlier ones.
 */
#include "clinic/GameScene.h"

#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "progress/Levels.h"
#include "progress/Pay.h"
#include "ui/EffectSound.h"

#include <string>
#include <string_view>

namespace marlovex {

void GameScene::initData() {
    touch_okay = 0.1f;
    visitorThreshold = 497;
    spawnSpeed = SpawnSpeed::Slow;
    spawnInterval = 3000;
    queueGap = 150;
    saveDisease = kNone;
    markedBed = kNone;
    questKind = kNone;
    noteSymptoms.fill(-1);
    noteStates.fill(-1);
    nowPatientLock = true;
}

void GameScene::loadPlayer() {
    Player::InitData();
    db.selectUser();
    db.selectMainItem(Player::u_back);
    titles = db.selectTitle();
    firstState = db.selectDb();
    dkMedicines = db.selectDK();
    medicines = db.selectM();
    results = db.selectR();
    wearHave = db.selectWear();
    chimHave = db.selectChim();
    // With no stored hints, first_arr keeps the values it already had.
    if (const auto hints = db.selectFirstArg())
        first_arr = *hints;
    for (const int hint : first_arr)
        logDebug("database db select first_arr : {}", hint);
    // Needs titles, which is filled above.
    Player::u_goldup = incomeBonus(Player::u_wear, titles, Player::u_title);
    userTick = marlovex::userTick(Player::u_tear).value_or(0);
}

// FirstTutorial is used up here: u_start becomes Clinic, so a later call goes on to the
// preloading. Effects are preloaded whatever u_sound holds; only the music depends on it.
void GameScene::startSounds() {
    if (Player::u_start == StartKind::FirstTutorial) {
        // The first tutorial has read the effects and started the music already.
        Player::u_start = StartKind::Clinic;
        return;
    }
    Audio& audio = Director::get().audio();
    for (const std::string_view effect : kPreloadedEffects)
        audio.preloadEffect(std::string(effect));
    if (Player::u_sound == 1)
        audio.playMusic(std::string(kBackgroundMusic), true);
}

} // namespace marlovex
