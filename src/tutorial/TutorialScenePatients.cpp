/*
 * Brings tutorial patients to the desk, gives them doses, moves one to a bed and settles how each
 * treatment ends. At the desk a dose goes to now_Patient, the outcome effect ends in
 * patientchkState, and a living patient's bubble leads through getMoney to patientOut. In the ward
 * the same path runs through bedPatient and patientBedchkState. The flag eating is raised when a
 * dose is given and lowered when the outcome is settled. The number in queueCount places
 * newcomers, so code that adds or removes patients has to keep it in step.
 */
#include "tutorial/TutorialScene.h"

#include "clinic/Desk.h"
#include "clinic/Queue.h"
#include "clinic/Ward.h"
#include "consult/Prescription.h"
#include "consult/newPopup.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "tutorial/TutorialPatients.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/OutcomeEffects.h"
#include "ward/BedRoomLayer.h"
#include "ward/Beds.h"
#include "ward/PatientBed.h"

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr int kQueueOrder = 0;
constexpr int kDeskDrinkOrder = 6;
constexpr int kKnownDrinkOrder = 5;
constexpr int kInBedOrder = 1;
constexpr int kDrinkInBedOrder = 5;
constexpr int kNewPopupOrder = 11;
/// The step at which the in-patient's cure moves the script on.
constexpr int kBedDoseStep = 44;

} // namespace

// ---- the queue ------------------------------------------------------------------------------------------------

void TutorialScene::makePatient() {
    // Raised before the record is made, so each patient gets a number of its own. The record also
    // depends on the current step of the script.
    ++patientSerial;
    auto record =
        std::make_shared<patient_item>(tutorialPatient(Director::get().random(), patientSerial, tutorial_state));
    patientItems.push_back(record);
    auto patient = Patient::create();
    if (!patient)
        return;
    // The count before the increment is the newcomer's place: with two already waiting, the new
    // patient gets index 2 and the count becomes 3. That is why the increment comes last.
    const QueueWalk walk = walkIn(visibleSize.width, queueCount);
    patient->CharacterSetting(0, record, walk.distance, walk.seconds, walk.deskX);
    patient->setTutorial();
    placeAtQueueEnd(*patient, visibleSize.width);
    patient->queueIndex = queueCount;
    addChild(patient, kQueueOrder);
    patients.push_back(std::move(patient));
    ++queueCount;
}

void TutorialScene::patientOut() {
    --queueCount;
    if (now_Patient && now_Patient->exclaimed)
        now_Patient->removeChildByName("Exclamation");
    // The callback lets go of now_Patient when the queue hands over that same patient, so later
    // calls do not act on someone who has left the desk.
    advanceQueue(patients, [this](const Ptr<Patient>& patient) {
        if (now_Patient == patient)
            now_Patient.reset();
    });
}

void TutorialScene::removeNowpatient() {
    if (!now_Patient)
        return;
    // This local share keeps the patient alive after now_Patient is cleared, so that
    // removeFromParent still has an object to work on.
    const Ptr<Patient> dead = now_Patient;
    now_Patient.reset();
    dead->removeFromParent();
}

// ---- doses ----------------------------------------------------------------------------------------------------

void TutorialScene::patientDKEatOut(int result, dkmedicine_item& medicine) {
    soundPlay(kDrinkSound);
    eating = true;
    // Nobody is at the desk to drink, so the flag raised above is taken back and the mix is not
    // used up.
    if (!now_Patient) {
        eating = false;
        closeConsultation();
        return;
    }
    Patient& patient = *now_Patient;
    // Unless it is kNone, i_count serves as a recipe number, and the mix takes over the mark that
    // recipe has in the medicines list.
    if (medicine.i_count != kNone)
        medicine.i_perfect = checkPerfect(medicine.i_count);
    // A result of -1 is the perfect dose. The patient remembers the recipe, and when its mark is
    // 0, which includes a recipe absent from the list, also keeps it as newMedicine for
    // settleLiving.
    if (result == -1) {
        patient.perfect = true;
        patient.medicineNo = medicine.i_count;
        if (medicine.i_perfect == 0)
            patient.newMedicine = medicine.i_count;
    }
    patient.look(DeskLook::Served);
    dimLayer->visible(true);
    // Order 6 lifts the patient above the dim layer, which was added to the scene at order 5.
    patient.order(kDeskDrinkOrder);
    patient.EatMedicine(result);
    useUpMix(medicine);
    closeConsultation();
}

void TutorialScene::patientMEatOut(int result, medicine_item& medicine) {
    soundPlay(kDrinkSound);
    eating = true;
    // The record is needed as well as the patient, since its state is written and its health read
    // below.
    if (!now_Patient || !now_Patient->item) {
        eating = false;
        closeConsultation();
        return;
    }
    Patient& patient = *now_Patient;
    patient.item->p_hpstate = TreatmentState::Dosing;
    patient.look(DeskLook::Served);
    if (result == -1)
        patient.perfect = true;
    patient.EatMedicine(result);
    patient.order(kKnownDrinkOrder);
    // Health is looked at after the dose has been given. At 0 or less the death goes into the
    // record book, and the table is reloaded if it exists.
    if (patient.item->p_hp <= 0) {
        results.push_back(deathRecord(*patient.item, medicine));
        if (resultLayer != nullptr && resultLayer->tableView != nullptr)
            resultLayer->tableView->reloadData();
    }
    useUpDose(medicine);
    closeConsultation();
}

void TutorialScene::patientDKEatOut2(int result, dkmedicine_item& medicine) {
    soundPlay(kDrinkSound);
    eating = true;
    arrow->visible(false);
    // Without an in-patient the dose is dropped: the flag is lowered again and the mix stays.
    if (!bedPatient || !bedPatient->patient) {
        eating = false;
        return;
    }
    PatientBed& bed = *bedPatient;
    // Leaving UnderTreatment also matters to patientMinus, which does nothing for a bed in any
    // other state.
    bed.patient->p_hpstate = TreatmentState::Dosing;
    if (medicine.i_count != kNone)
        medicine.i_perfect = checkPerfect(medicine.i_count);
    // The same rule as at the desk, but the bed keeps the recipe in foundRecipe and, when its mark
    // is 0, in unknownRecipe too.
    if (result == -1) {
        bed.perfect = 1;
        bed.foundRecipe = medicine.i_count;
        if (medicine.i_perfect == 0)
            bed.unknownRecipe = medicine.i_count;
    }
    bed.EatMedicine(result);
    if (bedLayer != nullptr)
        bedLayer->eatSetting(bed.bedIndex);
    bed.order(kDrinkInBedOrder);
    useUpMix(medicine);
    closeConsultation();
}

// ---- the ward -------------------------------------------------------------------------------------------------

void TutorialScene::makePatientBed(patient_item& patient) {
    // The record is shared with the patient who stood at the desk; the bed takes its share.
    const auto held = std::find_if(patientItems.begin(), patientItems.end(),
                                   [&patient](const Ptr<patient_item>& record) { return record.get() == &patient; });
    // Compares addresses, not contents, so a record that is not held in patientItems admits
    // nobody.
    if (held != patientItems.end())
        makePatientBed(*held);
}

// Takes the record by value: the erase below drops the list's share, and this one has to outlive
// it.
void TutorialScene::makePatientBed(Ptr<patient_item> record) {
    // The tutorial has a single in-patient, so a second admission is ignored while bedPatient is
    // set.
    if (bedLayer == nullptr || !record || bedPatient)
        return;
    const std::optional<int> free = firstFreeBed(bedLayer->bedState);
    if (!free)
        return;
    arrow->visible(false);
    // Puts the count back to full, undoing what the OpenWard effect did, so the ward shows no room
    // for another patient.
    bedLayer->bedCount = BedRoomLayer::kBeds;
    std::erase(patientItems, record);
    record->p_state = 0;
    record->p_hpstate = TreatmentState::UnderTreatment;
    const int bedNo = *free;
    // From here on the record's p_hp_value holds the bed number. It has to be written before the
    // record is moved into the bed below.
    record->p_hp_value = bedNo;
    auto bed = marlovex::create<PatientBed>();
    bed->CharacterSetting(std::move(record));
    bed->opacity(0);
    bed->anchor(kLying).at(bedLayer->bedPosition(bedNo)).scale(kPixelScale);
    // Marks the bed as taken, so that firstFreeBed passes over it from now on.
    bedLayer->bedState[static_cast<std::size_t>(bedNo)] = 1;
    bed->bedIndex = bedNo;
    // The blanket level shown for this bed sets how fast health falls and rises in it.
    const int level = shownBlanket(bedLayer->bedList, bedNo);
    bed->fallRate = lossCut(level);
    bed->riseRate = gainBonus(level);
    // The patient appears after 1.5 s and takes 1 s to fade in, so patientMinus runs about 2.5 s
    // after admission. Both the scene and the bed are held weakly, since either may be gone by
    // then.
    bed->run(sequence(delay(1.5s), fadeIn(1s), call([tutorial = weak<TutorialScene>(), in = bed->weak<PatientBed>()] {
                          const auto scene = tutorial.lock();
                          if (const auto sprite = in.lock(); scene && sprite)
                              scene->patientMinus(*sprite);
                      })));
    bedLayer->addChild(bed, kInBedOrder);
    bedPatient = bed;
    // Moves the script on only if the current step is waiting for an admission.
    if (tutorialStep(tutorial_state).await == Await::Admission)
        leaveStep();
}

void TutorialScene::patientMinus(PatientBed& bed) {
    // A dose given during the fade-in has already set the state to Dosing, and then the loss is
    // not started here.
    if (bed.patient && bed.patient->p_hpstate == TreatmentState::UnderTreatment)
        bed.setMinus();
}

// ---- outcomes at the desk -------------------------------------------------------------------------------------

void TutorialScene::patientPerfect() {
    if (!now_Patient)
        return;
    soundPlay(kSuccessSound);
    // The effect runs first and the settling follows from its done callback, so the patient has to
    // stay at the desk until then.
    addPerfectEffect(*this, now_Patient->position(), visibleSize,
                     {.sound = [] { perfectSound(); },
                      .done =
                          [tutorial = weak<TutorialScene>()] {
                              if (const auto scene = tutorial.lock())
                                  scene->patientchkState();
                          }});
}

void TutorialScene::patientDamage(int amount) {
    // No damage means no effect, and so no call to patientchkState from here.
    if (amount == 0 || !now_Patient)
        return;
    addDamageEffect(*this, *now_Patient, amount, visibleSize,
                    {.sound = [] { jjungSound(); },
                     .done =
                         [tutorial = weak<TutorialScene>()] {
                             if (const auto scene = tutorial.lock())
                                 scene->patientchkState();
                         }});
}

void TutorialScene::patientchkState() {
    if (!now_Patient || !now_Patient->item)
        return;
    // Keeps a share of the patient for the whole settling, because settleDead takes it out of the
    // queue.
    const Ptr<Patient> patient = now_Patient;
    if (patient->item->p_hpstate == TreatmentState::Dead)
        settleDead(*patient);
    else
        settleLiving(*patient);
    // Reached for both the living and the dead, so new doses are not held up by the last one.
    eating = false;
}

void TutorialScene::settleLiving(Patient& patient) {
    patient.examinable = false;
    // A state with no settlement at the desk ends here, with no bubble, pay or step change.
    const std::optional<DeskSettlement> settled = settleAtDesk(patient.item->p_hpstate);
    if (!settled)
        return;
    // Position, pay and coins are copied now because the bubble's callback runs later and does not
    // hold the patient.
    const Vec2 at = patient.position();
    const int pay = patient.item->p_pay;
    const int coins = settled->coins;
    addOutcomeBubble(*this, at, std::string(settled->line), [tutorial = weak<TutorialScene>(), at, pay, coins] {
        if (const auto scene = tutorial.lock())
            scene->getMoney(pay, at, coins);
    });
    if (settled->perfect && tutorialStep(tutorial_state).await == Await::DeskCure)
        leaveStep();
    if (patient.foundNew) {
        // Cleared first, so a newly found recipe is announced once even if the outcome is settled
        // again.
        patient.foundNew = false;
        const std::optional<medicine_item> found = db.updateMedicine(patient.newMedicine);
        if (!found) {
            logError("recipe {} was not found in the save file", patient.newMedicine);
            return;
        }
        // Once it is in the list, makeMedicine can add doses of the recipe and checkPerfect can
        // find its mark.
        medicines.push_back(*found);
        auto popup = marlovex::create<newPopup>();
        if (popup) {
            popup->setItem(*found);
            addChild(popup, kNewPopupOrder, std::string("NEWPOPUP"));
        }
    }
}

void TutorialScene::settleDead(Patient& patient) {
    // Counts the dead patient out here and the others in the loop below: with three in the queue
    // the count goes from 3 to 2, then to 0.
    --queueCount;
    const Ptr<Patient> dead = patient.self<Patient>();
    // Taken out before the loop, so the dead patient neither runs away nor is counted twice.
    std::erase(patients, dead);
    // Its ghost rises, and the scene takes it away once it has faded (removeNowpatient).
    dead->becomeGhost();
    for (const Ptr<Patient>& other : patients) {
        --queueCount;
        other->runAway();
    }
    if (tutorial_state < kLastStep) {
        // Uses advance rather than leaveStep, so the arrows, mode and effect of the current step
        // are not applied. The tap lock and the arrow are therefore set by hand.
        advance();
        tapAllowed = false;
        arrow->at(visibleSize.width / 2 + 267, 1501).visible(true);
    }
}

// ---- outcomes in the ward -------------------------------------------------------------------------------------

void TutorialScene::patientBedPerfect() {
    if (!bedPatient)
        return;
    const Vec2 at = bedPatient->position();
    // The shine and the face belong to the ward, so they are hidden along with it. Without a ward
    // the scene itself carries them.
    Node& ward = bedLayer != nullptr ? static_cast<Node&>(*bedLayer) : static_cast<Node&>(*this);
    auto& shine = ward.add<Sprite>();
    shine.anchor(kLying).at(at - Vec2(0, 30)).scale(kPixelScale).scaleX(-kPixelScale).order(kEffectOrder);
    shine.run(sequence(call([] { perfectSound(); }), animate(registeredAnimation("perfect_shine")), removeSelf()));
    // The flash covers the whole scene for 0.05 s and starts hidden, so that it first appears when
    // its sequence runs.
    auto& flash = add<ColourLayer>(Colour{255, 242, 220, 255}, visibleSize);
    flash.visible(false).order(kEffectOrder);
    flash.run(sequence(show(), delay(0.05s), removeSelf()));
    auto& face = ward.add<Sprite>();
    face.anchor(0.5f, 0).at(at + Vec2(0, 120)).scale(kPixelScale).order(kEffectOrder);
    // The face waits 0.5 s and plays once; patientBedchkState is called before the face removes
    // itself.
    face.run(sequence(delay(0.5s), animate(registeredAnimation("imo_perfect")),
                      call([tutorial = weak<TutorialScene>()] {
                          if (const auto scene = tutorial.lock())
                              scene->patientBedchkState();
                      }),
                      removeSelf()));
}

void TutorialScene::patientBedchkState() {
    if (tutorial_state == kBedDoseStep) {
        // The cure was not the perfect one: the guide turns to the failed mixes.
        leaveStep();
    }
    eating = false;
}

} // namespace marlovex
