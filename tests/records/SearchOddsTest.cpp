/*
 * Pins the search odds at their edges: the threshold is 30 + skill / 200 in whole numbers, and a
 * roll finds when it is below it.
 */
#include "records/SearchOdds.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(SearchOddsTest, ThresholdStepsEveryTwoHundredPointsOfSkill) {
    struct Case {
        int skill;
        int threshold;
    };
    // 399 / 200 is 1, giving 31; 14'200 / 200 is 71, giving 101, so nothing caps the threshold at
    // 100.
    for (const Case& c : {Case{0, 30}, Case{10, 30}, Case{199, 30}, Case{200, 31}, Case{399, 31}, Case{400, 32},
                          Case{14'000, 100}, Case{14'200, 101}})
        EXPECT_EQ(searchThreshold(c.skill), c.threshold) << "skill " << c.skill;
}

TEST(SearchOddsTest, RollBelowThresholdFinds) {
    EXPECT_TRUE(searchFinds(0, 29));
    EXPECT_FALSE(searchFinds(0, 30));
    // Threshold 101 beats the highest roll and 100 does not, so kSearchRollMax is 100 and a search
    // is certain only from skill 14'200.
    EXPECT_TRUE(searchFinds(14'200, kSearchRollMax));
    EXPECT_FALSE(searchFinds(14'000, kSearchRollMax));
}

} // namespace
} // namespace marlovex
