#pragma once

#include "data/records.h"

#include <optional>
#include <string_view>
#include <vector>

// The patient at the desk from the moment it stands there: the health it loses while it waits, how it looks, how
// a dose ends, what it says and pays when it is settled, what its death costs, and whether a ward bed takes it.

namespace marlovex {

class Random;

/// A queue patient's look, as its node tag stores it.
enum class DeskLook : int {
    Fresh = 10,
    Sick = 20,
    Critical = 30,
    /// Settled or drinking: it loses no more health.
    Served = 9999,
};

/// Health lost at the desk per logic tick.
inline constexpr float kDeskLossPerTick = 0.03f;

struct DeskWait {
    float hp = 0;
    /// The look to turn to this tick, if it changes.
    std::optional<DeskLook> look;
    /// The wait has killed the patient: it is settled as a death.
    bool dies = false;
};

/// Whether the desk patient loses health this tick: not while it treats itself, is dead, has its outcome on show
/// or has been served.
bool losesHealthAtDesk(bool selfTreats, TreatmentState state, bool outcomeShowing, DeskLook look);

/// One tick of waiting. The patient does not die of it while a medicine is being given.
DeskWait waitAtDesk(float hp, DeskLook look, bool medicineBeingGiven);

/// The treatment state that a finished dose leaves: every symptom cured is a perfect or a plain cure, symptoms
/// left mean treatment goes on; either way health at 0 or below is death.
TreatmentState stateAfterDose(const patient_item& patient, bool perfect);

/// What the desk patient says and pays once its outcome has shown.
struct DeskSettlement {
    std::string_view line;
    int coins = 0;
    /// The job's cure is counted for the achievement lines, as a perfect one or not.
    bool countsCure = false;
    bool perfect = false;
    /// A treatment that was not a perfect cure also counts as a failed one.
    bool countsFailure = false;
};

/// The settlement of a living desk patient by its treatment state; none for a dead one.
std::optional<DeskSettlement> settleAtDesk(TreatmentState state);

/// What a death at the desk costs.
struct DeskDeath {
    /// The patient's fame value plus every patient still waiting, who all run away.
    int fameLoss = 0;
    /// Arrivals stop until one of the fleeing patients has gone, when two or more were waiting.
    bool holdsSpawning = false;
    int stillWaiting = 0;
};

/// `queued` counts the queue with the dead patient in it.
DeskDeath dieAtDesk(int reputation, int queued);

/// Whether a patient can be admitted to a ward bed now.
enum class Admission {
    Admit,
    /// Dead patients are never admitted.
    PatientDead,
    WardFull,
    /// Another admission or discharge is under way; asking again later may succeed.
    WardBusy,
};

Admission admission(const patient_item& patient, int bedsTaken, bool wardBusy);

/// What a bed seeker says, once, while no bed is free.
std::string_view drawWaitingLine(Random& chance);

} // namespace marlovex
