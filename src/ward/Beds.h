#pragma once

#include "data/Numbering.h"
#include "data/records.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The nine beds of the ward: where each stands, which is free, which blanket it shows, and how the in-patients
// stored at the last start are laid back in their own beds.

namespace marlovex {

/// 1 while a bed is taken, by bed number.
using BedStates = std::array<int, kWardBeds>;

/// Three rows of three from the top left, on a screen `width` wide.
constexpr Vec2 bedPosition(int bed, float width) {
    const float side = (width - 780) * 0.25f + 130;
    const int column = bed % 3;
    const float x = column == 0 ? side : (column == 1 ? width / 2 : width - side);
    return {x, 1100 - 360 * (bed / 3)};
}

/// A patient is admitted while a bed is free and no discharge or admission is under way.
constexpr bool admits(int bedCount, bool wardBusy) {
    return bedCount <= kWardBeds - 1 && !wardBusy;
}

/// What the ward does each tick for a desk patient who must be admitted: it is admitted as soon as a bed is free and
/// nothing is under way; the first time it finds none it says so, and then it waits.
enum class DeskAdmission { Wait, Admit, SayNoBed };
constexpr DeskAdmission deskAdmission(bool justAsked, bool saidNoBed, int bedCount, bool wardBusy) {
    if (!justAsked && !saidNoBed)
        return DeskAdmission::Wait;
    if (admits(bedCount, wardBusy))
        return DeskAdmission::Admit;
    return justAsked && !saidNoBed ? DeskAdmission::SayNoBed : DeskAdmission::Wait;
}

/// The lowest free bed.
std::optional<int> firstFreeBed(const BedStates& beds);

/// The blanket a bed shows; a bed missing from the stored list, or a level out of range, counts as level 1.
int shownBlanket(const std::vector<bed_item>& beds, int bed);

/// A dose or a discharge under way is never kept: the patient comes back cured when every symptom is, else still
/// under treatment. Every other state stays as it is. Used both when storing and when reading a stored patient.
TreatmentState keptState(TreatmentState state, const std::vector<SymptomState>& symptoms);

/// The stored in-patients that go back into their beds, by position in the list, in list order; a row whose bed is
/// out of range or already taken by an earlier row is left out.
struct RestoredWard {
    std::vector<std::size_t> laid;
    std::vector<std::size_t> skipped;
    BedStates beds{};
};
RestoredWard restoreWard(const std::vector<patient_item>& stored);

} // namespace marlovex
