/*
 * Drives a BuyPopup by itself through opening, changing the quantity, buying and closing, then
 * checks the functions that refuse a sale or lock a needle. The popup keeps its state between
 * calls: open sets the row and its price, more and fewer move the quantity, and okay returns a
 * Purchase and closes. The quantity outlives a second open but returns to one on okay or close, so
 * the order of calls decides the cost.
 */
#include "supply/BuyPopup.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(BuyPopupTest, TheQuantityStaysWithinOneAndNinetyNine) {
    BuyPopup popup;
    popup.open(StoreTab::Herbs, 7, 700);
    EXPECT_FALSE(popup.fewer());
    // A fresh popup starts at 1, so 97 steps reach 98, leaving one more that is accepted and one
    // that is refused.
    for (int i = 0; i < 97; ++i)
        EXPECT_TRUE(popup.more());
    EXPECT_EQ(popup.quantity(), 98);
    EXPECT_TRUE(popup.more());
    EXPECT_FALSE(popup.more());
    EXPECT_EQ(popup.quantity(), 99);
    EXPECT_EQ(popup.cost(), 99 * 700);
}

TEST(BuyPopupTest, OkayTakesWhatTheLabelShowsAndStartsAgainAtOne) {
    BuyPopup popup;
    popup.open(StoreTab::Herbs, 7, 700);
    for (int i = 0; i < 9; ++i)
        popup.more();
    EXPECT_EQ(popup.cost(), 7000);
    const std::optional<Purchase> bought = popup.okay();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->item, 7);
    EXPECT_EQ(bought->quantity, 10);
    EXPECT_EQ(bought->cost, 7000);
    EXPECT_FALSE(popup.shown());
    EXPECT_EQ(popup.quantity(), 1);
    // A closed popup yields an empty optional, so a repeated okay cannot buy twice.
    EXPECT_FALSE(popup.okay());
}

TEST(BuyPopupTest, AnotherRowChargesTheKeptQuantityAtItsOwnPrice) {
    BuyPopup popup;
    popup.open(StoreTab::Herbs, 7, 700);
    popup.more();
    popup.more();
    // Opened again without okay or close between, so the quantity of 3 stays and takes the new
    // price: 3 * 250 = 750.
    popup.open(StoreTab::Herbs, 12, 250);
    EXPECT_EQ(popup.quantity(), 3);
    EXPECT_EQ(popup.cost(), 750);
    EXPECT_EQ(popup.okay()->cost, 750);
}

TEST(BuyPopupTest, BooksAndNeedlesAreBoughtOneAtATimeAndATabSwitchClosesThePopup) {
    BuyPopup popup;
    popup.open(StoreTab::Herbs, 7, 700);
    popup.more();
    popup.close();
    EXPECT_FALSE(popup.shown());
    EXPECT_EQ(popup.quantity(), 1);

    popup.open(StoreTab::Books, 3, 12000);
    EXPECT_FALSE(popup.more());
    EXPECT_FALSE(popup.fewer());
    const Purchase book = *popup.okay();
    EXPECT_EQ(book.tab, StoreTab::Books);
    EXPECT_EQ(book.quantity, 1);
    EXPECT_EQ(book.cost, 12000);
}

TEST(BuyPopupTest, GoldIsCheckedFirstAndARareNeedleIsNeverSold) {
    // Gold equal to the cost is enough. The third row is both too dear and rare, and the gold
    // refusal wins.
    const struct {
        int cost, gold;
        bool rare;
        StoreRefusal refusal;
    } cases[] = {
        {5000, 5000, false, StoreRefusal::None},
        {5001, 5000, false, StoreRefusal::TooLittleGold},
        {5001, 5000, true, StoreRefusal::TooLittleGold},
        {100, 5000, true, StoreRefusal::NotForSale},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storeRefusal(c.cost, c.gold, c.rare), c.refusal) << c.cost << " " << c.gold << " " << c.rare;
    EXPECT_TRUE(refusalSounds(StoreTab::Herbs));
    EXPECT_FALSE(refusalSounds(StoreTab::Books));
    EXPECT_EQ(boughtText(StoreTab::Needles), "아이템 구입이 완료되었습니다!");
}

TEST(BuyPopupTest, ANeedleOpensAtItsSkillWithTheCostumeBonusUnlessRare) {
    // Skill and bonus are added before comparing: 650 + 50 just reaches 700. A rare value of 1
    // shuts the needle at any skill, while -1 does not.
    const struct {
        int medical, bonus, required, rare;
        bool open;
    } cases[] = {{650, 0, 700, 0, false}, {650, 50, 700, 0, true}, {9999, 0, 700, 1, false}, {0, 0, 0, -1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(needleOpen(c.medical, c.bonus, c.required, c.rare), c.open) << c.medical << "+" << c.bonus;
    EXPECT_EQ(needleLockText(700, 0), "의술 700 이상");
    EXPECT_EQ(needleLockText(700, 1), "상점에서 구입 불가");
}

} // namespace
} // namespace marlovex
