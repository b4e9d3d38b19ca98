/*
 * Tests the lesson's store: a green filter that lifts herbs 71 and 3 to the top, and a purchase
 * popup that sells each of them once. The guide decides when the filter answers and the
 * `buyingClosed` flag when the buy buttons do, so a purchase needs the filter pressed, buying
 * opened, a row's button and then the popup's OKAY. The fake guide records restocked herbs,
 * messages and which herb came first, while the player's gold and the save file must stay as they
 * were.
 */
#include "TutorialRoomsFixture.h"

#include "data/Player.h"
#include "engine/text/CharMapLabel.h"
#include "engine/ui/Button.h"
#include "tutorial/TStoreLayer.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

class TStoreLayerTest : public TutorialRoomsTest {
protected:
    TStoreLayer& store() { return room<TStoreLayer>(); }

    // `shownHerbs` holds indexes into `herbList` in the order of the table's rows, so position 0
    // of the result is the top row. Passing 0 and 4 gives the herbs of the first four rows.
    static std::vector<int> shownNumbers(const TStoreLayer& shop, std::size_t first = 0, std::size_t count = 99) {
        std::vector<int> numbers;
        for (std::size_t i = first; i < shop.shownHerbs.size() && numbers.size() < count; ++i)
            numbers.push_back(shop.herbList[shop.shownHerbs[i]].number);
        return numbers;
    }
    /// Taps the buy button of a row that the table shows.
    void buyRow(TStoreLayer& shop, int row) {
        // The table has a cell only for a row on show, hence the check before the button is looked
        // up.
        Node* cell = shop.table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " is not shown";
        tapOn(*cell->child("BUY"));
    }
    // Reads the save file through a connection of its own, so it sees what was stored and not what
    // the game holds in memory.
    std::int64_t storedStock() const {
        Database db(savePath());
        Statement stock = db.prepare("SELECT SUM(i_have) FROM HerbTable WHERE i_no IN (3, 71);");
        return stock.step() ? stock.int64(0) : -1;
    }
    void tapPopup(TStoreLayer& shop, std::string_view name) { tapNamed(*shop.popupView.layer, name); }
};

TEST(TutorialPurchasesTest, EachOfTheLessonsTwoHerbsSellsOnce) {
    using P = TutorialPurchases;
    struct Case {
        P before;
        int herb;
        bool sells;
        P after;
    };
    // Walks both orders, from `None` through either herb to `Both`, with the repeats refused on
    // the way. `after` is compared only in the rows that sell.
    for (const Case& c : std::initializer_list<Case>{{P::None, 3, true, P::Herb3First},
                                                     {P::None, 71, true, P::Herb71First},
                                                     {P::None, 72, false, P::Herb3First},
                                                     {P::Herb3First, 3, false, P::Both},
                                                     {P::Herb3First, 71, true, P::Both},
                                                     {P::Herb71First, 71, false, P::Both},
                                                     {P::Herb71First, 3, true, P::Both},
                                                     {P::Both, 3, false, P::Both},
                                                     {P::Both, 71, false, P::Both}}) {
        EXPECT_EQ(lessonSells(c.before, c.herb), c.sells) << static_cast<int>(c.before) << " " << c.herb;
        if (c.sells) {
            EXPECT_EQ(afterPurchase(c.before, c.herb), c.after) << static_cast<int>(c.before) << " " << c.herb;
        }
    }
}

TEST_F(TStoreLayerTest, TheGreenFilterBringsTheLessonsHerbsToTheTopOnlyWhenTheGuideAsks) {
    FakeTutorial& guide = tutorial();
    TStoreLayer& shop = store();
    const std::vector<int> firstRows = shownNumbers(shop, 0, 4);
    EXPECT_EQ(std::ranges::count(firstRows, 3) + std::ranges::count(firstRows, 71), 0)
        << "neither herb can be reached on the unscrollable shelf";
    EXPECT_FALSE(shop.table->isTouchEnabled());

    // Off the guide's step the press must change neither the filter nor the rows.
    guide.filterStep = false;
    tapNamed(shop, "btn_1");
    EXPECT_EQ(shop.colourFilter, 0);
    EXPECT_EQ(shownNumbers(shop, 0, 4), firstRows);
    tapNamed(shop, "btn_3");
    // The count covers both taps, so an answer from `btn_3` would make it 2.
    EXPECT_EQ(std::ranges::count(guide.calls, std::string("mixTag")), 1) << "the other colours do not answer";

    guide.filterStep = true;
    tapNamed(shop, "btn_1");
    // The filter value is one more than the colour tag: 0 shows every colour, and 2 shows the
    // herbs with tag 1.
    EXPECT_EQ(shop.colourFilter, 2);
    const std::vector<int> green = shownNumbers(shop);
    ASSERT_GE(green.size(), 3u);
    EXPECT_EQ(green[0], 71);
    EXPECT_EQ(green[1], 3);
    for (std::size_t i = 0; i < shop.shownHerbs.size(); ++i)
        EXPECT_EQ(shop.herbList[shop.shownHerbs[i]].colourTag, 1);
    // Rows 0 and 1 are the two lifted herbs and stand outside the order, so the first pair
    // compared is rows 2 and 3.
    for (std::size_t i = 3; i < shop.shownHerbs.size(); ++i)
        EXPECT_LT(shop.shownHerbs[i - 1], shop.shownHerbs[i]) << "the rest in catalogue order";
    EXPECT_EQ(shop.colourButtons[2]->picture().shownPicture().name, "shop_colorpushbtn_02.png");

    // Pressed again off its step, the filter stays but its button no longer looks chosen.
    guide.filterStep = false;
    tapNamed(shop, "btn_1");
    EXPECT_EQ(shownNumbers(shop), green);
    EXPECT_EQ(shop.colourButtons[2]->picture().shownPicture().name, "shop_colorbtn_02.png");
}

TEST_F(TStoreLayerTest, TheTwoHerbsAreBoughtOnceEachForNothingAndGoToThePharmacy) {
    FakeTutorial& guide = tutorial();
    TStoreLayer& shop = store();
    // From here on row 0 is herb 71, row 1 is herb 3 and row 2 is a herb the lesson does not sell.
    tapNamed(shop, "btn_1");
    const int goldBefore = Player::u_gold;
    const std::int64_t stockBefore = storedStock();

    buyRow(shop, 0);
    EXPECT_FALSE(shop.popupView.layer->isVisible()) << "buying waits for the guide";
    shop.setBuyingClosed(false);
    buyRow(shop, 2);
    EXPECT_FALSE(shop.popupView.layer->isVisible()) << "only the lesson's herbs sell";

    guide.calls.clear();
    buyRow(shop, 0);
    ASSERT_TRUE(shop.popupView.layer->isVisible());
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"buy_message open"}));
    EXPECT_EQ(shop.popupView.priceLabel->text(), "200");
    // The arrows must not move the amount: if they did, right, left, right would end on 2.
    tapPopup(shop, "RIGHT");
    tapPopup(shop, "LEFT");
    tapPopup(shop, "RIGHT");
    EXPECT_EQ(shop.popupView.countLabel->text(), "1");
    tapPopup(shop, "OKAY");
    EXPECT_FALSE(shop.popupView.layer->isVisible());
    EXPECT_EQ(shop.purchases, TutorialPurchases::Herb71First);
    EXPECT_EQ(guide.restocked, (std::vector<int>{71}));
    // The flag tells the guide whether herb 3 was the first bought; here it was 71, so false is
    // set once.
    EXPECT_EQ(guide.herb3FirstSet, (std::vector<bool>{false}));

    guide.calls.clear();
    buyRow(shop, 0);
    EXPECT_TRUE(guide.calls.empty()) << "herb 71 is bought already";

    buyRow(shop, 1);
    // Cancelling tells the guide that the popup closed but restocks nothing and records no
    // purchase, so the same row can be bought next.
    tapPopup(shop, "CANCEL");
    EXPECT_EQ(guide.restocked.size(), 1u);
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"buy_message open", "buy_message closed"}));

    buyRow(shop, 1);
    tapPopup(shop, "OKAY");
    EXPECT_EQ(shop.purchases, TutorialPurchases::Both);
    EXPECT_EQ(guide.restocked, (std::vector<int>{71, 3}));
    EXPECT_EQ(guide.herb3FirstSet, (std::vector<bool>{false})) << "the second purchase leaves it";
    EXPECT_EQ(guide.mixMessages, 1);
    // The second purchase closes buying by itself, with no call from the guide.
    EXPECT_TRUE(shop.buyingClosed);

    guide.calls.clear();
    buyRow(shop, 1);
    EXPECT_TRUE(guide.calls.empty());
    // The popup named a price of 200, yet no gold is taken.
    EXPECT_EQ(Player::u_gold, goldBefore);
    EXPECT_EQ(storedStock(), stockBefore) << "nothing bought in the lesson is stored";
}

// The other order of purchase: with the filter on, row 1 is herb 3, and buying it first sets the
// flag to true.
TEST_F(TStoreLayerTest, BuyingHerbThreeFirstTellsTheGuide) {
    FakeTutorial& guide = tutorial();
    TStoreLayer& shop = store();
    tapNamed(shop, "btn_1");
    shop.setBuyingClosed(false);
    buyRow(shop, 1);
    tapPopup(shop, "OKAY");
    EXPECT_EQ(shop.purchases, TutorialPurchases::Herb3First);
    EXPECT_EQ(guide.herb3FirstSet, (std::vector<bool>{true}));
}

} // namespace
} // namespace marlovex::testing
