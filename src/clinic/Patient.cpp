/*
 * Runs a queue patient through its visit as a chain of walks and effects, where the end of one
 * action calls the next step. CharacterSetting sets up the record and the desk behaviour and
 * starts the walk in; walks end in MoveEndCallFunc, which chooses what follows from walkState,
 * fleeing and pendingSteps. A self-treatment, a bed request or a given dose ends in EatEnd, which
 * leaves the result in flags and eatPhase for the frame loop. Callbacks hold the patient weakly,
 * so one that is gone by then is skipped.
 */
#include "clinic/Patient.h"

#include "consult/Prescription.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/NineSlice.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/OutcomeEffects.h"
#include "ui/SpeechBubble.h"

#include <string_view>

namespace marlovex {

using namespace std::chrono_literals;

namespace {

/// Death's messenger has one pair of frames for walking and standing.
constexpr int kGrimReaperJob = 20;
constexpr std::string_view kExclamationName = "Exclamation";
/// Where effects over a patient's head stand, in its own picture's space.
constexpr Vec2 kOverHead{27, 45};
constexpr Vec2 kOverHeadWhenFleeing{20, 50};
constexpr float kBubbleRise = 200;
constexpr int kBubbleOrder = 4;
/// The ghost rises above the patients in the queue.
constexpr int kGhostOrder = 2;

/// The animation registered under `name`; made and registered first when nobody has yet.
template <class Make>
Ptr<Animation> registeredOnce(const std::string& name, Make make) {
    AnimationCache& cache = Director::get().animations();
    // A found animation is returned as it was first made, so a name must stand for one set of
    // frames and one delay.
    if (Ptr<Animation> found = cache.find(name))
        return found;
    Ptr<Animation> made = make();
    cache.add(name, made);
    return made;
}

/// Two frames named after the animation, `name` + "_01.png" and `name` + "_02.png".
Ptr<Animation> twoFrames(const std::string& name, float delay) {
    return registeredOnce(name, [&] { return namedFrames({name + "_01.png", name + "_02.png"}, delay); });
}

Ptr<Animation> medicineEffect() {
    return registeredOnce("medicine_effect", [] { return numberedFrames("drink_medi_eff_{:02d}.png", 1, 20, 0.08f); });
}

/// The walk and the stand of a job, the grim reaper's one pair of frames serving for both.
Ptr<Animation> pose(const std::string& stem, std::string_view pose, float delay) {
    const std::string name = stem + std::string(pose);
    if (stem != imageController::char_img[kGrimReaperJob])
        return twoFrames(name, delay);
    // The frames are shared but the names are not, because the walk runs at 0.2 s a frame and the
    // stand at 0.5 s.
    return registeredOnce(name, [&] { return namedFrames({"grimreaper_01.png", "grimreaper_02.png"}, delay); });
}

Ptr<Animation> walking(const std::string& stem) {
    return pose(stem, "walk", 0.2f);
}

Ptr<Animation> standing(const std::string& stem) {
    return pose(stem, "stand", 0.5f);
}

/// A step that calls `work` with the patient, when it is still there.
template <class Work>
Ptr<Action> onPatient(Patient& patient, Work work) {
    // The patient owns actions that hold this callback, so a strong pointer here could keep it
    // alive through its own action.
    return call([weak = patient.weak<Patient>(), work = std::move(work)] {
        if (Ptr<Patient> alive = weak.lock())
            work(*alive);
    });
}

} // namespace

std::string patientStem(int job) {
    return std::string(imageController::char_img[static_cast<std::size_t>(boundedIndex(job, kJobs, "patient job"))]);
}

Patient::Patient() {
    logDebug("생성자 생성 케릭터!!");
}

Patient::~Patient() {
    logDebug("소멸자 생성 케릭터!!");
}

Ptr<Patient> Patient::create() {
    return marlovex::create<Patient>();
}

PatientHost* Patient::host() {
    return ancestor<PatientHost>();
}

Patient& Patient::look(DeskLook look) {
    // The look is stored in the node's tag, so giving a patient another tag changes its look.
    tag(static_cast<int>(look));
    return *this;
}

void Patient::CharacterSetting(int, Ptr<patient_item> record, float walk, float duration, float deskX) {
    bedAsked = false;
    item = std::move(record);
    visibleSize = Director::get().visibleSize();
    // Without a record the pictures of job 0 are used.
    jobImage = patientStem(item ? item->p_job : 0);

    pendingSteps = 0;
    toWard = false;
    walkState = PatientWalkState::Walking;
    perfect = false;
    newMedicine = kNone;
    medicineNo = kNone;
    damage = 0;
    examinable = true;
    eatPhase = EatPhase::Idle;
    damaged = false;
    foundNew = false;
    exclaimed = false;
    this->deskX = deskX;
    selfTreat = false;
    wantsBed = false;
    // Must follow the clearing of selfTreat, wantsBed and examinable, since the draw only changes
    // the ones it picks.
    drawArrivalBehaviour();

    // Registers the dose and standing animations now, so that their first use finds them made.
    medicineEffect();
    standing(jobImage);
    this->walk({-walk, 0}, duration);
    look(DeskLook::Fresh);
}

void Patient::drawArrivalBehaviour() {
    Random& chance = Director::get().random();
    // With both ends included, 17 to 20 are 4 of 21 values, about 19% who treat themselves. The
    // rest roll again, where 15 to 20 are 6 of 21, so about 23% of all patients ask for a bed.
    if (chance.roll(0, 20) > 16) {
        selfTreat = true;
    } else if (chance.roll(0, 20) > 14) {
        wantsBed = true;
        examinable = false;
    }
}

void Patient::walk(Vec2 offset, float seconds) {
    loopAnimation(*this, walking(jobImage));
    run(sequence(moveBy(seconds, offset), onPatient(*this, [](Patient& patient) { patient.MoveEndCallFunc(); })));
}

void Patient::standStill() {
    loopAnimation(*this, standing(jobImage));
}

void Patient::MoveStep(int n) {
    // The steps arrive in `n`, so the count is cleared to keep them from being walked twice; two
    // places take one walk of 1 s.
    pendingSteps = 0;
    walkState = PatientWalkState::Walking;
    stopAllActions();
    walk({-kQueueGap * static_cast<float>(n), 0}, 0.5f * static_cast<float>(n));
}

void Patient::MoveOut() {
    walkState = PatientWalkState::Leaving;
    // Also drops the end callback of a walk still under way, which would otherwise end this one
    // early.
    stopAllActions();
    walk({-1.2f * deskX, -40}, 2);
}

void Patient::MoveEndCallFunc() {
    stopAllActions();
    if (walkState == PatientWalkState::Leaving) {
        walkState = PatientWalkState::Gone;
        return;
    }
    if (fleeing) {
        // Frightened off on its way in: it stops where it is until it turns to go, and is nobody's desk patient.
        walkState = PatientWalkState::InLine;
        standStill();
        return;
    }
    // Comes before the desk check, so a patient with places left to walk does not start its desk
    // behaviour.
    if (pendingSteps != 0) {
        MoveStep(pendingSteps);
        return;
    }
    if (atDeskPlace(position().x, deskX)) {
        walkState = PatientWalkState::AtDesk;
        if (PatientHost* scene = host())
            scene->releaseQueueLock();
        reachDesk();
    } else {
        walkState = PatientWalkState::InLine;
    }
    standStill();
}

void Patient::reachDesk() {
    if (selfTreat)
        AutoMaticFunc();
    else if (wantsBed)
        askForBed();
    else
        exclaim();
}

void Patient::exclaim() {
    auto& mark = add<Sprite>();
    // EatMedicine finds the mark by this name to take it away.
    mark.name(std::string(kExclamationName));
    mark.at(kOverHead);
    loopAnimation(mark, registeredAnimation(kExclamationName));
    mark.run(easeBounceOut(scaleTo(0.8s, 1)));
    exclaimed = true;
    if (PatientHost* scene = host())
        scene->soundPlay(kExclamationSound);
}

void Patient::askForBed() {
    Node* room = parent();
    if (!room)
        return;
    NineSlice& bubble = addSpeechBubble(*room, "저 입원을 해야겠어요!");
    // The bubble is a child of the room, so it is placed in the room's space and does not take on
    // the patient's mirrored scale.
    bubble.at(position() + Vec2(0, kBubbleRise)).order(kBubbleOrder);
    bubble.scale(0.1f);
    bubble.run(sequence(easeBounceOut(scaleTo(0.35s, 1)), delay(1s), endsDose(bubble), removeSelf()));
}

Ptr<Action> Patient::endsDose(Node& sender) {
    // The sender runs this action itself, so it is held weakly too; EatEnd gets null if it has
    // gone.
    return onPatient(*this, [sender = sender.weak()](Patient& patient) { patient.EatEnd(sender.lock().get()); });
}

void Patient::playOverHead(Ptr<Animation> animation) {
    auto& effect = add<Sprite>();
    effect.at(kOverHead);
    effect.run(sequence(animate(std::move(animation)), endsDose(effect)));
}

void Patient::AutoMaticFunc() {
    playOverHead(registeredAnimation("auto_medicine"));
}

void Patient::EatMedicine(int n) {
    if (n != kPerfectPrescription) {
        // One roll is multiplied by the count: two harmful effects cost 50 to 70 health, none
        // costs 0.
        damage = n * Director::get().random().roll(25, 35);
        if (item)
            item->p_hp -= static_cast<float>(damage);
    }
    removeChildByName(kExclamationName);
    exclaimed = false;
    // Drinking is the consultation's end: a second dose, or an admission, must not reach it before it settles.
    examinable = false;
    playOverHead(medicineEffect());
}

void Patient::EatEnd(Node* sender) {
    logDebug("eatEnd!");
    // The bed request's bubble removes itself in its own sequence, so only the other effects are
    // faded out here.
    if (!wantsBed && sender)
        sender->run(sequence(fadeOut(0.3s), removeSelf()));
    // Only a prescribed dose settles flags and health state; its damage has already been taken
    // from p_hp, which the state is worked out after.
    if (!selfTreat && !wantsBed && item) {
        if (perfect && newMedicine != kNone)
            foundNew = true;
        if (damage != 0)
            damaged = true;
        item->p_hpstate = stateAfterDose(*item, perfect);
    }
    // Set last, so the loop finds the outcome flags ready once it sees this phase.
    eatPhase = EatPhase::DoseEnded;
}

void Patient::changeEmoticon(int look) {
    if (look != 0 && look != 1)
        return;
    const bool critical = look == 0;
    Ptr<Animation> feeling = twoFrames(jobImage + (critical ? "critical" : "sick"), 0.5f);
    // Stops the standing loop, which would otherwise go on changing the same sprite's frames.
    stopAllActions();
    loopAnimation(*this, feeling);
    anchor(0.5f, 0);
    this->look(critical ? DeskLook::Critical : DeskLook::Sick);
}

void Patient::runAway() {
    // Set at once, because a walk still under way may end before the fright does, and
    // MoveEndCallFunc must then not treat the patient as arrived.
    fleeing = true;
    Random& chance = Director::get().random();
    if (chance.roll(0, 1) == 0)
        run(sequence(delay(0.5s), jumpBy(0.1f * static_cast<float>(chance.roll(2, 8)), {0, 0}, 30, 1)));
    auto& fright = add<Sprite>();
    fright.at(kOverHeadWhenFleeing);
    fright.run(sequence(delay(0.5s), animate(registeredAnimation("imo_damage")), fadeOut(0.4s),
                        onPatient(*this, [](Patient& patient) { patient.runAwayEnd(); }), removeSelf()));
}

void Patient::runAwayEnd() {
    // Turned round, it now faces the way out on the right.
    scaleX(kPixelScale);
    // Set before the walk, so that its end marks the patient as gone.
    walkState = PatientWalkState::Leaving;
    stopAllActions();
    walk({visibleSize.width, 0}, 2);
}

void Patient::setTutorial() {
    selfTreat = false;
    wantsBed = false;
    examinable = true;
}

void Patient::becomeGhost() {
    order(1);
    // The ghost belongs to the room, so it goes on rising after the patient has been removed.
    if (Node* room = parent())
        addGhost(*room, position(), item ? item->p_job : 0, kGhostOrder, moveBy(2.5s, {0, 100}));
    run(sequence(fadeOut(0.1s), onPatient(*this, [](Patient& patient) {
                     if (PatientHost* scene = patient.host())
                         scene->removeNowpatient();
                 })));
}

void placeAtQueueEnd(Patient& patient, float visibleWidth) {
    // scaleX comes after scale, which would overwrite the mirrored value that turns the patient
    // left.
    patient.at(visibleWidth, kQueueY).scale(kPixelScale).scaleX(-kPixelScale).anchor(0.5f, 0);
}

// `walkedOut` runs inside the loop over `queue`, so it must not add to or remove from that same
// vector.
void advanceQueue(const std::vector<Ptr<Patient>>& queue, const std::function<void(const Ptr<Patient>&)>& walkedOut) {
    for (const Ptr<Patient>& patient : queue) {
        switch (onQueueAdvance(patient->walkState)) {
        case QueueMove::StepAfterWalk:
            // Two advances during one walk add up to 2, walked in one go when it ends.
            ++patient->pendingSteps;
            break;
        case QueueMove::StepForward:
            patient->MoveStep(1);
            break;
        case QueueMove::WalkOut:
            patient->MoveOut();
            walkedOut(patient);
            break;
        case QueueMove::Stay:
            break;
        }
    }
}

} // namespace marlovex
