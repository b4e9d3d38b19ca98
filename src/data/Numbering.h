#pragma once

#include <string_view>

// The numbers that the save file uses as positions in the game's tables, with the ranges they may take and the
// sentinels that stand in them. A damaged file can hold anything; the readers check what they load against these
// ranges, bound a player value or skip a row, and leave the file itself as it is.

namespace marlovex {

/// A closed range of whole numbers.
struct IndexRange {
    int low;
    int high;

    constexpr bool contains(int value) const { return value >= low && value <= high; }
    constexpr int clamp(int value) const { return value < low ? low : (value > high ? high : value); }
};

inline constexpr int kJobCount = 22;
inline constexpr int kDiseaseCount = 51;
inline constexpr int kCostumeCount = 18;
inline constexpr int kNeedleCount = 8;
inline constexpr int kTitleCount = 11;
inline constexpr int kQuestLineCount = 9;
inline constexpr int kMainQuestsPerStep = 3;
inline constexpr int kHintCount = 8;
inline constexpr int kWardBeds = 9;
inline constexpr int kNamesPerList = 16;
inline constexpr int kHouseCallSymptomSets = 21;
inline constexpr int kLastLevel = 20;

inline constexpr IndexRange kJobs{0, kJobCount - 1};
inline constexpr IndexRange kDiseases{0, kDiseaseCount - 1};
inline constexpr IndexRange kSymptoms{1, 52};
/// Costume n worn, counted from 1.
inline constexpr IndexRange kCostumes{1, kCostumeCount};
/// Needle n in use, counted from 1.
inline constexpr IndexRange kNeedles{1, kNeedleCount};
inline constexpr IndexRange kTitles{0, kTitleCount - 1};
inline constexpr IndexRange kLevels{1, kLastLevel};
inline constexpr IndexRange kClinicSteps{1, 6};
/// Stage 6 of an achievement line means the line is finished.
inline constexpr IndexRange kQuestStages{1, 6};
inline constexpr IndexRange kBeds{0, kWardBeds - 1};
inline constexpr IndexRange kBlankets{1, 7};
inline constexpr IndexRange kNames{0, kNamesPerList - 1};

/// A disease that cannot be identified: the patient drew its symptoms from the other-symptom list.
inline constexpr int kUnidentifiedDisease = -1;
/// No recipe, no disease left, or a value that was not read.
inline constexpr int kNone = -1;
/// A herb without adverse effect, and so an entry of an adverse list that harms nobody.
inline constexpr int kNoAdverse = 99;
/// A player-made medicine in a death record; in the pharmacy's pot, an empty slot.
inline constexpr int kPlayerMadeMedicine = 999;
inline constexpr int kEmptyPotSlot = 999;

constexpr bool isDiseaseOrUnidentified(int disease) {
    return disease == kUnidentifiedDisease || kDiseases.contains(disease);
}
constexpr bool isAdverse(int symptom) {
    return symptom == kNoAdverse || kSymptoms.contains(symptom);
}

/// The value within its range; a value outside is logged with what it is and the nearest bound returned.
int boundedIndex(int value, IndexRange range, std::string_view what);

} // namespace marlovex
