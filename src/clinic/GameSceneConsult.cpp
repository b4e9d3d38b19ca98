#include "clinic/GameScene.h"

#include "clinic/Desk.h"
#include "clinic/SavePopups.h"
#include "consult/ConsultChecks.h"
#include "consult/Patientpopup.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "ward/BedRoomLayer.h"

namespace marlovex {
namespace {

constexpr int kConsultationOrder = 6;

} // namespace

void GameScene::addConsultation() {
    auto popup = marlovex::create<Patientpopup>();
    if (!popup)
        return;
    popup->setDKItem(dkMedicines);
    popup->setMItem(medicines);
    popup->visible(false);
    patientPopup = popup.get();
    addChild(popup, kConsultationOrder, std::string("PATIENTP_LAYER"));
}

void GameScene::showToast(const std::string& text) {
    showToast(std::string(text));
}

// ---- the ward, as the consultation sees it -------------------------------------------------------------------

int GameScene::occupiedBeds() const {
    const BedRoomLayer* ward = bedRoom();
    return ward != nullptr ? ward->bedCount : 0;
}

void GameScene::makePatientBed(patient_item& patient) {
    // A patient who has died at the desk is past a bed, whatever its health reads.
    if (admission(patient, occupiedBeds(), bedBusy) != Admission::Admit)
        return;
    if (!nowPatient || nowPatient->item.get() != &patient)
        return;
    nowPatient->look(DeskLook::Served);
    makePatientBed(nowPatient->item);
}

void GameScene::deskPatientToWard() {
    if (nowPatient && nowPatient->item && nowPatient->item->p_hpstate != TreatmentState::Dead)
        nowPatient->toWard = true;
}

// ---- the symptom note and the stored lists ---------------------------------------------------------------------

void GameScene::removeSave() {
    savesPopup.remove();
    // Closed together with its note, the attempts leave no mark over the noted in-patient's bed.
    const bool noteShown = savePopups != nullptr && savePopups->isVisible();
    if (bedMarker != nullptr && bedMarker->isVisible() && !noteShown)
        bedMarker->visible(false);
}

void GameScene::deleteDKMedicine(int no) {
    if (!db.deleteDK(no))
        logError("the player's mix {} could not be removed from the save file", no);
}

void GameScene::updateMedicine(int recipeNo) {
    if (!db.deleteMedicine(recipeNo))
        logError("a dose of recipe {} could not be taken from the stock in the save file", recipeNo);
}

void GameScene::setArg(int n) {
    if (n < 0 || n >= kHintCount)
        return;
    first_arr[static_cast<std::size_t>(n)] = 1;
    if (!db.updateFirstArg(n))
        logError("first-time hint {} could not be stored", n);
}

} // namespace marlovex
