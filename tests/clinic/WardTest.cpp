/*
 * Checks the health of patients in bed and the outcomes shown for doses and house calls.
 * driftInBed moves health by one step and returns the new value and state, a look when it changes,
 * and flags for saving and death; lossCut and gainBonus turn a blanket level into the adjustments
 * it takes. settleBedDose and houseCallResult map flags and a treatment state to an outcome.
 */
#include "clinic/Ward.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(WardTest, BlanketsCutTheLossAndRaiseTheRecoveryByTheirPercent) {
    // The values are shares of the base steps: level 7 takes 0.024 off the 0.03 loss, or 80
    // percent, and level 5 adds 0.06 to a recovery of 0.06, doubling it.
    const struct {
        int level;
        float cut, bonus;
    } cases[] = {{1, 0.0015f, 0.003f}, {4, 0.0135f, 0.03f}, {5, 0.018f, 0.06f}, {7, 0.024f, 0.12f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(lossCut(c.level), c.cut) << c.level;
        EXPECT_FLOAT_EQ(gainBonus(c.level), c.bonus) << c.level;
    }
}

TEST(WardTest, UnderTreatmentHealthFallsTheLooksWorsenWithASaveAndDeathWaitsForADose) {
    // Looks turn on the health after the loss: 80.01 becomes 79.98 and falls under 80. They move
    // one stage at a time, so 20 with a Well look turns Sick first, not Critical.
    const struct {
        float hp;
        BedLook look;
        bool dosing;
        std::optional<BedLook> turns;
        bool dies;
    } cases[] = {
        {90, BedLook::Well, false, std::nullopt, false},       {80.01f, BedLook::Well, false, BedLook::Sick, false},
        {20, BedLook::Well, false, BedLook::Sick, false},      {30.01f, BedLook::Sick, false, BedLook::Critical, false},
        {50, BedLook::Sick, false, std::nullopt, false},       {0.02f, BedLook::Critical, false, std::nullopt, true},
        {0.02f, BedLook::Critical, true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const BedDrift drift = driftInBed(c.hp, TreatmentState::UnderTreatment, c.look, 0.0f, 0.0f, c.dosing);
        // Health is not clamped at zero: 0.02 becomes -0.01, and a patient who is being dosed
        // keeps that value and stays under treatment.
        EXPECT_FLOAT_EQ(drift.hp, c.hp - 0.03f);
        EXPECT_EQ(drift.look, c.turns) << c.hp;
        // A save is asked for on a change of look; a death alone does not set the flag.
        EXPECT_EQ(drift.stores, c.turns.has_value()) << c.hp;
        EXPECT_EQ(drift.dies, c.dies) << c.hp;
        EXPECT_EQ(drift.state, c.dies ? TreatmentState::Dead : TreatmentState::UnderTreatment);
    }
    EXPECT_FLOAT_EQ(driftInBed(50, TreatmentState::UnderTreatment, BedLook::Sick, lossCut(7), 0, false).hp,
                    50 - (0.03f - 0.024f));
}

TEST(WardTest, ACuredPatientRecoversToAHundredAndLooksBetterSavingOnlyWhenWell) {
    // Recovery adds 0.06 a step, so 79.95 passes 80 and 29.95 passes 30. From 99.95 the sum is
    // capped at 100 and the state returns to Untreated, which ends the recovery because health
    // does not drift in that state.
    const struct {
        float hp;
        BedLook look;
        std::optional<BedLook> turns;
        bool stores;
        TreatmentState state;
    } cases[] = {
        {50, BedLook::Sick, std::nullopt, false, TreatmentState::AllCured},
        {79.95f, BedLook::Sick, BedLook::Well, true, TreatmentState::AllCured},
        {29.95f, BedLook::Critical, BedLook::Sick, false, TreatmentState::AllCured},
        {99.95f, BedLook::Well, std::nullopt, false, TreatmentState::Untreated},
    };
    for (const auto& c : cases) {
        const BedDrift drift = driftInBed(c.hp, TreatmentState::AllCured, c.look, 0.0f, 0.0f, false);
        EXPECT_LE(drift.hp, 100.0f);
        EXPECT_EQ(drift.look, c.turns) << c.hp;
        EXPECT_EQ(drift.stores, c.stores) << c.hp;
        EXPECT_EQ(drift.state, c.state) << c.hp;
    }
    EXPECT_FLOAT_EQ(driftInBed(40, TreatmentState::AllCured, BedLook::Sick, 0, gainBonus(5), false).hp, 40.12f);
    for (const TreatmentState still : {TreatmentState::Untreated, TreatmentState::Dosing, TreatmentState::Dead}) {
        const BedDrift drift = driftInBed(40, still, BedLook::Sick, 0, 0, false);
        EXPECT_EQ(drift.hp, 40);
        EXPECT_EQ(drift.state, still);
        EXPECT_FALSE(drift.look);
    }
}

TEST(WardTest, ADoseInBedIsShownByTheFirstMatchingOutcome) {
    using T = TreatmentState;
    EXPECT_EQ(settleBedDose(true, true, T::AllCured), BedDoseOutcome::Perfect);
    EXPECT_EQ(settleBedDose(false, true, T::AllCured), BedDoseOutcome::Damage);
    EXPECT_EQ(settleBedDose(false, false, T::AllCured), BedDoseOutcome::Cured);
    EXPECT_EQ(settleBedDose(false, false, T::UnderTreatment), BedDoseOutcome::Check);
    EXPECT_EQ(settleBedDose(false, false, T::Dead), BedDoseOutcome::Check);
}

TEST(WardTest, AHouseCallIsDecidedByAnEmptyWardOrByItsSinglePatient) {
    using T = TreatmentState;
    using R = HouseCallResult;
    // Kind 0 goes by the flag: an untreated state still wins with it, and a full cure without it
    // decides nothing.
    EXPECT_EQ(houseCallResult(0, true, T::Untreated), R::Won);
    EXPECT_EQ(houseCallResult(0, false, T::AllCured), std::nullopt);
    for (const int kind : {1, 2}) {
        EXPECT_EQ(houseCallResult(kind, true, T::AllCured), R::Won);
        EXPECT_EQ(houseCallResult(kind, false, T::Gone), R::Lost);
        EXPECT_EQ(houseCallResult(kind, true, T::UnderTreatment), std::nullopt);
        // Dead leaves the call open; for these kinds it is Gone that loses it.
        EXPECT_EQ(houseCallResult(kind, true, T::Dead), std::nullopt);
    }
}

} // namespace
} // namespace marlovex
