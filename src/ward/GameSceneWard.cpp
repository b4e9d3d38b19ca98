#include "clinic/GameScene.h"
#include "consult/Patientpopup.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"

// The ward as the clinic holds it: the room on the first tab, the taps that open a free bed's bedding shop, and
// the sounds, gold, events and toast that the shop asks for.

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kWardOrder = 3;
constexpr float kLiftedScale = 5.2f;
constexpr int kBedMarkerOrder = 3;

} // namespace

void GameScene::addWard() {
    auto ward = marlovex::create<BedRoomLayer>();
    if (!ward)
        return;
    bedLayer = ward.get();
    addChild(ward, kWardOrder, "BED_LAYER");
    // The mark over the bed of the in-patient whose symptom note is open; the note moves and shows it.
    Sprite& marker = ward->add<Sprite>();
    marker.anchor(0.5f, 0).scale(kPixelScale).order(kBedMarkerOrder).visible(false);
    loopAnimation(marker, registeredAnimation("nowposition"));
    bedMarker = &marker;
    addInPatients();
}

BedRoomLayer* GameScene::bedRoom() const {
    return dynamic_cast<BedRoomLayer*>(bedLayer);
}

bool GameScene::pressWardBed(Vec2 point) {
    BedRoomLayer* ward = bedRoom();
    const Patientpopup* popup = consultation();
    if (ward == nullptr || tabIndex != static_cast<int>(Tab::Ward) || questOn || ward->popupOpen ||
        (popup != nullptr && popup->isOpen) || (velmunPopup != nullptr && velmunPopup->isVisible()) ||
        child("SAVEPOPUPS") != nullptr || child("NEWPOPUP") != nullptr || mixResultShown())
        return false;
    for (BedUnder* base : ward->underList) {
        if (ward->bedState[static_cast<std::size_t>(base->tag())] != 0 || !base->boundingBox().contains(point))
            continue;
        base->run(scaleTo(0.08s, kLiftedScale));
        pressedBed = base->weak();
        return true;
    }
    return false;
}

bool GameScene::releaseWardBed() {
    const Ptr<Node> base = pressedBed.lock();
    pressedBed.reset();
    if (!base)
        return false;
    // The bed goes back down whatever happened under the finger; only on the ward's tab does its shop open.
    base->run(scaleTo(0.08s, kPixelScale));
    BedRoomLayer* ward = bedRoom();
    if (ward == nullptr || tabIndex != static_cast<int>(Tab::Ward))
        return false;
    ward->makePopup(base->tag());
    soundPlay(kButtonSound);
    return true;
}

void GameScene::wardSound(int n) {
    soundPlay(n);
}

void GameScene::wardTill(bool gotItem) {
    soundBed(gotItem);
}

void GameScene::wardPay(int cost) {
    updateMoney(cost);
}

void GameScene::wardQuestEvent(int code) {
    QuestAlgorysm(code, false);
}

void GameScene::wardToast(std::string text) {
    showToast(std::move(text));
}

} // namespace marlovex
