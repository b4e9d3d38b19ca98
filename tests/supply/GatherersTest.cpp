/*
 * Checks the rules of the herb field as plain functions, without a scene: what a gatherer's level
 * gives and costs, when a hire or raise is refused, where the figures and their popups stand, and
 * what a tap does. The results depend on the arguments alone, so the tables below spell out the
 * thresholds, with rows on both sides of many of them. The last test does the same for the bird's
 * timing, start and pay.
 */
#include "supply/Gatherers.h"
#include "supply/Bird.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(GatherersTest, EachLevelShortensTheWorkMakesSleepRarerAndCostsMoreToRaise) {
    // In these rows the work limit is 30 minus the level, the sleep chance 15 minus the level and
    // the cost 1000 times the level. The look changes at levels 4 and 7, and level 10 has no cost
    // because it cannot be raised.
    const struct {
        int level, limit, sleep, look;
        std::optional<int> cost;
    } cases[] = {{1, 29, 14, 1, 1000}, {3, 27, 12, 1, 3000}, {4, 26, 11, 2, 4000},
                 {6, 24, 9, 2, 6000},  {7, 23, 8, 3, 7000},  {10, 20, 5, 3, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(workLimit(c.level), c.limit) << c.level;
        EXPECT_EQ(sleepChance(c.level), c.sleep) << c.level;
        EXPECT_EQ(gathererLook(c.level), c.look) << c.level;
        EXPECT_EQ(upgradeCost(c.level), c.cost) << c.level;
    }
    // The argument is the level before the raise: going from 3 to 4 brings look 2, and from 6 to 7
    // look 3. Other raises keep the figure and return nothing.
    EXPECT_EQ(newLookAfterRaise(3), 2);
    EXPECT_EQ(newLookAfterRaise(6), 3);
    for (const int level : {1, 2, 4, 5, 7, 8, 9})
        EXPECT_FALSE(newLookAfterRaise(level)) << level;
}

TEST(GatherersTest, HireAndRaiseAreRefusedForGoldAtTheLimitsAndWhileTheFigureChanges) {
    EXPECT_EQ(hireRefusal(0, 3000), HireRefusal::None);
    EXPECT_EQ(hireRefusal(7, 2999), HireRefusal::TooLittleGold);
    EXPECT_EQ(hireRefusal(8, 99999), HireRefusal::Full);
    // Lack of gold is reported ahead of a raise in progress: level 3 with 999 gold gives
    // TooLittleGold even while upgrading, and Upgrading shows once the 3000 is there.
    const struct {
        int level, gold;
        bool upgrading;
        UpgradeRefusal refusal;
    } cases[] = {
        {1, 1000, false, UpgradeRefusal::None},        {1, 999, false, UpgradeRefusal::TooLittleGold},
        {3, 999, true, UpgradeRefusal::TooLittleGold}, {3, 3000, true, UpgradeRefusal::Upgrading},
        {10, 99999, false, UpgradeRefusal::TopLevel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upgradeRefusal(c.level, c.gold, c.upgrading), c.refusal) << c.level << " " << c.gold;
    EXPECT_TRUE(hireCounts(1));
    EXPECT_TRUE(hireCounts(2));
    EXPECT_FALSE(hireCounts(3));
}

TEST(GatherersTest, TheEighthPlaceFacesLeftInFrontAndTapsGoToTheFirstHired) {
    EXPECT_TRUE(kGathererPlaces[7].facesLeft);
    EXPECT_EQ(kGathererPlaces[7].depth, 2);
    EXPECT_EQ(gathererTouchRect(0, 1080), Rect(540 - 447 - 60, 898, 110, 178));
    // The two areas overlap between 50 and 100, so the point at 60 lies in both and goes to the
    // lower index, while 120 lies in the second alone.
    const std::vector<Rect> areas{{0, 0, 100, 100}, {50, 50, 100, 100}};
    EXPECT_EQ(tappedGatherer(areas, {60, 60}), 0u);
    EXPECT_EQ(tappedGatherer(areas, {120, 120}), 1u);
    EXPECT_EQ(tappedGatherer(areas, {300, 300}), std::nullopt);
    EXPECT_EQ(tappedGatherer({}, {0, 0}), std::nullopt);
}

TEST(GatherersTest, OnlyEightStoredGatherersFindAPlaceAndTheirPopupStaysOnTheField) {
    // The stored count is held between 0 and 8, so a negative count places nobody.
    const struct { int stored, placed; } counts[] = {{0, 0}, {5, 5}, {8, 8}, {11, 8}, {-1, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(placedGatherers(c.stored), c.placed) << c.stored;
    const struct {
        int place;
        Vec2 at;
        float arrow;
    } popups[] = {{0, {193, 1078}, 15}, {3, {859, 1043}, 50}, {5, {496, 898}, 35}};
    for (const auto& c : popups) {
        const UpgradePopupPlace popup = upgradePopupPlace(c.place, 1080);
        EXPECT_EQ(popup.at, c.at) << c.place;
        EXPECT_EQ(popup.arrowX, c.arrow) << c.place;
    }
}

TEST(GatherersTest, ATapActsByStateAndCountsAtTheRightStages) {
    using S = GathererState;
    // The stage decides whether a tap counts, not what it does: a herb is collected at stages 3
    // and 4 but counts at 4, and waking counts at 3. A gatherer being upgraded ignores the tap
    // even with a herb in hand.
    const struct {
        S state;
        bool upgrading;
        int stage;
        GathererTap action;
        bool counts;
    } cases[] = {
        {S::HoldingHerb, false, 4, GathererTap::Collect, true},
        {S::HoldingHerb, false, 3, GathererTap::Collect, false},
        {S::Asleep, false, 3, GathererTap::Wake, true},
        {S::Asleep, false, 4, GathererTap::Wake, false},
        {S::Working, false, 3, GathererTap::OpenUpgrade, false},
        {S::Surprised, false, 3, GathererTap::Nothing, false},
        {S::Returning, false, 5, GathererTap::Nothing, false},
        {S::HoldingHerb, true, 4, GathererTap::Nothing, false},
    };
    for (const auto& c : cases) {
        const TapOutcome tap = tapGatherer(c.state, c.upgrading, c.stage);
        EXPECT_EQ(tap.action, c.action) << static_cast<int>(c.state) << " at " << c.stage;
        EXPECT_EQ(tap.counts, c.counts) << static_cast<int>(c.state) << " at " << c.stage;
    }
}

TEST(GatherersTest, ASecondOfWorkStopsAtTheFirstGathererChangingItsFigure) {
    // The result is the number of gatherers ahead of the first one changing, so the fourth is left
    // out although it is not changing itself.
    EXPECT_EQ(gatherersAtWork({false, false, true, false}), 2u);
    EXPECT_EQ(gatherersAtWork({false, false}), 2u);
    EXPECT_EQ(gatherersAtWork({true}), 0u);
}

TEST(BirdTest, ABirdSetsOffAfterTenSecondsAndCrossesTheField) {
    EXPECT_FALSE(birdDue(9999));
    EXPECT_TRUE(birdDue(10000));
    EXPECT_EQ(birdStart(1080), Vec2(1080, 1144));
    EXPECT_EQ(kBirdPay, 10);
}

} // namespace
} // namespace marlovex
