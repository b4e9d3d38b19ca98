/*
 * Checks problemOf, which returns an empty text for a valid row and otherwise a word for the field
 * at fault.
 */
#include "data/rowChecks.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(RowChecksTest, AWardBedNeedsItsNumberAndBothBlanketsInRange) {
    // Beds run from 0 to 8 and both blanket values from 1 to 7. In {3, 8, 7} the limit is fine and
    // the current blanket alone is refused.
    const struct {
        bed_item bed;
        std::string_view problem;
    } cases[] = {
        {{0, 1, 1}, ""},     {{8, 7, 7}, ""},        {{4, 2, 5}, ""},        {{9, 1, 1}, "bed"},
        {{-1, 1, 1}, "bed"}, {{3, 0, 1}, "blanket"}, {{3, 1, 8}, "blanket"}, {{3, 8, 7}, "blanket"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemOf(c.bed), c.problem) << c.bed.i_no << ' ' << c.bed.i_now << ' ' << c.bed.i_limit;
}

TEST(RowChecksTest, SentinelsAreValidWhereTheyBelong) {
    // The same sentinel can be valid in one type and not in another: kNone is a fine disease for a
    // player-made medicine but not for a recipe, and kNoAdverse is no symptom.
    EXPECT_EQ(problemOf(dkmedicine_item{.i_symptom = {6}, .i_adverse = {kNoAdverse}, .i_medicine = kNone}), "");
    EXPECT_EQ(problemOf(medicine_item{.i_symptom = {6}, .i_adverse = {9}, .i_medicine = kNone}), "disease");
    EXPECT_EQ(problemOf(saveItem{.s_medicine = 50, .s_sympotm = {52}, .s_adverse = {kNoAdverse}}), "");
    EXPECT_EQ(problemOf(saveItem{.s_medicine = 50, .s_sympotm = {kNoAdverse}, .s_adverse = {1}}), "symptom");
    EXPECT_EQ(problemOf(result_item{.i_sickname = kUnidentifiedDisease, .m_no = kPlayerMadeMedicine}), "");
    EXPECT_EQ(problemOf(patient_item{.p_content = kUnidentifiedDisease, .p_hp_value = 8}), "");
}

} // namespace
} // namespace marlovex
