/*
 * Checks the rules that keep the list of known recipes, using hand-made lists and no save file.
 * Entries are found by recipe number, and some lists hold a number twice to show which entry
 * counts. Making a dose also reorders the list, so the tests compare the order of the numbers as
 * well as the stock.
 */
#include "consult/Discovery.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

// Known unless stated otherwise; only the fields set here matter to these rules.
medicine_item recipe(int number, int have, int perfect = 1) {
    medicine_item medicine;
    medicine.i_no = number;
    medicine.i_have = have;
    medicine.i_perfect = perfect;
    return medicine;
}

std::vector<int> numbers(const std::vector<medicine_item>& medicines) {
    std::vector<int> out;
    for (const auto& m : medicines)
        out.push_back(m.i_no);
    return out;
}

TEST(DiscoveryTest, ARecipeIsKnownByItsLastEntry) {
    // Recipe 5 appears twice, first unknown and then known, and the later entry decides. A recipe
    // that is not in the list counts as unknown.
    const std::vector<medicine_item> medicines{recipe(3, 0), recipe(5, 0, 0), recipe(5, 0, 1)};
    EXPECT_EQ(checkPerfect(medicines, 3), 1);
    EXPECT_EQ(checkPerfect(medicines, 5), 1);
    EXPECT_EQ(checkPerfect(medicines, 9), 0);
    EXPECT_EQ(checkPerfect({}, 3), 0);
}

TEST(DiscoveryTest, AMixReadsItsRecipesKnownMarkAfreshBeforeItIsGiven) {
    const std::vector<medicine_item> medicines{recipe(3, 0), recipe(8, 1)};
    // Recipe 8 is in the list, so a stale 0 becomes 1; recipe 5 is not, so a stale 1 falls back to
    // 0. A mix with kNone has no recipe to look up and keeps its mark.
    const struct {
        int count, perfectBefore, perfectAfter;
    } cases[] = {{8, 0, 1}, {5, 1, 0}, {kNone, 1, 1}, {kNone, 0, 0}};
    for (const auto& c : cases) {
        dkmedicine_item mix;
        mix.i_count = c.count;
        mix.i_perfect = c.perfectBefore;
        refreshPerfect(mix, medicines);
        EXPECT_EQ(mix.i_perfect, c.perfectAfter) << c.count;
    }
}

TEST(DiscoveryTest, ARecipeIsDiscoveredOnce) {
    std::vector<medicine_item> medicines{recipe(3, 0)};
    EXPECT_TRUE(addKnownRecipe(medicines, recipe(8, 0)));
    EXPECT_FALSE(addKnownRecipe(medicines, recipe(8, 0)));
    // The number alone makes a duplicate; a different stock does not, and the existing entry keeps
    // its place.
    EXPECT_FALSE(addKnownRecipe(medicines, recipe(3, 2)));
    EXPECT_EQ(numbers(medicines), (std::vector<int>{3, 8}));
    EXPECT_TRUE(countsDiscovery(1));
    EXPECT_TRUE(countsDiscovery(5));
    EXPECT_FALSE(countsDiscovery(kFinishedStage));
}

TEST(DiscoveryTest, AMadeDoseRefillsAnEmptyRecipeInPlaceAndMovesAStockedOneToTheFront) {
    std::vector<medicine_item> medicines{recipe(1, 1), recipe(2, 0), recipe(3, 2), recipe(3, 0)};
    EXPECT_EQ(addMadeDose(medicines, 2), MadeDose::BackInStock);
    EXPECT_EQ(numbers(medicines), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(medicines[1].i_have, 1);

    // The first entry numbered 3 is the one raised, from 2 to 3, and moved. The other keeps its
    // stock of 0 and ends up last.
    EXPECT_EQ(addMadeDose(medicines, 3), MadeDose::MovedToFront);
    EXPECT_EQ(numbers(medicines), (std::vector<int>{3, 1, 2, 3}));
    EXPECT_EQ(medicines[0].i_have, 3);
    EXPECT_EQ(medicines[3].i_have, 0);

    EXPECT_EQ(addMadeDose(medicines, 40), MadeDose::Unknown);
    EXPECT_EQ(numbers(medicines), (std::vector<int>{3, 1, 2, 3}));
}

} // namespace
} // namespace marlovex
