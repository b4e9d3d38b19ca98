#pragma once

#include "data/Numbering.h"
#include "data/records.h"

#include <array>
#include <optional>

// What the clinic's loop does each tick for patients in beds: their health drifts down while they are treated and
// back up once cured, at rates their blanket improves; a dose taken in bed is settled; a house call is decided.

namespace marlovex {

/// Health-loss reduction in percent, by blanket level 1 to 7 (index level - 1).
inline constexpr std::array<int, 7> blanketReduce{5, 15, 30, 45, 60, 70, 80};
/// Recovery increase in percent, by blanket level.
inline constexpr std::array<int, 7> blanketRecover{5, 10, 20, 50, 100, 150, 200};

inline constexpr float kBedLossPerTick = 0.03f;
inline constexpr float kBedGainPerTick = 0.06f;

/// The amount a blanket takes off the loss per tick, fixed at admission: a percent of the loss.
float lossCut(int blanketLevel);
/// The amount a blanket adds to the recovery per tick.
float gainBonus(int blanketLevel);

/// An in-patient's look, as its node tag stores it.
enum class BedLook : int { Well = 1, Sick = 2, Critical = 3 };

struct BedDrift {
    float hp = 0;
    TreatmentState state = TreatmentState::UnderTreatment;
    std::optional<BedLook> look;
    /// The record is stored with the new look, so a restart finds the health it had then.
    bool stores = false;
    bool dies = false;
};

/// One tick of drift. Under treatment health falls, and it does not kill while a medicine is being given; once
/// cured it rises until it reaches 100, when the patient is ready to leave. Other states do not drift.
BedDrift driftInBed(float hp, TreatmentState state, BedLook look, float cut, float bonus, bool medicineBeingGiven);

/// How a dose taken in bed is shown, first match: a perfect cure, damage (also counted as a failed treatment), a
/// plain cure (shown as perfect), or a check of the patient's state.
enum class BedDoseOutcome { Perfect, Damage, Cured, Check };
BedDoseOutcome settleBedDose(bool perfect, bool damaged, TreatmentState state);

/// A house call: 0 fills the ward's beds, 1 and 2 bring a single patient.
enum class HouseCallResult { Won, Lost };

/// Decided when the ward's house-call patients have all left, or when the single patient is cured or gone.
std::optional<HouseCallResult> houseCallResult(int kind, bool bedsEmpty, TreatmentState single);

} // namespace marlovex
