/*
 * Each problemOf overload tests its row's fields in a fixed order and returns a short noun for the
 * first one that is out of range, which logSkippedRow fits into its sentence "its {} lies outside
 * the game's range". The three rows that describe a mix share mixProblem and differ in which
 * disease values they accept. Nothing here changes or drops a row; that is left to the caller. The
 * returned texts are string literals, so they stay valid after the row is gone.
 */
#include "data/rowChecks.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace marlovex {
namespace {

// An empty list passes, since all_of holds when there is nothing to test.
bool allSymptoms(const std::vector<int>& ids) {
    return std::ranges::all_of(ids, [](int id) { return kSymptoms.contains(id); });
}

bool allAdverse(const std::vector<int>& ids) {
    return std::ranges::all_of(ids, isAdverse);
}

/// A mix of herbs: the disease it belongs to, what its herbs treat and what they cause.
std::string_view mixProblem(bool diseaseKnown, const std::vector<int>& symptoms, const std::vector<int>& adverse) {
    if (!diseaseKnown)
        return "disease";
    if (!allSymptoms(symptoms))
        return "symptom";
    if (!allAdverse(adverse))
        return "adverse effect";
    return {};
}

} // namespace

std::string_view problemOf(const patient_item& patient) {
    if (!kJobs.contains(patient.p_job))
        return "job";
    if (!kNames.contains(patient.p_name))
        return "name";
    if (!isDiseaseOrUnidentified(patient.p_content))
        return "disease";
    if (!kBeds.contains(patient.p_hp_value))
        return "bed";
    if (!allSymptoms(patient.p_symptom))
        return "symptom";
    // Three symptoms with two states fail here even when each symptom id is valid.
    if (patient.p_symptomc.size() != patient.p_symptom.size())
        return "symptom states";
    return {};
}

std::string_view problemOf(const result_item& record) {
    if (!kJobs.contains(record.i_job))
        return "job";
    if (!kNames.contains(record.i_name))
        return "name";
    if (!isDiseaseOrUnidentified(record.i_sickname))
        return "disease";
    if (!allSymptoms(record.i_symptom) || !allSymptoms(record.m_symptom))
        return "symptom";
    if (!allAdverse(record.m_adverse))
        return "adverse effect";
    return {};
}

std::string_view problemOf(const medicine_item& recipe) {
    return mixProblem(kDiseases.contains(recipe.i_medicine), recipe.i_symptom, recipe.i_adverse);
}

std::string_view problemOf(const dkmedicine_item& medicine) {
    // The unidentified value passes here, while the recipe and attempt overloads take only members
    // of kDiseases.
    return mixProblem(isDiseaseOrUnidentified(medicine.i_medicine), medicine.i_symptom, medicine.i_adverse);
}

std::string_view problemOf(const saveItem& attempt) {
    return mixProblem(kDiseases.contains(attempt.s_medicine), attempt.s_sympotm, attempt.s_adverse);
}

std::string_view problemOf(const bed_item& bed) {
    if (!kBeds.contains(bed.i_no))
        return "bed";
    // Both levels give the same text, so the log line doesn't tell which one was wrong.
    if (!kBlankets.contains(bed.i_now) || !kBlankets.contains(bed.i_limit))
        return "blanket";
    return {};
}

void logSkippedRow(std::string_view path, std::string_view table, int key, std::string_view problem) {
    logError("save file {}: {} row {} left out: its {} lies outside the game's range", path, table, key, problem);
}

} // namespace marlovex
