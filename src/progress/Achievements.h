#pragma once

#include "data/Numbering.h"
#include "data/records.h"

#include <array>
#include <optional>
#include <vector>

// Which achievement lines an event moves on, and whether the new progress reaches the goal of a stage. Every
// screen reports its events by a number: a patient's job for a cure, or one of the codes below.

namespace marlovex {

/// A treatment that was not a perfect cure.
inline constexpr int kEventFailedTreatment = 899;
/// A recipe became known.
inline constexpr int kEventMedicineKnown = 777;
/// A gatherer hired or woken, or a herb collected.
inline constexpr int kEventGatherer = 666;
/// A house call won.
inline constexpr int kEventHouseCallWon = 665;
/// Bedding bought while the bedding line stands at stage 1, 2 or 3.
inline constexpr int kEventFirstBlanket = 990;
inline constexpr int kEventBlanketCount = 999;
inline constexpr int kEventBestBlanket = 888;

/// One line that an event moves on by one, and the stage whose goal its new progress is held against: a stage
/// fixed by the event, or none for the stage that the save file holds for the line.
struct LineCount {
    int line;
    std::optional<int> goalStage;

    constexpr bool operator==(const LineCount&) const = default;
};

/// The lines that an event moves on, in the order they count. `stages` are the lines' stages in memory, line n at
/// entry n - 1. The bedding shop's counts of 999 and 888 set their line's progress instead and give none here.
std::vector<LineCount> linesCounted(int code, bool perfect, const std::array<int, kQuestLineCount>& stages);

/// The bedding line's progress that the bedding shop's later events set: the beds with a blanket bought beyond the
/// first (999), or the best blanket bought in any bed (888); 0 for any other event.
int beddingProgress(int code, const std::vector<bed_item>& beds);

/// The line's progress has reached the goal of the stage; a finished line, or a stage that is none, has no goal.
bool goalReached(int line, int stage, int progress);

} // namespace marlovex
