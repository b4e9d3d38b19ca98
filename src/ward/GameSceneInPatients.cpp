/*
 * Lays in-patients in ward beds, lets their health drift on each tick and takes them out again by
 * death or discharge. New and stored patients both go through layPatient, which fills bedPatients
 * and marks the bed in bedState; leaveWard is the way back. A sprite takes taps and drifts only
 * once its fade-in has ended and patientMinus has set ready. Deaths are settled in
 * patientBedchkState, while a discharge runs from paitentBedOut to patientBedEnd. ownRow separates
 * patients with a row in the save file from those of a house call, who are never stored, counted
 * or deleted there.
 */
#include "clinic/GameScene.h"
#include "clinic/InputRules.h"
#include "clinic/Ward.h"
#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/NineSlice.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/OutcomeEffects.h"
#include "ui/SpeechBubble.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"
#include "ward/Beds.h"
#include "ward/Discharge.h"
#include "ward/PatientBed.h"
#include "ward/WardFloor.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

// The clinic's in-patients: admission into a free bed, the return of the stored ones at start-up, the ward's
// steps of the logic tick (the desk patient who waits for a bed, the health drift), a death in bed and the paid
// discharge. A dose given in bed and its outcome are in GameSceneBedDoses.cpp.

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kGhostOrder = 4;
constexpr int kThanksOrder = 4;

} // namespace

void GameScene::addInPatients() {
    // The step holds the scene weakly, so being on the tick list does not keep the scene alive.
    roomTickSteps.emplace_back([scene = weak<GameScene>()] {
        if (const auto clinic = scene.lock())
            clinic->wardTick();
    });
    const std::vector<patient_item> stored = db.selectPatient();
    const RestoredWard restored = restoreWard(stored);
    for (const std::size_t skipped : restored.skipped)
        logError("in-patient {} left out: bed {} is out of range or taken", stored[skipped].p_no,
                 stored[skipped].p_hp_value);
    for (const std::size_t laid : restored.laid) {
        auto record = std::make_shared<patient_item>(stored[laid]);
        // The state is settled before the sprite is laid, because patientMinus picks the falling
        // or rising marker from it after the fade-in.
        record->p_hpstate = keptState(record->p_hpstate, record->p_symptomc);
        dbmakePatientBed(std::move(record));
    }
}

// Shared by admission and restoration. The ward must exist and bed must be a valid, free index, as
// nothing is checked here; both callers do that first.
Ptr<PatientBed> GameScene::layPatient(Ptr<patient_item> record, int bed) {
    BedRoomLayer& ward = *bedRoom();
    auto sprite = marlovex::create<PatientBed>();
    // Has to come before the fields below: it resets bedIndex to -1 and both rates to 0.
    sprite->CharacterSetting(std::move(record));
    sprite->opacity(0);
    sprite->anchor(kLying).at(ward.bedPosition(bed)).scale(kPixelScale);
    ward.bedState[static_cast<std::size_t>(bed)] = 1;
    sprite->bedIndex = bed;
    // The borrowed beds of a village call all have the blanket of the call's variant.
    const int level = ward.questMode ? questVariant + 1 : shownBlanket(ward.bedList, bed);
    sprite->fallRate = lossCut(level);
    sprite->riseRate = gainBonus(level);
    bedPatients.push_back(sprite);
    ward.addChild(sprite, kInPatientOrder);
    return sprite;
}

// Admits a patient to the first free bed, and does nothing, without telling the caller, when there
// is none.
void GameScene::makePatientBed(Ptr<patient_item> record) {
    BedRoomLayer* ward = bedRoom();
    if (ward == nullptr || !record)
        return;
    const std::optional<int> free = firstFreeBed(ward->bedState);
    if (!free)
        return;
    bedBusy = true;
    const int bed = *free;
    record->p_state = 0;
    record->p_hpstate = TreatmentState::UnderTreatment;
    // p_hp_value keeps the bed's index, which dbmakePatientBed reads to lay the patient in the
    // same bed at the next start.
    record->p_hp_value = bed;
    const Ptr<PatientBed> sprite = layPatient(std::move(record), bed);
    // Patients laid during a house call get no row and do not raise bedCount; storeInPatient and
    // leaveWard rely on this flag to leave both alone.
    sprite->ownRow = !questOn;
    if (sprite->ownRow) {
        ward->bedCount += 1;
        if (!db.insertPatient(*sprite->patient))
            logError("in-patient {} was not stored in bed {}", sprite->patient->p_no, bed);
    }
    // The patient becomes ready after 2.5 seconds, 1.5 of waiting and 1 of fading in. Both handles
    // are weak because the scene or the sprite may be gone by then.
    sprite->run(sequence(delay(1.5s), fadeIn(1s), call([scene = weak<GameScene>(), bed = sprite->weak<PatientBed>()] {
                             const auto clinic = scene.lock();
                             if (const auto patient = bed.lock(); clinic && patient)
                                 clinic->patientMinus(*patient);
                         })));
    bedBusy = false;
}

// Lays a stored patient in the bed its record names. The range is tested before bedState is
// indexed, and a second record for a taken bed is dropped.
void GameScene::dbmakePatientBed(Ptr<patient_item> record) {
    BedRoomLayer* ward = bedRoom();
    if (ward == nullptr || !record || !kBeds.contains(record->p_hp_value) ||
        ward->bedState[static_cast<std::size_t>(record->p_hp_value)] != 0)
        return;
    ward->bedCount += 1;
    const int bed = record->p_hp_value;
    const Ptr<PatientBed> sprite = layPatient(std::move(record), bed);
    // The row is already in the save file, so nothing is inserted, but later updates and the
    // deletion must reach it.
    sprite->ownRow = true;
    sprite->run(sequence(fadeIn(1s), call([scene = weak<GameScene>(), bed = sprite->weak<PatientBed>()] {
                             const auto clinic = scene.lock();
                             if (const auto patient = bed.lock(); clinic && patient)
                                 clinic->patientMinus(*patient);
                         })));
}

// Ends the fade-in: opens the patient to taps and drift and adds the one marker that fits its
// state. Any other state gets no marker.
void GameScene::patientMinus(PatientBed& sprite) {
    sprite.ready = true;
    if (sprite.patient->p_hpstate == TreatmentState::UnderTreatment)
        sprite.setMinus();
    else if (sprite.patient->p_hpstate == TreatmentState::AllCured)
        sprite.setPlus();
}

// Moves the desk patient into the ward, sharing the same record. A bed must be free beforehand,
// since makePatientBed gives no sign of failure and the steps after it run regardless.
void GameScene::admitDeskPatient(Patient& patient) {
    // A bed seeker who died at the desk in this tick leaves as a ghost, whatever bed has just come free.
    if (!patient.item || patient.item->p_hpstate == TreatmentState::Dead)
        return;
    if (Node* bubble = child("CHATBOX"))
        bubble->removeFromParent();
    patient.eatPhase = EatPhase::Idle;
    patient.toWard = true;
    makePatientBed(patient.item);
    patient.look(DeskLook::Served);
    patient.item->p_state = 0;
    patientOut();
}

// Opens the consultation for the first patient in list order whose box holds the point, and
// returns whether the tap was used.
bool GameScene::tapInPatient(Vec2 point) {
    BedRoomLayer* ward = bedRoom();
    Patientpopup* popup = consultation();
    // A house call's patients have their own tap, and none opens between the acceptance and the switch-over.
    if (ward == nullptr || popup == nullptr || popup->isOpen || tabIndex != static_cast<int>(Tab::Ward) || m_lock ||
        touch_okay != 0.1f || ward->popupNode != nullptr || !ward->isVisible() || questOn || houseCallStarting())
        return false;
    for (const Ptr<PatientBed>& sprite : bedPatients) {
        const TreatmentState state = sprite->patient->p_hpstate;
        // A patient who has just died waits to be settled and takes no taps.
        if (!sprite->ready || state == TreatmentState::Dosing || state == TreatmentState::Dead ||
            state == TreatmentState::Gone || !sprite->boundingBox().contains(point))
            continue;
        soundPlay(kButtonSound);
        // Remembered for what follows the consultation: bedDrinker, wardDoseStep and paitentBedOut
        // all act on feedBed.
        feedBed = sprite;
        popup->popup_setting(sprite->patient.get(), true, firstHintDue(first_arr));
        removeSave();
        return true;
    }
    return false;
}

// An ended dose is settled first, so that the drift of the same tick sees m_lock as releaseDose
// left it.
void GameScene::wardTick() {
    wardDoseStep();
    wardDriftStep();
}

void GameScene::wardDriftStep() {
    BedRoomLayer* ward = bedRoom();
    if (ward == nullptr || !ward->isVisible() || expanding || questTransition != 0)
        return;
    // A copy: a death takes its patient out of the list while the others go on drifting once each.
    const std::vector<Ptr<PatientBed>> visiting = bedPatients;
    for (const Ptr<PatientBed>& sprite : visiting) {
        if (!sprite->ready)
            return;
        patient_item& record = *sprite->patient;
        // The tag is the look showLook last set, 1 to 3, so the drift knows what is on screen now.
        const BedDrift drift = driftInBed(record.p_hp, record.p_hpstate, static_cast<BedLook>(sprite->tag()),
                                          sprite->fallRate, sprite->riseRate, m_lock);
        record.p_hp = drift.hp;
        record.p_hpstate = drift.state;
        if (drift.look) {
            // Comes after hp and state are written back, so the row gets the new values.
            if (drift.stores)
                storeInPatient(*sprite);
            sprite->showLook(static_cast<int>(*drift.look));
            sprite->anchor(kLying);
        }
        // Settled last, since it takes the sprite out of bedPatients; the copied list still holds
        // it.
        if (drift.dies)
            patientBedchkState(*sprite);
    }
}

// Writes a copy whose state has gone through keptState, so the live record keeps its own state
// while the row gets the one fit for a restart.
void GameScene::storeInPatient(const PatientBed& sprite) {
    if (!sprite.ownRow)
        return;
    patient_item stored = *sprite.patient;
    stored.p_hpstate = keptState(stored.p_hpstate, stored.p_symptomc);
    if (!db.updatePatient(stored))
        logError("in-patient {} was not stored", stored.p_no);
}

bool GameScene::inWard(const PatientBed& sprite) const {
    return std::any_of(bedPatients.begin(), bedPatients.end(),
                       [&](const Ptr<PatientBed>& p) { return p.get() == &sprite; });
}

// Takes the patient off the clinic's lists. The sprite itself stays a child of the ward until its
// fade ends with removeSelf.
void GameScene::leaveWard(PatientBed& sprite) {
    std::erase_if(bedPatients, [&](const Ptr<PatientBed>& p) { return p.get() == &sprite; });
    if (feedBed.get() == &sprite)
        feedBed = nullptr;
    BedRoomLayer* ward = bedRoom();
    // A house call's patient never raised bedCount, so it gives nothing back, and its bed stays
    // marked as taken.
    if (ward == nullptr || !sprite.ownRow)
        return;
    ward->bedCount -= 1;
    ward->bedState[static_cast<std::size_t>(sprite.bedIndex)] = 0;
}

// Settles a patient after a dose, an ended effect or a fatal drift. The living are stored and
// their dose released; the dead leave the ward, count as a death, lose their row and fly off as a
// ghost.
void GameScene::patientBedchkState(PatientBed& sprite) {
    if (isQuestBed(sprite)) {
        settleQuestBed(sprite);
        return;
    }
    // An outcome that comes after the patient has died or left does nothing: a death is settled once.
    if (!inWard(sprite)) {
        releaseDose(sprite);
        return;
    }
    patient_item& record = *sprite.patient;
    if (record.p_hpstate != TreatmentState::Dead) {
        // Set by EatEnd for a perfect dose with an unknown recipe; cleared first so that the find
        // is reported once.
        if (sprite.newMedicine) {
            sprite.newMedicine = false;
            makeNewMedicine(sprite.foundRecipe);
        }
        storeInPatient(sprite);
        releaseDose(sprite);
        return;
    }
    record.p_hpstate = TreatmentState::Gone;
    const bool ownRow = sprite.ownRow;
    leaveWard(sprite);
    if (questOn && questKind == 0 && !questSettled) {
        // The first death in the village loses the call, however few are left.
        if (Patientpopup* popup = consultation(); popup && popup->isOpen)
            popup->delete_setting();
        questSettled = true;
        questLost = true;
    }
    sprite.order(kInPatientOrder);
    updateDeaths();
    forgetNotedBed(record.p_no);
    updateFame(record.p_requtation, false, 0);
    if (ownRow && !db.deletePatient(record.p_no))
        logError("the dead in-patient {} was not taken from the save file", record.p_no);
    const std::array<Vec2, 3> path = ghostFlight(!ownRow, Director::get().random());
    // A house call's ghost gets an all-zero path and no duration, and is added to the scene
    // instead of the ward.
    Ptr<Action> flight = bezierBy(ownRow ? 7s : 0s, path[0], path[1], path[2]);
    Node& layer = ownRow ? static_cast<Node&>(*bedRoom()) : static_cast<Node&>(*this);
    addGhost(layer, sprite.position() + Vec2(0, 100), record.p_job, kGhostOrder, flight);
    // patientBedBye runs before removeSelf, while the sprite still holds the record that the popup
    // may point to.
    sprite.run(sequence(fadeOut(1s), call([scene = weak<GameScene>(), bed = sprite.weak<PatientBed>()] {
                            const auto clinic = scene.lock();
                            if (const auto patient = bed.lock(); clinic && patient)
                                clinic->patientBedBye(*patient);
                        }),
                        removeSelf()));
    releaseDose(sprite);
}

// Makes the popup let go of a record whose sprite is about to be removed; a popup showing another
// patient is left alone.
void GameScene::patientBedBye(PatientBed& sprite) {
    if (Patientpopup* popup = consultation(); popup && popup->nowItem == sprite.patient.get())
        popup->dropPatient();
}

// Starts the discharge of the patient in feedBed. Payment waits until the thanks bubble has grown
// and stood, 0.35 + 1 seconds, and is made by patientBedEnd.
void GameScene::paitentBedOut() {
    const Ptr<PatientBed> sprite = feedBed;
    // The gentry or the king is never discharged; an in-patient opened before the call stays in its bed.
    if (!sprite || !inWard(*sprite) || sceneCallRuns())
        return;
    QuestAlgorysm(sprite->patient->p_job, sprite->perfect == 1);
    // No medicine is drunk here: the state keeps tapInPatient from opening the patient while the
    // bubble shows.
    sprite->patient->p_hpstate = TreatmentState::Dosing;
    // Stays set until patientBedEnd has freed the bed.
    bedBusy = true;
    auto& bubble = addSpeechBubble(*this, std::string(thanksLine(Director::get().random())));
    bubble.at(sprite->position() + Vec2(0, 200)).scale(0.1f).order(kThanksOrder);
    feedBed = nullptr;
    forgetNotedBed(sprite->patient->p_no);
    bubble.run(sequence(easeBounceOut(scaleTo(0.35s, 1)), delay(1s),
                        call([scene = weak<GameScene>(), bed = WeakPtr<PatientBed>(sprite)] {
                            const auto clinic = scene.lock();
                            if (const auto patient = bed.lock(); clinic && patient)
                                clinic->patientBedEnd(*patient);
                        }),
                        removeSelf()));
}

// Pays and frees the bed. A patient no longer in the ward, such as one who died while the bubble
// showed, pays nothing.
void GameScene::patientBedEnd(PatientBed& sprite) {
    if (!inWard(sprite))
        return;
    patient_item& record = *sprite.patient;
    const DischargePay pay = dischargePay(record.p_pay, Player::u_goldup, sprite.perfect == 1);
    jobAlgorysm(record.p_job);
    dropItemCollect(record.p_job, sprite.position(), 1);
    getMoney2(record, pay.gold, sprite.position(), pay.coins);
    if (sprite.ownRow && !db.deletePatient(record.p_no))
        logError("the discharged in-patient {} was not taken from the save file", record.p_no);
    leaveWard(sprite);
    bedBusy = false;
    record.p_hpstate = TreatmentState::Gone;
    sprite.run(sequence(fadeOut(1s), call([scene = weak<GameScene>(), bed = sprite.weak<PatientBed>()] {
                            const auto clinic = scene.lock();
                            if (const auto patient = bed.lock(); clinic && patient)
                                clinic->patientBedBye(*patient);
                        }),
                        removeSelf()));
}

} // namespace marlovex
