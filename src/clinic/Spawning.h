#pragma once

#include "data/records.h"

#include <functional>
#include <optional>

// Who walks into the clinic next. The clinic step and the physician's medical skill set how often patients come
// and how far each draw reaches: jobs, diseases, how often the disease cannot be named and how sick they arrive.

namespace marlovex {

class Random;

/// The reach of the draws for one clinic step and skill. Every roll runs from 0, the health roll from 1.
struct SpawnRow {
    /// Base time between arrivals in ms; none for a step outside the table, which keeps the interval it had.
    std::optional<float> interval;
    int jobMax = 4;
    int diseaseMax = 5;
    /// A symptom roll from 0 to 20 at or above it gives a patient whose disease cannot be named.
    int dangerThreshold = 20;
    /// Above kUndiscoveredRoll, the disease is one whose recipe the player has still to find.
    int medicineRollMax = 10;
    int healthRollMax = 100;
};

inline constexpr int kUndiscoveredRoll = 7;
/// The title whose wearer may be visited by the grim reaper.
inline constexpr int kGrimReaperTitle = 9;
inline constexpr int kGrimReaperJob = 20;
inline constexpr int kBanditChiefJob = 19;
inline constexpr int kInspectorJob = 18;

SpawnRow spawnRow(int step, int medical);

/// A disease of the step's recipes that is not yet discovered, or kNone when there is none.
using UndiscoveredDisease = std::function<int()>;

/// The last draws of a new patient: the symptoms of `disease`, or, with a roll from 0 to 20 at or above
/// `dangerThreshold`, those of its other list, which do not name it; then the job with its pay and fame, and the
/// state of a patient not yet treated.
void finishPatient(patient_item& patient, Random& chance, int disease, int dangerThreshold, int job);

/// Draws the next patient: its name, job, disease, symptoms (all shown) and health, with the pay and fame of its
/// job. `undiscovered` is asked only when the medicine roll calls for it.
patient_item drawPatient(Random& chance, const SpawnRow& row, int title, int patientNo,
                         const UndiscoveredDisease& undiscovered);

/// How a queue patient behaves once it reaches the desk, drawn when it is made.
enum class DeskBehaviour {
    /// Takes its own medicine and pays with two coins, without a consultation.
    SelfTreat,
    /// Asks for a ward bed and is never examined at the desk.
    AskForBed,
    WaitForExamination,
};

DeskBehaviour drawDeskBehaviour(Random& chance);

} // namespace marlovex
