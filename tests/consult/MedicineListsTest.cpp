/*
 * Checks which rows of a medicine list are shown: both functions return indices into the given
 * vector, in its order, narrowed by an optional symptom. Recipes must also have a dose in stock.
 */
#include "consult/MedicineLists.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(MedicineListsTest, MixesAreAllListedUntilASymptomFiltersThem) {
    std::vector<dkmedicine_item> mixes(3);
    mixes[0].i_symptom = {4, 9};
    mixes[1].i_symptom = {12};
    mixes[2].i_symptom = {9};
    using Rows = std::vector<std::size_t>;
    EXPECT_EQ(listedMixes(mixes, std::nullopt), (Rows{0, 1, 2}));
    EXPECT_EQ(listedMixes(mixes, 9), (Rows{0, 2}));
    EXPECT_EQ(listedMixes(mixes, 50), Rows{});
    EXPECT_EQ(listedMixes({}, 9), Rows{});
}

TEST(MedicineListsTest, RecipesWithoutADoseAreNeverListed) {
    std::vector<medicine_item> recipes(3);
    recipes[0].i_symptom = {4};
    // The missing dose outweighs the symptom: recipe 0 matches filter 4, yet 4 gives {1} and no
    // filter gives {1, 2}.
    recipes[0].i_have = 0;
    recipes[1].i_symptom = {4, 7};
    recipes[1].i_have = 2;
    recipes[2].i_symptom = {7};
    recipes[2].i_have = 1;
    using Rows = std::vector<std::size_t>;
    EXPECT_EQ(listedRecipes(recipes, std::nullopt), (Rows{1, 2}));
    EXPECT_EQ(listedRecipes(recipes, 4), (Rows{1}));
    EXPECT_EQ(listedRecipes(recipes, 7), (Rows{1, 2}));
}

} // namespace
} // namespace marlovex
