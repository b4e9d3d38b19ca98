/*
 * Checks when a visitor turns up and what the visit offers. A roll is held against a threshold
 * that depends on the clinic's step, and drawVisitor picks a variant and a kind, from which look
 * and reward follow. The rolls are scripted by bounds, so values with equal bounds are listed in
 * the order the draw takes them.
 */
#include "clinic/Visitor.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(VisitorTest, ThresholdsFallAsTheClinicGrows) {
    // Steps 0 and 1 give back the 480 passed in, while later steps go from 497 down to 495, which
    // a roll reaches a little more often.
    const struct {
        int step, threshold;
    } cases[] = {{1, 480}, {2, 497}, {3, 496}, {4, 495}, {5, 495}, {6, 495}, {0, 480}};
    for (const auto& c : cases)
        EXPECT_EQ(visitorThreshold(c.step, 480), c.threshold) << c.step;
    // A last argument of 1 keeps the visitor away even on 500, and so does a true flag; otherwise
    // a roll equal to the threshold is enough.
    EXPECT_FALSE(visitorArrives(500, 497, false, 1));
    EXPECT_TRUE(visitorArrives(497, 497, false, 2));
    EXPECT_FALSE(visitorArrives(496, 497, false, 2));
    EXPECT_FALSE(visitorArrives(500, 495, true, 4));
}

TEST(VisitorTest, TheVisitorsLookAndRewardFollowKindAndVariant) {
    const struct {
        int title, step;
        std::vector<int> variant; // 0..3 first, then 0..2 for the king's messenger
        std::vector<int> kind;
        int expectedKind, expectedVariant;
        std::string_view look;
        int reward;
    } cases[] = {
        {0, 2, {0}, {0}, 0, 0, "peasantmale", 3000},      {0, 2, {1}, {0}, 0, 1, "soldier", 5000},
        {0, 3, {3}, {0}, 0, 3, "peasantmale", 8000},      {0, 2, {0}, {1}, 1, 0, "gentrychild", 3000},
        {0, 2, {1}, {1}, 1, 1, "gentry", 5000},           {0, 2, {2}, {1}, 1, 2, "gentrychild", 6000},
        {0, 2, {3}, {1}, 1, 3, "peasantmale", 10000},     {6, 3, {3}, {1}, 1, 3, "peasantmale", 10000},
        {6, 4, {3, 2}, {2}, 2, 2, "civilservant", 10000}, {6, 4, {3, 1}, {0}, 0, 1, "soldier", 5000},
        {6, 5, {3, 0}, {1}, 1, 0, "gentrychild", 3000},
    };
    for (const auto& c : cases) {
        SeededRandom seeded(9);
        ScriptedRandom chance(seeded);
        if (c.title == 6 && c.step > 3) {
            // The king's messenger draws its variant and then the kind, both from 0 to 2.
            chance.script(0, 3, {c.variant.front()});
            // With title 6 past step 3 the variant is rolled again, so the 3 from the first roll
            // loses to the second value: {3, 2} ends as variant 2.
            chance.script(0, 2, {c.variant.back(), c.kind.front()});
        } else {
            chance.script(0, 3, {c.variant.front()});
            chance.script(0, 1, {c.kind.front()});
        }
        const VisitorOffer offer = drawVisitor(chance, c.title, c.step);
        EXPECT_EQ(offer.kind, c.expectedKind) << c.title << "/" << c.step;
        EXPECT_EQ(offer.variant, c.expectedVariant);
        EXPECT_EQ(offer.look, c.look) << c.expectedKind << "/" << c.expectedVariant;
        EXPECT_EQ(offer.reward, c.reward);
    }
    EXPECT_EQ(refusalFameLoss(0), 2);
    EXPECT_EQ(refusalFameLoss(2), 6);
}

} // namespace
} // namespace marlovex
