#pragma once

#include "data/records.h"

#include <vector>

// Judging a prescription: a medicine that cures exactly the patient's named disease cures everything; any other
// medicine cures the symptoms it treats and harms the patient once for each of its adverse effects that strikes a
// symptom still uncured. A dose costs a few dozen health per harmful match.

namespace marlovex {

class Random;

/// The judgement of a perfect prescription; any other is the number of harmful matches, 0 or more.
inline constexpr int kPerfectPrescription = -1;

/// What a medicine does, whether a known recipe or a mix of the player's own: the disease it cures perfectly
/// (kNone for a mix that matches no recipe), the symptoms it cures and its adverse effects.
struct MedicineEffect {
    int disease = kNone;
    const std::vector<int>& cures;
    const std::vector<int>& adverse;
};

MedicineEffect effectOf(const medicine_item& medicine);
MedicineEffect effectOf(const dkmedicine_item& medicine);

/// Judges the medicine for the patient and marks the symptoms it cures on the patient's record. The harm is
/// counted before the cure, so an adverse effect on a symptom that the same dose cures still harms; each entry of
/// the adverse list counts on its own, and kNoAdverse harms nobody.
int judgePrescription(const MedicineEffect& medicine, patient_item& patient);

/// Health that a dose of that judgement takes: one roll of 25 to 35 for all its matches together.
int doseDamage(int judgement, Random& chance);

/// A dose that leaves health at 0 or below kills, and its death is recorded.
constexpr bool diesOfDose(float hp) {
    return hp <= 0;
}

/// The marks a perfect dose of a player-made medicine leaves on its patient, which announce a discovery when
/// the matched recipe was not yet known.
struct PerfectMarks {
    int medicineNo = kNone;
    int newMedicine = kNone;
};
PerfectMarks perfectMarks(const dkmedicine_item& medicine);

/// Where a medicine is given; a house call's single patient lies in a bed of its own.
enum class DosePlace { Desk, Ward, HouseCall };

/// Whether a dose of a player-made medicine is kept as a mixing attempt: never for a patient whose disease cannot
/// be named nor on a house call; at the desk only when the dose was not perfect.
bool keepsAttempt(DosePlace place, int judgement, int danger);

/// Whether the attempt fits the patient: the medicine cures as many symptoms as the patient has and the last
/// of them is one of the patient's. Only the last one is looked at, as the game has always done.
bool attemptFitsPatient(const std::vector<int>& cures, const std::vector<int>& patientSymptoms);

/// The mixing attempt that a player-made medicine leaves for the patient's disease.
saveItem mixingAttempt(const patient_item& patient, const dkmedicine_item& medicine);

/// The death record of a patient killed by a known recipe or by a mix of the player's own.
result_item deathRecord(const patient_item& patient, const medicine_item& medicine);
result_item deathRecord(const patient_item& patient, const dkmedicine_item& medicine);

} // namespace marlovex
