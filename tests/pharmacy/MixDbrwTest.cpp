/*
 * Runs the pharmacy's reads and writes against a prepared save file and checks the tables
 * afterwards. The reads cover held herbs, recipes, single rows and prices. Each of the three store
 * calls spends one unit of every herb passed to it and records the medicine made, and
 * storeAutoMake takes gold as well. The last test makes those writes fail and expects the starting
 * values back, since a store call has to succeed or fail as a whole.
 */
#include "data/DbrwFixture.h"
#include "pharmacy/mix_dbrw.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marlovex::testing {
namespace {

struct MixDbrwTest : DbrwFixture {
    // Members are built before SetUp runs, so path must already be set when the base is
    // constructed, and the rows below are written after mix exists.
    mix_dbrw mix{path};

    void SetUp() override {
        DbrwFixture::SetUp();
        // Herbs 4 and 17 held, 30 not; recipe 1 is herbs 4/17, recipe 2 herbs 4/17/30.
        ASSERT_TRUE(run("UPDATE HerbTable SET i_have = 0;"
                        "UPDATE HerbTable SET i_have = 3, i_gold = 10 WHERE i_no = 4;"
                        "UPDATE HerbTable SET i_have = 1, i_gold = 25 WHERE i_no = 17;"
                        "UPDATE HerbTable SET i_gold = 40 WHERE i_no = 30;"
                        "UPDATE MedicineTable SET i_mixherb = '4/17', i_have = 0 WHERE i_no = 1;"
                        "UPDATE MedicineTable SET i_mixherb = '4/17/30' WHERE i_no = 2;"
                        "UPDATE UserTable SET u_gold = 500;"));
    }
    // Goes through mix itself, whereas the helpers below query the tables directly.
    int stock(int herbNo) const { return mix.selectItemCount(herbNo); }
    std::int64_t doses(int recipeNo) const {
        return number("SELECT i_have FROM MedicineTable WHERE i_no = " + std::to_string(recipeNo) + ";");
    }
    std::int64_t playerMade() const { return number("SELECT COUNT(*) FROM DKMedicineTable;"); }
    std::int64_t gold() const { return number("SELECT u_gold FROM UserTable;"); }
};

TEST_F(MixDbrwTest, ReadsOnlyHeldHerbsAndEveryRecipe) {
    const std::vector<HerbRef> herbs = mix.selectHerbItem();
    ASSERT_EQ(herbs.size(), 2u);
    EXPECT_EQ(herbs[0]->i_no, 4);
    EXPECT_EQ(herbs[0]->i_have, 3);
    EXPECT_EQ(herbs[1]->i_no, 17);
    EXPECT_EQ(herbs[0]->i_use, HerbUse::Listed);

    const std::vector<mixItem> recipes = mix.selectMixItem();
    ASSERT_GE(recipes.size(), 3u);
    EXPECT_TRUE(std::is_sorted(recipes.begin(), recipes.end(),
                               [](const mixItem& a, const mixItem& b) { return a.i_no < b.i_no; }));
    // One row is expected ahead of recipe 1, so indexes and recipe numbers agree here.
    EXPECT_EQ(recipes[1].i_no, 1);
    EXPECT_EQ(recipes[1].i_mixherb, (std::vector<int>{4, 17}));
    EXPECT_EQ(recipes[2].i_mixherb, (std::vector<int>{4, 17, 30}));
    EXPECT_EQ(recipes[1].i_perfect, 0);
}

TEST_F(MixDbrwTest, SingleReadsOfMissingRowsLeaveDefaults) {
    EXPECT_EQ(mix.selectItemCount(9999), 0);
    EXPECT_EQ(mix.selectItem(9999), nullptr);
    // Herb 30 has a row but no stock. A single read still returns it, although selectHerbItem
    // leaves it out.
    ASSERT_NE(mix.selectItem(30), nullptr);
    EXPECT_EQ(mix.selectItem(30)->i_have, 0);

    // The name is an output argument that stays untouched when no row is found, so a caller has to
    // give it a sensible value first.
    std::string name = "unchanged";
    mix.selectNameImg(9999, name);
    EXPECT_EQ(name, "unchanged");
    mix.selectNameImg(1, name);
    EXPECT_NE(name, "unchanged");
}

TEST_F(MixDbrwTest, HerbPricesSumEveryListedUnit) {
    EXPECT_EQ(mix.selectHerbGold({}), 0);
    // Stock plays no part in the price: 30 is not held, yet 25 + 40 = 65. Below, herb 4 counts
    // twice and the unknown 9999 adds nothing, so 10 + 10 = 20.
    EXPECT_EQ(mix.selectHerbGold({17, 30}), 65);
    EXPECT_EQ(mix.selectHerbGold({4, 4, 9999}), 20);
}

TEST_F(MixDbrwTest, KnownMixUsesHerbsAndAddsADose) {
    ASSERT_TRUE(mix.storeKnownMix({4, 17}, 1));
    EXPECT_EQ(stock(4), 2);
    EXPECT_EQ(stock(17), 0);
    EXPECT_EQ(doses(1), 1);
}

TEST_F(MixDbrwTest, PlayerMadeMixesGetRisingNumbersAndKeepTheirLists) {
    dkmedicine_item made;
    made.i_symptom = {1, 2};
    made.i_adverse = {99, 5};
    made.i_makeherb = {4, 17};
    made.i_know = {1, 0};
    const std::optional<int> first = mix.storePlayerMade({4, 17}, made);
    const std::optional<int> second = mix.storePlayerMade({4}, made);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*second, *first + 1);
    // The list is saved in the order given, not sorted, because its entries belong by position to
    // those of i_makeherb.
    EXPECT_EQ(text("SELECT i_adverse FROM DKMedicineTable WHERE i_no = " + std::to_string(*first) + ";"), "99/5");
    EXPECT_EQ(number("SELECT i_count FROM DKMedicineTable WHERE i_no = " + std::to_string(*first) + ";"), -1);
    // Both mixes used herb 4, so its stock went from 3 to 1.
    EXPECT_EQ(stock(4), 1);
}

TEST_F(MixDbrwTest, AutoMakeStoresHerbsDoseAndGoldTogether) {
    // Recipe 2 also needs herb 30, which is not held. Only the held herbs are passed in, and the
    // 40 is the price of the missing one.
    ASSERT_TRUE(mix.storeAutoMake({4, 17}, 2, 40));
    EXPECT_EQ(stock(4), 2);
    EXPECT_EQ(stock(17), 0);
    EXPECT_EQ(doses(2), 1);
    EXPECT_EQ(gold(), 460);
}

// A save file that refuses the write keeps nothing of it: no herb used without its dose, gold or medicine.
TEST_F(MixDbrwTest, RefusedWritesChangeNothing) {
    {
        // The text also occurs inside DKMedicineTable, so this one condition fails both kinds of
        // medicine write.
        ScopedStatementFault fault([](std::string_view sql) { return sql.find("MedicineTable") != sql.npos; });
        EXPECT_FALSE(mix.storeKnownMix({4, 17}, 1));
        EXPECT_FALSE(mix.storePlayerMade({4, 17}, dkmedicine_item{}));
    }
    {
        // Only the gold statement fails here, so whatever the call did to herbs and doses has to
        // be undone with it.
        ScopedStatementFault fault([](std::string_view sql) { return sql.find("UserTable") != sql.npos; });
        EXPECT_FALSE(mix.storeAutoMake({4, 17}, 2, 40));
    }
    {
        // The cost is 0, so the refusal comes from the lock and not from a lack of gold.
        Lock lock(path);
        EXPECT_FALSE(mix.storeAutoMake({4}, 2, 0));
    }
    // Read only after the faults and the lock have gone out of scope, so these queries meet an
    // unlocked file.
    EXPECT_EQ(stock(4), 3);
    EXPECT_EQ(stock(17), 1);
    EXPECT_EQ(doses(1), 0);
    EXPECT_EQ(doses(2), 0);
    EXPECT_EQ(playerMade(), 0);
    EXPECT_EQ(gold(), 500);
}

} // namespace
} // namespace marlovex::testing
