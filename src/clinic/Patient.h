#pragma once

#include "clinic/Desk.h"
#include "clinic/Queue.h"
#include "data/records.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>
#include <vector>

// A patient in the desk queue. It walks in from the right, steps up place by place as the queue moves on, stands
// at the desk and shows how it feels, drinks a dose, treats itself or asks for a ward bed, and walks off or runs
// away. How it will behave at the desk is drawn once, when it is set up. The frame loop reads what it reports
// (walk state, eat phase and flags) and settles its outcome; the patient itself only calls the scene it stands in
// through `PatientHost`.

namespace marlovex {

class Patient;

/// What a queue patient needs of the scene it stands in. The clinic and the tutorial each implement it; the
/// patient finds it among its ancestors.
class PatientHost {
public:
    virtual ~PatientHost() = default;
    /// A patient has reached the desk: the queue may hand over its desk patient again.
    virtual void releaseQueueLock() = 0;
    /// One of the scene's numbered sound effects; silent when sound is off.
    virtual void soundPlay(int effect) = 0;
    /// Takes the desk patient's sprite and record away, once its ghost has risen.
    virtual void removeNowpatient() = 0;
};

/// Where a queue patient is with its dose, as the frame loop and the patient hand it between them.
enum class EatPhase {
    Idle,
    /// A dose, a self-treatment or a bed request has ended; the loop takes it from here.
    DoseEnded,
    /// The loop is showing the dose's outcome.
    OutcomeShowing,
};

/// The stem of a job's picture names: its frames and animations are the stem followed by "walk_01.png", "stand"...
std::string patientStem(int job);

class Patient : public Sprite {
public:
    Patient();
    ~Patient() override;

    /// A new, empty patient sprite; null when it cannot be made.
    static Ptr<Patient> create();

    /// Sets the patient up for its record and walks it `walk` units to the left over `duration` seconds, to its
    /// queue place; the desk stands at x = `deskX`. The first argument is not used.
    void CharacterSetting(int, Ptr<patient_item> record, float walk, float duration, float deskX);
    /// Walks `n` queue places forward.
    void MoveStep(int n);
    /// Walks off to the left, out of the clinic.
    void MoveOut();
    /// The end of every walk.
    void MoveEndCallFunc();
    /// Takes its own medicine at the desk.
    void AutoMaticFunc();
    /// Drinks a dose: -1 for a perfect prescription, else the number of harmful adverse effects it holds.
    void EatMedicine(int n);
    /// The end of a dose, a self-treatment or a bed request; `sender` is the effect or bubble that ran it.
    void EatEnd(Node* sender);
    /// 0: the critical look, 1: the sick look; any other value changes nothing.
    void changeEmoticon(int look);
    /// Flees after a death at the desk.
    void runAway();
    void runAwayEnd();
    /// The tutorial's patients are always examined.
    void setTutorial();
    /// A death at the desk, as the scene settles it: the patient goes beneath the queue and fades within 0.1 s
    /// while its ghost rises in its place, and the scene then takes it away (`PatientHost::removeNowpatient`).
    void becomeGhost();

    DeskLook look() const { return static_cast<DeskLook>(tag()); }
    Patient& look(DeskLook look);

    /// The job's picture stem.
    std::string jobImage;
    /// The patient record. The clinic ends it when the patient leaves or dies; a ward bed shares it on admission.
    Ptr<patient_item> item;
    Size visibleSize;
    /// Admitted to a ward bed; its record then belongs to the bed.
    bool toWard = false;
    PatientWalkState walkState = PatientWalkState::Walking;
    /// Queue places still to walk when the current walk ends.
    int pendingSteps = 0;
    /// Set by whoever gives the dose: a perfect prescription, the recipe it reveals and the player's mix taken.
    bool perfect = false;
    int newMedicine = kNone;
    int medicineNo = kNone;
    /// Health the last dose took.
    int damage = 0;
    EatPhase eatPhase = EatPhase::Idle;
    /// The dose did harm, and the dose revealed a recipe.
    bool damaged = false;
    bool foundNew = false;
    /// How it behaves at the desk, drawn at set-up.
    bool selfTreat = false;
    bool wantsBed = false;
    /// The "no bed free" bubble has been shown.
    bool bedAsked = false;
    /// A tap at the desk may open the consultation.
    bool examinable = true;
    /// The exclamation mark over its head is on.
    bool exclaimed = false;
    /// How many waited when it came in: its first place in the queue.
    int queueIndex = 0;
    float deskX = 0;

private:
    void drawArrivalBehaviour();
    void reachDesk();
    void askForBed();
    void exclaim();
    /// Plays an effect once on a child over its head, then ends the dose with it.
    void playOverHead(Ptr<Animation> animation);
    /// A step that ends the dose, with the node that runs it as the sender.
    Ptr<Action> endsDose(Node& sender);
    /// Walks by `offset` over `seconds` with its walk animation, then ends the walk.
    void walk(Vec2 offset, float seconds);
    void standStill();
    PatientHost* host();

    /// Running away after a death at the desk.
    bool fleeing = false;
};

/// Sets a new queue patient at the right edge on the queue's line, facing left towards the desk.
void placeAtQueueEnd(Patient& patient, float visibleWidth);

/// Moves the queue on as the desk patient leaves: each patient steps up a place, or will once its walk ends, and
/// the one at the desk walks out and is handed to `walkedOut`.
void advanceQueue(const std::vector<Ptr<Patient>>& queue, const std::function<void(const Ptr<Patient>&)>& walkedOut);

} // namespace marlovex
