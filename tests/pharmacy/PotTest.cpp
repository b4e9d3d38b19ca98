/*
 * Checks the pot and the list changes around a mix, with herb records held by value. Herbs fill
 * the slots from the front, and the sorted pot is compared with the recipes, the result being an
 * index into them. The chosen herbs then give the fields of a player-made medicine. After a mix,
 * useOneOfEach lowers the stock and drops what is used up, and moveObtainedFirst brings a newly
 * obtained herb to the front.
 */
#include "pharmacy/Pot.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

herbItem herb(int no, int have, int symptom, int adverse, int known) {
    herbItem h;
    h.i_no = no;
    h.i_have = have;
    h.i_symptom = symptom;
    h.i_adverse = adverse;
    h.i_knowadverse = known;
    return h;
}

TEST(PotTest, TakesFiveDifferentHerbsAndKeepsTheEmptySlotsLast) {
    Pot pot;
    EXPECT_EQ(pot.put(30), PutResult::Accepted);
    EXPECT_EQ(pot.put(30), PutResult::AlreadyIn);
    for (const int no : {5, 12, 8, 2})
        EXPECT_EQ(pot.put(no), PutResult::Accepted);
    EXPECT_EQ(pot.put(40), PutResult::Full);
    EXPECT_EQ(pot.count(), 5);
    EXPECT_EQ(pot.sorted(), (std::vector<int>{2, 5, 8, 12, 30}));

    EXPECT_TRUE(pot.takeOut(5));
    EXPECT_FALSE(pot.takeOut(5));
    // The herbs behind the gap move up and keep their order, which frees the last slot for the 40
    // refused above.
    EXPECT_EQ(pot.slots(), (std::array<int, 5>{30, 12, 8, 2, kEmptyPotSlot}));
    EXPECT_EQ(pot.put(40), PutResult::Accepted);
    // empty() clears the pot; it does not ask whether the pot is empty.
    pot.empty();
    EXPECT_EQ(pot.count(), 0);
    EXPECT_EQ(pot.slots(), (std::array<int, 5>{999, 999, 999, 999, 999}));
}

TEST(PotTest, TakingOutTheSecondOfThreeMovesTheThirdDown) {
    Pot pot;
    for (const int no : {4, 17, 9})
        pot.put(no);
    pot.takeOut(17);
    EXPECT_EQ(pot.slots(), (std::array<int, 5>{4, 9, 999, 999, 999}));
    // The next place is 154 units to the right, so an icon whose herb moves down one slot has to
    // move by -154.
    EXPECT_EQ(potIconPosition(1080, 1).x - potIconPosition(1080, 2).x, -154);
}

TEST(PotTest, OnlyAHerbLetGoInsideTheZoneFallsIn) {
    // The edges belong to the zone: 245 and 388 are inside, 244 and 387 are not, and at the top
    // 688 is in and 689 out.
    const Rect zone = potDropZone(1080);
    const struct {
        Vec2 at;
        bool inside;
    } cases[] = {{{245, 388}, true}, {{688, 688}, true}, {{244, 500}, false}, {{400, 387}, false}, {{500, 689}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(zone.contains(c.at), c.inside) << c.at.x << "," << c.at.y;
}

TEST(PotTest, AMixMatchesExactlyTheRecipeOfItsHerbsKnownOrNot) {
    const std::vector<mixItem> recipes{{3, {5, 12}, 0, 7}, {8, {5, 12, 30}, 0, 11}, {9, {5, 12, 30}, 1, 12}};
    Pot pot;
    for (const int no : {30, 5, 12})
        pot.put(no);
    // Two recipes have these herbs, at indexes 1 and 2. The first one wins, even though the second
    // is the one marked as known. The pot is passed through sorted() because its slots read 30, 5,
    // 12 while recipes list their herbs in ascending order.
    EXPECT_EQ(matchRecipe(pot.sorted(), recipes), 1u);
    const struct {
        std::vector<int> herbs;
        std::optional<std::size_t> match;
    } cases[] = {{{5, 12}, 0u}, {{5}, std::nullopt}, {{5, 12, 30, 31}, std::nullopt}, {{}, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(matchRecipe(c.herbs, recipes), c.match) << c.herbs.size();
}

TEST(PotTest, APlayerMadeMedicineListsItsHerbsInAscendingNumber) {
    const mixItem matched{8, {5, 12, 30}, 0, 11};
    // The herbs arrive as 30, 5, 12, so each field has to follow its herb into ascending order:
    // symptoms 7, 3, 9 become 3, 9, 7.
    const std::vector<herbItem> herbs{herb(30, 1, 7, kNoAdverse, 1), herb(5, 2, 3, 14, 0), herb(12, 1, 9, 22, 1)};
    const dkmedicine_item fromRecipe = playerMadeMedicine(herbs, &matched);
    EXPECT_EQ(fromRecipe.i_makeherb, (std::vector<int>{5, 12, 30}));
    EXPECT_EQ(fromRecipe.i_symptom, (std::vector<int>{3, 9, 7}));
    EXPECT_EQ(fromRecipe.i_adverse, (std::vector<int>{14, 22, 99}));
    EXPECT_EQ(fromRecipe.i_know, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(fromRecipe.i_medicine, 11);
    EXPECT_EQ(fromRecipe.i_count, 8);
    EXPECT_EQ(fromRecipe.i_perfect, 0);

    const dkmedicine_item fromNone = playerMadeMedicine({herbs[0]}, nullptr);
    EXPECT_EQ(fromNone.i_medicine, kNone);
    EXPECT_EQ(fromNone.i_count, kNone);
}

TEST(PotTest, AHerbUsedUpLeavesTheListAndTheRestAreListedAgain) {
    std::vector<herbItem> list{herb(4, 1, 1, 2, 0), herb(17, 3, 1, 2, 0), herb(9, 2, 1, 2, 0)};
    list[0].i_use = HerbUse::InPot;
    list[1].i_use = HerbUse::InPot;
    // Herb 4 falls from 1 to 0, leaves the list and is the one number returned. Herb 17 falls from
    // 3 to 2, and 55, which is not in the list, is skipped.
    EXPECT_EQ(useOneOfEach(list, {4, 17, 55}), std::vector<int>{4});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].i_no, 17);
    EXPECT_EQ(list[0].i_have, 2);
    EXPECT_EQ(list[0].i_use, HerbUse::Listed);
    EXPECT_EQ(list[1].i_have, 2);
}

TEST(PotTest, AnObtainedHerbGoesFirstWithItsNewStockAndKeepsItsPlaceInThePot) {
    std::vector<herbItem> list{herb(4, 1, 1, 2, 0), herb(17, 3, 1, 2, 0), herb(9, 2, 1, 2, 0)};
    list[2].i_use = HerbUse::InPot;
    // The last argument is the new total, not an addition: the stock of 2 becomes 12. The other
    // herbs keep their order behind the one moved.
    EXPECT_TRUE(moveObtainedFirst(list, 9, 12));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].i_no, 9);
    EXPECT_EQ(list[0].i_have, 12);
    EXPECT_EQ(list[0].i_use, HerbUse::InPot);
    EXPECT_EQ(list[1].i_no, 4);
    EXPECT_EQ(list[2].i_no, 17);
    // A herb that is not in the list is not added. The false result tells the caller so.
    EXPECT_FALSE(moveObtainedFirst(list, 55, 1));
    EXPECT_EQ(list.size(), 3u);
}

} // namespace
} // namespace marlovex
