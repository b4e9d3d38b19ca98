#pragma once

#include "data/Numbering.h"
#include "profile/ProfileRecords.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The rules of the quest panel: what each stage of an achievement line pays and says, which claims grant a title,
// whether a line keeps its count into the next stage, when a row may be claimed and when the clinic may grow.

namespace marlovex {

/// Row line - 1, column stage - 1: the gold a stage pays; kNoFurtherStage where the line has no such stage.
extern const std::array<std::array<int, 6>, kQuestLineCount> questReward;
/// Row line - 1, column stage - 1: what a stage asks of the player; empty where the line has no such stage.
extern const std::array<std::array<std::string_view, 6>, kQuestLineCount> questText;

/// The text of a line whose every stage is claimed.
inline constexpr std::string_view kAllStagesDone = "퀘스트를 모두 완료했습니다.";
/// The title that the first main quest of the game grants.
inline constexpr int kFirstMainQuestTitle = 1;

/// The goal and the reward of a line at a stage; none for a stage that does not exist or a finished line.
std::optional<int> stageGoal(int line, int stage);
std::optional<int> stageReward(int line, int stage);

/// Every stage of the line is claimed, or it has no further one.
bool lineFinished(int line, int stage);
/// The line's count has reached the goal of its stage, and the stage pays.
bool lineClaimable(const questItem& line);
/// The title that claiming this stage of the line grants.
std::optional<int> stageTitle(int line, int stage);
/// The title's name as the quest panel shows it.
std::string_view grantedTitleName(int title);

/// What a claim of the line's current stage stores.
struct LineClaim {
    int gold = 0;
    /// The line's count in its next stage: kept, or back at 0.
    int nextCount = 0;
    std::optional<int> title;
};
/// A claim of the line's stage; none when the stage cannot be claimed. `stages` are the lines' stages in memory.
std::optional<LineClaim> lineClaim(const questItem& line, const std::array<int, kQuestLineCount>& stages);

/// A main quest is done and not yet claimed.
bool mainClaimable(const mainItem& quest);
/// The title that claiming the main quest grants.
std::optional<int> mainQuestTitle(const mainItem& quest);

/// The clinic may grow from this step: every main quest done (claimed or not) and every recipe of the step known.
/// A list that could not be read counts as not done; an empty one as done. Never from the last step.
bool upgradable(const std::optional<std::vector<mainItem>>& quests,
                const std::optional<std::vector<mainMItem>>& medicines, int step);

/// How full a row's bar is: the count against the goal, never beyond 100.
float progressPercent(int count, int goal);

} // namespace marlovex
