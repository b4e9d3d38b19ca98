/*
 * Plays the pharmacy tab with simulated taps and drags, and compares the layer's own lists, the
 * clinic's medicines in memory and the save file. A herb pulled from its card becomes a drag
 * token, turns into a pot icon when let go over the pot, and loses one unit of stock when MIX is
 * tapped. Its i_use follows that path from Listed through Dragged and InPot back to Listed.
 * Further tests interrupt a drag, refuse a write, pay for missing herbs in one step, and close
 * popups in their proper order.
 */
#include "MixFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "support/DrawnBox.h"

#include <algorithm>
#include <cstdlib>

namespace marlovex::testing {
namespace {

TEST_F(MixTest, HerbsDraggedIntoThePotMixIntoAPlayerMadeMedicine) {
    MixLayer& mix = pharmacy();
    ASSERT_EQ(numbers(mix.shownHerbs), (std::vector<int>{4, 17}));

    dragHerb(CardSlot::Upper, inPot());
    ASSERT_EQ(mix.pot.count(), 1) << "herb 4 went in";
    EXPECT_EQ(mix.herbList[0]->i_use, HerbUse::InPot);
    EXPECT_EQ(mix.potIcons.size(), 1u);

    // Herb 4 alone matches no recipe.
    tapNamed(mix, "MIX");
    // A successful mix empties the pot and takes one unit of each herb. Herb 4 goes from 3 to 2,
    // so it stays in the list and can be dragged again.
    EXPECT_EQ(mix.pot.count(), 0);
    EXPECT_TRUE(mix.resultPopup->isVisible());
    EXPECT_EQ(stock(4), 2);
    // An i_count of -1 means that no recipe matched; otherwise it would hold the recipe's number.
    EXPECT_EQ(number("SELECT COUNT(*) FROM DKMedicineTable WHERE i_makeherb = '4' AND i_count = -1;"), 1);
    ASSERT_FALSE(clinic->dkMedicines.empty());
    EXPECT_EQ(clinic->dkMedicines.front().i_makeherb, (std::vector<int>{4}));
    EXPECT_EQ(mix.herbList[0]->i_have, 2);
    EXPECT_EQ(mix.herbList[0]->i_use, HerbUse::Listed);
}

TEST_F(MixTest, DragNeedsAHundredUnitsDownAndATokenOutsideThePotStaysThere) {
    MixLayer& mix = pharmacy();
    const Vec2 from = card(CardSlot::Upper);
    // A pull of 99 units is still too short. dragHerb goes 120 down before it heads for its
    // target, which is why it does make a token. Moves to the side or upwards, as in the next
    // drag, make none however long they are.
    drag(from, {{from.x, from.y - 99}});
    EXPECT_TRUE(mix.dragTokens.empty());
    drag(from, {{from.x + 150, from.y}, {from.x, from.y + 200}});
    EXPECT_TRUE(mix.dragTokens.empty());

    dragHerb(CardSlot::Upper, {700, 1000});
    ASSERT_EQ(mix.dragTokens.size(), 1u);
    EXPECT_EQ(mix.pot.count(), 0);
    // Dragged is a state of its own: the herb is out of its card but does not yet count as part of
    // the mix.
    EXPECT_EQ(mix.herbList[0]->i_use, HerbUse::Dragged);
    EXPECT_EQ(mix.dragTokens[0]->position(), Vec2(700, 1000));
    // The card shows a locked black copy.
    auto* placeholder = herbButton(*mix.herbTable->cellAtIndex(0), CardSlot::Upper);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->tag(), kLockedTag);

    // Dragged again, a token follows at once, but never below the line over the pot's buttons.
    drag({700, 1000}, {{700, 420}});
    // The move to y 420 is ignored as a whole. The token keeps its old position and is not clamped
    // to the line.
    EXPECT_EQ(mix.dragTokens[0]->position(), Vec2(700, 1000));
    // The token already exists, so it needs no downward pull first and can go straight to the pot.
    drag({700, 1000}, {inPot()});
    EXPECT_EQ(mix.pot.count(), 1);
}

TEST_F(MixTest, MixMatchingAKnownRecipeAddsADoseInMemoryAndInTheFile) {
    // Written before pharmacy() opens the clinic, so that the medicines loaded into memory already
    // have recipe 1 as known and without doses. A matching mix then adds a dose and makes no new
    // medicine.
    store("UPDATE MedicineTable SET i_perfect = 1, i_have = 0 WHERE i_no = 1;");
    MixLayer& mix = pharmacy();
    dragHerb(CardSlot::Lower, inPot());
    dragHerb(CardSlot::Upper, inPot());
    ASSERT_EQ(mix.pot.count(), 2);
    // Herb 17 went in first, so the slots read 17, 4 while the recipe lists 4/17. The match must
    // not depend on the order in which herbs are dropped.
    EXPECT_EQ(mix.pot.slots()[0], 17) << "slots keep the order the herbs went in";

    // Herb 17 is used up, yet a record the mix still holds lives on.
    const HerbRef used = mix.potItems[0];
    tapNamed(mix, "MIX");
    EXPECT_EQ(number("SELECT i_have FROM MedicineTable WHERE i_no = 1;"), 1);
    const auto known = std::find_if(clinic->medicines.begin(), clinic->medicines.end(),
                                    [](const medicine_item& medicine) { return medicine.i_no == 1; });
    ASSERT_NE(known, clinic->medicines.end());
    EXPECT_EQ(known->i_have, 1);
    // Herb 17 had one unit and leaves the list at 0, while herb 4 stays with 2.
    EXPECT_EQ(numbers(mix.herbList), (std::vector<int>{4}));
    EXPECT_EQ(used->i_no, 17);
    // The reference shares the record with the layer, so it shows the stock after mixing, 0, and
    // not the 1 it had when it was taken.
    EXPECT_EQ(used->i_have, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM DKMedicineTable;"), 0);
}

TEST_F(MixTest, PotRefusalsAndTheEmptyMix) {
    MixLayer& mix = pharmacy();
    tapNamed(mix, "MIX");
    EXPECT_EQ(toastText(), "1개 이상 합칠 수 있습니다.");

    dragHerb(CardSlot::Upper, inPot());
    // The same herb twice is not draggable at all: its card is locked.
    dragHerb(CardSlot::Upper, inPot());
    EXPECT_EQ(mix.pot.count(), 1);
    // These go straight into the pot's slots without any drag, so no icons belong to them. With
    // herb 4 they bring the count to five, the limit, and the next herb dragged in is the sixth.
    for (const int no : {100, 101, 102, 103})
        mix.pot.put(no);
    dragHerb(CardSlot::Lower, inPot());
    EXPECT_EQ(toastText(), "약재 5개 까지만 조제가 가능합니다.");
    EXPECT_EQ(mix.pot.count(), 5);
    // A refused herb keeps its token, which needs these frames to glide to floatBack().
    frames(40);
    ASSERT_EQ(mix.dragTokens.size(), 2u);
    EXPECT_EQ(mix.dragTokens[1]->position(), mix.floatBack());
}

TEST_F(MixTest, AMixTheFileRefusesChangesNothing) {
    MixLayer& mix = pharmacy();
    dragHerb(CardSlot::Upper, inPot());
    {
        // A second connection holds the exclusive lock while MIX is tapped. The block ends before
        // the checks because closing the connection gives up the lock, and stock() below has to
        // read the same file.
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        tapNamed(mix, "MIX");
    }
    EXPECT_EQ(toastText(), "저장에 실패했습니다.");
    // The pot and the stock in memory stay as they were, so memory still agrees with the file and
    // the same mix can be tried again.
    EXPECT_EQ(mix.pot.count(), 1);
    EXPECT_EQ(mix.herbList[0]->i_have, 3);
    EXPECT_FALSE(mix.resultPopup->isVisible());
    EXPECT_EQ(stock(4), 3);
    EXPECT_TRUE(clinic->dkMedicines.empty());
}

TEST_F(MixTest, TakingOutAndLeavingTheTabGiveHerbsBack) {
    MixLayer& mix = pharmacy();
    dragHerb(CardSlot::Upper, inPot());
    dragHerb(CardSlot::Lower, inPot());
    ASSERT_EQ(mix.pot.count(), 2);
    // Taken before the first icon is removed, because the icons slide along afterwards.
    const Vec2 second = mix.potIcons[1]->position();
    // The touch handler is called directly, as if a finger had been lifted from the first icon, so
    // the test needs no screen position for it.
    mix.throwEvent(*mix.potIcons[0], TouchPhase::Ended);
    frames(30);
    EXPECT_EQ(mix.pot.slots()[0], 17);
    EXPECT_EQ(mix.pot.slots()[1], kEmptyPotSlot);
    // Icons stand 154 units apart. The one left over slides from the second place to the first, in
    // step with herb 17 moving to slot 0.
    EXPECT_EQ(mix.potIcons[0]->position(), Vec2(second.x - 154, second.y));
    EXPECT_EQ(mix.herbList[0]->i_use, HerbUse::Listed);

    clinic->tabCallback(Tab::Store);
    frames(1);
    EXPECT_EQ(mix.pot.count(), 0);
    EXPECT_TRUE(mix.potIcons.empty());
    EXPECT_TRUE(mix.dragTokens.empty());
    EXPECT_EQ(mix.herbList[1]->i_use, HerbUse::Listed);
    // Putting a herb into the pot takes nothing from its stock, so giving it back leaves the 1 it
    // had.
    EXPECT_EQ(mix.herbList[1]->i_have, 1);
}

TEST_F(MixTest, LeavingTheTabInMidDragEndsTheDragAndTheListScrollsAgain) {
    MixLayer& mix = pharmacy();
    holdHerbOverPot(CardSlot::Upper);
    ASSERT_EQ(mix.dragTokens.size(), 1u);
    ASSERT_FALSE(mix.herbTable->isTouchEnabled()) << "the list holds still under a drag";
    // A second finger takes the store's tab; the first is lifted over the pot afterwards.
    const Vec2 store = clinic->tabBar->child(static_cast<int>(Tab::Store))->worldBox().centre();
    // Finger 1 is still down and holding the token while finger 2 makes a complete tap.
    director->touchBegan(2, store);
    director->touchEnded(2, store);
    frames(1);
    // This release comes after the tab has changed. It must neither drop herb 4 into the pot nor
    // bring the token back.
    director->touchEnded(1, inPot());
    frames(1);
    clinic->tabCallback(Tab::Pharmacy);
    frames(1);
    EXPECT_EQ(mix.pot.count(), 0);
    EXPECT_TRUE(mix.dragTokens.empty());
    EXPECT_EQ(mix.herbList[0]->i_use, HerbUse::Listed);
    // The drag switched the list's touch off. Had the interrupted drag not switched it on again,
    // the herbs could no longer be scrolled on return.
    EXPECT_TRUE(mix.herbTable->isTouchEnabled());
}

TEST_F(MixTest, ADragThatTheOneStepListInterruptsStillLetsTheListScroll) {
    MixLayer& mix = pharmacy();
    holdHerbOverPot(CardSlot::Upper);
    ASSERT_FALSE(mix.herbTable->isTouchEnabled());
    // A second finger opens the one-step list over the pot; the first is lifted under it.
    const Vec2 automatic = mix.child("AUTO")->worldBox().centre();
    director->touchBegan(2, automatic);
    director->touchEnded(2, automatic);
    frames(1);
    ASSERT_TRUE(mix.autoOpen);
    // Here the pharmacy stays open and only the list covers the pot. The release therefore has to
    // end the drag and free the scrolling, but must not count as a drop.
    director->touchEnded(1, inPot());
    frames(1);
    EXPECT_EQ(mix.pot.count(), 0) << "nothing goes into the pot under the list";
    EXPECT_TRUE(mix.herbTable->isTouchEnabled());
    clinic->onKeyReleased(KeyCode::Back);
    frames(1);
    EXPECT_FALSE(mix.autoOpen);
    EXPECT_TRUE(mix.herbTable->isTouchEnabled());
}

TEST_F(MixTest, ColourFilterAndAHerbObtained) {
    MixLayer& mix = pharmacy();
    tapNamed(mix, "btn_2");
    // The button named btn_2 is number 3 and shows tag 2. Of the held herbs, 4 has that tag and 17
    // has tag 0.
    EXPECT_EQ(mix.colorFilter.chosen, 3);
    EXPECT_EQ(numbers(mix.shownHerbs), (std::vector<int>{4}));

    // The file is changed first because addHerb and herbStocked are given just a herb number, not
    // its new stock.
    store("UPDATE HerbTable SET i_have = 2 WHERE i_no = 30; UPDATE HerbTable SET i_have = 5 WHERE i_no = 17;");
    mix.addHerb(30);
    // Obtaining a herb resets the filter to all colours, so the new herb is visible whatever its
    // tag, and puts it at the front.
    EXPECT_EQ(mix.colorFilter.chosen, 0);
    EXPECT_EQ(numbers(mix.shownHerbs), (std::vector<int>{30, 4, 17}));
    // The clinic hands every herb the store sells on to the pharmacy.
    clinic->herbStocked(17);
    EXPECT_EQ(numbers(mix.shownHerbs), (std::vector<int>{17, 30, 4}));
    EXPECT_EQ(mix.herbList[0]->i_have, 5);
    // A cell holds an upper and a lower card, so three herbs need two cells.
    EXPECT_EQ(mix.herbTable->numberOfCells(), 2);
}

TEST_F(MixTest, OneStepMakingPaysForMissingHerbs) {
    store("UPDATE MedicineTable SET i_perfect = 1, i_have = 0 WHERE i_no IN (1, 2);");
    MixLayer& mix = pharmacy();
    tapNamed(mix, "AUTO");
    ASSERT_TRUE(mix.autoOpen);
    ASSERT_EQ(mix.autoList.size(), 2u);
    // Looked up by number, so the test does not depend on where the list's order puts recipe 2.
    const auto entry = std::find_if(mix.autoList.begin(), mix.autoList.end(),
                                    [](const medicine_item& medicine) { return medicine.i_no == 2; });
    mix.MakeAutoPopup_popup(static_cast<int>(entry - mix.autoList.begin()));
    // Herbs 4 and 17 are held, so only herb 30 has to be bought, for 40.
    EXPECT_EQ(mix.autoCost, 40);
    EXPECT_EQ(mix.autoHerbs, (std::vector<int>{4, 17}));

    mix.makeAuto();
    EXPECT_EQ(toastText(), "탕약이 만들어졌습니다!!");
    EXPECT_EQ(Player::u_gold, 460);
    // The gold is kept both in Player and in the file, and the two have to agree after paying: 500
    // - 40 = 460.
    EXPECT_EQ(number("SELECT u_gold FROM UserTable;"), 460);
    EXPECT_EQ(number("SELECT i_have FROM MedicineTable WHERE i_no = 2;"), 1);
    EXPECT_EQ(stock(17), 0);
    EXPECT_EQ(numbers(mix.herbList), (std::vector<int>{4}));
    EXPECT_TRUE(mix.autoOpen) << "the list stays open for another choice";

    // Too little gold, and a herb on the screen, are refused and close the list.
    Player::u_gold = 10;
    // Only the gold in memory was lowered; the file still says 460, so the refusal rests on
    // Player::u_gold. Herb 17 is used up by now and has to be bought too, which makes 25 + 40 = 65
    // against 10.
    mix.MakeAutoPopup_popup(static_cast<int>(entry - mix.autoList.begin()));
    mix.makeAuto();
    EXPECT_EQ(toastText(), "금전이 부족합니다!");
    EXPECT_FALSE(mix.autoOpen);
    EXPECT_EQ(number("SELECT i_have FROM MedicineTable WHERE i_no = 2;"), 1);
}

// The herb table scrolls sideways and is wider than four columns; the room's side posts meet its ends, so a card
// scrolled past either end slides in behind a post instead of being cut off in the open.
TEST_F(MixTest, TheSidePostsMeetTheEndsOfTheHerbTable) {
    MixLayer& mix = pharmacy();
    // The posts are found by their picture among the layer's children.
    Node* posts = nullptr;
    for (const auto& child : mix.children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            sprite && sprite->shownPicture().name == "ui/mix_sidebar.png")
            posts = child.get();
    ASSERT_NE(posts, nullptr);
    const Rect table = mix.herbTable->worldBox();
    // Each strip is 5 units wide and lies just outside one end of the table. The drawn part of the
    // posts must span the whole strip, because a gap would show cards being cut off.
    for (const float edge : {table.left - 5, table.right()}) {
        const Rect strip(edge, table.bottom, 5, table.height);
        const std::optional<Rect> covered = drawnBox(graphics->renderer(), *posts, strip);
        ASSERT_TRUE(covered.has_value()) << "at x " << edge;
        EXPECT_EQ(*covered, strip) << "at x " << edge;
    }
}

TEST_F(MixTest, ScreenshotOfThePharmacy) {
    MixLayer& mix = pharmacy();
    dragHerb(CardSlot::Upper, inPot());
    dragHerb(CardSlot::Lower, {800, 1000});
    // Gives running animations time to settle before the picture is taken.
    frames(120);
    EXPECT_TRUE(shot((directory.path / "pharmacy.png").string()));
    // With MARLOVEX_SHOTS set, copies are kept in that directory for viewing. The test compares no
    // pixels and expects only that the first shot succeeds.
    if (const char* keep = std::getenv("MARLOVEX_SHOTS"))
        shot(std::string(keep) + "/pharmacy.png");
    tapNamed(mix, "MIX");
    frames(60);
    if (const char* keep = std::getenv("MARLOVEX_SHOTS"))
        shot(std::string(keep) + "/pharmacy_result.png");
}

} // namespace
} // namespace marlovex::testing

namespace marlovex::testing {
namespace {

// The clinic's tab bar and back key close the pharmacy's popups before they do anything else.
TEST_F(MixTest, TabsAndTheBackKeyCloseThePopupsFirst) {
    // Makes sure that the one-step list has at least one entry, so that index 0 is valid below.
    store("UPDATE MedicineTable SET i_perfect = 1 WHERE i_no = 1;");
    MixLayer& mix = pharmacy();
    tapNamed(mix, "AUTO");
    mix.MakeAutoPopup_popup(0);
    ASSERT_TRUE(mix.resultPopup->isVisible());

    clinic->tabCallback(Tab::Store);
    // A press that finds the popup open is used up by hiding it, so the same press does not change
    // the tab as well.
    EXPECT_FALSE(mix.resultPopup->isVisible());
    EXPECT_EQ(clinic->selectedTab, static_cast<int>(Tab::Pharmacy)) << "the press only hid the popup";

    mix.MakeAutoPopup_popup(0);
    clinic->onTouchEnded(Touch{.location = {540, 1700}});
    EXPECT_FALSE(mix.resultPopup->isVisible()) << "a tap on the front room only hides it";

    mix.MakeAutoPopup_popup(0);
    // Back closes one layer at a time: the first press hides the popup and leaves the list open,
    // the second closes the list.
    clinic->onKeyReleased(KeyCode::Back);
    EXPECT_FALSE(mix.resultPopup->isVisible());
    EXPECT_TRUE(mix.autoOpen);
    clinic->onKeyReleased(KeyCode::Back);
    EXPECT_FALSE(mix.autoOpen);
    EXPECT_EQ(mix.autoPopup, nullptr);
}

} // namespace
} // namespace marlovex::testing
