/*
 * Drives the store by taps and by direct calls of its tab callback, then compares the player's
 * values in memory, the save file read through SQL and the labels on screen. openStore() comes
 * first in a test, because the row and popup helpers read the layer that it shows. A change of
 * gold or skill made in the save file comes before it, since opening the clinic loads those values
 * into Player.
 */
#include "SupplyFixture.h"

#include "data/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marlovex::testing {
namespace {

class StoreScreenTest : public SupplyTest {
protected:
    StoreLayer& openStore() {
        open();
        openTab(Tab::Store);
        EXPECT_TRUE(storeRoom().isVisible());
        return storeRoom();
    }
    // A row number is a place in showHerbs, which holds indices into herbItems, so the lookup
    // follows the colour filter. The row must be in the shown list, as nothing checks the range.
    const storetab1& herbOnRow(int row) {
        StoreLayer& shop = storeRoom();
        return shop.herbItems[shop.showHerbs[static_cast<std::size_t>(row)]];
    }
    int quantityShown() { return std::stoi(storeRoom().popupView.countLabel->text()); }
};

TEST_F(StoreScreenTest, TenUnitsOfAHerbArePaidAndStockedTogether) {
    StoreLayer& shop = openStore();
    ASSERT_EQ(Player::u_gold, 10000);
    // A copy, so the price and number compared below do not depend on what the purchase does to
    // the list.
    const storetab1 herb = herbOnRow(0);
    const int before = stock(herb.number);

    tap(buyOnRow(0));
    ASSERT_TRUE(shop.popupView.layer->isVisible());
    EXPECT_EQ(priceShown(), std::to_string(herb.price));
    // The quantity starts at 1, so nine taps bring it to 10.
    for (int i = 0; i < 9; ++i)
        tap(popupPart("RIGHT"));
    EXPECT_EQ(quantityShown(), 10);
    EXPECT_EQ(priceShown(), std::to_string(herb.price * 10));
    tap(popupPart("OKAY"));

    EXPECT_FALSE(shop.popupView.layer->isVisible());
    EXPECT_EQ(Player::u_gold, 10000 - herb.price * 10);
    // Player holds the gold in memory and this reads the save file: a purchase has to change both
    // by the same amount.
    EXPECT_EQ(storedGold(), 10000 - herb.price * 10);
    EXPECT_EQ(stock(herb.number), before + 10);
    EXPECT_EQ(toastText(), "약초 구입이 완료되었습니다!");
    EXPECT_EQ(shop.buyPopup.quantity(), 1);
}

TEST_F(StoreScreenTest, TheQuantityStaysWithinOneAndNinetyNine) {
    StoreLayer& shop = openStore();
    tap(buyOnRow(0));
    tap(popupPart("LEFT"));
    EXPECT_EQ(quantityShown(), 1);
    // Without the upper bound, 120 steps from 1 would end at 121. The touches go straight to the
    // layer, so no frame runs between them as it would with tap().
    for (int i = 0; i < 120; ++i)
        shop.touchEvent(*storeRoom().popupView.layer->child<Widget>("RIGHT"), TouchPhase::Ended);
    EXPECT_EQ(shop.buyPopup.quantity(), 99);
    EXPECT_EQ(quantityShown(), 99);
}

// The total must follow the new row's price. The quantity is taken from the popup, so the test
// holds whether or not it starts again at 1 for the second row.
TEST_F(StoreScreenTest, AnotherRowsBuyShowsWhatOkayWillTake) {
    StoreLayer& shop = openStore();
    tap(buyOnRow(0));
    tap(popupPart("RIGHT"));
    tap(popupPart("RIGHT"));
    const storetab1 second = herbOnRow(1);
    tap(buyOnRow(1));
    EXPECT_EQ(priceShown(), std::to_string(second.price * shop.buyPopup.quantity()));
    const int before = Player::u_gold;
    tap(popupPart("OKAY"));
    // The label is read after the purchase and still has to hold the total that was taken.
    EXPECT_EQ(before - Player::u_gold, std::stoi(priceShown()));
}

TEST_F(StoreScreenTest, SwitchingTabsClosesThePopup) {
    StoreLayer& shop = openStore();
    tap(buyOnRow(0));
    tap(popupPart("RIGHT"));
    shop.tabCallback(static_cast<int>(StoreTab::Needles));
    EXPECT_FALSE(shop.popupView.layer->isVisible());
    EXPECT_FALSE(shop.buyPopup.shown());
    // A quantity of 2 from the herbs must not carry over to the next popup.
    EXPECT_EQ(shop.buyPopup.quantity(), 1);
    // The coming tab does nothing at all.
    shop.tabCallback(3);
    EXPECT_EQ(shop.nowtab, StoreTab::Needles);
}

TEST_F(StoreScreenTest, TooLittleGoldOrALockedFileChangesNothing) {
    StoreLayer& shop = openStore();
    const storetab1 herb = herbOnRow(0);
    const int before = stock(herb.number);
    // One coin short of the price, in memory only; the save file keeps its 10000, which the stored
    // gold is compared with at the end.
    Player::u_gold = herb.price - 1;
    tap(buyOnRow(0));
    // Empties the list of played sounds, so what is taken after the tap on OKAY belongs to the
    // refusal.
    recording.audio.takePlayed();
    tap(popupPart("OKAY"));
    EXPECT_EQ(toastText(), "금전이 부족합니다!");
    EXPECT_FALSE(shop.popupView.layer->isVisible());
    const auto refused = recording.audio.takePlayed();
    EXPECT_NE(std::find(refused.begin(), refused.end(), "res/wake.wav"), refused.end()) << "a dear herb sounds so";

    Player::u_gold = 10000;
    {
        // The lock ends with this block, before the gold and the stock are read from the save file
        // again.
        Lock lock(savePath());
        tap(buyOnRow(0));
        tap(popupPart("OKAY"));
    }
    EXPECT_EQ(toastText(), "저장에 실패했습니다.");
    EXPECT_EQ(Player::u_gold, 10000);
    EXPECT_EQ(storedGold(), 10000);
    EXPECT_EQ(stock(herb.number), before);
}

TEST_F(StoreScreenTest, ABoughtBookLeavesTheListAndTeachesItsRecipe) {
    // Stored before the store opens, so that Player starts with 100000.
    store("UPDATE UserTable SET u_gold = 100000;");
    StoreLayer& shop = openStore();
    shop.tabCallback(static_cast<int>(StoreTab::Books));
    ASSERT_FALSE(shop.bookItems.empty());
    // A copy is needed: the purchase removes this entry from bookItems, and a reference to the
    // front would then not name the same book.
    const storetab2 book = shop.bookItems.front();
    tap(buyOnRow(0));
    // A book is sold singly, so its popup has no arrow to raise the quantity.
    EXPECT_FALSE(popupPart("RIGHT").isVisible());
    EXPECT_EQ(priceShown(), std::to_string(book.price));
    tap(popupPart("OKAY"));

    EXPECT_TRUE(std::none_of(shop.bookItems.begin(), shop.bookItems.end(),
                             [&](const storetab2& left) { return left.number == book.number; }));
    EXPECT_EQ(storedNumber("SELECT i_buy FROM MedicineTable WHERE i_no = " + std::to_string(book.number) + ";"), 1);
    EXPECT_EQ(Player::u_gold, 100000 - book.price);
    // Buying the book also marks each herb of its recipe in the herb list already in memory,
    // without opening the store again.
    for (const int herb : book.herbs) {
        const auto known = std::find_if(shop.herbItems.begin(), shop.herbItems.end(),
                                        [&](const storetab1& item) { return item.number == herb; });
        ASSERT_NE(known, shop.herbItems.end());
        EXPECT_EQ(known->adverseKnown, 1);
    }
    EXPECT_NE(clinic->child("NEWPOPUP"), nullptr);
    EXPECT_TRUE(std::any_of(clinic->medicines.begin(), clinic->medicines.end(),
                            [&](const medicine_item& known) { return known.i_no == book.number; }));
    // No row of the book list shows the herb marks, though the cells showed herbs before.
    EXPECT_FALSE(storeRoom().tableView->cellAtIndex(0)->child(2)->isVisible());
}

TEST_F(StoreScreenTest, NeedlesAreLockedBelowTheirSkillAndRareOnesAlways) {
    StoreLayer& shop = openStore();
    ASSERT_GE(shop.needleItems.size(), 2u);
    // The first needle gets the same values in the save file and in the list in memory; the second
    // is made rare in memory only.
    store("UPDATE ChimTable SET i_value1 = 700, i_rare = 0 WHERE i_no = " + std::to_string(shop.needleItems[0].i_no) +
          ";");
    shop.needleItems[0].i_value1 = 700;
    shop.needleItems[0].i_rare = 0;
    shop.needleItems[1].i_rare = 1;
    Player::u_wear = 1;
    // Skill and the worn needle's bonus count together: here they add up to 699, one below the 700
    // needed. The single point added later reaches 700 exactly, which must already unlock the row.
    Player::u_medical = 700 - Player::wearMedicine[0] - 1;
    shop.tabCallback(static_cast<int>(StoreTab::Needles));
    TableViewCell* first = shop.tableView->cellAtIndex(0);
    EXPECT_TRUE(first->child("labelLock")->isVisible());
    EXPECT_EQ(first->child<Label>("labelLock")->text(), "의술 700 이상");
    EXPECT_FALSE(first->child<Button>("BUY")->isEnabled());
    EXPECT_EQ(shop.tableView->cellAtIndex(1)->child<Label>("labelLock")->text(), "상점에서 구입 불가");

    Player::u_medical += 1;
    shop.reload();
    EXPECT_FALSE(shop.tableView->cellAtIndex(0)->child("labelLock")->isVisible());
    // The lock must not stay on a row that showed a needle before.
    shop.tabCallback(static_cast<int>(StoreTab::Books));
    EXPECT_FALSE(shop.tableView->cellAtIndex(0)->child("sprLock")->isVisible());
}

TEST_F(StoreScreenTest, TheColourFilterListsOneColourAndSurvivesATabSwitch) {
    StoreLayer& shop = openStore();
    tap(*shop.child("btn_2"));
    ASSERT_FALSE(shop.showHerbs.empty());
    // showHerbs holds indices, so the colour is looked up in herbItems.
    for (const std::size_t at : shop.showHerbs)
        EXPECT_EQ(shop.herbItems[at].colourTag, 2);
    const std::vector<std::size_t> filtered = shop.showHerbs;
    shop.tabCallback(static_cast<int>(StoreTab::Books));
    EXPECT_FALSE(shop.child("btn_2")->isVisible());
    shop.tabCallback(static_cast<int>(StoreTab::Herbs));
    EXPECT_TRUE(shop.child("btn_2")->isVisible());
    EXPECT_EQ(shop.showHerbs, filtered);
    // colorIndex is one above the button's number: btn_2 lists colour tag 2 and leaves 3 here.
    EXPECT_EQ(shop.colorIndex, 3);
}

TEST_F(StoreScreenTest, ShotsOfTheStoreAndItsPopup) {
    StoreLayer& shop = openStore();
    wait(0.5);
    EXPECT_TRUE(shot("store_herbs.png"));
    tap(buyOnRow(1));
    // Eleven taps from 1 show a quantity of 12 in the picture.
    for (int i = 0; i < 11; ++i)
        tap(popupPart("RIGHT"));
    EXPECT_TRUE(shot("store_popup.png"));
    tap(popupPart("CANCEL"));
    shop.tabCallback(static_cast<int>(StoreTab::Needles));
    wait(0.5);
    EXPECT_TRUE(shot("store_needles.png"));
}

} // namespace
} // namespace marlovex::testing

namespace marlovex::testing {
namespace {

TEST_F(StoreScreenTest, ABoughtNeedleIsGoneAfterARestart) {
    // Gold and skill are set high so that neither a low purse nor the skill lock stops the
    // purchase.
    store("UPDATE UserTable SET u_gold = 1000000, u_medical = 5000;");
    StoreLayer& shop = openStore();
    shop.tabCallback(static_cast<int>(StoreTab::Needles));
    const wearItem needle = shop.needleItems.front();
    tap(buyOnRow(0));
    tap(popupPart("OKAY"));
    EXPECT_EQ(toastText(), "아이템 구입이 완료되었습니다!");
    EXPECT_EQ(Player::u_gold, 1000000 - needle.i_gold);

    // Opening again stands for the restart. The layer is fetched anew through storeRoom(), as the
    // earlier reference belongs to the clinic opened before.
    open();
    const std::vector<wearItem>& left = storeRoom().needleItems;
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [&](const wearItem& n) { return n.i_no == needle.i_no; }));
    EXPECT_EQ(Player::u_gold, 1000000 - needle.i_gold);
}

} // namespace
} // namespace marlovex::testing
