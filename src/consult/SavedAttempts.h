#pragma once

#include "data/records.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The symptom note and the mixing attempts kept for a disease: what the note calls the disease, when the attempts
// may be looked at, and how many herbs of each attempt belong to the recipe.

namespace marlovex {

inline constexpr std::string_view kUnrecordedDisease = "기록에없는병";
inline constexpr std::string_view kNotYetKnown = "아직알수없음";

/// The note's title: a disease that cannot be named, one whose symptoms are mostly hidden, or its name.
std::string_view noteTitle(const patient_item& patient);

/// The symptoms and their states that the saved attempts show in their header: -1 where there is none, and all
/// -1 for a patient of more than kNoteSymptoms symptoms.
inline constexpr int kNoteSymptoms = 5;
struct NoteSymptoms {
    std::array<int, kNoteSymptoms> symptoms;
    std::array<int, kNoteSymptoms> states;
};
NoteSymptoms noteSymptoms(const patient_item& patient);

/// Why the attempts of the noted disease are not shown, if they are not: its recipe is known, it cannot be named,
/// or the note does not know it yet.
std::optional<std::string_view> attemptsRefusal(bool recipeKnown, int disease, std::string_view title);

/// How many herbs of the attempt belong to the disease's recipe.
int correctHerbs(const std::vector<int>& mix, const std::vector<int>& recipeHerbs);

} // namespace marlovex
