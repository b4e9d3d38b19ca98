/*
 * Connects the clinic scene with the physician's profile popup. addProfile creates the popup once,
 * a tap on the physician opens it, and the later methods pass the popup's requests on to the
 * scene's own sound, toast, gold, costume and growth functions. If no popup was created, the
 * methods that use it do nothing.
 */
#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "profile/VelmunPopup.h"
#include "ui/EffectSound.h"

namespace marlovex {
namespace {

constexpr int kProfileOrder = 6;

} // namespace

void GameScene::addProfile() {
    Ptr<VelmunPopup> popup = VelmunPopup::create();
    if (!popup)
        return;
    addChild(popup, kProfileOrder);
    popup->setArr(titles);
    // A plain pointer that owns nothing: the scene's child list keeps the popup alive once the
    // local Ptr is gone.
    velmunPopup = popup.get();
}

// True only when the tap opened the profile; another popup, a running quest or a point off the
// figure gives false and changes nothing.
bool GameScene::tapPhysician(Vec2 point) {
    auto* popup = dynamic_cast<VelmunPopup*>(velmunPopup);
    if (popup == nullptr || popup->isVisible() || questOn || !velmun->touchRect.contains(point) ||
        (patientPopup != nullptr && patientPopup->isVisible()) || child("SAVEPOPUPS") != nullptr)
        return false;
    popup->resetArr();
    popup->visible(true);
    popup->setPopup(true);
    soundPlay(kButtonSound);
    if (questMarkOn) {
        removeChildByName("Exclamation");
        questMarkOn = false;
    }
    return true;
}

void GameScene::profileBack() {
    if (auto* popup = dynamic_cast<VelmunPopup*>(velmunPopup))
        popup->backKey();
}

void GameScene::profileLevelUp(bool costumeWon) {
    auto* popup = dynamic_cast<VelmunPopup*>(velmunPopup);
    if (popup == nullptr)
        return;
    if (costumeWon)
        popup->levelupChange();
    popup->levelupLabel();
}

void GameScene::profileSound(int n) {
    soundPlay(n);
}

void GameScene::profileToast(std::string text) {
    showToast(std::move(text));
}

void GameScene::profileGoldChanged() {
    // The claimed reward is already in the gold in memory, so zero is passed, not the reward.
    updateMoney(0);
}

void GameScene::profileCostumeChanged() {
    changeVelmun();
}

void GameScene::profileUpgrade() {
    MainLevelUp();
}

} // namespace marlovex
