/*
 * Answers the quest panel's questions from fixed tables and the records passed in, storing nothing
 * itself. Lines and stages count from 1; a range check comes before each lookup of a goal or
 * reward, and a sentinel in the tables marks stages a line lacks. A line's claim builds on this:
 * the claimable test comes first, and only then are gold, next count and title gathered. Applying
 * the result is left to the caller.
 */
#include "profile/QuestRules.h"

#include "progress/QuestTables.h"

#include <algorithm>
#include <cstddef>

namespace marlovex {
namespace {

constexpr int kNo = kNoFurtherStage;
// The sixth column of the reward table holds the sentinel in every row, so stages from 6 on are
// refused before any lookup.
constexpr int kLastStage = 6;
/// Whose count runs on into the next stage at every claim.
constexpr std::array<bool, kQuestLineCount> kAlwaysCarries{false, true, false, false, true, true, true, false, false};
/// The beds line and the gatherers line carry their count only out of their first stage.
constexpr int kBedsLine = 3;
constexpr int kGatherersLine = 8;

// Claiming `stage` of `line` grants `title`, which is also the index into kGrantedTitleNames.
struct TitleStage {
    int line;
    int stage;
    int title;
};
constexpr std::array<TitleStage, 4> kTitleStages{{{1, 5, 2}, {2, 4, 3}, {4, 5, 4}, {5, 4, 5}}};
constexpr std::array<std::string_view, 6> kGrantedTitleNames{"",          "초심자의 축복", "서민들의 우상",
                                                             "완쾌의 신", "총명한 의사",   "산적의 보호"};

// Must hold before at() is used: position 0 would wrap to a huge unsigned index.
bool inTable(int line, int stage) {
    return line >= 1 && line <= kQuestLineCount && stage >= 1 && stage < kLastStage;
}

std::size_t at(int position) {
    return static_cast<std::size_t>(position - 1);
}

} // namespace

const std::array<std::array<int, 6>, kQuestLineCount> questReward{{
    {1000, 1000, 2000, 2000, 10000, kNo},
    {1000, 3000, 5000, 10000, kNo, kNo},
    {3000, 10000, 25000, kNo, kNo, kNo},
    {1000, 2000, 5000, 10000, 25000, kNo},
    {1000, 5000, 10000, 25000, kNo, kNo},
    {5000, 10000, 20000, 30000, kNo, kNo},
    {1000, 1000, 2000, 3000, 5000, kNo},
    {3000, 5000, 10000, 10000, 10000, kNo},
    {5000, 10000, 15000, 20000, 30000, kNo},
}};

const std::array<std::array<std::string_view, 6>, kQuestLineCount> questText{{
    {"농민 10명을 치료하세요!", "광대 10명을 치료하세요1", "보부상 20명을 치료하세요!", "기생 20명을 치료하세요!",
     "농민 100명을 치료하세요!", ""},
    {"신약을 5개 발견해보세요!", "신약을 10개 발견해보세요!", "신약을 20개 발견해보세요!", "신약을 50개 발견해보세요!",
     "", ""},
    {"침대를 업그레드 해보세요!", "9개의 침대를 업그이드 해보세요!", "침대를 마지막 단계까지 구매해보세요!", "", "",
     ""},
    {"환자 10명을 치료해보세요!", "환자 20명을 퍼펙트로 치료해보세요!", "환자 50명을 치료해보세요!",
     "환자 100명을 치료해보세요!", "환자 1000명을 치료해보세요!", ""},
    {"산적 10명을 치료해보세요!", "산적 50명을 치료해보세요!", "산적 100명을 치료해보세요!", "산적 두목을 치료하세요!",
     "", ""},
    {"집을 2단계로 업그레이드 해보세요!", "집을 3단계로 업그레이드 해보세요!", "집을 4단계로 업그레이드 해보세요!",
     "집을 5단계로 업그레이드 해보세요!", "", ""},
    {"약초 조합에 10회 실패 했습니다.", "약초 조합에 30회 실패 했습니다.", "약초 조합에 50회 실패 했습니다.",
     "약초 조합에 100회 실패 했습니다.", "약초 조합에 150회 실패 했습니다.", ""},
    {"일꾼 고용해보기!", "일꾼을 8명 고용하기!", "일꾼의 잠을 50회 깨워보기!", "일꾼을 통해서 약초 10회 획득하기!",
     "일꾼을 통해서 약초 100회 획득하기!", ""},
    {"출장 퀘스트를 1회 완료하세요.", "출장 퀘스트를 5회 완료하세요.", "출장 퀘스트를 10회 완료하세요.",
     "출장 퀘스트를 50회 완료하세요.", "출장 퀘스트를 100회 완료하세요.", ""},
}};

std::optional<int> stageGoal(int line, int stage) {
    if (!inTable(line, stage) || questGoals[at(line)][at(stage)] == kNo)
        return std::nullopt;
    return questGoals[at(line)][at(stage)];
}

std::optional<int> stageReward(int line, int stage) {
    if (!inTable(line, stage) || questReward[at(line)][at(stage)] == kNo)
        return std::nullopt;
    return questReward[at(line)][at(stage)];
}

bool lineFinished(int line, int stage) {
    return !stageReward(line, stage);
}

bool lineClaimable(const questItem& line) {
    const auto goal = stageGoal(line.q_no, line.q_lv);
    return goal && stageReward(line.q_no, line.q_lv) && line.q_now >= *goal;
}

std::optional<int> stageTitle(int line, int stage) {
    for (const TitleStage& granted : kTitleStages)
        if (granted.line == line && granted.stage == stage)
            return granted.title;
    return std::nullopt;
}

std::string_view grantedTitleName(int title) {
    return title >= 0 && static_cast<std::size_t>(title) < kGrantedTitleNames.size()
               ? kGrantedTitleNames[static_cast<std::size_t>(title)]
               : std::string_view();
}

std::optional<LineClaim> lineClaim(const questItem& line, const std::array<int, kQuestLineCount>& stages) {
    // Passing this test proves line and stage in range and the reward present, which the indexing
    // and the dereference below rely on.
    if (!lineClaimable(line))
        return std::nullopt;
    // Reads the stage from `stages`, not from the record, so the array must still hold the stage
    // being claimed: once raised to 2, the beds line would restart at 0.
    const auto firstStage = [&stages](int n) { return stages[at(n)] == 1; };
    const bool carries = kAlwaysCarries[at(line.q_no)] || (line.q_no == kBedsLine && firstStage(kBedsLine)) ||
                         (line.q_no == kGatherersLine && firstStage(kGatherersLine));
    return LineClaim{.gold = *stageReward(line.q_no, line.q_lv),
                     .nextCount = carries ? line.q_now : 0,
                     .title = stageTitle(line.q_no, line.q_lv)};
}

bool mainClaimable(const mainItem& quest) {
    return quest._clear == 0 && quest._now >= quest._limit;
}

std::optional<int> mainQuestTitle(const mainItem& quest) {
    return quest._no == 0 ? std::optional<int>(kFirstMainQuestTitle) : std::nullopt;
}

bool upgradable(const std::optional<std::vector<mainItem>>& quests,
                const std::optional<std::vector<mainMItem>>& medicines, int step) {
    // Both lists are tested before they are dereferenced below.
    if (!quests || !medicines || step >= kClinicSteps.high)
        return false;
    return std::all_of(quests->begin(), quests->end(), [](const mainItem& q) { return q._now >= q._limit; }) &&
           std::all_of(medicines->begin(), medicines->end(), [](const mainMItem& m) { return m.i_perfect == 1; });
}

float progressPercent(int count, int goal) {
    // A goal of zero or less shows a full bar and keeps the division below defined. Otherwise 5 of
    // 20 gives 5 * (100 / 20) = 25, and a negative count is held at 0.
    if (goal <= 0)
        return 100;
    return std::clamp(static_cast<float>(count) * (100.0f / static_cast<float>(goal)), 0.0f, 100.0f);
}

} // namespace marlovex
