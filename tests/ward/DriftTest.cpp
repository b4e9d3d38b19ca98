/*
 * Ties the in-bed health drift to the blanket table: at each level one call of driftInBed must
 * lose or gain that level's amount.
 */
#include "clinic/Ward.h"
#include "ward/Blankets.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

// The in-bed rates come from the same blanket table the bedding shop sells.
TEST(DriftTest, EachBlanketLevelLosesAndGainsItsOwnAmountATick) {
    const struct {
        int level;
        // The loss is 0.03 cut by the reduce percentage and the gain 0.06 raised by the recover
        // percentage: level 4 gives 0.03 * 0.55 = 0.0165 and 0.06 * 1.5 = 0.09.
        float lost, gained;
    } cases[] = {{1, 0.0285f, 0.063f}, {2, 0.0255f, 0.066f}, {3, 0.021f, 0.072f}, {4, 0.0165f, 0.09f},
                 {5, 0.012f, 0.12f},   {6, 0.009f, 0.15f},   {7, 0.006f, 0.18f}};
    for (const auto& c : cases) {
        const float cut = lossCut(c.level);
        const float bonus = gainBonus(c.level);
        EXPECT_NEAR(50 - driftInBed(50, TreatmentState::UnderTreatment, BedLook::Sick, cut, bonus, false).hp, c.lost,
                    1e-5)
            << c.level;
        EXPECT_NEAR(driftInBed(50, TreatmentState::AllCured, BedLook::Sick, cut, bonus, false).hp - 50, c.gained, 1e-5)
            << c.level;
        // Levels start at 1 and the array at 0.
        EXPECT_EQ(blanketLevel(c.level).reducePercent, blanketReduce[static_cast<std::size_t>(c.level - 1)]);
    }
}

} // namespace
} // namespace marlovex
