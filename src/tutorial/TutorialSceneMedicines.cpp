/*
 * Handles what the tutorial does with medicines, the symptom memo, coins and sounds. Doses and
 * mixes go into the scene's own lists first, and the consultation popup is told afterwards. The
 * memo step stores the name, symptoms and disease of a patient in the scene, and the popup of
 * failed mixes later reads them from there. Payment runs through flying coins, whose landing sends
 * the patient out of the queue. Several methods act only at one step of the script, so they depend
 * on tutorial_state.
 */
#include "tutorial/TutorialScene.h"

#include "consult/SymptomNote.h"
#include "consult/newsavesPopup.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "tutorial/TutorialPatients.h"
#include "ui/EffectSound.h"
#include "ui/OutcomeEffects.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr int kMemoStep = 16;
constexpr int kExtraPatientStep = 18;
constexpr int kCoinOrder = 2;
constexpr int kSavePopupOrder = 2;

} // namespace

// ---- medicines made in the tutorial ---------------------------------------------------------------------------

void TutorialScene::makeMedicine(int recipe) {
    const auto found =
        std::find_if(medicines.begin(), medicines.end(), [recipe](const medicine_item& m) { return m.i_no == recipe; });
    if (found == medicines.end())
        return;
    // Taken before the count changes: going from 0 to 1 reports a new row to the consultation,
    // while going from 2 to 3 reports a change to an existing one.
    const bool firstDose = found->i_have <= 0;
    found->i_have += 1;
    consultationStockChanged(firstDose, recipe);
}

void TutorialScene::makeDKMedicine(int number, const std::string& symptoms, const std::string& adverse,
                                   const std::string& herbs, const std::string& known, int medicine, int perfect,
                                   int recipe) {
    // The mix is in dkMedicines before the consultation hears of it.
    dkMedicines.push_back(playerMadeFromLists(number, symptoms, adverse, herbs, known, medicine, perfect, recipe));
    consultationMixAdded();
}

int TutorialScene::checkPerfect(int recipe) {
    // Stays 0 when the recipe is not in the list, so an unknown recipe reads the same as one whose
    // mark is 0. If a number occurs twice, the last entry wins.
    int perfect = 0;
    for (const medicine_item& medicine : medicines)
        if (medicine.i_no == recipe)
            perfect = medicine.i_perfect;
    return perfect;
}

void TutorialScene::updateMedicine(int recipe) {
    // The tutorial's doses of a known recipe are made in the tutorial and live in its memory; the clinic's stock in
    // the save file is the clinic's and stays as it was.
    logDebug("tutorial dose of recipe {} given", recipe);
}

void TutorialScene::herbRestting(int herb) {
    stockPharmacy(herb);
}

// ---- the memo and the failed mixes ----------------------------------------------------------------------------

void TutorialScene::savePopupMake(patient_item& record) {
    if (tutorial_state != kMemoStep)
        return;
    leaveStep();
    memoNode->visible(true);
    Node* data = memoNode->child("DATA");
    Node* back = memoNode->child("DATABACK");
    // If either node is missing, the name and symptoms keep their former values, but the disease
    // below is still stored.
    if (data != nullptr && back != nullptr) {
        const SymptomNote note = fillSymptomNote(*data, *back, record, visibleSize.width);
        memoName = note.title;
        memoSymptoms = note.header;
    }
    memoDisease = saveDisease = record.p_content;
    closeConsultation();
}

void TutorialScene::makeSaveMedicine(int) {
    // Takes away a popup that is still open, so at most one hangs on the scene.
    if (const Ptr<newsavesPopup> open = savePopup.lock())
        open->removeFromParent();
    auto popup = marlovex::create<newsavesPopup>();
    if (!popup)
        return;
    savePopup = popup;
    // The reference is taken before the move below, which leaves the popup pointer empty while
    // setData still has to be called.
    newsavesPopup& shown = *popup;
    addChild(std::move(popup), kSavePopupOrder, std::string("SAVEPOPUPS"));
    // Unlike the clinic's, it opens whatever the memo knows: it shows the one failed mix of the first patient.
    shown.setData(*memoNode, {failedAttempt()}, memoSymptoms, memoName, memoDisease);
}

void TutorialScene::removeSave() {
    if (const Ptr<newsavesPopup> open = savePopup.lock())
        open->removeFromParent();
    savePopup.reset();
    // At this step, closing the popup is what brings in the next patient.
    if (tutorial_state == kExtraPatientStep)
        makePatient();
}

// ---- coins ------------------------------------------------------------------------------------------------------

void TutorialScene::getMoney(int pay, Vec2 from, int coins) {
    // The pay is only logged; the coin count decides what is shown.
    logDebug("tutorial pay {}", pay);
    if (now_Patient)
        now_Patient->eatPhase = EatPhase::Idle;
    // With no coin to land, nothing would call patientOut later, so the patient leaves at once.
    if (coins <= 0) {
        patientOut();
        return;
    }
    // The first coin made waits longest, so it lands last and sends the patient out.
    std::vector<int> turns{coins};
    // Three coins give the turns 3, 1, 2; a single coin gives just 1.
    for (int k = 1; k < coins; ++k)
        turns.push_back(k);
    const Vec2 gold(visibleSize.width / 2 - 482, 1772);
    // Holds the scene weakly, because coins may still be in the air when the scene is gone.
    flyCoins(*this, from, turns, kCoinOrder, gold, [tutorial = weak<TutorialScene>()](bool firstMade) {
        const auto scene = tutorial.lock();
        if (!scene)
            return;
        if (firstMade)
            scene->patientOut();
        scene->goldScale();
    });
}

void TutorialScene::goldScale() {
    if (hud.coinIcon != nullptr)
        hud.coinIcon->run(sequence(scaleTo(0.05s, 7), scaleTo(0.05s, 5)));
}

// ---- sounds -------------------------------------------------------------------------------------------------------

void TutorialScene::soundPlay(int sound) {
    // The typing sound is ended from outside, when typeNextLetter or completeLine stops the
    // effects.
    if (sound == kTypingSound) {
        playEffectIfOn(kTypingEffect, true);
        return;
    }
    if (sound == kSilentSound)
        return;
    // A number with no effect file plays nothing.
    if (const auto effect = effectFile(sound))
        playEffectIfOn(*effect);
}

void TutorialScene::jjungSound() {
    playEffectIfOn(kHitEffect);
}

void TutorialScene::perfectSound() {
    playEffectIfOn(kPerfectEffect);
}

} // namespace marlovex
