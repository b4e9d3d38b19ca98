/*
 * Runs the desk queue from a patient's walk in to its removal. walkPatientIn appends to
 * waitPatients, removeGonePatients makes the one that reaches the desk nowPatient, deskStep takes
 * it through waiting, dose and outcome, and patientOut moves the queue on. nowPatient points to a
 * patient of that same list, so both must be let go when it leaves. patientOut sets
 * nowPatientLock, which keeps logicTick from calling removeGonePatients until releaseQueueLock
 * clears it.
 */
#include "clinic/GameScene.h"

#include "clinic/Desk.h"
#include "clinic/InputRules.h"
#include "clinic/Queue.h"
#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/NineSlice.h"
#include "progress/Pay.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/SpeechBubble.h"
#include "ward/BedRoomLayer.h"
#include "ward/Beds.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr int kQueueOrder = 1;
/// The desk patient stands over the dim layer while it drinks.
constexpr int kDrinkingOrder = 2;
constexpr int kWaitingBubbleOrder = 2;
constexpr float kBubbleRise = 200;
constexpr int kCriticalLook = 0;
constexpr int kSickLook = 1;

} // namespace

Patientpopup* GameScene::consultation() const {
    return dynamic_cast<Patientpopup*>(patientPopup);
}

// Ends a patient's record. The consultation may still point to it, so it drops the patient before
// the reset frees the record; the other order would leave it with a stale address.
void GameScene::endRecord(Patient& patient) {
    if (Patientpopup* popup = consultation(); popup && patient.item && popup->nowItem == patient.item.get())
        popup->dropPatient();
    patient.item.reset();
}

void GameScene::tapQueuePatient(Vec2 point) {
    Patientpopup* popup = consultation();
    // m_lock is set while a dose is pending, so no consultation opens until that is over.
    if (popup == nullptr || popup->isOpen || m_lock || (velmunPopup != nullptr && velmunPopup->isVisible()))
        return;
    for (const Ptr<Patient>& patient : waitPatients) {
        // Only the desk patient who waits to be examined opens the consultation.
        if (!patient->boundingBox().contains(point) || patient->walkState != PatientWalkState::AtDesk ||
            patient->selfTreat || !patient->examinable || !patient->item)
            continue;
        soundPlay(kButtonSound);
        popup->popup_setting(patient->item.get(), false, firstHintDue(first_arr));
        return;
    }
}

void GameScene::releaseQueueLock() {
    nowPatientLock = false;
}

void GameScene::walkPatientIn(Ptr<patient_item> record) {
    auto patient = Patient::create();
    if (!patient)
        return;
    // The count before the newcomer joins is its place: with two patients queued it gets index 2,
    // and the count then becomes 3.
    const QueueWalk walk = walkIn(visibleSize.width, patientCount, static_cast<float>(queueGap));
    patient->CharacterSetting(0, std::move(record), walk.distance, walk.seconds, walk.deskX);
    placeAtQueueEnd(*patient, visibleSize.width);
    patient->queueIndex = patientCount;
    // Added to the scene before the move below, which leaves the local pointer empty.
    addChild(patient, kQueueOrder);
    waitPatients.push_back(std::move(patient));
    ++patientCount;
}

void GameScene::deskStep() {
    if (!nowPatient || !nowPatient->item)
        return;
    Patient& patient = *nowPatient;
    patient_item& record = *patient.item;
    if (patient.eatPhase == EatPhase::DoseEnded) {
        // The ended dose is taken off at once, so the next tick does not pay or admit the same
        // patient again.
        patient.eatPhase = EatPhase::Idle;
        if (patient.selfTreat) {
            patient.look(DeskLook::Served);
            dropItemCollect(record.p_job, patient.position(), 0);
            // It treated itself with its own medicine and pays for the visit; it goes as its last coin lands.
            getMoney(record, withBonus(record.p_pay, Player::u_goldup), patient.position(), Coins::selfTreated,
                     [scene = weak<GameScene>()] {
                         // The coins may land after the scene is gone; the weak pointer then makes
                         // this do nothing.
                         if (const Ptr<GameScene> clinic = scene.lock())
                             clinic->patientOut();
                     });
        } else if (patient.wantsBed) {
            waitForBed(patient, true);
        } else {
            if (dimLayer != nullptr)
                dimLayer->visible(false);
            patient.order(kDrinkingOrder);
            // Set before the outcome is shown; losesHealthAtDesk reads it, so that a patient whose
            // outcome is showing is told apart from one who waits.
            patient.eatPhase = EatPhase::OutcomeShowing;
            showDeskOutcome();
        }
    } else if (losesHealthAtDesk(patient.selfTreat, record.p_hpstate, patient.eatPhase == EatPhase::OutcomeShowing,
                                 patient.look())) {
        const DeskWait wait = waitAtDesk(record.p_hp, patient.look(), m_lock);
        record.p_hp = wait.hp;
        // The look is optional, and the emoticon changes only when waitAtDesk returns one.
        if (wait.look)
            patient.changeEmoticon(*wait.look == DeskLook::Critical ? kCriticalLook : kSickLook);
        if (wait.dies) {
            logDebug("hp die!!");
            patient.stopAllActions();
            // The state must be Dead before patientchkState runs, so that it sees the death.
            record.p_hpstate = TreatmentState::Dead;
            patientchkState();
        }
    }
    // A bed seeker who has said it waits is laid in a bed once the ward can take it.
    if (nowPatient && nowPatient->wantsBed && nowPatient->bedAsked)
        waitForBed(*nowPatient, false);
}

void GameScene::waitForBed(Patient& patient, bool justAsked) {
    const BedRoomLayer* ward = bedRoom();
    if (ward == nullptr)
        return;
    // justAsked is true when the dose has just ended and false on the later ticks, when a patient
    // who has already spoken asks again for a bed.
    switch (deskAdmission(justAsked, patient.bedAsked, ward->bedCount, bedBusy)) {
    case DeskAdmission::Wait:
        return;
    case DeskAdmission::Admit:
        admitDeskPatient(patient);
        return;
    case DeskAdmission::SayNoBed:
        break;
    }
    // While the ward cannot take it the bed seeker says so, once, and goes on waiting.
    patient.bedAsked = true;
    auto& bubble = addSpeechBubble(*this, std::string(drawWaitingLine(Director::get().random())));
    bubble.name("CHATBOX");
    bubble.at(patient.position() + Vec2(0, kBubbleRise)).scale(0).order(kWaitingBubbleOrder);
    // Starts at scale 0, waits a second and grows for half a second. The bubble does not remove
    // itself and stays under the name CHATBOX.
    bubble.run(sequence(delay(1s), easeBounceOut(scaleTo(0.5s, 1))));
}

void GameScene::removeGonePatients() {
    for (std::size_t at = 0; at < waitPatients.size();) {
        // A pointer of its own, not a reference: the erase below would destroy the list's entry,
        // yet the patient is still needed for removeFromParent.
        const Ptr<Patient> patient = waitPatients[at];
        if (patient->walkState == PatientWalkState::AtDesk && !nowPatient)
            nowPatient = patient;
        if (patient->walkState != PatientWalkState::Gone) {
            // The index moves on only past a patient who stays. After an erase the next one slides
            // into the same place: with entry 1 of three removed, the old entry 2 is now at 1.
            ++at;
            continue;
        }
        logDebug("patient count : {}", at);
        logDebug("Patient Delete!!");
        // A record that went to the ward now belongs to its bed; any other ends with its patient.
        if (!patient->toWard)
            endRecord(*patient);
        waitPatients.erase(waitPatients.begin() + static_cast<std::ptrdiff_t>(at));
        patient->removeFromParent();
        // Lets update bring in new patients again, since makesPatient reads this hold.
        spawnHold = false;
        logDebug("WHY Delete!!");
    }
}

void GameScene::patientOut() {
    logDebug("patientOut!! Start!");
    // The place is free as soon as the patient starts to leave, though it stays in waitPatients
    // until it is Gone.
    --patientCount;
    nowPatientLock = true;
    // Has to come before advanceQueue, whose callback clears nowPatient.
    if (nowPatient && nowPatient->exclaimed)
        nowPatient->removeChildByName("Exclamation");
    advanceQueue(waitPatients, [this](const Ptr<Patient>&) { nowPatient = nullptr; });
    logDebug("patientOut!! End!");
}

void GameScene::removeNowpatient() {
    // The first request during a tick is only noted, and update carries it out after logicTick.
    // deskStep holds references to this patient and its record while it runs, and removing them
    // there would leave those dangling.
    if (tickBusy && !removeDeskPending) {
        removeDeskPending = true;
        return;
    }
    // Moved into a local that keeps the patient alive through the steps below, while the scene
    // already has no desk patient. patientCount is not changed here; patientOut lowers it.
    const Ptr<Patient> patient = std::move(nowPatient);
    nowPatient = nullptr;
    if (!patient)
        return;
    logDebug("removeNowpatient");
    endRecord(*patient);
    std::erase(waitPatients, patient);
    patient->removeFromParent();
}

} // namespace marlovex
