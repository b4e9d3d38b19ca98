/*
 * Checks how play moves the achievement lines, first through the bare rule for bedding and then in
 * a clinic played by taps, where lineProgress reads the count from the save file. Which lines an
 * event counts on depends on the stages in Player::Quest, so tests set these after the clinic has
 * opened. Bedding sets its line to a value worked out from the beds, while cures and house calls
 * add one each.
 */
#include "progress/DropsFixture.h"

#include "progress/Achievements.h"

namespace marlovex::testing {
namespace {

TEST(CountersRuleTest, TheBeddingLinesLaterEventsCountUpgradedBedsAndTheBestBlanket) {
    const std::vector<bed_item> beds{{0, 1, 1}, {1, 2, 3}, {2, 1, 2}, {3, 1, 1}, {4, 6, 7}};
    // A bed counts when its last number is above 1: here 3, 2 and 7, so three beds. The best
    // blanket is the highest of these numbers, 7. A single bed at 1 gives a count of 0 but a best
    // of 1.
    EXPECT_EQ(beddingProgress(kEventBlanketCount, beds), 3);
    EXPECT_EQ(beddingProgress(kEventBestBlanket, beds), 7);
    EXPECT_EQ(beddingProgress(kEventBlanketCount, {{0, 1, 1}}), 0);
    EXPECT_EQ(beddingProgress(kEventBestBlanket, {{0, 1, 1}}), 1);
    EXPECT_EQ(beddingProgress(kEventFailedTreatment, beds), 0);
}

TEST_F(PlayedClinicTest, BlanketsBoughtAtTheBeddingLinesLaterStagesSetItsProgressWithoutAMark) {
    store("UPDATE UserTable SET u_gold = 100000; UPDATE QuestTable SET q_lv = 2, q_now = 0 WHERE q_no = 3;");
    open();
    Player::Quest[2] = 2;
    openShop(0);
    tap(shopPart("NODE", "BUY"));
    tap(shopPart("NODE", "BUY"));
    EXPECT_EQ(lineProgress(3), 1) << "one bed has better bedding, twice bought";
    ward().removePopup();
    frames(2);
    openShop(4);
    tap(shopPart("NODE", "BUY"));
    EXPECT_EQ(lineProgress(3), 2);
    ward().removePopup();
    frames(2);

    // Changed in memory only; the file still holds stage 2.
    Player::Quest[2] = 3;
    openShop(8);
    tap(shopPart("NODE", "BUY"));
    EXPECT_EQ(lineProgress(3), 3) << "the best blanket bought in any bed";
    EXPECT_FALSE(clinic->questMarkOn);
}

TEST_F(PlayedClinicTest, ADeskCureCountsTheJobLinesAndOneThatIsNotPerfectCountsAsAFailureToo) {
    // The commoners' line at stage 2 wants clowns; a cured peasant counts only on the patients' line.
    store("UPDATE QuestTable SET q_lv = 2 WHERE q_no = 1;");
    Patient& patient = deskPatient(0);
    // Set after deskPatient, which opens the clinic and would otherwise load over it.
    Player::Quest[0] = 2;
    cureAtDesk(patient, false);
    EXPECT_EQ(lineProgress(1), 0);
    EXPECT_EQ(lineProgress(4), 1);
    EXPECT_EQ(lineProgress(7), 1);

    // Lets new patients in just until one reaches the desk, then holds them back again so that
    // nobody else disturbs the counts.
    clinic->spawnHold = false;
    while (!clinic->nowPatient)
        run(1);
    clinic->spawnHold = true;
    // Job 2 is what stage 2 of the commoners' line asks for, so this cure moves both that line and
    // the patients' line.
    clinic->nowPatient->item->p_job = 2;
    clinic->nowPatient->item->p_danger = 0;
    cureAtDesk(*clinic->nowPatient, true);
    EXPECT_EQ(lineProgress(1), 1);
    EXPECT_EQ(lineProgress(4), 2);
    EXPECT_EQ(lineProgress(7), 1) << "a perfect cure is no failure";
}

TEST_F(PlayedClinicTest, AWonHouseCallCountsOnItsLineAndAsAPatientButRaisesNoMarkDuringTheCall) {
    store("UPDATE QuestTable SET q_now = 9 WHERE q_no = 4;");
    open();
    clinic->questOn = true;
    clinic->QuestAlgorysm(kEventHouseCallWon, false);
    EXPECT_EQ(lineProgress(9), 1);
    // The patients' line goes from 9 to 10, its goal. Counting goes on during the call, and only
    // the mark waits.
    EXPECT_EQ(lineProgress(4), 10);
    EXPECT_EQ(lineProgress(1), 0);
    EXPECT_FALSE(clinic->questMarkOn) << "the goals are reached, but a house call holds the mark back";
    clinic->questOn = false;
    clinic->QuestAlgorysm(kEventHouseCallWon, false);
    EXPECT_TRUE(clinic->questMarkOn);
    EXPECT_NE(clinic->child("Exclamation"), nullptr);

    // At its second stage the patients' line counts perfect cures only.
    Player::Quest[3] = 2;
    clinic->QuestAlgorysm(kEventHouseCallWon, false);
    EXPECT_EQ(lineProgress(4), 11);
    // Three won calls make 3 on this line, while the patients' line went 9, 10, 11 and then stood
    // still, because the last call was not a perfect cure.
    EXPECT_EQ(lineProgress(9), 3);
}

} // namespace
} // namespace marlovex::testing
