/*
 * Calls the store's and the herb field's save file access directly, without any screen, and checks
 * the outcome with separate SQL queries. Each test starts from 10000 gold, and the purchases
 * within a test build on each other, so their order and amounts decide the expected sums. Failed
 * calls are held to the same standard: they must leave the gold, or the whole file, as it was.
 */
#include "supply/SupplyData.h"
#include "data/DbrwFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace marlovex::testing {
namespace {

struct SupplyDataTest : DbrwFixture {
    // Both open the path of the base fixture, which is constructed before these members.
    store_dbrw store{path};
    getItem_dbrw field{path};

    // The base prepares the save first. A failed assertion here keeps the test body from running.
    void SetUp() override {
        DbrwFixture::SetUp();
        ASSERT_TRUE(run("UPDATE UserTable SET u_gold = 10000;"));
    }
    std::int64_t gold() const { return number("SELECT u_gold FROM UserTable;"); }
    std::int64_t stock(int herb) const {
        return number("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herb) + ";");
    }
};

TEST_F(SupplyDataTest, CataloguesComeInTheStoresOrder) {
    const std::vector<storetab1> herbs = store.selectTab1();
    ASSERT_EQ(herbs.size(), 101u);
    // Cheapest first, with equal prices ordered by symptom.
    EXPECT_TRUE(std::is_sorted(herbs.begin(), herbs.end(), [](const storetab1& a, const storetab1& b) {
        return a.price != b.price ? a.price < b.price : a.symptom < b.symptom;
    }));
    EXPECT_FALSE(herbs.front().name.empty());

    const std::vector<storetab2> books = store.selectTab2();
    ASSERT_FALSE(books.empty());
    EXPECT_TRUE(std::is_sorted(books.begin(), books.end(),
                               [](const storetab2& a, const storetab2& b) { return a.level < b.level; }));
    EXPECT_FALSE(books.front().herbs.empty());

    // A needle already owned must be missing from the next selectWeapon().
    ASSERT_TRUE(run("UPDATE ChimTable SET i_have = 1 WHERE i_no = 2;"));
    for (const wearItem& needle : store.selectWeapon())
        EXPECT_NE(needle.i_no, 2);
}

TEST_F(SupplyDataTest, APurchaseStoresGoldAndGoodsTogether) {
    const std::int64_t before = stock(5);
    // The last argument is the total for all ten units, not the price of one: 10000 - 7000 leaves
    // 3000.
    ASSERT_TRUE(store.buyHerb(5, 10, 7000));
    EXPECT_EQ(gold(), 3000);
    EXPECT_EQ(stock(5), before + 10);

    const storetab2 book = store.selectTab2().front();
    ASSERT_TRUE(store.buyMedicine(book.number, book.herbs, 1000));
    EXPECT_EQ(gold(), 2000);
    // The sum is 2 when the purchase has set both columns to 1.
    EXPECT_EQ(number("SELECT i_buy + i_perfect FROM MedicineTable WHERE i_no = " + std::to_string(book.number) + ";"),
              2);
    for (const int herb : book.herbs)
        EXPECT_EQ(number("SELECT i_knowadverse FROM HerbTable WHERE i_no = " + std::to_string(herb) + ";"), 1);
    const std::vector<storetab2> left = store.selectTab2();
    EXPECT_TRUE(
        std::none_of(left.begin(), left.end(), [&](const storetab2& onSale) { return onSale.number == book.number; }));

    const wearItem needle = store.selectWeapon().front();
    // Takes exactly the 2000 left, so a purchase may bring the gold down to 0.
    ASSERT_TRUE(store.buyWeapon(needle.i_no, 2000));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(number("SELECT i_have FROM ChimTable WHERE i_no = " + std::to_string(needle.i_no) + ";"), 1);
}

TEST_F(SupplyDataTest, AnUnknownItemTakesNoGold) {
    EXPECT_FALSE(store.buyHerb(9999, 1, 100));
    EXPECT_FALSE(store.buyMedicine(9999, {}, 100));
    EXPECT_FALSE(store.buyWeapon(9999, 100));
    // Nobody has been hired yet, so gatherer 1 has no row to update.
    EXPECT_FALSE(field.updateMan(1, 100));
    EXPECT_EQ(gold(), 10000);
}

TEST_F(SupplyDataTest, HiredGatherersTakeTheirRowsInHireOrder) {
    EXPECT_TRUE(field.selectManItem().empty());
    // hireMan() returns the new row's number. Two hires at 3000 leave 4000, and raising the second
    // gatherer for 1000 leaves 3000.
    EXPECT_EQ(field.hireMan(3000), 1);
    EXPECT_EQ(field.hireMan(3000), 2);
    EXPECT_EQ(gold(), 4000);
    ASSERT_TRUE(field.updateMan(2, 1000));
    EXPECT_EQ(gold(), 3000);

    const std::vector<manItem> men = field.selectManItem();
    ASSERT_EQ(men.size(), 2u);
    EXPECT_EQ(men[0].i_no, 1);
    EXPECT_EQ(men[0].i_lv, 1);
    EXPECT_EQ(men[1].i_no, 2);
    EXPECT_EQ(men[1].i_lv, 2);

    const std::int64_t before = stock(3);
    // The field's buyHerb() takes no price: it only adds to the stock.
    ASSERT_TRUE(field.buyHerb(3, 1));
    EXPECT_EQ(stock(3), before + 1);
}

TEST_F(SupplyDataTest, ALockedSaveFileKeepsEverythingAsItWas) {
    const std::string before = dump();
    {
        Lock lock(path);
        EXPECT_FALSE(store.buyHerb(5, 1, 100));
        EXPECT_FALSE(store.buyMedicine(1, {1, 2}, 100));
        EXPECT_FALSE(store.buyWeapon(2, 100));
        // A refused hire gives no number at all, where the other calls give false.
        EXPECT_EQ(field.hireMan(3000), std::nullopt);
        EXPECT_FALSE(field.updateMan(1, 100));
        EXPECT_FALSE(field.buyHerb(3, 1));
    }
    // Compared once the lock is gone, over the whole dump, so a half-written change in any dumped
    // table would show.
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(field.hireMan(3000), 1) << "a refused hire must not use up a row number";
}

} // namespace
} // namespace marlovex::testing
