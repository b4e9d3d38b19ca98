/*
 * Works out which achievement lines an event moves on and whether a line has met its goal.
 * linesCounted answers the special codes directly and leaves the rest to countJob, which compares
 * the code with the current stages of three lines. beddingProgress gives a value to set instead of
 * a step to add, and goalReached holds a progress against the goal table. Nothing is stored here:
 * the results depend on the arguments and the constant tables alone.
 */
#include "progress/Achievements.h"

#include "progress/QuestTables.h"

#include <algorithm>

namespace marlovex {
namespace {

// The lines that follow cured patients.
constexpr int kCommonersLine = 1;
constexpr int kMedicinesLine = 2;
constexpr int kPatientsLine = 4;
constexpr int kBanditsLine = 5;
constexpr int kFailuresLine = 7;
constexpr int kGatherersLine = 8;
constexpr int kHouseCallsLine = 9;

constexpr int kBandit = 10;
constexpr int kBanditChief = 19;

/// The commoners' line counts different jobs at each stage.
constexpr bool commonerOfStage(int stage, int job) {
    switch (stage) {
    case 1:
    case 5:
        return job == 0 || job == 1;
    case 2:
        return job == 2;
    case 3:
        return job == 3;
    case 4:
        return job == 5 || job == 7;
    default:
        return false;
    }
}

// The three lines are tested independently, so one cure can move several: job 2, cured perfectly,
// with the commoners' and the patients' lines both at stage 2, gives {1, 2} and {4, 2}.
void countJob(std::vector<LineCount>& lines, int code, bool perfect, const std::array<int, kQuestLineCount>& stages) {
    const int commoners = stages[kCommonersLine - 1];
    if (commonerOfStage(commoners, code))
        lines.push_back({kCommonersLine, commoners});

    const int bandits = stages[kBanditsLine - 1];
    // Stages 1 to 3 count job 10 and stage 4 counts job 19, so a chief cured earlier does not move
    // this line.
    if (bandits >= 1 && bandits <= 3 && code == kBandit)
        lines.push_back({kBanditsLine, std::nullopt});
    else if (bandits == 4 && code == kBanditChief)
        lines.push_back({kBanditsLine, 4});

    // At its second stage the patients' line wants perfect cures only.
    const int patients = stages[kPatientsLine - 1];
    // The patients' line does not look at the code. An imperfect cure at stage 2 adds nothing, and
    // the branch below must not catch it.
    if (patients == 2) {
        if (perfect)
            lines.push_back({kPatientsLine, 2});
    } else if (patients >= 1 && patients <= 5) {
        lines.push_back({kPatientsLine, std::nullopt});
    }
}

} // namespace

std::vector<LineCount> linesCounted(int code, bool perfect, const std::array<int, kQuestLineCount>& stages) {
    std::vector<LineCount> lines;
    switch (code) {
    case kEventBlanketCount:
    case kEventBestBlanket:
        return lines;
    case kEventFailedTreatment:
        return {{kFailuresLine, std::nullopt}};
    case kEventMedicineKnown:
        return {{kMedicinesLine, std::nullopt}};
    case kEventGatherer:
        return {{kGatherersLine, std::nullopt}};
    case kEventHouseCallWon:
        // A won house call also counts on the job lines, where it matches no job.
        lines.push_back({kHouseCallsLine, std::nullopt});
        break;
    default:
        break;
    }
    countJob(lines, code, perfect, stages);
    return lines;
}

int beddingProgress(int code, const std::vector<bed_item>& beds) {
    int progress = 0;
    for (const bed_item& bed : beds) {
        // Beds with limits 1, 2 and 4 give 2 for the count and 4 for the best; with no beds both
        // give 0.
        if (code == kEventBlanketCount && bed.i_limit > 1)
            ++progress;
        else if (code == kEventBestBlanket)
            progress = std::max(progress, bed.i_limit);
    }
    return progress;
}

bool goalReached(int line, int stage, int progress) {
    if (!kQuestStages.contains(stage) || line < 1 || line > kQuestLineCount)
        return false;
    const int goal = questGoals[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(stage - 1)];
    // kNoFurtherStage is a marker and not an amount, so it is ruled out before the comparison.
    // Meeting the goal exactly is enough: with a goal of 10, 9 fails and 10 passes.
    return goal != kNoFurtherStage && progress >= goal;
}

} // namespace marlovex
