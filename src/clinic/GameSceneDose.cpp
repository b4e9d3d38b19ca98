#include "clinic/GameScene.h"

#include "consult/Discovery.h"
#include "consult/Patientpopup.h"
#include "consult/Prescription.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "ui/EffectSound.h"
#include "ward/PatientBed.h"

namespace marlovex {
namespace {

/// A known recipe is drunk in the queue's light; a mix of the player's own over the dim layer.
constexpr int kKnownDrinkOrder = 5;
constexpr int kMixDrinkOrder = 6;

} // namespace

/// Who drinks at the desk: the desk patient, once it is free to be dosed. A patient already drinking, or one
/// whose dose is still pending, is refused, so no patient is dosed or paid twice.
Patient* GameScene::deskDrinker() {
    soundPlay(kDrinkSound);
    auto* popup = consultation();
    Patient* patient = nowPatient && nowPatient->item ? nowPatient.get() : nullptr;
    if (!patient || !patient->examinable || !doseLock.take(patient->item->p_no)) {
        m_lock = doseLock.held();
        if (popup != nullptr)
            popup->delete_setting();
        return nullptr;
    }
    m_lock = true;
    // The consultation is over the moment the dose is given: a tap on the desk may not open it again.
    patient->examinable = false;
    return patient;
}

void GameScene::patientMEatOut(int result, medicine_item& medicine) {
    Patient* patient = deskDrinker();
    if (!patient)
        return;
    patient_item& record = *patient->item;
    record.p_hpstate = TreatmentState::Dosing;
    patient->look(DeskLook::Served);
    if (result == kPerfectPrescription)
        patient->perfect = true;
    patient->EatMedicine(result);
    patient->order(kKnownDrinkOrder);
    if (diesOfDose(record.p_hp))
        recordDeath(deathRecord(record, medicine));
    if (auto* popup = consultation()) {
        popup->deleteMItem();
        popup->delete_setting();
    }
}

void GameScene::patientDKEatOut(int result, dkmedicine_item& medicine) {
    Patient* patient = deskDrinker();
    if (!patient)
        return;
    patient_item& record = *patient->item;
    refreshPerfect(medicine, medicines);
    if (result == kPerfectPrescription) {
        const PerfectMarks marks = perfectMarks(medicine);
        patient->perfect = true;
        patient->medicineNo = marks.medicineNo;
        patient->newMedicine = marks.newMedicine;
    }
    if (keepsAttempt(DosePlace::Desk, result, record.p_danger))
        keepAttempt(record, medicine);
    patient->look(DeskLook::Served);
    if (dimLayer != nullptr)
        dimLayer->visible(true);
    patient->order(kMixDrinkOrder);
    patient->EatMedicine(result);
    // The death record reads the mix, so it is made before the mix is used up.
    if (diesOfDose(record.p_hp))
        recordDeath(deathRecord(record, medicine));
    if (auto* popup = consultation()) {
        popup->deleteDKItem();
        popup->delete_setting();
    }
}

void GameScene::patientMEat(int result, medicine_item& medicine) {
    PatientBed* bed = bedDrinker();
    if (bed == nullptr)
        return;
    if (result == kPerfectPrescription)
        bed->perfect = 1;
    feedInPatient(*bed, result);
    if (diesOfDose(bed->patient->p_hp))
        recordDeath(deathRecord(*bed->patient, medicine));
    if (auto* popup = consultation()) {
        popup->deleteMItem();
        popup->delete_setting();
    }
}

void GameScene::patientDKMEat(int result, dkmedicine_item& medicine) {
    PatientBed* bed = bedDrinker();
    if (bed == nullptr)
        return;
    patient_item& record = *bed->patient;
    refreshPerfect(medicine, medicines);
    if (result == kPerfectPrescription) {
        const PerfectMarks marks = perfectMarks(medicine);
        bed->perfect = 1;
        bed->foundRecipe = marks.medicineNo;
        bed->unknownRecipe = marks.newMedicine;
    }
    // A house call's patient leaves no saved attempt behind.
    if (!isQuestBed(*bed) && keepsAttempt(DosePlace::Ward, result, record.p_danger))
        keepAttempt(record, medicine);
    feedInPatient(*bed, result);
    if (diesOfDose(record.p_hp))
        recordDeath(deathRecord(record, medicine));
    if (auto* popup = consultation()) {
        popup->deleteDKItem();
        popup->delete_setting();
    }
}

void GameScene::keepAttempt(const patient_item& patient, const dkmedicine_item& mix) {
    if (!attemptFitsPatient(mix.i_symptom, patient.p_symptom))
        return;
    if (!db.insertSave(mixingAttempt(patient, mix)))
        logError("the mixing attempt for disease {} could not be stored", patient.p_content);
}

void GameScene::recordDeath(result_item record) {
    if (tutorialArrow != nullptr && !tutorialArrow->isVisible())
        tutorialArrow->visible(true);
    const std::optional<int> row = db.insertResult(record);
    if (!row) {
        // A record without its row could not be spent on a herb later; the record book keeps to what is stored.
        logError("the death record of patient {} could not be stored", record.i_name);
        return;
    }
    record.i_no = *row;
    results.push_back(std::move(record));
    if (auto* book = dynamic_cast<ResultLayer*>(resultLayer); book != nullptr && book->tableView != nullptr)
        book->tableView->reloadData();
}

} // namespace marlovex
