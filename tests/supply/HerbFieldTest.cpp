#include "SupplyFixture.h"

#include "data/Player.h"
#include "supply/Gatherers.h"
#include "support/DrawnBox.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

class HerbFieldTest : public SupplyTest {
protected:
    void SetUp() override {
        SupplyTest::SetUp();
        // No gatherer dozes off unless a test puts it to sleep, and a found herb is the first its level reaches.
        recording.random.script(0, 1000, {1000});
        recording.random.script(0, 0, {0});
    }
    // Gatherers stored with hireStored have to be in the table before this call, as the tests then
    // expect them in manList.
    GetitemLayer& openField() {
        open();
        openTab(Tab::HerbField);
        EXPECT_TRUE(field().isVisible());
        EXPECT_TRUE(field().isActive);
        return field();
    }
    // Writes the rows straight into the table, past the price and the limit of eight, which is how
    // a test can store nine. The NULL lets the database number them, so the first gets i_no 1.
    void hireStored(int count, int level = 1) {
        for (int i = 0; i < count; ++i)
            store("INSERT INTO ManTable VALUES (NULL, 1, " + std::to_string(level) + ");");
    }
    /// Seconds of work, each herb found being ten times the rarity its finder reaches.
    void work(int seconds) {
        for (int i = 0; i < seconds; ++i)
            field().workStep(recording.random, [this](int rarity) { return herbsUpTo(rarity); });
    }
    // Offers a single herb per search, so the herb found tells which rarity was asked for: rarity
    // 5 gives herb 50.
    std::vector<int> herbsUpTo(int rarity) {
        asked.push_back(rarity);
        return {rarity * 10};
    }
    Vec2 middleOf(const Man& man) const { return man.touchRect.centre(); }

    std::vector<int> asked;
};

TEST_F(HerbFieldTest, HiringByTapsPaysAndStoresTheGatherer) {
    // Exactly the price of one hire, so the first succeeds and leaves 0, and the second is refused
    // for gold.
    store("UPDATE UserTable SET u_gold = 3000;");
    GetitemLayer& herbs = openField();
    tap(*herbs.hireButton);
    Node* popup = herbs.child("BUYPOPUP");
    ASSERT_NE(popup, nullptr);
    tap(*popup->child("OKAY"));

    EXPECT_EQ(herbs.child("BUYPOPUP"), nullptr);
    EXPECT_EQ(Player::u_gold, 0);
    EXPECT_EQ(storedGold(), 0);
    EXPECT_EQ(storedNumber("SELECT count(*) FROM ManTable;"), 1);
    ASSERT_EQ(herbs.manList.size(), 1u);
    EXPECT_EQ(herbs.manList[0]->manNo, herbs.manItemList[0].i_no);
    EXPECT_EQ(toastText(), "일꾼을 고용하였습니다!");

    tap(*herbs.hireButton);
    tap(*herbs.child("BUYPOPUP")->child("OKAY"));
    EXPECT_EQ(toastText(), "금전이 부족합니다.");
    EXPECT_NE(herbs.child("BUYPOPUP"), nullptr) << "a refused hire keeps its popup";
    tap(*herbs.child("BUYPOPUP")->child("CANCEL"));
    EXPECT_EQ(herbs.child("BUYPOPUP"), nullptr);
}

TEST_F(HerbFieldTest, AHireTheSaveFileRefusesAddsNoGatherer) {
    GetitemLayer& herbs = openField();
    tap(*herbs.hireButton);
    {
        // The lock object lives for the tap alone, and the block ends before storedGold reads the
        // file. With 10000 gold in hand the failure cannot come from the price.
        Lock lock(savePath());
        tap(*herbs.child("BUYPOPUP")->child("OKAY"));
    }
    EXPECT_EQ(toastText(), "저장에 실패했습니다.");
    EXPECT_TRUE(herbs.manList.empty());
    EXPECT_EQ(Player::u_gold, 10000);
    EXPECT_EQ(storedGold(), 10000);
}

TEST_F(HerbFieldTest, EightGatherersFillThePlacesAndTheRestAreLeftOut) {
    hireStored(9);
    GetitemLayer& herbs = openField();
    ASSERT_EQ(herbs.manList.size(), 8u);
    const Man& last = *herbs.manList[7];
    // A negative horizontal scale mirrors the eighth figure to face left, and its higher order
    // draws it in front of the sixth.
    EXPECT_LT(last.scaleX(), 0);
    EXPECT_GT(last.order(), herbs.manList[5]->order());
    tap(*herbs.hireButton);
    EXPECT_EQ(herbs.child("BUYPOPUP"), nullptr);
}

TEST_F(HerbFieldTest, AGathererFindsItsHerbAfterItsWorkAndATapTakesIt) {
    hireStored(1);
    hireStored(1, 10);
    GetitemLayer& herbs = openField();
    Man& first = *herbs.manList[0];
    Man& best = *herbs.manList[1];
    // A level 10 gatherer works 20 seconds and a level 1 gatherer 29, so each is checked one
    // second before its limit and again on it: 19 and 20, then 28 and 29.
    work(19);
    EXPECT_EQ(best.state, GathererState::Working);
    work(1);
    EXPECT_EQ(best.state, GathererState::HoldingHerb);
    EXPECT_EQ(best.herbNo, 50) << "a level-10 gatherer reaches rarity 5";
    work(8);
    EXPECT_EQ(first.state, GathererState::Working);
    work(1);
    EXPECT_EQ(first.state, GathererState::HoldingHerb);
    EXPECT_EQ(first.herbNo, 10);

    best.herbNo = 3;
    const int before = stock(3);
    tapAt(middleOf(best));
    EXPECT_EQ(best.state, GathererState::Working);
    EXPECT_EQ(best.workCount, 0);
    EXPECT_EQ(stock(3), before + 1);
    EXPECT_EQ(toastText(), "약초를 얻었습니다!");
}

TEST_F(HerbFieldTest, TheHirePopupKeepsItsTapsFromTheGatherersBeneathIt) {
    hireStored(3);
    GetitemLayer& herbs = openField();
    Man& middle = *herbs.manList[2];
    // 29 seconds is the work limit at level 1, so the gatherer under the popup holds a herb that a
    // tap getting through would take.
    work(29);
    ASSERT_EQ(middle.state, GathererState::HoldingHerb);
    tap(*herbs.hireButton);
    ASSERT_NE(herbs.child("BUYPOPUP"), nullptr);
    const int before = stock(middle.herbNo);
    tapAt(middleOf(middle));
    EXPECT_EQ(middle.state, GathererState::HoldingHerb);
    EXPECT_EQ(stock(middle.herbNo), before);
    EXPECT_NE(herbs.child("BUYPOPUP"), nullptr);
}

TEST_F(HerbFieldTest, APressThatASecondFingersTabChangeTakesAwayDoesNothingWhenItEnds) {
    GetitemLayer& herbs = openField();
    herbs.makeBird();
    frames(2);
    Node& bird = *herbs.child(22);
    const int gold = storedGold();
    const Vec2 store = clinic->tabBar->child(static_cast<int>(Tab::Store))->worldBox().centre();
    // The first finger presses the button or the bird, the second switches to the store, and then
    // the first lifts at the same spot. The press must be dropped with the tab: no popup opens, no
    // gold is paid, and the button is back at full size.
    for (Node* pressed : {static_cast<Node*>(herbs.hireButton), &bird}) {
        openTab(Tab::HerbField);
        const Vec2 at = pressed->worldBox().centre();
        director->touchBegan(1, at);
        frames(1);
        director->touchBegan(2, store);
        director->touchEnded(2, store);
        frames(1);
        // Without this check the rest could pass merely because the tab never changed.
        ASSERT_EQ(clinic->tabIndex, static_cast<int>(Tab::Store));
        director->touchEnded(1, at);
        frames(10);
    }
    openTab(Tab::HerbField);
    EXPECT_EQ(herbs.child("BUYPOPUP"), nullptr);
    EXPECT_EQ(storedGold(), gold);
    EXPECT_FLOAT_EQ(herbs.hireButton->scaleX(), 1);
}

TEST_F(HerbFieldTest, ASleepingGathererWakesAndGoesBackToWork) {
    hireStored(1);
    GetitemLayer& herbs = openField();
    Man& man = *herbs.manList[0];
    man.state = GathererState::Asleep;
    man.animationChange();
    tapAt(middleOf(man));
    // Waking does not lead straight to work: the gatherer passes through Returning first, and the
    // wait lets that end.
    EXPECT_EQ(man.state, GathererState::Returning);
    wait(2);
    EXPECT_EQ(man.state, GathererState::Working);
}

TEST_F(HerbFieldTest, RaisingAGathererStoresItsLevelAndItsLookChangeAlwaysEnds) {
    hireStored(1, 3);
    hireStored(1);
    GetitemLayer& herbs = openField();
    Man& man = *herbs.manList[0];
    tapAt(middleOf(man));
    ASSERT_NE(herbs.upgradeButton, nullptr);
    tap(*herbs.upgradeButton);

    // The raise from level 3 costs 3000 and is written to the table, the saved gold and the figure
    // alike. Level 4 has a work limit of 26 and is where look 2 begins, so this raise also starts
    // a look change.
    EXPECT_EQ(storedNumber("SELECT i_lv FROM ManTable WHERE i_no = 1;"), 4);
    EXPECT_EQ(Player::u_gold, 10000 - 3000);
    EXPECT_EQ(storedGold(), 7000);
    EXPECT_EQ(man.level, 4);
    EXPECT_EQ(man.workLimit, 26);
    EXPECT_TRUE(man.isUpgrading);
    EXPECT_EQ(man.look, 2);

    // While its look changes, the work step passes it and those hired after it by.
    const int later = herbs.manList[1]->workCount;
    // The work step stops at the first gatherer changing its figure, so the second one's count
    // stands still.
    work(1);
    EXPECT_EQ(herbs.manList[1]->workCount, later);

    // Waking it or changing its animation meanwhile does not cut the raise short.
    man.state = GathererState::Asleep;
    man.animationChange();
    wait(1.5);
    EXPECT_FALSE(man.isUpgrading);
}

// The first two gatherers stand under the hire sign; a raise popup over either of them ends below its board.
TEST_F(HerbFieldTest, ARaisePopupLeavesTheHireSignInView) {
    hireStored(2);
    GetitemLayer& herbs = openField();
    const std::optional<Rect> sign = drawnBox(graphics->renderer(), *herbs.hireButton);
    ASSERT_TRUE(sign.has_value());
    for (std::size_t slot : {0U, 1U}) {
        // The popup of the first slot is not closed before the second tap, which must still leave
        // a popup up.
        tapAt(middleOf(*herbs.manList[slot]));
        wait(0.5);
        ASSERT_NE(herbs.upgradePopup, nullptr);
        EXPECT_LE(herbs.upgradePopup->worldBox().top(), sign->bottom) << "slot " << slot;
    }
}

TEST_F(HerbFieldTest, TheTopLevelPopupHasNoButtonAndAMissClosesIt) {
    // One raise from level 9 reaches the top and costs 9000, within the starting 10000.
    hireStored(1, 9);
    GetitemLayer& herbs = openField();
    Man& man = *herbs.manList[0];
    tapAt(middleOf(man));
    tap(*herbs.upgradeButton);
    EXPECT_EQ(man.level, 10);
    // The popup stays up after the raise but loses its button, since level 10 has no next price.
    ASSERT_NE(herbs.upgradePopup, nullptr);
    EXPECT_EQ(herbs.upgradeButton, nullptr);
    EXPECT_EQ(storedNumber("SELECT i_lv FROM ManTable WHERE i_no = 1;"), 10);

    tapAt({10, 300});
    EXPECT_EQ(herbs.upgradePopup, nullptr);
}

TEST_F(HerbFieldTest, ARefusedRaiseChangesNothing) {
    hireStored(1, 5);
    GetitemLayer& herbs = openField();
    Man& man = *herbs.manList[0];
    tapAt(middleOf(man));
    // One short of the 5000 that level 5 costs. This changes the gold in memory alone, which is
    // what the refusal goes by.
    Player::u_gold = 4999;
    tap(*herbs.upgradeButton);
    EXPECT_EQ(toastText(), "금전이 부족합니다.");
    // Enough gold again, so the locked save file is the one thing left to refuse the raise.
    Player::u_gold = 10000;
    {
        Lock lock(savePath());
        tap(*herbs.upgradeButton);
    }
    EXPECT_EQ(toastText(), "저장에 실패했습니다.");
    EXPECT_EQ(man.level, 5);
    // The level is kept in the figure, in the list item and in the table, and a failed save must
    // leave all three at 5.
    EXPECT_EQ(herbs.manItemList[0].i_lv, 5);
    EXPECT_EQ(Player::u_gold, 10000);
    EXPECT_EQ(storedNumber("SELECT i_lv FROM ManTable WHERE i_no = 1;"), 5);
}

TEST_F(HerbFieldTest, TheBirdPaysForEveryTapOnlyWhileTheFieldIsShown) {
    open();
    field().makeBird();
    Node* bird = field().child(22);
    ASSERT_NE(bird, nullptr);
    frames(2);
    // The field's tab has not been opened yet, so a tap where the bird is pays nothing.
    tap(*bird);
    EXPECT_EQ(storedGold(), 10000);

    openTab(Tab::HerbField);
    for (int i = 0; i < 3; ++i)
        tap(*bird);
    // Three taps at 10 each: the bird stays after being tapped and pays again, until it leaves the
    // field and its node is removed.
    EXPECT_EQ(storedGold(), 10030);
    wait(3.2);
    EXPECT_EQ(field().child(22), nullptr);
}

TEST_F(HerbFieldTest, ShotsOfTheFieldAndItsPopups) {
    hireStored(8, 4);
    GetitemLayer& herbs = openField();
    // Level 4 has a work limit of 26, so all eight hold a herb, and the tap below takes one
    // instead of opening a raise.
    work(26);
    herbs.makeBird();
    wait(1);
    tapAt(middleOf(*herbs.manList[4]));
    wait(0.5);
    EXPECT_TRUE(shot("field_gatherers.png"));
}

TEST_F(HerbFieldTest, ShotOfTheHirePopup) {
    GetitemLayer& herbs = openField();
    tap(*herbs.hireButton);
    wait(0.5);
    EXPECT_TRUE(shot("field_hire.png"));
}

} // namespace
} // namespace marlovex::testing

namespace marlovex::testing {
namespace {

TEST_F(HerbFieldTest, HiresAndRaisesAreThereAfterARestart) {
    GetitemLayer& herbs = openField();
    tap(*herbs.hireButton);
    tap(*herbs.child("BUYPOPUP")->child("OKAY"));
    tapAt(middleOf(*herbs.manList[0]));
    tap(*herbs.upgradeButton);
    // Set in memory without being saved, to show that sleep does not survive a restart: the
    // gatherer comes back working with its count at 0.
    herbs.manList[0]->state = GathererState::Asleep;

    open();
    ASSERT_EQ(field().manList.size(), 1u);
    // Looked up anew through field(), because the second open loads the gatherers from the save
    // file again.
    const Man& again = *field().manList[0];
    EXPECT_EQ(again.level, 2);
    EXPECT_EQ(again.state, GathererState::Working);
    EXPECT_EQ(again.workCount, 0);
    // The hire took 3000 and the raise from level 1 took 1000, leaving 6000.
    EXPECT_EQ(Player::u_gold, 10000 - 3000 - 1000);
}

} // namespace
} // namespace marlovex::testing
