/*
 * Builds the tutorial's data by value: a patient drawn partly by chance, and two fixed records
 * whose numbers are written out here. The patient's disease, and so the symptom list, is the same
 * each time; chance decides the name, the job and how many symptoms show, and the job then picks
 * the pay, the reputation and the limit.
 */
#include "tutorial/TutorialPatients.h"

#include "data/IdList.h"
#include "data/imageController.h"
#include "engine/base/Random.h"
#include "tutorial/TutorialScript.h"

#include <algorithm>

namespace marlovex {

patient_item tutorialPatient(Random& chance, int serial, int step) {
    patient_item patient;
    patient.p_no = serial;
    patient.p_name = chance.roll(0, imageController::kOrdinaryNames);
    patient.p_job = chance.roll(0, kTutorialJobs - 1);
    patient.p_content = kTutorialDisease;
    const std::string_view symptoms = imageController::_symptom[kTutorialDisease];
    patient.p_symptom = parseIdList(symptoms);
    const int count = strSplit(symptoms);
    // The roll starts at 0, so the first symptom always shows. With 3 symptoms, a roll of 1 gives
    // shown = 2: indexes 0 and 1 show and 2 stays hidden.
    const int shown = chance.roll(0, count) + 1;
    for (int i = 0; i < count; ++i)
        patient.p_symptomc.push_back(i < shown ? SymptomState::Shown : SymptomState::Hidden);
    // The job indexes three tables, so each needs an entry for every job below kTutorialJobs.
    const auto job = static_cast<std::size_t>(patient.p_job);
    patient.p_pay = imageController::_pay[job];
    patient.p_requtation = imageController::_reputation[job];
    patient.p_limit = imageController::_limit[job];
    patient.p_hp = step <= kStrongUntilStep ? kStrongHealth : kWeakHealth;
    patient.p_state = 1;
    patient.p_hpstate = TreatmentState::Untreated;
    return patient;
}

result_item referenceRecord() {
    result_item record;
    record.i_no = 0;
    record.i_name = kRecordNameIndex;
    record.i_job = 0;
    record.i_sickname = 5;
    record.i_knows = 0;
    record.m_no = kPlayerMadeMedicine;
    record.i_medicine = std::string(kPlayerMadeMedicineName);
    record.i_symptom = {47, 50};
    record.m_symptom = {47, 50};
    record.m_adverse = {16, 47};
    record.m_know = {0, 0};
    record.m_herb = {77, 100};
    return record;
}

saveItem failedAttempt() {
    saveItem attempt;
    attempt.s_medicine = kTutorialDisease;
    attempt.s_mix = {3, 71};
    attempt.s_sympotm = {6, 14};
    attempt.s_adverse = {1, 2};
    attempt.s_know = {0, 0};
    attempt.correct = 1;
    return attempt;
}

} // namespace marlovex
