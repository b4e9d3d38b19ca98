/*
 * Checks the seed tables as compiled in, without a database. The lists of numbers that recipes
 * keep as text are split by ids(), rebuilt from the herbs found through findHerb(), and compared
 * again as text through joined(). The other tests hold the tables to rules on price, range,
 * uniqueness and starting possessions, so a row that breaks a rule fails even if it is well
 * formed.
 */
#include "data/seed.h"
#include "data/seedCurios.h"
#include "data/seedHerbs.h"
#include "data/seedMedicines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace marlovex {
namespace {

using namespace seed;

// Splits "6/30" into 6 and 30. An empty text gives an empty list, while an empty part between two
// slashes makes std::stoi throw.
std::vector<int> ids(std::string_view list) {
    std::vector<int> out;
    std::stringstream in{std::string(list)};
    std::string part;
    while (std::getline(in, part, '/'))
        out.push_back(std::stoi(part));
    return out;
}

// Reverses ids() with no leading or trailing slash, and gives an empty text for an empty list, so
// results can be compared with the seed text directly.
std::string joined(const std::vector<int>& list) {
    std::string out;
    for (const int id : list)
        out += (out.empty() ? "" : "/") + std::to_string(id);
    return out;
}

// Searches by number because numbers and positions differ: 37 and 97 are not in use. Gives null
// for a number without a herb.
const HerbRow* findHerb(int no) {
    const auto* found = std::ranges::find(kHerbs, no, &HerbRow::no);
    return found == kHerbs.end() ? nullptr : found;
}

TEST(SeedTest, HerbsArePricedByRarityAndCoverEverySymptom) {
    const std::map<int, int> priceOfRarity = {{1, 200}, {2, 500}, {3, 700}, {4, 1000}, {5, 1500}, {6, 5000}};
    std::map<int, int> herbsForSymptom;
    std::set<int> stocked;
    std::set<std::string_view> remarks;
    for (const HerbRow& herb : kHerbs) {
        SCOPED_TRACE(herb.no);
        // at() throws for a rarity outside 1 to 6, so an unknown rarity fails the test instead of
        // passing with a price of 0.
        EXPECT_EQ(herb.gold, priceOfRarity.at(herb.rare));
        EXPECT_TRUE(herb.tag >= 0 && herb.tag <= 5);
        // 99 lies outside the range of effects and means that the herb has none; the recipe test
        // leaves it out of the lists.
        EXPECT_TRUE(herb.adverse == 99 || (herb.adverse >= 1 && herb.adverse <= 52));
        ++herbsForSymptom[herb.symptom];
        if (herb.have > 0) {
            EXPECT_EQ(herb.have, 5);
            stocked.insert(herb.no);
        }
        EXPECT_FALSE(herb.content.empty());
        remarks.insert(herb.content);
    }
    EXPECT_EQ(findHerb(37), nullptr);
    EXPECT_EQ(findHerb(97), nullptr);
    EXPECT_EQ(findHerb(0)->rare, 6);
    EXPECT_EQ(stocked, (std::set<int>{3, 4, 77, 80, 81, 82, 99, 100}));
    // The set drops duplicates, so the sizes agree only if no two herbs share a remark.
    EXPECT_EQ(remarks.size(), kHerbs.size());
    EXPECT_EQ(herb(83).content, "희한하게 생겼다.");
    // 52 different keys, each between 1 and 52 by the check below, leave no symptom without a
    // herb.
    ASSERT_EQ(herbsForSymptom.size(), 52u);
    for (const auto& [symptom, count] : herbsForSymptom) {
        EXPECT_TRUE(symptom >= 1 && symptom <= 52);
        EXPECT_TRUE(count >= 1 && count <= 3) << symptom;
    }
}

// The rule that the pharmacy and the consultation rely on: a recipe's symptoms and adverse effects follow from
// its herbs.
TEST(SeedTest, RecipesFollowFromTheirHerbs) {
    std::set<int> diseases;
    for (const MedicineRow& recipe : kMedicines) {
        SCOPED_TRACE(recipe.no);
        const std::vector<int> herbs = ids(recipe.mixherb);
        // The order of the herbs fixes the order of both derived lists. In recipe 0, 10/29/83/101,
        // herb 83 stands third and supplies the third symptom, 16, and the third adverse effect,
        // 12.
        EXPECT_TRUE(std::ranges::is_sorted(herbs));
        std::vector<int> symptoms;
        std::vector<int> adverse;
        for (const int no : herbs) {
            const HerbRow* herb = findHerb(no);
            // Stops the test at an unknown herb, because the pointer is used right after.
            ASSERT_NE(herb, nullptr) << no;
            symptoms.push_back(herb->symptom);
            // Adverse effects are listed once, at their first appearance, while symptoms are kept
            // for each herb even if they repeat.
            if (herb->adverse != 99 && std::ranges::find(adverse, herb->adverse) == adverse.end())
                adverse.push_back(herb->adverse);
        }
        EXPECT_EQ(joined(symptoms), recipe.symptom);
        EXPECT_EQ(joined(adverse), recipe.adverse);

        diseases.insert(recipe.medicine);
        // The level follows from the disease number, and the price from the level. Disease 23
        // falls in 20 to 29, so level 3 and 80000; disease 40 is the first of level 5, at 120000.
        const int level = recipe.medicine <= 8    ? 1
                          : recipe.medicine <= 19 ? 2
                          : recipe.medicine <= 29 ? 3
                          : recipe.medicine <= 39 ? 4
                                                  : 5;
        // The first entry is a filler, so that levels 1 to 5 index the array directly.
        const int price[] = {0, 30000, 50000, 80000, 100000, 120000};
        EXPECT_EQ(recipe.level, level);
        EXPECT_EQ(recipe.gold, price[level]);
    }
    // 51 different numbers with 0 as the lowest and 50 as the highest leave no gap between them.
    EXPECT_EQ(diseases.size(), 51u);
    EXPECT_EQ(*diseases.begin(), 0);
    EXPECT_EQ(*diseases.rbegin(), 50);
}

TEST(SeedTest, ThePlayerOwnsOnlyTheStartingThings) {
    // The count and the check on the first row work together: exactly one garment is owned, and it
    // is the first.
    EXPECT_EQ(std::ranges::count_if(kWears, [](const WearRow& w) { return w.have == 1; }), 1);
    EXPECT_EQ(kWears[0].have, 1);
    EXPECT_EQ(kWears[0].rare, -1);
    EXPECT_EQ(std::ranges::count_if(kChims, [](const ChimRow& c) { return c.have == 1; }), 1);
    EXPECT_EQ(kChims[0].no, 1);
    EXPECT_EQ(kChims[0].have, 1);
    EXPECT_EQ(std::ranges::count_if(kTitles, [](const TitleRow& t) { return t.have == 1; }), 1);
    EXPECT_EQ(kTitles[0].have, 1);
    EXPECT_EQ(kUser.wear, 1);
    EXPECT_EQ(kUser.weapon, 1);
    EXPECT_EQ(kUser.title, 0);
}

TEST(SeedTest, EveryCurioHasItsOwnRemark) {
    std::set<std::string_view> remarks;
    for (std::size_t i = 0; i < kCurios.size(); ++i) {
        // Number and position agree for curios, unlike for herbs, so a curio's number can serve as
        // its index.
        EXPECT_EQ(kCurios[i].no, static_cast<int>(i));
        EXPECT_FALSE(kCurios[i].content.empty());
        remarks.insert(kCurios[i].content);
    }
    EXPECT_EQ(remarks.size(), kCurios.size());
    EXPECT_FALSE(kLastCostumeName.empty());
    EXPECT_NE(std::ranges::count(kWears, kLastCostumeName, &WearRow::name), 2);
}

} // namespace
} // namespace marlovex
