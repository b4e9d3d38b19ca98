/*
 * Drives the tutorial from two sides, the frame update and the player's input. The update settles
 * doses that have ended, moves the queue and types the line; touches, tabs, buttons and the rooms'
 * hooks move the script. Most of these compare what the current step awaits with what just
 * happened and call leaveStep on a match, so an action out of turn leaves the script where it is.
 * Because leaveStep changes tutorial_state, code that runs after it already sees the next step.
 */
#include "tutorial/TutorialScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "supply/GetitemLayer.h"
#include "ui/EffectSound.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"
#include "ward/PatientBed.h"

#include <algorithm>

namespace marlovex {
namespace {

constexpr std::int64_t kTickMs = 10;
constexpr std::int64_t kLetterMs = 50;
constexpr std::int64_t kBirdMs = 10000;

// Positions in the script at which tapping a patient opens the consultation. They are plain step
// numbers, so a step inserted earlier in the script shifts them, as it does the numbers in
// opensAt, save_okay, touchEvent and mix_message.
constexpr int kInPatientFirstVisit = 15;
constexpr int kInPatientSecondVisit = 41;
constexpr int kFirstDeskVisit = 7;
constexpr int kSecondDeskVisit = 49;

/// The step at which each tab's room opens, once the tap on it has moved the script on.
bool opensAt(Tab tab, int step) {
    switch (tab) {
    case Tab::Ward:
        return step == 41;
    case Tab::Pharmacy:
        return step == 25 || step == 47;
    case Tab::Store:
        return step == 19;
    case Tab::RecordBook:
        return step == 54;
    case Tab::HerbField:
        break;
    }
    return false;
}

// The herb field has no step of its own and falls through to Await::Tap, which is also what
// ordinary lines await. tabCallback therefore has to turn that tab away before comparing, or
// tapping it would count as a tap on the line.
Await awaitedTab(Tab tab) {
    switch (tab) {
    case Tab::Ward:
        return Await::WardTab;
    case Tab::Pharmacy:
        return Await::PharmacyTab;
    case Tab::Store:
        return Await::StoreTab;
    case Tab::RecordBook:
        return Await::RecordsTab;
    case Tab::HerbField:
        break;
    }
    return Await::Tap;
}

} // namespace

// ---- the frame update -----------------------------------------------------------------------------------------

void TutorialScene::update(float) {
    const auto now = static_cast<std::int64_t>(Director::get().clock().milliseconds());
    // The first frame only starts the clocks; measured from zero, every interval would already
    // seem over.
    if (tickStamp == 0) {
        tickStamp = mentStamp = birdStamp = now;
        return;
    }
    // The intervals are least gaps, with no catching up: a late frame gives one tick, however much
    // time has passed. With frames 30 ms apart the logic ticks on each frame, while a letter comes
    // every 60 ms, since 30 falls short of 50.
    if (now - tickStamp >= kTickMs) {
        tickStamp = now;
        logicTick();
    }
    if (now - birdStamp >= kBirdMs) {
        birdStamp = now;
        if (auto* field = dynamic_cast<GetitemLayer*>(getitemLayer))
            field->makeBird();
    }
    if (typing && now - mentStamp >= kLetterMs) {
        mentStamp = now;
        typeNextLetter();
    }
}

void TutorialScene::logicTick() {
    deskTick();
    bedTick();
    queuePass();
    if (consultationOpen())
        consultationTick();
}

void TutorialScene::deskTick() {
    if (!now_Patient || !now_Patient->item)
        return;
    Patient& patient = *now_Patient;
    patient_item& record = *patient.item;
    if (patient.eatPhase == EatPhase::DoseEnded) {
        dimLayer->visible(false);
        patient.order(2);
        // Back to Idle before the outcome is settled, so the next tick does not settle the same
        // dose again. A perfect dose takes precedence over damage.
        patient.eatPhase = EatPhase::Idle;
        if (patient.perfect) {
            logDebug("Perfect Animation!!");
            patientPerfect();
        } else if (patient.damaged) {
            patient.damaged = false;
            patientDamage(patient.damage);
        } else {
            patientchkState();
        }
        return;
    }
    if (patient.selfTreat || record.p_hpstate == TreatmentState::Dead || patient.look() == DeskLook::Served)
        return;
    // The tutorial's patients lose no health while they wait, so only a harmful dose changes their look.
    if (patient.look() == DeskLook::Sick && record.p_hp < 30)
        patient.changeEmoticon(0);
    else if (patient.look() == DeskLook::Fresh && record.p_hp < 80)
        patient.changeEmoticon(record.p_hp <= 30 ? 0 : 1);
    // While eating is set, death waits for the dose to end. Marking the record Dead makes the
    // check above return on later ticks, so this branch does not settle the same death twice.
    if (record.p_hp <= 0 && !eating) {
        logDebug("hp die!!");
        patient.stopAllActions();
        record.p_hpstate = TreatmentState::Dead;
        patientchkState();
    }
}

void TutorialScene::bedTick() {
    if (!bedPatient || bedPatient->eatPhase == 0)
        return;
    PatientBed& bed = *bedPatient;
    if (bedLayer != nullptr)
        bedLayer->endEatSetting();
    bed.order(1);
    bed.eatPhase = 0;
    eating = false;
    // A perfect dose counts even if it did damage; otherwise the in-patient must be fully cured
    // and unharmed. In other cases the bed is only reset.
    if (bed.perfect == 1 || (!bed.damaged && bed.patient && bed.patient->p_hpstate == TreatmentState::AllCured))
        patientBedPerfect();
}

void TutorialScene::queuePass() {
    std::vector<Ptr<Patient>> gone;
    for (const Ptr<Patient>& patient : patients) {
        if (!now_Patient && patient->walkState == PatientWalkState::AtDesk)
            now_Patient = patient;
        if (patient->walkState == PatientWalkState::Gone)
            gone.push_back(patient);
    }
    // Removal waits for a second pass because erasing from patients inside the loop over it would
    // invalidate the iteration. The pointers in gone keep each patient alive until
    // removeFromParent is done. A desk freed here is taken on a later tick at the earliest.
    for (const Ptr<Patient>& patient : gone) {
        std::erase(patients, patient);
        if (now_Patient == patient)
            now_Patient.reset();
        patient->removeFromParent();
    }
}

// ---- touches on the scene -------------------------------------------------------------------------------------

bool TutorialScene::onTouchBegan(const Touch& touch) {
    logDebug("locatation x : {} , y : {}", touch.location.x, touch.location.y);
    return true;
}

void TutorialScene::onTouchEnded(const Touch& touch) {
    if (finished)
        return;
    const Vec2 point = touch.location;
    if (child("NEWPOPUP") != nullptr) {
        logDebug("NEW POPUP!!");
        return;
    }
    if (mixResultShown()) {
        hideMixResult();
        return;
    }
    // The bed's box is in the ward layer's space, so the layer's position is taken off the touch:
    // with the layer at (100, 0), a touch at (350, 200) is tested as (250, 200). The touch is not
    // used up here and goes on to the checks below.
    if (bedPatient && bedPatient->boundingBox().contains(point - (bedLayer ? bedLayer->position() : Vec2{})))
        tapInPatient();
    if (tapQueuePatient(point))
        return;
    if (!typing && tapAllowed) {
        if (tutorialStep(tutorial_state).await != Await::Tap)
            return;
        soundPlay(kButtonSound);
        leaveStep();
    } else if (typing) {
        // A tap during typing only shows the whole line; it takes another to leave the step.
        completeLine();
    }
}

void TutorialScene::tapInPatient() {
    if (tutorial_state != kInPatientFirstVisit && tutorial_state != kInPatientSecondVisit)
        return;
    if (consultationOpen() || eating)
        return;
    soundPlay(kButtonSound);
    openConsultation(bedPatient->patient);
    leaveStep();
}

bool TutorialScene::tapQueuePatient(Vec2 point) {
    for (const Ptr<Patient>& patient : patients) {
        if (savePopup.lock())
            break;
        if (!patient->boundingBox().contains(point))
            continue;
        logDebug("한명 클릭했음!");
        if (patient->walkState != PatientWalkState::AtDesk || consultationOpen() || eating || !patient->examinable) {
            logDebug("else : {} : {}, {}, {}", static_cast<int>(patient->walkState), consultationOpen(), eating,
                     patient->examinable);
            continue;
        }
        logDebug("1번환자 클릭!");
        if (tutorial_state == kFirstDeskVisit) {
            soundPlay(kButtonSound);
            openConsultation(patient->item);
            // The next line types out: this touch ends here.
            leaveStep();
            return true;
        }
        // Unlike the first visit, this one neither leaves the step nor ends the touch, so the
        // caller still handles it as a tap on the line.
        if (tutorial_state == kSecondDeskVisit) {
            soundPlay(kButtonSound);
            openConsultation(patient->item);
        }
    }
    return false;
}

// ---- the tab bar and the buttons ------------------------------------------------------------------------------

void TutorialScene::tabCallback(Tab tab) {
    if (finished)
        return;
    if (consultationOpen() || mixResultShown()) {
        hideMixResult();
        return;
    }
    if (tab == Tab::HerbField)
        return;
    // The awaited step is left first, because opensAt is asked about the step reached afterwards:
    // a tap on the store tab that brings the script to 19 opens the store at once.
    if (tutorialStep(tutorial_state).await == awaitedTab(tab)) {
        soundPlay(kTabSound);
        leaveStep();
    }
    if (!opensAt(tab, tutorial_state))
        return;
    soundPlay(kTabSound);
    showRoom(tab, true);
    showRoom(static_cast<Tab>(tabTag), false);
    selectTab(*tabBar, tab);
    tabTag = static_cast<int>(tab);
}

void TutorialScene::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || finished)
        return;
    soundPlay(kButtonSound);
    const std::string& name = sender.name();
    if (name == "SETTING") {
        leaveReplay();
    } else if (name == "SAVECLOSE") {
        if (tutorial_state == 19)
            memoNode->visible(false);
    } else if (name == "SAVEBIG") {
        makeSaveMedicine(saveDisease);
        if (tutorialStep(tutorial_state).await == Await::EnlargeButton)
            leaveStep();
    }
}

// ---- the rooms' hooks -----------------------------------------------------------------------------------------

bool TutorialScene::mix_okay() {
    return tutorialStep(tutorial_state).await == Await::FirstHerb;
}

bool TutorialScene::save_okay() const {
    return tutorial_state == 19;
}

bool TutorialScene::resultreturn() {
    return tutorialStep(tutorial_state).await == Await::RecordSheet;
}

// Asking also acts: a true answer has already moved the script on.
bool TutorialScene::mixTag() {
    if (tutorialStep(tutorial_state).await != Await::ColourButton)
        return false;
    leaveStep();
    return true;
}

void TutorialScene::mix_message() {
    logDebug("mixMessage!! {}", tutorial_state);
    const Await awaited = tutorialStep(tutorial_state).await;
    if (awaited == Await::HerbsBought || awaited == Await::FirstHerb || awaited == Await::SearchEnded) {
        leaveStep();
        return;
    }
    // The mix is made while the talk box is away: the line that follows it comes up.
    if (!talkShrunk)
        return;
    // The memo goes and the next patient is called before the line shows, in time for the desk
    // visit at step 49.
    if (tutorial_state == 48) {
        removeSave();
        makePatient();
    }
    arrow->visible(false);
    arrow2->visible(false);
    tapMode();
    restoreTalkBox();
    setMentString();
    typing = true;
    soundPlay(kTypingSound);
}

void TutorialScene::positionChange() {
    if (tutorialStep(tutorial_state).await == Await::RecordSheet)
        leaveStep();
}

// While the popup is open a single arrow points into it; closing brings back both. On a screen 720
// wide, the first arrow moves between x = 78 and x = 627.
void TutorialScene::buy_message(bool open) {
    const float centre = visibleSize.width / 2;
    if (open) {
        arrow->at(centre - 282, 764).visible(true);
        arrow2->visible(false);
    } else {
        arrow->at(centre + 267, 1042).visible(true);
        arrow2->visible(true);
    }
}

} // namespace marlovex
