/*
 * Plays out a treatment's result at the desk and then settles the patient as living or dead. A
 * perfect result or damage shows its effect first and settles from the effect's done callback; any
 * other result settles at once. The callbacks hold the scene weakly and do nothing once it is
 * gone, and settling looks at nowPatient afresh, since it may have changed meanwhile.
 */
#include "clinic/GameScene.h"

#include "clinic/Desk.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "progress/Achievements.h"
#include "progress/Pay.h"
#include "ui/EffectSound.h"
#include "ui/OutcomeEffects.h"

#include <algorithm>

namespace marlovex {

void GameScene::showDeskOutcome() {
    if (!nowPatient || !nowPatient->item)
        return;
    Patient& patient = *nowPatient;
    // Perfect wins over damage: a patient with perfect set and damage 5 gets only the perfect
    // effect.
    if (patient.perfect)
        patientPerfect();
    else if (patient.damage != 0)
        patientDamage(patient.damage);
    else
        patientchkState();
}

void GameScene::patientPerfect() {
    if (!nowPatient)
        return;
    soundPlay(kSuccessSound);
    const WeakPtr<GameScene> scene = weak<GameScene>();
    addPerfectEffect(*this, nowPatient->position(), visibleSize,
                     {.sound = [] { perfectSound(); },
                      .done =
                          [scene] {
                              if (const Ptr<GameScene> clinic = scene.lock())
                                  clinic->patientchkState();
                          }});
}

// Zero damage returns without settling, so a caller must go to patientchkState itself, as
// showDeskOutcome does.
void GameScene::patientDamage(int damage) {
    if (damage == 0 || !nowPatient)
        return;
    logDebug("patientDamage");
    const WeakPtr<GameScene> scene = weak<GameScene>();
    addDamageEffect(*this, *nowPatient, damage, visibleSize,
                    {.sound = [] { jjungSound(); },
                     .done =
                         [scene] {
                             if (const Ptr<GameScene> clinic = scene.lock())
                                 clinic->patientchkState();
                         }});
}

void GameScene::patientchkState() {
    logDebug("patientchkstate");
    if (!nowPatient || !nowPatient->item)
        return;
    // This pointer keeps the patient alive until the end of the call, even if settling clears
    // nowPatient or drops it from the queue.
    const Ptr<Patient> patient = nowPatient;
    const int patientNo = patient->item->p_no;
    if (patient->item->p_hpstate == TreatmentState::Dead)
        settleDead(*patient);
    else
        settleLiving(*patient);
    // Only this patient's outcome frees the clinic; another's pending dose keeps it taken.
    doseLock.release(patientNo);
    m_lock = doseLock.held();
}

void GameScene::settleLiving(Patient& patient) {
    patient.examinable = false;
    const Ptr<patient_item> record = patient.item;
    const std::optional<DeskSettlement> settled = settleAtDesk(record->p_hpstate);
    // A state without a settlement pays nothing and shows no bubble, but the patient is no longer
    // examinable.
    if (!settled)
        return;
    const int job = record->p_job;
    if (settled->countsCure) {
        QuestAlgorysm(job, settled->perfect);
        jobAlgorysm(job);
    }
    if (settled->countsFailure)
        QuestAlgorysm(kEventFailedTreatment, false);

    const Vec2 at = patient.position();
    const int pay = withBonus(record->p_pay, Player::u_goldup);
    const int coins = settled->coins;
    const WeakPtr<GameScene> scene = weak<GameScene>();
    // Position, pay and coins are fixed now and the record is shared, so the callback doesn't need
    // the Patient. Leaving comes last, from getMoney's own callback.
    addOutcomeBubble(*this, at, std::string(settled->line), [scene, record, at, pay, coins] {
        const Ptr<GameScene> clinic = scene.lock();
        if (!clinic)
            return;
        clinic->dropItemCollect(record->p_job, at, 0);
        clinic->getMoney(*record, pay, at, coins, [scene] {
            if (const Ptr<GameScene> leaving = scene.lock())
                leaving->patientOut();
        });
    });
    if (patient.foundNew) {
        patient.foundNew = false;
        makeNewMedicine(patient.medicineNo);
    }
}

void GameScene::settleDead(Patient& patient) {
    removeChildByName("CHATBOX");
    // The count still includes the dying patient here. With patientCount 3 and two others waiting,
    // dieAtDesk gets 3, then the count drops to 2 and the loop below brings it to 0.
    const DeskDeath death = dieAtDesk(patient.item->p_requtation, patientCount);
    --patientCount;
    const Ptr<Patient> dead = patient.self<Patient>();
    // Taken out before the loop below, so the dead patient is neither counted twice nor told to
    // run away.
    std::erase(waitPatients, dead);
    patient.becomeGhost();
    updateFame(death.fameLoss, false, 0);
    updateDeaths();
    if (death.holdsSpawning)
        spawnHold = true;
    for (const Ptr<Patient>& other : waitPatients) {
        --patientCount;
        other->runAway();
    }
}

} // namespace marlovex
