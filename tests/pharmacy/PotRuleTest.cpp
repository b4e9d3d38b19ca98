/*
 * Checks the pot's rules on plain values and shared herb records, without the layer or a save
 * file. The pot keeps herbs in the order they went in, while its sorted() gives the ascending list
 * that recipes are compared with. The herbs, with or without a matching recipe, then become a
 * player-made medicine. The last two tests split a recipe into held and missing herbs and filter
 * the list by colour.
 */
#include "pharmacy/PotRule.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

HerbRef herb(int no, int tag = 0, int have = 1, int symptom = 0, int adverse = 99, int known = 0) {
    auto item = std::make_shared<herbItem>();
    item->i_no = no;
    item->i_tag = tag;
    item->i_have = have;
    item->i_symptom = symptom;
    item->i_adverse = adverse;
    item->i_knowadverse = known;
    return item;
}

TEST(PotTest, TakesUpToFiveDifferentHerbsInOrder) {
    Pot pot;
    for (const int no : {30, 5, 12, 7, 1})
        EXPECT_EQ(pot.put(no), PutResult::Accepted);
    // Herb 2 is not in the pot yet, so it is the limit of five that refuses it.
    EXPECT_EQ(pot.put(2), PutResult::Full);
    EXPECT_EQ(pot.count, 5);
    EXPECT_EQ(pot.herbs, (std::array<int, kPotSlots>{30, 5, 12, 7, 1}));
    EXPECT_EQ(pot.sorted(), (std::vector<int>{1, 5, 7, 12, 30}));

    Pot small;
    small.put(5);
    EXPECT_EQ(small.put(5), PutResult::AlreadyIn);
    EXPECT_EQ(small.count, 1);
}

TEST(PotTest, TakingOutClosesTheGap) {
    Pot pot;
    for (const int no : {30, 5, 12})
        pot.put(no);
    // The result is the slot that the herb left, counted from 0. Herb 12 then moves down from slot
    // 2, so the empty slots stay at the end.
    EXPECT_EQ(pot.takeOut(5), 1);
    EXPECT_EQ(pot.herbs, (std::array<int, kPotSlots>{30, 12, kEmptySlot, kEmptySlot, kEmptySlot}));
    EXPECT_EQ(pot.count, 2);
    EXPECT_EQ(pot.takeOut(5), std::nullopt);
    EXPECT_FALSE(pot.holds(5));
    pot.clear();
    EXPECT_EQ(pot.count, 0);
    EXPECT_EQ(pot.herbs[0], kEmptySlot);
}

TEST(PotTest, SequenceSortKeepsTheOrderOfSlots) {
    std::array<int, kPotSlots> values{30, 5, 12, kEmptySlot, kEmptySlot};
    std::array<int, kPotSlots> order{0, 1, 2, 3, 4};
    // The second array is rearranged along with the first and tells where each value came from: 5
    // from slot 1, 12 from slot 2, 30 from slot 0. Empty slots sort behind the herbs.
    sequenceSort(values, order, kPotSlots);
    EXPECT_EQ(values, (std::array<int, kPotSlots>{5, 12, 30, kEmptySlot, kEmptySlot}));
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[2], 0);
}

TEST(MatchRecipeTest, MatchesExactlyTheRecipesHerbsKnownOrNot) {
    const std::vector<mixItem> recipes{{1, {5, 12}, 3, 1}, {2, {5, 12, 30}, 7, 0}, {3, {8}, 9, 1}};
    struct Case {
        std::vector<int> pot;
        int recipe;
    };
    // A part of a recipe does not match, nor does a recipe with one herb too many. Recipe 2 is
    // found although its last field, 0, marks it as not yet known.
    for (const Case& c : std::vector<Case>{
             {{5, 12, 30}, 2}, {{5, 12}, 1}, {{8}, 3}, {{5}, -1}, {{5, 12, 31}, -1}, {{5, 8, 12, 30}, -1}, {{}, -1}}) {
        const mixItem* found = matchRecipe(recipes, c.pot);
        EXPECT_EQ(found ? found->i_no : -1, c.recipe) << ::testing::PrintToString(c.pot);
    }
}

TEST(PlayerMadeTest, KeepsEachHerbsFieldsInHerbOrderAndTheMatchedRecipe) {
    // Given as 30, 5 on purpose. The lists belong together by position, so symptom, adverse effect
    // and known flag must move with their herb when the numbers are sorted.
    const std::vector<HerbRef> pot{herb(30, 0, 1, 4, 12, 1), herb(5, 0, 1, 2, 99, 0)};
    const dkmedicine_item made = playerMade(pot, nullptr);
    EXPECT_EQ(made.i_makeherb, (std::vector<int>{5, 30}));
    EXPECT_EQ(made.i_symptom, (std::vector<int>{2, 4}));
    EXPECT_EQ(made.i_adverse, (std::vector<int>{99, 12}));
    EXPECT_EQ(made.i_know, (std::vector<int>{0, 1}));
    EXPECT_EQ(made.i_medicine, -1);
    EXPECT_EQ(made.i_count, -1);
    EXPECT_EQ(made.i_perfect, 0);

    const mixItem undiscovered{7, {5, 30}, 21, 0};
    const dkmedicine_item matched = playerMade(pot, &undiscovered);
    EXPECT_EQ(matched.i_medicine, 21);
    // i_count receives the number of the matched recipe, while i_medicine receives its medicine.
    EXPECT_EQ(matched.i_count, 7);
}

TEST(AutoMakePlanTest, SplitsHeldFromMissingHerbs) {
    // Herb 4 is in the list but with a stock of 0, so it counts as missing. Herb 50 is no part of
    // the recipe and is ignored.
    const AutoMakePlan plan = autoMakePlan({4, 17, 30}, {herb(17), herb(50), herb(4, 0, 0)});
    EXPECT_EQ(plan.held, (std::vector<int>{17}));
    EXPECT_EQ(plan.missing, (std::vector<int>{4, 30}));
}

TEST(FilterHerbsTest, ShowsEveryHerbOrOneColourInListOrder) {
    const std::vector<HerbRef> list{herb(9, 1), herb(2, 0), herb(5, 1), herb(7, 5)};
    auto numbers = [](const std::vector<HerbRef>& shown) {
        std::vector<int> result;
        for (const HerbRef& h : shown)
            result.push_back(h->i_no);
        return result;
    };
    EXPECT_EQ(numbers(filterHerbs(list, 0)), (std::vector<int>{9, 2, 5, 7}));
    // Filter 2 stands for tag 1. The result keeps the list's order, 9 before 5, and is not sorted
    // by number.
    EXPECT_EQ(numbers(filterHerbs(list, 2)), (std::vector<int>{9, 5}));
    EXPECT_EQ(numbers(filterHerbs(list, 6)), (std::vector<int>{7}));
    EXPECT_TRUE(filterHerbs(list, 4).empty());
}

} // namespace
} // namespace marlovex
