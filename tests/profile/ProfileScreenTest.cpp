/*
 * Drives the profile screen with taps, drags and the back key, and checks the outcome on the
 * labels, in Player and in the save file. The fixture writes the owned titles, costumes and
 * needles into the file before the clinic opens, because they are loaded from there. A second
 * open() within a test stands for a restart and shows that a choice was really stored. A choice
 * that fails, for want of skill or because the file is locked, must leave the earlier one in
 * force.
 */
#include "ProfileFixture.h"

#include "data/Player.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/CharMapLabel.h"
#include "progress/Pay.h"
#include "support/DrawnBox.h"
#include "ui/TabBar.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

class ProfileScreenTest : public ProfileTest {
protected:
    // The base class comes first, since the updates need its save file. Costume rows are numbered
    // one below the value that is worn: the row with i_no 4 becomes u_wear 5, whereas needle row 3
    // becomes u_weapon 3.
    void SetUp() override {
        ProfileTest::SetUp();
        // Title 2 pays 20 % and teaches 50; costume 5 pays 10 % and teaches 100; needle 3 asks for 200 skill.
        store("UPDATE UserTable SET u_medical = 120;");
        store("UPDATE TitleTable SET t_have = 1 WHERE t_no = 2;");
        store("UPDATE WearTable SET i_have = 1 WHERE i_no = 4;");
        store("UPDATE ChimTable SET i_have = 1 WHERE i_no = 3;");
    }
    Vec2 plate() { return part("BTITLE").worldBox().centre(); }
    // A drag of 99 is ignored and one of 100 turns the plate, so 150 counts with room to spare.
    void swipeLeft() { drag(plate(), plate() - Vec2(150, 0)); }
    // The row is a place in the list of owned costumes, not a costume number. With the starting
    // costume in row 0, row 1 is costume 5. The window stays open afterwards, and the caller has
    // to close it.
    void chooseCostumeRow(int row) {
        tap(part("WEAR"));
        tapChoice(row);
    }
    // Queries the file afresh, so it tells what was saved rather than what Player holds in memory.
    std::string stored(const char* column) {
        return std::to_string(storedNumber(std::string("SELECT ") + column + " FROM UserTable;"));
    }
};

TEST_F(ProfileScreenTest, TheTapOnThePhysicianOpensItAndTheBackKeyClosesIt) {
    open();
    clinic->questClearSetting();
    tapAt(clinic->velmun->touchRect.centre());
    ASSERT_TRUE(profile().isVisible());
    EXPECT_FALSE(clinic->questMarkOn);
    EXPECT_EQ(clinic->child("Exclamation"), nullptr);
    EXPECT_NE(profile().child("QUEST_POPUP"), nullptr);
    EXPECT_EQ(text("UPJEOK"), "새내기 의원");
    EXPECT_EQ(text("DATA2"), "120");
    EXPECT_EQ(text("DATA2_2"), "+10");

    // Nothing beneath the popup answers while it shows.
    tap(*clinic->child("TMENU")->child(static_cast<int>(Tab::Store)));
    EXPECT_FALSE(clinic->storeLayer->isVisible());

    back();
    EXPECT_FALSE(profile().isVisible());
    EXPECT_EQ(profile().child("QUEST_POPUP"), nullptr);
    // Closing has to empty the row lists along with the panel, or they would outlive the nodes
    // they belong to.
    EXPECT_TRUE(profile().questItem_arr.empty());
    EXPECT_TRUE(profile().mainItem_arr.empty());
}

TEST_F(ProfileScreenTest, ASwipeWearsTheNextTitleAndItsBonusPays) {
    openProfile();
    // Titles 0 and 2 are owned. now_title_index is a place in this owned list while u_title is the
    // title's number, so title 2 is worn at index 1.
    EXPECT_EQ(profile().now_title_count, 2);
    EXPECT_EQ(text("MTITLE"), "무면허 의사");

    // A plain tap, and a short drag, change nothing.
    tap(part("BTITLE"));
    drag(plate(), plate() - Vec2(99, 0));
    EXPECT_EQ(Player::u_title, 0);

    swipeLeft();
    EXPECT_EQ(Player::u_title, 2);
    EXPECT_EQ(stored("u_title"), "2");
    EXPECT_EQ(profile().child<Label>("MTITLE_GOLD")->text(), "수익율 +20");
    EXPECT_EQ(Player::u_goldup, 20);
    EXPECT_EQ(text("DATA3"), "20");
    EXPECT_EQ(profile().child<Label>("DATA3")->textColour(), kWhite);
    // The title's 50 is added to the 10 shown at the start: 10 + 50 = 60.
    EXPECT_EQ(text("DATA2_2"), "+60");
    EXPECT_EQ(withBonus(100, Player::u_goldup), 120);

    // No wrap-around past the last title; a swipe right comes back.
    swipeLeft();
    EXPECT_EQ(Player::u_title, 2);
    drag(plate(), plate() + Vec2(100, 0));
    EXPECT_EQ(Player::u_title, 0);
    // Released off the plate, a swipe still counts.
    drag(plate(), plate() - Vec2(300, 0));
    EXPECT_EQ(Player::u_title, 2);

    open();
    EXPECT_EQ(Player::u_title, 2);
    // Checked before the profile is opened, because income must already follow the stored title
    // when the clinic loads.
    EXPECT_EQ(Player::u_goldup, 20);
    tapAt(clinic->velmun->touchRect.centre());
    EXPECT_EQ(text("MTITLE"), "서민들의 우상");
    EXPECT_EQ(profile().now_title_index, 1);
}

TEST_F(ProfileScreenTest, ACostumeIsWornAtOnceAndShownWhenTheWindowCloses) {
    openProfile();
    chooseCostumeRow(1);
    EXPECT_EQ(Player::u_wear, 5);
    EXPECT_EQ(stored("u_wear"), "5");
    frames(1);
    ASSERT_NE(clinic->velmun->spriteFrame(), nullptr);
    // rfind with position 0 tests for a prefix, so whichever frame of the costume's animation is
    // showing will do.
    EXPECT_EQ(clinic->velmun->spriteFrame()->name.rfind("velmun04_", 0), 0u);
    // The profile's name and income follow only when the window closes.
    EXPECT_EQ(text("WEARNAME"), "너덜한 의복");
    tap(part("JANGCHAK"));
    EXPECT_EQ(profile().child("TABLE"), nullptr);
    EXPECT_EQ(text("WEARNAME"), "모양갖춘 의복");
    EXPECT_EQ(Player::u_goldup, 10);
    EXPECT_EQ(text("DATA3"), "10");
    EXPECT_EQ(profile().child<Label>("DATA3")->textColour(), kGreen);
    EXPECT_EQ(profile().child<Button>("WEAR")->picture().shownPicture().name, "costume_04.png");

    open();
    EXPECT_EQ(Player::u_wear, 5);
    EXPECT_EQ(Player::u_goldup, 10);
}

// The costume and the needle window open under the title's plate; the title's description stays readable.
TEST_F(ProfileScreenTest, TheChoiceWindowEndsUnderTheTitlesDescription) {
    openProfile();
    const std::optional<Rect> description = drawnBox(graphics->renderer(), part("MTITLE_CONTENT"));
    ASSERT_TRUE(description.has_value());
    for (const char* opener : {"WEAR", "CHIM"}) {
        tap(part(opener));
        wait(0.5);
        const std::optional<Rect> window = drawnBox(graphics->renderer(), part("TABLEBACK"));
        ASSERT_TRUE(window.has_value());
        // Coordinates grow upwards, so a window below the text has a top no greater than the
        // text's bottom. The opener in the message tells which of the two windows failed.
        EXPECT_LE(window->top(), description->bottom) << opener;
        tap(part("JANGCHAK"));
    }
}

TEST_F(ProfileScreenTest, ANeedleNeedsTheSkillWithTheCostumesBonus) {
    openProfile();
    tap(part("CHIM"));
    ASSERT_EQ(profile().wearItem_arr.size(), 2u);
    // The stored 120 and the 10 shown at the start make 130, short of the 200 this needle asks
    // for.
    EXPECT_EQ(choiceRow(1).child<Label>("chimdata01")->textColour(), kRed);
    tapChoice(1);
    EXPECT_EQ(toastText(), "의술이 부족합니다.");
    EXPECT_EQ(Player::u_weapon, 1);
    EXPECT_EQ(stored("u_weapon"), "1");
    EXPECT_TRUE(choiceRow(1).child(1)->isVisible());
    EXPECT_FALSE(choiceRow(0).child(1)->isVisible());
    // The back key closes only the window.
    back();
    EXPECT_TRUE(profile().isVisible());
    EXPECT_EQ(profile().child("TABLE"), nullptr);
    EXPECT_EQ(profile().popupState, 0);

    // In the costume that teaches 100, 220 reaches the needle's 200.
    chooseCostumeRow(1);
    // Here the back key closes the costume window instead of its button, and the needles must
    // reckon with the new costume all the same.
    back();
    tap(part("CHIM"));
    EXPECT_EQ(choiceRow(1).child<Label>("chimdata01")->textColour(), kWhite);
    tapChoice(1);
    EXPECT_EQ(Player::u_weapon, 3);
    tap(part("JANGCHAK"));
    EXPECT_EQ(text("CHIMNAME"), "고급 침");
    EXPECT_EQ(text("chimdata2"), "회복율 10");

    open();
    EXPECT_EQ(Player::u_weapon, 3);
}

TEST_F(ProfileScreenTest, AChoiceTheSaveFileRefusesChangesNothing) {
    openProfile();
    tap(part("WEAR"));
    {
        // The lock lasts until the end of this block. The stored values are read after it, when
        // the file answers again.
        Lock lock(savePath());
        tapChoice(1);
        EXPECT_EQ(Player::u_wear, 1);
        EXPECT_FALSE(choiceRow(1).child(1)->isVisible());
        // Closes the costume window first, so that the swipe meets the title plate and not the
        // window.
        back();
        swipeLeft();
        EXPECT_EQ(toastText(), "저장에 실패했습니다.");
        EXPECT_EQ(Player::u_title, 0);
        EXPECT_EQ(profile().now_title_index, 0);
    }
    EXPECT_EQ(stored("u_title"), "0");
    EXPECT_EQ(stored("u_wear"), "1");
    EXPECT_EQ(text("MTITLE"), "무면허 의사");
}

TEST_F(ProfileScreenTest, TheLastLevelShowsAFullBarAndOneMark) {
    store("UPDATE UserTable SET u_tear = 20, u_fame = 0;");
    openProfile();
    // Closing and opening once more would leave a second mark behind if the first were not
    // removed, hence the count below.
    back();
    tapAt(clinic->velmun->touchRect.centre());
    EXPECT_EQ(text("UPJEOK"), "신이라 불리는 명의");
    EXPECT_EQ(profile().child<CharMapLabel>("explabel")->text(), "");
    int marks = 0;
    for (const auto& node : profile().children())
        marks += node->name() == "MAXLEVEL" ? 1 : 0;
    EXPECT_EQ(marks, 1);
    // The stored fame is 0, so the full bar comes from the level and not from progress towards a
    // next one.
    EXPECT_FLOAT_EQ(profile().child<ProgressTimer>("exprogress")->percentage(), 100);
}

} // namespace
} // namespace marlovex::testing
