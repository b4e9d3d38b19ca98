/*
 * Checks the sums behind a payment: the bonus on a pay, where that bonus comes from, who pays at
 * the desk, how the coins are staggered and what a discharge counts. The quests that follow skill
 * and level are checked here too. The functions work on plain values, and the cases sit mostly at
 * limits, where rounding, a missing title or an amount out of range decides the result.
 */
#include "progress/Pay.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(PayTest, TheBonusIsAddedInWholeNumbersRoundedDown) {
    // The fraction is dropped: 5 % of 50 is 2.5 and pays 52, 35 % of 150 is 52.5 and pays 202, 1 %
    // of 999 is 9.99 and pays 1008.
    const struct {
        int pay;
        int bonus;
        int paid;
    } cases[] = {
        {100, 15, 115}, {100, 0, 100}, {50, 5, 52}, {150, 35, 202}, {5000, 150, 12500}, {0, 50, 0}, {999, 1, 1008},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withBonus(c.pay, c.bonus), c.paid) << c.pay << " at " << c.bonus << " %";
}

TEST(PayTest, TheIncomeBonusJoinsCostumeAndTitleAndAMissingTitleGivesNothing) {
    std::vector<titleItem> titles(3);
    titles[1].t_gold = 7;
    titles[2].t_gold = 20;
    EXPECT_EQ(incomeBonus(1, titles, 0), 0);
    EXPECT_EQ(incomeBonus(2, titles, 1), 5 + 7);
    EXPECT_EQ(incomeBonus(17, titles, 2), 150 + 20);
    // Index 3 is one past the three titles. Like -1 and an empty list it adds nothing, which
    // leaves the costume's 10.
    EXPECT_EQ(incomeBonus(4, titles, 3), 10);
    EXPECT_EQ(incomeBonus(4, {}, 0), 10);
    EXPECT_EQ(incomeBonus(4, titles, -1), 10);
}

TEST(PayTest, OnlyCoinsAndAPayOfZeroOrMorePayAtTheDesk) {
    EXPECT_FALSE(paysAtDesk(100, Coins::bad));
    EXPECT_FALSE(paysAtDesk(100, -1));
    EXPECT_FALSE(paysAtDesk(-5, Coins::cured));
    // A pay of 0 still counts as paying; the refusal begins below zero.
    EXPECT_TRUE(paysAtDesk(0, Coins::selfTreated));
    EXPECT_TRUE(paysAtDesk(100, Coins::perfect));
}

TEST(PayTest, TheFirstCoinMadeWaitsLongestSoThePatientLeavesWithTheLastToLand) {
    // The first coin gets the delay n and the others 1 to n - 1, so it lands last.
    EXPECT_EQ(coinDelays(5), (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(coinDelays(3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(coinDelays(1), (std::vector<int>{1}));
    EXPECT_TRUE(coinDelays(0).empty());
}

TEST(PayTest, MainQuestsFollowSkillAndLevelAtStepsOneToFive) {
    const struct {
        // The rows are optional because 0 is a real row, that of step 1, and cannot mean "none".
        int step;
        std::optional<int> skillRow;
        int target;
        std::optional<int> levelRow;
    } cases[] = {
        {1, 0, 100, 1},    {2, 2, 400, 3}, {3, 5, 700, 6}, {4, 8, 2000, 9},
        {5, 11, 3500, 12}, {6, {}, 0, {}}, {0, {}, 0, {}},
    };
    for (const auto& c : cases) {
        const auto quest = skillQuest(c.step);
        EXPECT_EQ(quest ? std::optional{quest->row} : std::nullopt, c.skillRow) << "step " << c.step;
        if (quest) {
            EXPECT_EQ(quest->target, c.target);
        }
        EXPECT_EQ(levelQuestRow(c.step), c.levelRow) << "step " << c.step;
    }
    // Due from the target on, 2000 at step 4, unless the flag says it is already done. Step 6 has
    // no quest, so no skill is enough.
    EXPECT_FALSE(skillQuestDue(4, 1999, false));
    EXPECT_TRUE(skillQuestDue(4, 2000, false));
    EXPECT_FALSE(skillQuestDue(4, 5000, true));
    EXPECT_FALSE(skillQuestDue(6, 99999, false));
}

TEST(PayTest, ADischargeCountsAmountsOutsideTheirLimitsAsZero) {
    const WardPayment inside = wardPayment(50, 10000, 100);
    EXPECT_EQ(inside.reputation, 50);
    EXPECT_EQ(inside.pay, 10000);
    EXPECT_EQ(inside.symptoms, 100);
    // Each amount is judged by itself, and one step past its limit it counts as 0, not as the
    // limit.
    const WardPayment outside = wardPayment(101, 10001, -1);
    EXPECT_EQ(outside.reputation, 0);
    EXPECT_EQ(outside.pay, 0);
    EXPECT_EQ(outside.symptoms, 0);
}

} // namespace
} // namespace marlovex
