/*
 * Covers the counting of cures and deaths towards titles, first as the plain rule countTitle and
 * then through a running clinic with its save. A win has to reach the file before the clinic's own
 * copy and the popup follow, so the tests compare the stored row, the entry in memory and the
 * number of popups.
 */
#include "progress/DropsFixture.h"

#include "progress/Titles.h"

namespace marlovex::testing {
namespace {

// The count that reaches the limit is the one that earns: 498 of 500 gives 499 without a title,
// 499 gives 500 with it. A title already owned gives no step at all.
TEST(TitlesRuleTest, ACureCountsUntilTheTitleIsWonAndNeverAfter) {
    const struct {
        int have, count, limit;
        std::optional<TitleStep> step;
    } cases[] = {
        {0, 0, 500, TitleStep{1, false}}, {0, 498, 500, TitleStep{499, false}}, {0, 499, 500, TitleStep{500, true}},
        {0, 19, 20, TitleStep{20, true}}, {1, 500, 500, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TitleStep> step = countTitle({.t_have = c.have, .t_count = c.count, .t_limit = c.limit});
        ASSERT_EQ(step.has_value(), c.step.has_value()) << c.count;
        if (step) {
            EXPECT_EQ(step->count, c.step->count);
            EXPECT_EQ(step->earned, c.step->earned) << c.count;
        }
    }
    EXPECT_EQ(rareTitleName(8), "매력넘치는 사나이");
    EXPECT_EQ(rareTitleName(3), "");
    EXPECT_EQ(rareTitleName(11), "");
}

TEST_F(PlayedClinicTest, TheFiveHundredthGisaengEarnsHerTitleWithItsPopupAndTheNextCountsNothing) {
    store("UPDATE TitleTable SET t_count = 498 WHERE t_no = 8;");
    recording.random.script(0, 1000, {0});
    open();
    clinic->jobAlgorysm(7);
    EXPECT_EQ(storedNumber("SELECT t_count FROM TitleTable WHERE t_no = 8;"), 499);
    EXPECT_EQ(popupsWith("BTNS"), 0);
    clinic->jobAlgorysm(7);
    EXPECT_EQ(storedNumber("SELECT t_have FROM TitleTable WHERE t_no = 8;"), 1);
    EXPECT_EQ(clinic->titles[8].t_have, 1);
    ASSERT_EQ(popupsWith("BTNS"), 1);
    clinic->jobAlgorysm(7);
    // The stored count stays at 499 although the title came with the 500th, because the win shows
    // in t_have.
    EXPECT_EQ(storedNumber("SELECT t_count FROM TitleTable WHERE t_no = 8;"), 499) << "an owned title counts nothing";
    EXPECT_EQ(popupsWith("BTNS"), 1);
    EXPECT_FALSE(clinic->dropPopupOn) << "no needle on these rolls";
}

TEST_F(PlayedClinicTest, ATitleOrItemTheFileRefusesIsNotWonAndTheToastSaysSo) {
    store("UPDATE TitleTable SET t_count = 19 WHERE t_no = 6; UPDATE UserTable SET u_death = 99;");
    recording.random.script(0, 100, {0});
    open();
    {
        // A second connection holds an exclusive transaction, so the clinic's writes to the same
        // file are refused until the rollback.
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        clinic->jobAlgorysm(18);
        EXPECT_EQ(toastText(), "저장에 실패했습니다.");
        clinic->jobAlgorysm(19);
        clinic->updateDeaths();
        holder.execute("ROLLBACK;");
    }
    EXPECT_EQ(clinic->titles[6].t_have, 0);
    // The count in memory stays at 19 like the stored one. Had it moved to 20, the retry below
    // would start from a number the file never took.
    EXPECT_EQ(clinic->titles[6].t_count, 19);
    EXPECT_EQ(clinic->wearHave[14], 0);
    EXPECT_EQ(clinic->titles[9].t_have, 0);
    EXPECT_FALSE(clinic->dropPopupOn);
    EXPECT_EQ(popupsWith("BTNS"), 0);

    // The next cure and the next death win them after all.
    clinic->jobAlgorysm(18);
    clinic->updateDeaths();
    EXPECT_EQ(storedNumber("SELECT t_have FROM TitleTable WHERE t_no = 6;"), 1);
    EXPECT_EQ(storedNumber("SELECT t_have FROM TitleTable WHERE t_no = 9;"), 1);
    EXPECT_EQ(popupsWith("BTNS"), 2);
    clinic->jobAlgorysm(19);
    EXPECT_EQ(storedNumber("SELECT i_have FROM WearTable WHERE i_no = 14;"), 1);
    EXPECT_TRUE(clinic->dropPopupOn);
}

} // namespace
} // namespace marlovex::testing
