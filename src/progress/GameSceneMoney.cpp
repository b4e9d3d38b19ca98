/*
 * Takes payments and plays the coins that carry them. getMoney, getMoney2 and getMoneyGem first
 * write the gain to the database, then drop coins that fly to the gold icon. A landing coin calls
 * goldScale, which raises Player::u_gold and redraws the total, so the figure in memory trails the
 * stored one while coins are in the air. The landing callbacks hold the scene weakly and do
 * nothing once it is gone.
 */
#include "clinic/GameScene.h"

#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "progress/Pay.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

/// Coins fly over the front room from the desk, over the ward's dim layer from a bed, and bonus coins over both.
constexpr int kDeskCoinOrder = 2;
constexpr int kWardCoinOrder = 11;
constexpr int kBonusCoinOrder = 3;
constexpr int kFloatOrder = 2;
constexpr float kGoldRow = 1807;
constexpr float kCoinTargetRow = 1772;

} // namespace

// Changes memory and display only, with no database write. A cost of 0 just redraws, which is how
// goldScale uses it.
void GameScene::updateMoney(int cost) {
    Player::u_gold -= cost;
    showGold(hud, Player::u_gold);
}

void GameScene::goldScale(int amount) {
    Player::u_gold += amount;
    updateMoney(0);
    coinGetSound();
    hud.coinIcon->run(sequence(scaleTo(0.05s, 7), scaleTo(0.05s, kPixelScale)));
    // Measured after the redraw, so the floating number starts at the right end of the new total.
    const float labelEnd = visibleSize.width / 2 - 423 + kPixelScale * hud.goldLabel->contentSize().width;
    floatNumber("ui/moneyup_number.png", fmt::format(".{}", amount), {labelEnd, kGoldRow}, {0, 0.5f});
}

void GameScene::floatNumber(const char* map, std::string text, Vec2 at, Vec2 anchor) {
    // The map's cells are 10 by 10 and start at '-', so '.' takes the second cell and '0' the
    // fourth.
    auto& number = add<CharMapLabel>(std::move(text), map, 10, 10, U'-');
    number.anchor(anchor).at(at).scale(3).order(kFloatOrder);
    // Removal comes after 1 s, so the number goes while the 1.2 s fade is still running.
    number.run(spawn(sequence(moveBy(1s, {0, 60}), removeSelf()), fadeOut(1.2s)));
}

Sprite& GameScene::makeCoin(Vec2 from, int order) {
    auto& coin = add<Sprite>(frame("spincoin_01.png"));
    // The coin starts 200 above the given point, and the drop of 170 in flyCoin leaves it resting
    // 30 above.
    coin.anchor(0.5f, 0).at(from.x - 10, from.y + 200).scale(kPixelScale).order(order);
    return coin;
}

void GameScene::flyCoin(Sprite& coin, int waitTenths, std::function<void()> landed) {
    const int sideways = Director::get().random().roll(-10, 10);
    const Vec2 goldIcon{visibleSize.width / 2 - 482, kCoinTargetRow};
    // The steps run in turn: 0.7 s of drop, the wait, then 0.4 s of flight, so a waitTenths of 3
    // lands the coin at 1.4 s.
    coin.run(sequence(easeBounceOut(jumpBy(0.7s, {sideways, -170}, 50, 1)), delay(0.1f * waitTenths),
                      moveTo(0.4s, goldIcon), call(std::move(landed)), removeSelf()));
}

void GameScene::getMoney(const patient_item& patient, int pay, Vec2 from, int coins,
                         const std::function<void()>& leave) {
    // Without a desk payment no fame, skill or gold is counted here, and the patient leaves at
    // once.
    if (!paysAtDesk(pay, coins)) {
        if (leave)
            leave();
        return;
    }
    // Stored before the coins fly, so quitting in mid-flight loses nothing.
    updateFame(patient.p_requtation, true, pay * coins);
    const int symptoms = static_cast<int>(patient.p_symptom.size());
    Player::u_medical += symptoms;
    checkStored(db.updatePlayer(symptoms, 0), "medical skill");
    // The quest row is given the running total, so u_medical must be raised before this.
    if (const auto quest = skillQuest(Player::u_back)) {
        checkStored(db.updateMainQ(Player::u_medical, quest->row, true), "skill quest");
        if (skillQuestDue(Player::u_back, Player::u_medical, Player::mainQuest[0] != 0))
            questClearSetting();
    }

    dropSound();
    const WeakPtr<GameScene> scene = weak<GameScene>();
    const std::vector<int> waits = coinDelays(coins);
    for (std::size_t n = 0; n < waits.size(); ++n) {
        // The first coin made waits longest; the patient walks out as it lands.
        const bool last = n == 0;
        flyCoin(makeCoin(from, kDeskCoinOrder), waits[n], [scene, pay, last, leave] {
            const Ptr<GameScene> clinic = scene.lock();
            if (!clinic)
                return;
            if (last && leave)
                leave();
            clinic->goldScale(pay);
        });
    }
}

void GameScene::getMoney2(patient_item& patient, int pay, Vec2 from, int coins) {
    const WardPayment limited = wardPayment(patient.p_requtation, pay, static_cast<int>(patient.p_symptom.size()));
    // The limited value goes back into the caller's record, so later readers of the patient see it
    // too.
    patient.p_requtation = limited.reputation;
    // Runs before the database write because its result decides how much fame that write adds.
    const FameChange fame = changeFameBy(limited.reputation, true, -1);
    Player::u_medical += limited.symptoms;
    // A gain that levelled up has stored fame 0 already, and the last level stores no fame.
    const int fameAdded = fame.frozen || fame.levelUp ? 0 : fame.shown;
    const auto quest = skillQuest(Player::u_back);
    // Row 0 is passed on when there is no skill quest for u_back.
    const int questRow = quest ? quest->row : 0;
    checkStored(db.updateGetMoney(fameAdded, limited.pay * coins, limited.symptoms, Player::u_medical, questRow),
                "discharge pay");

    dropSound();
    const WeakPtr<GameScene> scene = weak<GameScene>();
    for (const int wait : coinDelays(coins))
        flyCoin(makeCoin(from, kWardCoinOrder), wait, [scene, amount = limited.pay] {
            if (const Ptr<GameScene> clinic = scene.lock())
                clinic->goldScale(amount);
        });
}

void GameScene::getMoneyGem(int amount, Vec2 from, int count, bool /*unused*/) {
    dropSound();
    checkStored(db.updateGold(amount * count, 1), "bonus gold");
    const WeakPtr<GameScene> scene = weak<GameScene>();
    flyCoin(makeCoin(from, kBonusCoinOrder), count, [scene, amount] {
        if (const Ptr<GameScene> clinic = scene.lock())
            clinic->goldScale(amount);
    });
}

} // namespace marlovex
