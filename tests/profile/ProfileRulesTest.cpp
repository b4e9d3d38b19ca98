/*
 * Pins down the rules behind the physician's profile and the quests: rank names, title swipes,
 * needle skill, quest claims, clinic growth and progress bars. The tests call plain functions with
 * values built on the spot, so no scene or save file is involved. Claims are checked from both
 * sides, what a finished stage pays and what is refused. The tables favour values on either side
 * of a limit, so a shifted comparison shows up at once.
 */
#include "profile/ProfileRules.h"
#include "data/Player.h"
#include "profile/QuestRules.h"

#include <gtest/gtest.h>

#include <array>

namespace marlovex {
namespace {

// Levels outside the range take the nearest name: 0 reads as level 1 and 99 as level 20.
// Neighbouring levels may share a name, as 6 and 7 do.
TEST(ProfileRules, RankNamesFollowTheLevels) {
    EXPECT_EQ(rankName(1), "새내기 의원");
    EXPECT_EQ(rankName(6), rankName(7));
    EXPECT_EQ(rankName(12), "한의학을 깨우치다");
    EXPECT_EQ(rankName(20), "신이라 불리는 명의");
    EXPECT_EQ(rankName(0), rankName(1));
    EXPECT_EQ(rankName(99), rankName(20));
}

// A swipe counts from a distance of exactly 100. Moving right goes to the previous title, moving
// left to the next, and the ends don't join up.
TEST(ProfileRules, ASwipeMovesOneOwnedTitleWithoutWrapping) {
    struct Case {
        float start;
        std::optional<float> moved;
        int index;
        int count;
        // Empty means that the title stays as it is.
        std::optional<int> next;
    };
    const std::array<Case, 8> cases{{
        {500, 600, 1, 3, 0},            // exactly 100 to the right: the previous title
        {500, 599, 1, 3, std::nullopt}, // 99 is not a swipe
        {500, 400, 1, 3, 2},            // 100 to the left: the next
        {500, 401, 1, 3, std::nullopt},
        {500, 700, 0, 3, std::nullopt},          // no title before the first
        {500, 300, 2, 3, std::nullopt},          // nor after the last
        {500, std::nullopt, 1, 3, std::nullopt}, // a touch that never moved
        {500, 300, 0, 1, std::nullopt},          // one title owned
    }};
    for (const Case& c : cases)
        EXPECT_EQ(swipedTitle(c.start, c.moved, c.index, c.count), c.next)
            << c.start << " to " << c.moved.value_or(-1) << " at " << c.index;
}

// The costume's bonus is added to the skill before it is compared with the need: 90 + 10 reaches
// 100. The limit itself is enough.
TEST(ProfileRules, ANeedleCountsTheCostumesSkillButNotTheTitles) {
    // Costume 1 adds 10 skill, costume 5 adds 100.
    EXPECT_TRUE(needleAllowed(1, 90, 100));
    // 89 + 10 = 99, one short.
    EXPECT_FALSE(needleAllowed(1, 89, 100));
    EXPECT_TRUE(needleAllowed(5, 100, 200));
    // The shown bonus does include the title's share: 10 from the costume and 20 from the title.
    EXPECT_EQ(shownSkillBonus(1, 20), 30);
}

// Builds a quest line from the three values that these tests vary: its number, its stage and the
// count reached.
questItem line(int no, int stage, int count) {
    return questItem{.q_no = no, .q_name = "", .q_lv = stage, .q_now = count};
}

// Each row gives a finished stage, the gold it pays, the count the next stage starts from and the
// title granted, if any. Whether the count carries over depends on the line and, for some lines,
// on the stage.
TEST(QuestRules, AClaimPaysItsStageAndKeepsOrRestartsTheCount) {
    std::array<int, kQuestLineCount> stages{1, 1, 1, 1, 1, 1, 1, 1, 1};
    struct Case {
        questItem claimed;
        int gold;
        int nextCount;
        std::optional<int> title;
    };
    const std::array<Case, 8> cases{{
        {line(1, 1, 12), 1000, 0, std::nullopt},     // line 1 restarts
        {line(1, 5, 100), 10000, 0, 2},              // and grants its title at stage 5
        {line(2, 4, 55), 10000, 55, 3},              // line 2 always carries
        {line(5, 3, 104), 10000, 104, std::nullopt}, // the bandits carry into the chief's stage
        {line(5, 4, 104), 25000, 104, 5},
        {line(9, 1, 1), 5000, 0, std::nullopt}, // house calls restart
        {line(3, 1, 3), 3000, 3, std::nullopt}, // beds carry out of stage 1 only
        {line(8, 1, 2), 3000, 2, std::nullopt}, // gatherers too
    }};
    for (const Case& c : cases) {
        // Line n has its stage at index n - 1. It is set to the claimed stage first, so that the
        // claim and the player's record agree.
        stages[static_cast<std::size_t>(c.claimed.q_no - 1)] = c.claimed.q_lv;
        const auto claim = lineClaim(c.claimed, stages);
        // Must stop the test on failure, because the lines below read through the claim.
        ASSERT_TRUE(claim) << "line " << c.claimed.q_no << " stage " << c.claimed.q_lv;
        EXPECT_EQ(claim->gold, c.gold);
        EXPECT_EQ(claim->nextCount, c.nextCount) << "line " << c.claimed.q_no;
        EXPECT_EQ(claim->title, c.title);
    }
    // From stage 2 the same two lines restart: 9 beds and 8 gatherers both go back to 0, where
    // stage 1 carried its count over.
    stages[2] = 2;
    EXPECT_EQ(lineClaim(line(3, 2, 9), stages)->nextCount, 0);
    stages[7] = 2;
    EXPECT_EQ(lineClaim(line(8, 2, 8), stages)->nextCount, 0);
}

// Each claim has the same stage as the table, so the refusal comes from the count, the stage or
// the line number and not from a mismatch.
TEST(QuestRules, NothingIsClaimedBelowTheGoalOrPastTheLastStage) {
    const std::array<int, kQuestLineCount> stages{1, 5, 4, 1, 5, 5, 6, 1, 1};
    // A count of 9 is too low here, while the test above pays the same stage at 12.
    EXPECT_FALSE(lineClaim(line(1, 1, 9), stages));
    EXPECT_FALSE(lineClaim(line(2, 5, 500), stages)); // line 2 ends after stage 4
    EXPECT_FALSE(lineClaim(line(3, 4, 50), stages));
    EXPECT_FALSE(lineClaim(line(7, 6, 500), stages));
    EXPECT_FALSE(lineClaim(line(10, 1, 50), stages));
    EXPECT_TRUE(lineFinished(2, 5));
    EXPECT_TRUE(lineFinished(4, 6));
    EXPECT_FALSE(lineFinished(4, 5));
}

// One quest short of its limit or one recipe not perfect is enough to hold the clinic back.
TEST(QuestRules, TheClinicGrowsOnceEveryQuestIsDoneAndEveryRecipeKnown) {
    const std::vector<mainItem> done{{._no = 0, ._now = 100, ._limit = 100}, {._no = 1, ._now = 3, ._limit = 3}};
    const std::vector<mainItem> open{{._no = 0, ._now = 100, ._limit = 100}, {._no = 1, ._now = 2, ._limit = 3}};
    const std::vector<mainMItem> known{{.i_no = 0, .i_perfect = 1}, {.i_no = 1, .i_perfect = 1}};
    const std::vector<mainMItem> unknown{{.i_no = 0, .i_perfect = 1}, {.i_no = 1, .i_perfect = 0}};
    EXPECT_TRUE(upgradable(done, known, 1));
    EXPECT_FALSE(upgradable(open, known, 1));
    EXPECT_FALSE(upgradable(done, unknown, 1));
    // Empty lists leave nothing undone, so they allow the growth at 5. At 6 even finished lists
    // don't.
    EXPECT_TRUE(upgradable(std::vector<mainItem>{}, std::vector<mainMItem>{}, 5));
    EXPECT_FALSE(upgradable(done, known, 6));
    // A read that failed is not an empty list.
    EXPECT_FALSE(upgradable(std::nullopt, known, 1));
    // The same holds for the recipes: either list missing is enough to refuse.
    EXPECT_FALSE(upgradable(done, std::nullopt, 1));
}

// Reaching the limit makes a quest claimable, and a _clear of 1 marks it as already claimed. Only
// some quests bring a title: quest 0 gives title 1, quest 2 none.
TEST(QuestRules, AMainQuestIsClaimedOnceAndOnlyWhenDone) {
    EXPECT_TRUE(mainClaimable({._now = 100, ._limit = 100, ._clear = 0}));
    EXPECT_FALSE(mainClaimable({._now = 99, ._limit = 100, ._clear = 0}));
    EXPECT_FALSE(mainClaimable({._now = 100, ._limit = 100, ._clear = 1}));
    EXPECT_EQ(mainQuestTitle({._no = 0}), 1);
    EXPECT_EQ(mainQuestTitle({._no = 2}), std::nullopt);
}

// 30 of 10 would be 300 percent and is held at 100. A goal of 0 counts as reached, which avoids a
// division by zero.
TEST(QuestRules, ABarIsFullAtTheGoalAndNeverBeyond) {
    EXPECT_FLOAT_EQ(progressPercent(5, 10), 50);
    EXPECT_FLOAT_EQ(progressPercent(30, 10), 100);
    EXPECT_FLOAT_EQ(progressPercent(0, 0), 100);
}

} // namespace
} // namespace marlovex
