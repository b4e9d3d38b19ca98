/*
 * Applies changes of fame and deaths to the player's values, the store and the head-up display.
 * changeFameBy works out the change and either stores it as plain fame or hands over to levelUp,
 * which writes the new level and its rewards and then plays the show that ends in CLevelUpEnd.
 * Most writes go through checkStored, so memory moves on even when the store refuses. The floating
 * numbers are placed by the old display, so they have to come before the refresh.
 */
#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "progress/Deaths.h"
#include "progress/Pay.h"
#include "ui/Looks.h"
#include "ui/TouchCover.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr float kFameRow = 1870;
constexpr float kDeathRow = 1734;
constexpr int kLevelLayerOrder = 11;
/// The physician stands above the level-up's dim layer while it plays.
constexpr int kRaisedPhysicianOrder = 12;
constexpr int kGlowOrder = 100;
constexpr Colour kLevelDim{0, 0, 0, 160};

// A negative value would turn into a huge index, so callers clamp first or pass a constant.
std::size_t index(int value) {
    return static_cast<std::size_t>(value);
}

} // namespace

void GameScene::checkStored(bool stored, std::string_view what) {
    if (!stored)
        logError("{} is kept in memory only; play goes on", what);
}

void GameScene::updateFame(int amount, bool gain, int gold) {
    changeFameBy(amount, gain, gold);
}

FameChange GameScene::changeFameBy(int amount, bool gain, int gold) {
    FameChange change = changeFame(Player::u_tear, Player::u_fame, amount, gain, gold);
    // Measured before the bar is redrawn, so the number rises from the old tip. Each percent is
    // 3.55 wide: at 50 percent the tip lies 177.5 right of the bar's start, or 222.5 left of the
    // centre.
    const float barTip = visibleSize.width / 2 - 400 + 3.55f * hud.fameBar->percentage();
    if (gain)
        floatNumber("ui/plus_number.png", fmt::format(".{}", change.shown), {barTip, kFameRow}, {0.5f, 0.5f});
    else
        floatNumber("ui/effects/damage_number.png", fmt::format("{}", change.shown), {barTip, kFameRow}, {0.5f, 0.5f});

    if (change.frozen) {
        // At the last level only the payment's gold is kept.
        if (change.gold > 0)
            checkStored(db.updateGold(change.gold, 1), "payment");
        return change;
    }
    Player::u_fame = change.fame;
    // levelUp writes fame and gold itself; going on to the plain write below would store the gold
    // twice.
    if (change.levelUp) {
        levelUp(*change.levelUp, change.gold);
        return change;
    }
    // A gold of -1 skips the write, and the new fame is then kept in memory only.
    if (change.gold != -1)
        checkStored(db.updateFame(change.shown, change.gold), "fame");
    refreshFame();
    return change;
}

// Draws from the player's current values, so it must follow any change to them. The clamp keeps
// the level inside the table of needed fame.
void GameScene::refreshFame() {
    if (Player::u_tear >= kLastLevel)
        showLastLevel(hud);
    else
        showFame(hud, userTick * static_cast<float>(Player::u_fame), Player::u_fame,
                 imageController::_exp[index(kLevels.clamp(Player::u_tear))]);
}

void GameScene::levelUp(const LevelUp& up, int gold) {
    levelUpOn = true;
    levelUpBusy = true;
    lastLevelUp = up;
    // Gold comes first: a costume is written here only when the level pays no gold.
    if (up.goldWon > 0) {
        checkStored(db.updateGold(up.goldWon, 1), "level reward");
        Player::u_gold += up.goldWon;
        updateMoney(0);
    } else if (up.costumeWon) {
        checkStored(db.updateItem(*up.costumeWon, 0), "level costume");
    }
    Player::u_fame = 0;

    const float centre = visibleSize.width / 2;
    // Made before u_wear changes below, so the glow has the look worn until now. Pictures count
    // one lower than u_wear: 3 gives velmun02_01.png.
    auto& glow = add<Sprite>(frame(fmt::format("velmun{:02d}_01.png", kCostumes.clamp(Player::u_wear) - 1)));
    glow.anchor(0.5f, 0).at(centre - 289, 1530).scale(kPixelScale).order(kGlowOrder).opacity(0);
    glow.blend(Blend::Additive);
    glow.run(sequence(fadeIn(1.5s), removeSelf()));

    // Raised before the quest write and the final refresh, which both read it.
    Player::u_tear = up.newLevel;
    checkStored(db.updateFame(dbrw::kLevelUpFame, gold), "level");
    // The herbs are learnt with the level itself, so that quitting before the dialog loses none.
    if (!up.herbsRevealed.empty()) {
        checkStored(db.updateHerb(up.herbsRevealed), "herbs learnt at the level");
        // The store's rows and the pharmacy's table show the new adverse effects at once.
        storeLearnsHerbs(up.herbsRevealed);
        for (const int herb : up.herbsRevealed)
            mixHerbKnown(herb);
    }
    if (up.userTick)
        userTick = *up.userTick;
    if (const auto row = levelQuestRow(Player::u_back))
        checkStored(db.updateMainQ(Player::u_tear, *row, true), "level quest");
    if (up.costumeWon) {
        // The costume's number counts from 0 and u_wear from 1, so costume 14 is worn as 15.
        Player::u_wear = *up.costumeWon + 1;
        registerVelmun();
    }
    profileLevelUp(up.costumeWon.has_value());

    auto& dim = add<ColourLayer>(kLevelDim, visibleSize);
    dim.cascadeOpacity(false).order(kLevelLayerOrder).name("LEVELLAYER");
    // The clinic waits for the dialog, and so do the rooms beneath its dim.
    keepTouches(dim);
    velmun->order(kRaisedPhysicianOrder);

    auto& shine = add<Sprite>();
    shine.anchor(0.5f, 0).at(velmun->position().x, velmun->position().y - 50).scale(kPixelScale).order(kGlowOrder);
    const WeakPtr<GameScene> scene = weak<GameScene>();
    std::vector<Ptr<Action>> steps{delay(1.5s), call(&GameScene::perfectSound)};
    // If the animation is not registered the sequence goes straight from the sound to CLevelUpEnd,
    // so the level-up still finishes.
    if (const Ptr<Animation> animation = registeredAnimation("perfect_shine"))
        steps.push_back(animate(animation));
    steps.push_back(call([scene] {
        if (const Ptr<GameScene> clinic = scene.lock())
            clinic->CLevelUpEnd();
    }));
    steps.push_back(removeSelf());
    shine.run(sequence(std::move(steps)));
    refreshFame();
}

void GameScene::updateDeaths() {
    // The label still shows the old count here, which puts the floating 1 right behind it.
    const float labelEnd = visibleSize.width / 2 - 423 + kPixelScale * hud.deathLabel->contentSize().width;
    floatNumber("ui/effects/damage_number.png", "1", {labelEnd, kDeathRow}, {0.5f, 0.5f});

    // A list too short to hold the title reads as not owned; the second size check below then
    // keeps it from being awarded.
    const bool darkTitleOwned = index(kDarkTitle) < titles.size() && titles[index(kDarkTitle)].t_have == 1;
    const DeathCount count = countDeath(Player::u_death, darkTitleOwned);
    Player::u_death = count.deaths;
    checkStored(db.updateDeath(), "death count");
    if (count.earnsDarkTitle && index(kDarkTitle) < titles.size()) {
        // Won only once it is stored; a refused write leaves it to be won at the next death.
        if (db.updateTitleHave(kDarkTitle)) {
            titles[index(kDarkTitle)].t_have = 1;
            getTitlePopup(kDarkTitle);
        } else {
            showToast(std::string(kNotStoredText));
        }
    }
    showDeaths(hud, Player::u_death);
}

} // namespace marlovex
