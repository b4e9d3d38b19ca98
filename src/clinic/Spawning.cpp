/*
 * Turns the clinic step and medical skill into a row of roll limits, then rolls a patient within
 * them. spawnRow picks the row, drawPatient settles name, disease, job and health, and
 * finishPatient fills in what follows from disease and job. The rolls share one Random, so adding,
 * dropping or reordering one shifts the results of those after it.
 */
#include "clinic/Spawning.h"

#include "data/IdList.h"
#include "data/imageController.h"
#include "engine/base/Random.h"

#include <array>

namespace marlovex {
namespace {

struct Tier {
    int skillFrom;
    SpawnRow row;
};

// Each step's three tiers by medical skill, the highest first; step 6 has one for every skill.
constexpr int kStepsInTable = 6;
// spawnRow takes the first tier whose skillFrom is reached, so each step must list its tiers from
// the highest down and end at 0.
constexpr std::array<std::array<Tier, 3>, kStepsInTable> kTiers{{
    {{{70, {13000, 6, 8, 20, 10, 80}}, {40, {15000, 6, 8, 20, 10, 80}}, {0, {18000, 4, 5, 20, 5, 60}}}},
    {{{300, {15000, 11, 19, 19, 10, 100}}, {200, {18000, 11, 19, 19, 10, 100}}, {0, {20000, 9, 14, 19, 10, 100}}}},
    {{{600, {15000, 13, 29, 18, 10, 100}}, {500, {18000, 13, 27, 18, 10, 100}}, {0, {20000, 13, 24, 18, 10, 100}}}},
    {{{1300, {15000, 18, 39, 18, 10, 100}}, {750, {18000, 18, 35, 18, 10, 100}}, {0, {20000, 18, 33, 18, 10, 100}}}},
    // The middle tier of step 5 comes more often than the top one; it is played so.
    {{{3000, {15000, 18, 50, 19, 10, 100}}, {2000, {13000, 18, 50, 19, 10, 100}}, {0, {20000, 18, 45, 19, 10, 100}}}},
    {{{0, {10000, 18, 50, 18, 10, 100}}, {0, {10000, 18, 50, 18, 10, 100}}, {0, {10000, 18, 50, 18, 10, 100}}}},
}};

// Nine times in ten the job follows the disease: its kind of illness comes with its kind of people.
int jobForDisease(int disease, Random& chance) {
    if (disease <= 8)
        return chance.roll(0, 4);
    if (disease <= 19)
        return chance.roll(5, 8);
    if (disease <= 29)
        return chance.roll(9, 12);
    if (disease <= 39)
        return chance.roll(13, 15);
    return chance.roll(16, 17);
}

// The row's roll limit decides the worst arrival: 60 gives 90 health throughout, 80 allows 65, and
// 35 needs a roll above 95.
float arrivalHealth(int roll) {
    if (roll <= 60)
        return 90;
    return roll <= 95 ? 65 : 35;
}

} // namespace

SpawnRow spawnRow(int step, int medical) {
    if (step < 1 || step > kStepsInTable)
        return SpawnRow{std::nullopt, 4, 5, 20, 10, 100};
    for (const Tier& tier : kTiers[static_cast<std::size_t>(step - 1)])
        if (medical >= tier.skillFrom)
            return tier.row;
    return kTiers[static_cast<std::size_t>(step - 1)].back().row;
}

void finishPatient(patient_item& patient, Random& chance, int disease, int dangerThreshold, int job) {
    // Taken before `disease` is overwritten below, so an unidentified patient still shows symptoms
    // listed for the disease drawn.
    const auto code = static_cast<std::size_t>(kDiseases.clamp(disease));
    const bool plain = chance.roll(0, 20) < dangerThreshold;
    const std::string_view symptoms = plain ? imageController::_symptom[code] : imageController::_anothersymptom[code];
    if (!plain) {
        patient.p_danger = 1;
        disease = kUnidentifiedDisease;
    }
    patient.p_symptom = parseIdList(symptoms);
    patient.p_symptomc.assign(static_cast<std::size_t>(strSplit(symptoms)), SymptomState::Shown);
    patient.p_content = disease;

    // The clamp guards the table lookups; p_job stores the job as given.
    const auto at = static_cast<std::size_t>(kJobs.clamp(job));
    patient.p_job = job;
    patient.p_pay = imageController::_pay[at];
    patient.p_requtation = imageController::_reputation[at];
    patient.p_limit = imageController::_limit[at];
    patient.p_state = 1;
    patient.p_hpstate = TreatmentState::Untreated;
}

patient_item drawPatient(Random& chance, const SpawnRow& row, int title, int patientNo,
                         const UndiscoveredDisease& undiscovered) {
    patient_item patient;
    patient.p_no = patientNo;
    patient.p_name = chance.roll(0, imageController::kOrdinaryNames);
    int job = chance.roll(0, row.jobMax);
    int disease = chance.roll(0, row.diseaseMax);
    // A limit of 5 never passes 7; a limit of 10 does with 8, 9 or 10, three rolls in eleven.
    if (chance.roll(0, row.medicineRollMax) > kUndiscoveredRoll) {
        disease = undiscovered ? undiscovered() : kNone;
        // With no callback, or an answer outside the disease range, an ordinary disease is drawn
        // again.
        if (!kDiseases.contains(disease))
            disease = chance.roll(0, row.diseaseMax);
    }
    const int follow = chance.roll(0, 100);
    // Later job rules overwrite earlier ones: 0 to 89 follow the disease, 90 to 99 keep the first
    // roll, and a bandit chief replaces even the grim reaper.
    if (follow <= 89)
        job = jobForDisease(disease, chance);
    if (follow == 100 && disease > 20)
        job = kInspectorJob;
    patient.p_hp = arrivalHealth(chance.roll(1, row.healthRollMax));
    if (title == kGrimReaperTitle && chance.roll(0, 100) <= 4)
        job = kGrimReaperJob;
    if (chance.roll(0, 1000) == 0 && row.diseaseMax > 30)
        job = kBanditChiefJob;

    finishPatient(patient, chance, disease, row.dangerThreshold, job);
    return patient;
}

DeskBehaviour drawDeskBehaviour(Random& chance) {
    // 17 to 20 treat themselves, four in 21; the rest roll afresh, and 15 to 20 ask for a bed.
    if (chance.roll(0, 20) > 16)
        return DeskBehaviour::SelfTreat;
    if (chance.roll(0, 20) > 14)
        return DeskBehaviour::AskForBed;
    return DeskBehaviour::WaitForExamination;
}

} // namespace marlovex
