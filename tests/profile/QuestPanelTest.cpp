/*
 * Claims rewards in the profile's quest panel and grows the clinic from it, comparing gold, stages
 * and titles in Player with those in the save file. The panel reads quests from the file when the
 * profile opens, so a test may change them with store() and see the effect at the next opening.
 * Its rows run from the recipes through the main quests of the current step to the nine
 * achievement lines, so a line's place shifts with the number of main quests.
 */
#include "ProfileFixture.h"

#include "data/Player.h"
#include "engine/text/CharMapLabel.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

class QuestPanelTest : public ProfileTest {
protected:
    int storedGold() { return storedNumber("SELECT u_gold FROM UserTable;"); }
    // Lines are numbered from 1 in the file but from 0 in Player::Quest, so line(1, "q_lv") goes
    // with Player::Quest[0].
    int line(int no, const char* column) {
        return storedNumber(std::string("SELECT ") + column + " FROM QuestTable WHERE q_no = " + std::to_string(no) +
                            ";");
    }
    // Main quests are numbered from 0 in the file as well, so cleared(0) goes with
    // Player::mainQuest[0].
    int cleared(int quest) {
        return storedNumber("SELECT _clear FROM MainQuest WHERE _no = " + std::to_string(quest) + ";");
    }
    int titleOwned(int title) {
        return storedNumber("SELECT t_have FROM TitleTable WHERE t_no = " + std::to_string(title) + ";");
    }
    /// Step 1 with its main quests done and its recipes known.
    void finishStepOne() {
        // Only the progress is filled in and nothing is marked as claimed: the upgrade asks for
        // goals that are met, not for rewards that were collected.
        store("UPDATE MainQuest SET _now = _limit WHERE _level = 1;");
        store("UPDATE MedicineTable SET i_perfect = 1 WHERE i_level = 1;");
    }
    // The button belongs to the panel, which exists only while the profile is open, so call this
    // after opening it. Its tag is 1 when the upgrade is allowed and 0 when it is not.
    Button& upgradeButton() { return *profile().child("QUEST_POPUP")->child<Button>("MAINBTN"); }
    /// Item 0 is the recipes, items 1 and 2 step 1's main quests, then the lines.
    static constexpr int kFirstLine = 3;
};

TEST_F(QuestPanelTest, AMainQuestIsPaidOnceWithItsTitle) {
    store("UPDATE MainQuest SET _now = 100 WHERE _no = 0;");
    openProfile();
    // Read after opening, since opening loads Player from the file.
    const int gold = Player::u_gold;
    tap(claimOn(1));
    EXPECT_EQ(Player::u_gold, gold + 2000);
    EXPECT_EQ(storedGold(), gold + 2000);
    EXPECT_EQ(cleared(0), 1);
    EXPECT_EQ(Player::mainQuest[0], 1);
    EXPECT_EQ(titleOwned(1), 1);
    EXPECT_EQ(clinic->titles[1].t_have, 1);
    EXPECT_EQ(profile().now_title_count, 2);
    EXPECT_EQ(clinic->hud.goldLabel->text(), std::to_string(gold + 2000));
    // The notice is the newest child and therefore the last. Holding a Ptr keeps it alive after it
    // is dismissed, so its missing parent can still be checked.
    const Ptr<Node> notice = profile().children().back();
    ASSERT_NE(notice->child("BTNS"), nullptr);
    EXPECT_EQ(notice->child<Label>("TITLE")->text(), "의술의 시작");

    tap(*notice->child("BTNS"));
    wait(0.5);
    EXPECT_EQ(notice->parent(), nullptr);
    tap(claimOn(1));
    EXPECT_EQ(Player::u_gold, gold + 2000);
    EXPECT_EQ(storedGold(), gold + 2000);

    // After a restart the row is finished and still pays nothing.
    open();
    tapAt(clinic->velmun->touchRect.centre());
    EXPECT_EQ(questList().item(1)->child<Sprite>("PBASICC")->shownPicture().name, "quest_prograssbar_done.png");
    tap(claimOn(1));
    EXPECT_EQ(storedGold(), gold + 2000);
}

TEST_F(QuestPanelTest, AMainQuestShortOfItsGoalPaysNothing) {
    // One short of the goal: the test above is paid at 100.
    store("UPDATE MainQuest SET _now = 99 WHERE _no = 0;");
    openProfile();
    const int gold = Player::u_gold;
    tap(claimOn(1));
    EXPECT_EQ(storedGold(), gold);
    EXPECT_EQ(cleared(0), 0);
    // Selected by hand, the row still refuses.
    profile().selectedItemEvent(ListEvent::SelectionEnd, 1);
    EXPECT_EQ(Player::u_gold, gold);
}

TEST_F(QuestPanelTest, AnAchievementStageIsPaidOnceAndTheLineMovesOn) {
    store("UPDATE QuestTable SET q_now = 12 WHERE q_no = 1;");
    openProfile();
    const int gold = Player::u_gold;
    tap(claimOn(kFirstLine));
    EXPECT_EQ(Player::u_gold, gold + 1000);
    EXPECT_EQ(storedGold(), gold + 1000);
    EXPECT_EQ(line(1, "q_lv"), 2);
    // Progress starts again from 0, and the 2 beyond 10 are not carried over. That is why the
    // second tap below finds nothing to pay.
    EXPECT_EQ(line(1, "q_now"), 0);
    EXPECT_EQ(Player::Quest[0], 2);
    EXPECT_EQ(toastText(), "퀘스트를 완료했습니다!");
    EXPECT_EQ(rowText(kFirstLine, "PCONTENT"), "광대 10명을 치료하세요1");

    tap(claimOn(kFirstLine));
    EXPECT_EQ(storedGold(), gold + 1000);
    EXPECT_EQ(line(1, "q_lv"), 2);
    open();
    EXPECT_EQ(Player::Quest[0], 2);
}

TEST_F(QuestPanelTest, TheBanditChiefIsClaimableOnlyOnTheNextOpening) {
    store("UPDATE QuestTable SET q_lv = 3, q_now = 104 WHERE q_no = 5;");
    store("UPDATE UserTable SET u_gold = 0;");
    open();
    tapAt(clinic->velmun->touchRect.centre());
    const int bandits = kFirstLine + 4;
    tap(claimOn(bandits));
    EXPECT_EQ(line(5, "q_lv"), 4);
    EXPECT_EQ(line(5, "q_now"), 104);
    EXPECT_EQ(Player::u_gold, 10000);
    EXPECT_TRUE(questList().item(bandits)->child("PQLABEL")->isVisible());
    tap(claimOn(bandits));
    EXPECT_EQ(Player::u_gold, 10000);

    back();
    tapAt(clinic->velmun->touchRect.centre());
    tap(claimOn(bandits));
    // The first claim paid 10000 and the last stage adds 25000.
    EXPECT_EQ(Player::u_gold, 35000);
    EXPECT_EQ(titleOwned(5), 1);
    EXPECT_EQ(rowText(bandits, "PCONTENT"), "퀘스트를 모두 완료했습니다.");
    EXPECT_EQ(questList().item(bandits)->child<CharMapLabel>("PLCOIN")->text(), "0");
}

TEST_F(QuestPanelTest, AClaimTheSaveFileRefusesChangesNothing) {
    store("UPDATE MainQuest SET _now = 100 WHERE _no = 0;");
    store("UPDATE QuestTable SET q_now = 12 WHERE q_no = 1;");
    openProfile();
    const int gold = Player::u_gold;
    {
        // A refused claim must change neither the file nor the values in memory, otherwise the two
        // would disagree until the next start.
        Lock lock(savePath());
        tap(claimOn(1));
        EXPECT_EQ(toastText(), "저장에 실패했습니다.");
        tap(claimOn(kFirstLine));
    }
    EXPECT_EQ(Player::u_gold, gold);
    EXPECT_EQ(Player::mainQuest[0], 0);
    EXPECT_EQ(Player::Quest[0], 1);
    EXPECT_EQ(clinic->titles[1].t_have, 0);
    EXPECT_EQ(storedGold(), gold);
    EXPECT_EQ(cleared(0), 0);
    EXPECT_EQ(line(1, "q_lv"), 1);
    EXPECT_EQ(titleOwned(1), 0);
    // Nothing was shown as paid, and the rows can still be claimed.
    tap(claimOn(1));
    EXPECT_EQ(Player::u_gold, gold + 2000);
}

TEST_F(QuestPanelTest, TheUpgradeWaitsForEveryQuestAndRecipe) {
    // The main quests are done but the recipes are not yet known, so the button must do nothing
    // and leave the profile open.
    store("UPDATE MainQuest SET _now = _limit WHERE _level = 1;");
    openProfile();
    EXPECT_EQ(upgradeButton().tag(), 0);
    tap(upgradeButton());
    EXPECT_TRUE(profile().isVisible());
    back();

    finishStepOne();
    tapAt(clinic->velmun->touchRect.centre());
    EXPECT_EQ(upgradeButton().tag(), 1);
    // Opens the costume window on purpose: starting the upgrade has to close it together with the
    // panel and reset popupState.
    tap(part("WEAR"));
    tap(upgradeButton());
    EXPECT_FALSE(profile().isVisible());
    EXPECT_EQ(profile().child("QUEST_POPUP"), nullptr);
    EXPECT_EQ(profile().child("TABLE"), nullptr);
    EXPECT_EQ(profile().popupState, 0);
    // The upgrade line is counted at once, while u_back rises only after the expansion has played
    // out.
    EXPECT_EQ(line(6, "q_now"), 1);
    EXPECT_TRUE(clinic->expanding);

    wait(3.5);
    EXPECT_EQ(Player::u_back, 2);
    EXPECT_EQ(storedNumber("SELECT u_back FROM UserTable;"), 2);
    tapAt(clinic->velmun->touchRect.centre());
    ASSERT_TRUE(profile().isVisible());
    EXPECT_EQ(profile().mainItem_arr.size(), 3u);
    EXPECT_EQ(upgradeButton().tag(), 0);
    // The upgrade line's first stage is reached by the growth itself.
    EXPECT_EQ(rowText(4 + 5, "PCONTENT"), "집을 2단계로 업그레이드 해보세요!");
    EXPECT_TRUE(questList().item(4 + 5)->child("PCOMPLETE") != nullptr);
}

TEST_F(QuestPanelTest, AQuestListThatCannotBeReadKeepsTheUpgradeShut) {
    finishStepOne();
    open();
    // Renamed after the clinic has opened, so that the panel's own read is what fails. Every other
    // condition is met, which shows that a list that could not be read is not taken for one with
    // nothing left to do.
    store("ALTER TABLE MainQuest RENAME TO MainQuestGone;");
    tapAt(clinic->velmun->touchRect.centre());
    EXPECT_EQ(upgradeButton().tag(), 0);
    EXPECT_TRUE(profile().mainItem_arr.empty());
}

TEST_F(QuestPanelTest, TheLastStepHasNoMainQuestsAndNoUpgrade) {
    store("UPDATE UserTable SET u_back = 6;");
    openProfile();
    EXPECT_EQ(upgradeButton().tag(), 0);
    EXPECT_TRUE(profile().mainItem_arr.empty());
    EXPECT_EQ(questList().itemCount(), 10);
    EXPECT_EQ(rowText(1, "PCONTENT"), "농민 10명을 치료하세요!");
}

TEST_F(QuestPanelTest, ACostumeWonAtALevelStaysOnAfterARestart) {
    open();
    clinic->updateFame(5000, true, 0);
    EXPECT_EQ(Player::u_wear, 2);
    EXPECT_EQ(storedNumber("SELECT u_wear FROM UserTable;"), 2);
    // The profile has not been opened in this test, yet its labels must already follow the new
    // level and costume.
    EXPECT_EQ(profile().child<Label>("WEARNAME")->text(), "허름한 의복");
    EXPECT_EQ(profile().child<Label>("UPJEOK")->text(), "미숙한 의원");
    EXPECT_EQ(Player::u_goldup, 5);

    open();
    EXPECT_EQ(Player::u_wear, 2);
    EXPECT_EQ(Player::u_goldup, 5);
    tapAt(clinic->velmun->touchRect.centre());
    EXPECT_EQ(profile().child<Label>("WEARNAME")->text(), "허름한 의복");
}

} // namespace
} // namespace marlovex::testing
