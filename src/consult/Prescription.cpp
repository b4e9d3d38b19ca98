/*
 * Works out what a dose does to a patient and builds the records that follow from it. Known
 * recipes and player-made mixes are first reduced to one common shape, so the rules for judging
 * and for death records exist once. judgePrescription comes first and changes the patient's
 * symptom states; its result then feeds doseDamage and keepsAttempt. The other functions read
 * their arguments and return new values.
 */
#include "consult/Prescription.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace marlovex {
namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Holds references to the medicine's lists, so it serves only within the call that builds it;
// deathOf copies the lists into the record.
struct DeathMedicine {
    std::string name;
    const std::vector<int>& cures;
    const std::vector<int>& adverse;
    const std::vector<int>& known;
    const std::vector<int>& herbs;
    int number;
};

result_item deathOf(const patient_item& patient, const DeathMedicine& medicine) {
    result_item record;
    record.i_name = patient.p_name;
    record.i_job = patient.p_job;
    record.i_sickname = patient.p_content;
    record.i_symptom = patient.p_symptom;
    record.i_knows = patient.p_danger;
    record.i_medicine = medicine.name;
    record.m_symptom = medicine.cures;
    record.m_adverse = medicine.adverse;
    record.m_know = medicine.known;
    record.m_herb = medicine.herbs;
    record.m_no = medicine.number;
    return record;
}

} // namespace

// The effect refers to the medicine's own lists, so the medicine must outlive it.
MedicineEffect effectOf(const medicine_item& medicine) {
    return {medicine.i_medicine, medicine.i_symptom, medicine.i_adverse};
}

MedicineEffect effectOf(const dkmedicine_item& medicine) {
    return {medicine.i_medicine, medicine.i_symptom, medicine.i_adverse};
}

int judgePrescription(const MedicineEffect& medicine, patient_item& patient) {
    auto& states = patient.p_symptomc;
    // Brings the states to one per symptom, which makes states[j] valid in the loops below;
    // symptoms without a state start as Shown.
    states.resize(patient.p_symptom.size(), SymptomState::Shown);
    if (medicine.disease == patient.p_content && patient.p_danger == 0) {
        std::ranges::fill(states, SymptomState::Cured);
        return kPerfectPrescription;
    }
    int harm = 0;
    // With uncured symptoms {3, 7}, cures {3} and adverse {3, 3}, harm is 2, and symptom 3 is
    // marked cured afterwards. A symptom cured by an earlier dose can no longer be struck.
    for (const int effect : medicine.adverse)
        for (std::size_t j = 0; j < patient.p_symptom.size(); ++j)
            if (states[j] != SymptomState::Cured && effect != kNoAdverse && effect == patient.p_symptom[j])
                ++harm;
    for (std::size_t j = 0; j < patient.p_symptom.size(); ++j)
        if (states[j] != SymptomState::Cured && contains(medicine.cures, patient.p_symptom[j]))
            states[j] = SymptomState::Cured;
    return harm;
}

// A perfect dose (-1) and a harmless one (0) return before any roll. Three matches with a roll of
// 30 cost 90.
int doseDamage(int judgement, Random& chance) {
    if (judgement <= 0)
        return 0;
    return judgement * chance.roll(25, 35);
}

PerfectMarks perfectMarks(const dkmedicine_item& medicine) {
    return {medicine.i_count, medicine.i_perfect == 0 ? medicine.i_count : kNone};
}

// Danger 1 is tested first and so overrides the place. The ward keeps perfect doses too.
bool keepsAttempt(DosePlace place, int judgement, int danger) {
    if (danger == 1)
        return false;
    switch (place) {
    case DosePlace::Desk:
        return judgement != kPerfectPrescription;
    case DosePlace::Ward:
        return true;
    case DosePlace::HouseCall:
        break;
    }
    return false;
}

bool attemptFitsPatient(const std::vector<int>& cures, const std::vector<int>& patientSymptoms) {
    // The empty test must come first, since back() needs an element. Cures {9, 4} fit symptoms {4,
    // 5}: the sizes agree and 4 is found, though 9 is not.
    if (cures.empty() || cures.size() != patientSymptoms.size())
        return false;
    return contains(patientSymptoms, cures.back());
}

// `s_medicine` takes the patient's disease, not a number of the medicine. The count of correct
// herbs is not set here; it is worked out when the attempts are opened.
saveItem mixingAttempt(const patient_item& patient, const dkmedicine_item& medicine) {
    saveItem attempt;
    attempt.s_medicine = patient.p_content;
    attempt.s_mix = medicine.i_makeherb;
    attempt.s_sympotm = medicine.i_symptom;
    attempt.s_adverse = medicine.i_adverse;
    attempt.s_know = medicine.i_know;
    return attempt;
}

result_item deathRecord(const patient_item& patient, const medicine_item& medicine) {
    // A recipe's adverse effects are all known: its own ids, none of them 0, stand as the known flags.
    return deathOf(patient, {medicine.i_name, medicine.i_symptom, medicine.i_adverse, medicine.i_adverse,
                             medicine.i_mixherb, medicine.i_no});
}

// A mix brings its own known flags and goes under one fixed name and number, unlike a recipe.
result_item deathRecord(const patient_item& patient, const dkmedicine_item& medicine) {
    return deathOf(patient, {std::string(kPlayerMadeMedicineName), medicine.i_symptom, medicine.i_adverse,
                             medicine.i_know, medicine.i_makeherb, kPlayerMadeMedicine});
}

} // namespace marlovex
