/*
 * Checks the bedding rules as plain function calls, with no scene or save file: looking up a
 * blanket level, buying the next one, switching the level in use, and finding the event of a
 * stage. A bed_item carries the level in use in i_now and the highest level bought in i_limit.
 * Buying moves only i_limit and switching moves only i_now, so the two are checked separately
 * after each call.
 */
#include "ward/Blankets.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

// Levels outside the table fall to its nearest end: 0 reads as level 1 and 9 as level 7.
TEST(BeddingTest, SevenLevelsWithTheirNamesRatesAndPrices) {
    const struct {
        int level;
        std::string_view name;
        int recover, reduce, price;
    } cases[] = {{1, "지푸라기침대", 5, 5, 0},      {2, "허름한이불", 10, 15, 5000}, {4, "색상무늬이불", 50, 45, 15000},
                 {7, "용비단이불", 200, 80, 30000}, {0, "지푸라기침대", 5, 5, 0},    {9, "용비단이불", 200, 80, 30000}};
    for (const auto& c : cases) {
        const BlanketLevel& level = blanketLevel(c.level);
        EXPECT_EQ(level.name, c.name) << c.level;
        EXPECT_EQ(level.recoverPercent, c.recover) << c.level;
        EXPECT_EQ(level.reducePercent, c.reduce) << c.level;
        EXPECT_EQ(level.price, c.price) << c.level;
    }
}

TEST(BeddingTest, TheNextLevelIsBoughtWithEnoughGoldAndNeverPastTheTop) {
    const struct {
        bed_item bed;
        int gold;
        BlanketBuy result;
        // The price is that of the level after i_limit: a bed at 6 pays level 7's 30000. It is
        // reported even when 4999 gold cannot cover 5000, but is 0 when nothing is left to buy.
        int price, limitAfter;
    } cases[] = {
        {{0, 1, 1}, 5000, BlanketBuy::Bought, 5000, 2},
        {{0, 1, 1}, 4999, BlanketBuy::TooLittleGold, 5000, 1},
        {{3, 2, 6}, 99999, BlanketBuy::Bought, 30000, 7},
        {{3, 7, 7}, 99999, BlanketBuy::TopLevel, 0, 7},
    };
    for (const auto& c : cases) {
        const BlanketPurchase purchase = buyNextBlanket(c.bed, c.gold);
        EXPECT_EQ(purchase.result, c.result) << c.bed.i_limit << " with " << c.gold;
        EXPECT_EQ(purchase.price, c.price);
        EXPECT_EQ(purchase.bed.i_limit, c.limitAfter);
        EXPECT_EQ(purchase.bed.i_now, c.bed.i_now) << "a purchase does not switch to the new blanket";
    }
}

// The end of the table is told apart from a level not yet bought: +1 from 3 of 3 gives NotBought,
// from 7 of 7 AtEnd.
TEST(BeddingTest, TheShownLevelMovesOneStepAmongThoseBought) {
    const struct {
        bed_item bed;
        int step;
        BlanketSwitch result;
        int nowAfter;
    } cases[] = {
        {{0, 1, 3}, +1, BlanketSwitch::Switched, 2}, {{0, 3, 3}, +1, BlanketSwitch::NotBought, 3},
        {{0, 3, 3}, -1, BlanketSwitch::Switched, 2}, {{0, 1, 3}, -1, BlanketSwitch::AtEnd, 1},
        {{0, 7, 7}, +1, BlanketSwitch::AtEnd, 7},
    };
    for (const auto& c : cases) {
        const BlanketChange change = switchBlanket(c.bed, c.step);
        EXPECT_EQ(change.result, c.result) << c.bed.i_now << " by " << c.step;
        EXPECT_EQ(change.bed.i_now, c.nowAfter);
        EXPECT_EQ(change.bed.i_limit, c.bed.i_limit);
    }
}

TEST(BeddingTest, APurchaseCountsOnTheBeddingLineOnlyAtItsFirstThreeStages) {
    EXPECT_EQ(beddingEvent(1)->code, 990);
    EXPECT_TRUE(beddingEvent(1)->countsStep);
    EXPECT_EQ(beddingEvent(2)->code, 999);
    EXPECT_FALSE(beddingEvent(2)->countsStep);
    EXPECT_EQ(beddingEvent(3)->code, 888);
    // These stages have no event, so a caller must test the result before dereferencing it.
    for (const int stage : {0, 4, 5, 6})
        EXPECT_FALSE(beddingEvent(stage)) << stage;
}

} // namespace
} // namespace marlovex
