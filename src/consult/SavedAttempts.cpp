/*
 * Derives from a patient's record what the note and the attempts' header display, and decides
 * whether the attempts may open. noteTitle's text is more than display: attemptsRefusal compares
 * it with kNotYetKnown, so it must be passed on unchanged.
 */
#include "consult/SavedAttempts.h"

#include "consult/ConsultChecks.h"
#include "data/imageController.h"

#include <algorithm>

namespace marlovex {

std::string_view noteTitle(const patient_item& patient) {
    if (patient.p_danger != 0)
        return kUnrecordedDisease;
    if (mostlyHidden(patient))
        return kNotYetKnown;
    return diseaseLabel(patient);
}

NoteSymptoms noteSymptoms(const patient_item& patient) {
    NoteSymptoms note;
    note.symptoms.fill(-1);
    note.states.fill(-1);
    const std::size_t count = patient.p_symptom.size();
    if (count > note.symptoms.size())
        return note;
    for (std::size_t i = 0; i < count; ++i) {
        note.symptoms[i] = patient.p_symptom[i];
        // A symptom without a recorded state gets 0, not -1, because -1 ends the row of icons in
        // the header.
        note.states[i] = i < patient.p_symptomc.size() ? static_cast<int>(patient.p_symptomc[i]) : 0;
    }
    return note;
}

std::optional<std::string_view> attemptsRefusal(bool recipeKnown, int disease, std::string_view title) {
    if (recipeKnown)
        return "이미 약을 발견하셨습니다!!!";
    if (disease == kUnidentifiedDisease)
        return "병명이 없는것은 퍼펙트 약이 없습니다!";
    if (title == kNotYetKnown)
        return "병명을 알면 확인할 수 있습니다!";
    return std::nullopt;
}

// Counts entries of the mix, so a repeated herb counts again: mix {2, 2, 5} against recipe {2, 8}
// gives 2.
int correctHerbs(const std::vector<int>& mix, const std::vector<int>& recipeHerbs) {
    return static_cast<int>(std::ranges::count_if(
        mix, [&](int herb) { return std::ranges::find(recipeHerbs, herb) != recipeHerbs.end(); }));
}

} // namespace marlovex
