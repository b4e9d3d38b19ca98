#include "clinic/GameScene.h"

#include "clinic/Visitor.h"
#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/render/NineSlice.h"
#include "supply/GetitemLayer.h"
#include "ui/SpeechBubble.h"

#include <cstdint>
#include <exception>
#include <string_view>

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr int kHintOrder = 2;
constexpr std::string_view kRepeatedHint = "너무 느리거나 빠르면 클릭하세요!";
constexpr std::string_view kFirstHint = "환자가 오는속도를 조절할 수 있어요!";
/// The speed hints are due only until the toggle is first used.
constexpr int kHintsDue = 2;

std::int64_t readClock() {
    return static_cast<std::int64_t>(Director::get().clock().milliseconds());
}

} // namespace

bool GameScene::paused() const {
    const bool profileUp = velmunPopup != nullptr && velmunPopup->isVisible();
    const bool quitUp = quitLayer != nullptr && quitLayer->isVisible();
    return profileUp || levelUpOn || quitUp || dropPopupOn;
}

void GameScene::update(float) {
    const std::int64_t now = readClock();
    const LoopConditions conditions{spawnInterval, spawnSpeed, questOn, firstState == kHintsDue};
    if (!timers.started()) {
        timers.frame(now, conditions);
        return;
    }
    // The pause moves no stamp, so each timer that fell due during it fires once afterwards.
    if (paused())
        return;
    const LoopDue due = timers.frame(now, conditions);
    if (due.tick) {
        tickBusy = true;
        logicTick();
        tickBusy = false;
        if (removeDeskPending) {
            removeDeskPending = false;
            removeNowpatient();
        }
    }
    if (due.spawn && makesPatient(patientCount, spawnHold)) {
        logDebug("makePatient Start");
        makePatient();
    }
    if (due.bird)
        if (auto* field = dynamic_cast<GetitemLayer*>(getitemLayer))
            field->makeBird();
    if (due.speedHint)
        showSpeedHint(false);
    if (due.second)
        oneSecondStep();
}

void GameScene::logicTick() {
    // A fault in one step costs the rest of this tick only; the frame goes on with its timers.
    try {
        if (questOn)
            houseCallStep();
        else
            deskStep();
        if (!nowPatientLock)
            removeGonePatients();
        for (const auto& step : roomTickSteps)
            if (step)
                step();
        if (Patientpopup* popup = consultation(); popup && popup->isOpen)
            popup->hpSetting();
    } catch (const std::exception& error) {
        logError("{}", error.what());
    }
}

void GameScene::oneSecondStep() {
    if (firstState == kHintsDue && speedHint == nullptr)
        showSpeedHint(true);
    if (Player::u_gold < 0) {
        // Debt is forgiven in play; the stored gold starts over at the reset amount.
        Player::u_gold = 0;
        db.updateResetGold();
    }
    // The visitor's roll is drawn every second, before the gatherers work, also where no visitor may come.
    const int visitorRoll = Director::get().random().roll(0, kVisitorRollMax);
    if (auto* field = dynamic_cast<GetitemLayer*>(getitemLayer))
        field->workStep(Director::get().random(), [this](int rarity) { return db.getHerb(rarity); });
    visitorStep(visitorRoll);
}

void GameScene::showSpeedHint(bool once) {
    Node* parent = this;
    if (once) {
        logDebug("u_first make!!");
        auto& holder = add<Node>();
        holder.order(kHintOrder);
        speedHint = &holder;
        parent = &holder;
    }
    auto& bubble = addSpeedBubble(*parent, once ? kFirstHint : kRepeatedHint);
    if (once)
        bubble.name("speedchat");
    else
        bubble.order(kHintOrder);
    bubble.run(sequence(easeBounceOut(scaleTo(0.5s, 1)), delay(2s), fadeOut(1s), removeSelf()));
}

NineSlice& GameScene::addSpeedBubble(Node& parent, std::string_view text) {
    auto& bubble = addSpeechBubble(parent, std::string(text), BubbleTail::Up);
    bubble.at(visibleSize.width / 2 + 250, 1750).scale(0);
    return bubble;
}

} // namespace marlovex
