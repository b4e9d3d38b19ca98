#include "clinic/GameScene.h"

#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "progress/Expansion.h"
#include "progress/Pay.h"
#include "progress/ProgressLooks.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <vector>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

/// The flashes cover the clinic and its rooms; the burst and the twinkles stand above everything.
constexpr Colour kFlashWhite{255, 255, 255, 0};
constexpr int kFlashOrder = 11;
constexpr Colour kBurstLight{255, 242, 220, 255};
constexpr int kBurstOrder = 99;
constexpr int kBurstFadedTo = 50;

/// The new step's quests that follow skill and level start from what the physician has now.
void primeStepQuests(dbrw& db, int step) {
    if (const auto skill = skillQuest(step); skill && !db.updateMainQ(Player::u_medical, skill->row, true))
        logError("the skill quest of step {} keeps its progress", step);
    if (const auto level = levelQuestRow(step); level && !db.updateMainQ(Player::u_tear, *level, true))
        logError("the level quest of step {} keeps its progress", step);
}

} // namespace

void GameScene::MainLevelUp() {
    // One growth at a time: a second start during the flashes would raise the step twice.
    if (expanding)
        return;
    expanding = true;
    auto& white = add<ColourLayer>(kFlashWhite, visibleSize);
    white.order(kFlashOrder).name("EXPANSION");
    std::vector<Ptr<Action>> steps;
    for (const Flash& flash : kExpansionFlashes) {
        steps.push_back(easeBackOut(fadeIn(flash.in)));
        steps.push_back(call(&GameScene::jjungSound));
        steps.push_back(fadeOut(flash.out));
    }
    steps.push_back(fadeIn(kExpansionWhiteOut));
    steps.push_back(call([scene = weak<GameScene>()] {
        if (const Ptr<GameScene> clinic = scene.lock())
            clinic->MainLevelUpEnd();
    }));
    steps.push_back(removeSelf());
    white.run(sequence(std::move(steps)));
    // Stored as the flashes begin, so that the next step's quests count from the skill and level reached so far.
    primeStepQuests(db, Player::u_back + 1);
}

void GameScene::MainLevelUpEnd() {
    if (!db.updateBack()) {
        // The clinic stays at its step; the profile offers the growth again.
        expanding = false;
        showToast(std::string(kNotStoredText));
        return;
    }
    Player::u_back += 1;
    if (Player::u_back >= kClinicSteps.high) {
        // The last step keeps the look of the one before until the next start.
        expanding = false;
        pushServer();
        return;
    }
    Player::mainQuest.fill(0);
    // A level or skill gained during the flashes was counted on the old step's quests; the new step's take it now.
    primeStepQuests(db, Player::u_back);

    const float centre = visibleSize.width / 2;
    registerFoundEffect();
    auto& burst = add<Sprite>();
    burst.anchor(0.5f, 0.5f).at(centre, 1200).scale(kPixelScale).order(kBurstOrder);
    playOnce(burst, "found_effect", 0s, true);

    auto& light = add<ColourLayer>(kBurstLight, visibleSize);
    light.order(kBurstOrder).visible(false);
    light.run(sequence(delay(0.3s), show(), fadeTo(0.15s, kBurstFadedTo), removeSelf()));

    changeBackUi(Player::u_back);
    soundPlay(kSuccessSound);
    addTwinkles(centre);
    expanding = false;
}

void GameScene::addTwinkles(float centre) {
    const Ptr<Animation> twinkle = numberedFrames("foundnewpopup_twingkle_{:02d}.png", 1, 4, 0.05f);
    const auto path = twinklePath(centre, Director::get().random());
    auto& sprite = add<Sprite>();
    sprite.anchor(0.5f, 0.5f).at(path[0]).scale(kPixelScale).order(kBurstOrder);
    std::vector<Ptr<Action>> steps{delay(0.35s), animate(twinkle)};
    for (std::size_t n = 1; n < path.size(); ++n) {
        steps.push_back(place(path[n]));
        steps.push_back(animate(twinkle));
    }
    steps.push_back(removeSelf());
    sprite.run(sequence(std::move(steps)));
}

} // namespace marlovex
