#include "clinic/GameScene.h"

#include "clinic/Visitor.h"
#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "progress/Qman.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/TabBar.h"

#include <fmt/format.h>

// The quest-giver: who comes in the one-second step, the tap that opens its dialog, the answers, and its removal
// once it has walked off, with the fame a refusal costs.

namespace marlovex {
namespace {

constexpr int kVisitorOrder = 2;
const Vec2 kVisitorStart(-100, 1430);

} // namespace

void GameScene::visitorStep(int roll) {
    if (Player::u_back < 2)
        return;
    if (visitorArrives(roll, visitorThreshold, visitorOn, Player::u_back)) {
        const VisitorOffer offer = drawVisitor(Director::get().random(), Player::u_title, Player::u_back);
        visitorOn = true;
        questKind = offer.kind;
        questReward = offer.reward;
        qman = marlovex::create<Qman>();
        qman->kind = offer.kind;
        qman->variant = offer.variant;
        qman->reward = offer.reward;
        qman->anchor(0.5f, 0).at(kVisitorStart).scale(kPixelScale);
        qman->CharacterSetting(std::string(offer.look));
        addChild(qman, kVisitorOrder);
    }
    if (!qman)
        return;
    if (qman->state == VisitorState::GoneAccepted) {
        // The accepted visitor's call keeps the flag that holds other visitors back until it has ended.
        qman->removeFromParent();
        qman = nullptr;
        closeVisitorDialog();
    } else if (qman->state == VisitorState::GoneRefused) {
        qman->state = VisitorState::Removed;
        qman->removeFromParent();
        const int kind = qman->kind;
        qman = nullptr;
        closeVisitorDialog();
        updateFame(refusalFameLoss(kind), false, 0);
        visitorOn = false;
    }
}

bool GameScene::tapVisitor(Vec2 point) {
    const Patientpopup* popup = consultation();
    if (questOn || !qman || !visitorAnswers(qman->state) || tabIndex != static_cast<int>(Tab::Ward) ||
        (popup != nullptr && popup->isOpen) || m_lock || (velmunPopup != nullptr && velmunPopup->isVisible()) ||
        child("SAVEPOPUPS") != nullptr || questDialog == nullptr || !qman->boundingBox().contains(point))
        return false;
    soundPlay(kButtonSound);
    questDialog->visible(true);
    const auto kind = static_cast<std::size_t>(qman->kind);
    const auto variant = static_cast<std::size_t>(qman->variant);
    if (auto* request = questDialog->child<Label>("QLABEL"))
        request->text(std::string(visitorLines[kind][variant]));
    if (auto* picture = questDialog->child<Sprite>("QMAN")) {
        picture->stopAllActions();
        loopAnimation(*picture, qman->standAnimation());
    }
    if (auto* gold = questDialog->child<CharMapLabel>("QGOLD"))
        gold->text(fmt::format("{}", visitorGold[kind][variant]));
    return true;
}

bool GameScene::treatmentPending() const {
    const Patientpopup* popup = consultation();
    return m_lock || doseLock.held() || bedBusy || bedEffectsShowing > 0 || touch_okay != 0.1f ||
           (popup != nullptr && popup->isOpen);
}

void GameScene::acceptVisitor() {
    if (!qman || !visitorAnswers(qman->state)) {
        closeVisitorDialog();
        return;
    }
    // A dose, its outcome or a discharge under way would be cut off by the house call: the answer waits for it.
    if (treatmentPending())
        return;
    questKind = qman->kind;
    questVariant = qman->variant;
    questReward = qman->reward;
    makeQuestPopup();
    closeVisitorDialog();
    qman->MoveOut();
}

void GameScene::refuseVisitor() {
    if (qman && visitorAnswers(qman->state))
        qman->MoveCancel();
    closeVisitorDialog();
}

void GameScene::closeVisitorDialog() {
    if (questDialog != nullptr)
        questDialog->visible(false);
}

} // namespace marlovex
