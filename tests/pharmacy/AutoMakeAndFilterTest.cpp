/*
 * Checks the rules behind one-step making and the colour filter as plain functions, with no save
 * file or screen. A recipe's herbs are split into held and missing ones, the missing ones are
 * priced through a callback, and that cost is then weighed against the gold. The other tests fix
 * the order and grid of the medicine buttons and the look of the colour buttons.
 */
#include "pharmacy/AutoMake.h"
#include "ui/ColourFilter.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

herbItem owned(int no, int tag) {
    herbItem h;
    h.i_no = no;
    h.i_tag = tag;
    h.i_have = 1;
    return h;
}

TEST(AutoMakeTest, SplitsTheRecipeIntoHeldAndMissingHerbs) {
    const std::vector<herbItem> list{owned(4, 0), owned(30, 2)};
    const AutoMakePlan plan = planAutoMake({4, 12, 30, 41}, list);
    EXPECT_EQ(plan.held, (std::vector<int>{4, 30}));
    EXPECT_EQ(plan.missing, (std::vector<int>{12, 41}));
    EXPECT_TRUE(planAutoMake({4, 30}, list).missing.empty());

    // Prices count per entry: 12 listed twice costs 700 + 700, and 99 adds 0, which gives 1400.
    const auto priceOf = [](int no) { return no == 12 ? 700 : (no == 41 ? 1500 : 0); };
    EXPECT_EQ(missingHerbsCost(plan.missing, priceOf), 2200);
    EXPECT_EQ(missingHerbsCost({12, 12, 99}, priceOf), 1400);
    EXPECT_EQ(missingHerbsCost({}, priceOf), 0);
}

TEST(AutoMakeTest, RefusesWhileThePotIsInUseThenForGold) {
    // Gold equal to the cost is enough, 500 for 500, while 501 is refused. The pot and the hand
    // come before the gold: the last row is short of gold too, yet expects PotInUse.
    const struct {
        int pot, inHand, cost, gold;
        AutoMakeRefusal refusal;
    } cases[] = {
        {0, 0, 0, 0, AutoMakeRefusal::None},
        {0, 0, 500, 500, AutoMakeRefusal::None},
        {0, 0, 501, 500, AutoMakeRefusal::TooLittleGold},
        {1, 0, 0, 9000, AutoMakeRefusal::PotInUse},
        {0, 1, 0, 9000, AutoMakeRefusal::PotInUse},
        {2, 0, 9999, 0, AutoMakeRefusal::PotInUse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(autoMakeRefusal(c.pot, c.inHand, c.cost, c.gold), c.refusal) << c.pot << c.inHand << c.cost;
}

TEST(AutoMakeTest, ListsByDiseaseNameInByteOrder) {
    const std::string_view names[] = {"감기", "Zeta", "가래", "alpha"};
    std::vector<medicine_item> known(4);
    // i_medicine is an index into names, while the expected order holds indexes into known.
    for (int i = 0; i < 4; ++i) {
        known[static_cast<std::size_t>(i)].i_no = 10 + i;
        known[static_cast<std::size_t>(i)].i_medicine = i;
    }
    // Hangul bytes are above 0x7f as unsigned values, so the Latin names come first.
    EXPECT_EQ(autoMakeOrder(known, names), (std::vector<std::size_t>{1, 3, 2, 0}));
}

TEST(AutoMakeTest, PlacesThreeButtonsToARowFromTheTop) {
    const AutoMakeGrid four = autoMakeGrid(4);
    EXPECT_EQ(four.rows, 2);
    ASSERT_EQ(four.buttons.size(), 4u);
    EXPECT_EQ(four.buttons[0], Vec2(190, 900));
    EXPECT_EQ(four.buttons[2], Vec2(830, 900));
    EXPECT_EQ(four.buttons[3], Vec2(190, 805));
    EXPECT_EQ(autoMakeGrid(0).rows, 0);
    // 31 buttons fill ten rows of three and start an eleventh. The top row then stands at 1050,
    // not at the 900 of the two-row grid.
    const AutoMakeGrid many = autoMakeGrid(31);
    EXPECT_EQ(many.rows, 11);
    EXPECT_EQ(many.buttons[0].y, 1050);
}

TEST(ColourFilterTest, AllShowsEveryHerbAndEachColourOnlyItsTag) {
    const std::vector<herbItem> list{owned(1, 0), owned(2, 3), owned(3, 1), owned(4, 1), owned(5, 5)};
    const auto tagOf = [](const herbItem& h) { return h.i_tag; };
    // Filter 0 lets everything through and filter n shows tag n - 1: filter 2 gives the herbs
    // tagged 1, at indexes 2 and 3.
    const struct {
        int filter;
        std::vector<std::size_t> shown;
    } cases[] = {{0, {0, 1, 2, 3, 4}}, {1, {0}}, {2, {2, 3}}, {4, {1}}, {5, {}}, {6, {4}}};
    for (const auto& c : cases)
        EXPECT_EQ(colourFiltered(list, c.filter, tagOf), c.shown) << c.filter;
}

TEST(ColourFilterTest, TheChosenButtonLooksPressed) {
    EXPECT_EQ(colourButtonPicture(0, true), "shop_colorpushbtn_00.png");
    EXPECT_EQ(colourButtonPicture(0, false), "shop_colorbtn_00.png");
    EXPECT_EQ(colourButtonPicture(4, true), "shop_colorpushbtn_04.png");
    // Button names run one behind their index because button 0 stands for all colours.
    EXPECT_EQ(kColourButtonNames[4], "btn_3");
}

} // namespace
} // namespace marlovex
