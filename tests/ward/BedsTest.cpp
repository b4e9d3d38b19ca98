/*
 * Checks the ward's small decisions by direct calls, without a clinic or a scene: where beds
 * stand, who is admitted, what is kept or restored from a save, what a discharge pays, and what
 * the floor, the thanks and the ghost make of a roll. Where chance plays a part, a ScriptedRandom
 * is given the results to return for a range, so the expected answers are exact.
 */
#include "ward/Beds.h"
#include "ward/Discharge.h"
#include "ward/WardFloor.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

// restoreWard reads p_hp_value as the bed index, not as health, so it is the one field these
// patients need.
patient_item inBed(int bed) {
    patient_item p;
    p.p_hp_value = bed;
    return p;
}

TEST(BedsTest, NineBedsInThreeRowsOfThree) {
    // Columns are 335 apart and rows 360: bed 4 is the middle of the middle row, at x = 205 + 335
    // = 540 and y = 1100 - 360 = 740.
    const struct {
        int bed;
        Vec2 at;
    } cases[] = {{0, {205, 1100}}, {1, {540, 1100}}, {2, {875, 1100}}, {4, {540, 740}}, {8, {875, 380}}};
    for (const auto& c : cases)
        EXPECT_EQ(bedPosition(c.bed, 1080), c.at) << c.bed;
}

TEST(BedsTest, AdmissionTakesTheLowestFreeBedWhileOneIsFreeAndNothingIsUnderWay) {
    BedStates beds{1, 1, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(firstFreeBed(beds), 2);
    beds.fill(1);
    EXPECT_EQ(firstFreeBed(beds), std::nullopt);
    // The first argument counts the taken beds: eight of nine leave room, while an empty ward
    // still refuses when something is under way.
    EXPECT_TRUE(admits(8, false));
    EXPECT_FALSE(admits(9, false));
    EXPECT_FALSE(admits(0, true));
}

// The refusal is given on the asking alone. Once said is set, the patient waits silently until a
// bed is free and nothing is under way, and is then admitted without asking again.
TEST(BedsTest, APatientWhoMustBeAdmittedSaysOnceThatNoBedIsFreeAndWaits) {
    using A = DeskAdmission;
    const struct {
        bool asked, said;
        int beds;
        bool busy;
        A action;
    } cases[] = {
        {false, false, 0, false, A::Wait},   {true, false, 8, false, A::Admit}, {true, false, 9, false, A::SayNoBed},
        {true, false, 3, true, A::SayNoBed}, {false, true, 9, false, A::Wait},  {false, true, 8, false, A::Admit},
        {false, true, 8, true, A::Wait},     {true, true, 9, false, A::Wait},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deskAdmission(c.asked, c.said, c.beds, c.busy), c.action)
            << c.asked << c.said << " beds " << c.beds << " busy " << c.busy;
}

TEST(BedsTest, AMissingOrDamagedBedShowsTheFirstBlanket) {
    // Bed 1 has a level past the top one, 7, bed 2 has no row, and bed 3 has level 0; each falls
    // back to level 1.
    const std::vector<bed_item> beds{{0, 4, 5}, {1, 9, 9}, {3, 0, 1}};
    EXPECT_EQ(shownBlanket(beds, 0), 4);
    EXPECT_EQ(shownBlanket(beds, 1), 1);
    EXPECT_EQ(shownBlanket(beds, 2), 1);
    EXPECT_EQ(shownBlanket(beds, 3), 1);
}

// Dosing cannot be resumed from a save, so the symptoms decide what replaces it. An empty list
// counts as cured, since nothing in it is uncured; the other states stay as they are, even
// UnderTreatment with every symptom cured.
TEST(BedsTest, ADoseOrDischargeUnderWayIsKeptAsCuredOrUnderTreatment) {
    using S = SymptomState;
    using T = TreatmentState;
    const struct {
        T state;
        std::vector<S> symptoms;
        T kept;
    } cases[] = {
        {T::Dosing, {S::Cured, S::Cured}, T::AllCured},
        {T::Dosing, {S::Cured, S::Shown}, T::UnderTreatment},
        {T::Dosing, {}, T::AllCured},
        {T::UnderTreatment, {S::Cured}, T::UnderTreatment},
        {T::Untreated, {S::Shown}, T::Untreated},
        {T::AllCured, {S::Cured}, T::AllCured},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptState(c.state, c.symptoms), c.kept) << static_cast<int>(c.state) << " " << c.symptoms.size();
}

TEST(BedsTest, StoredPatientsGoBackToTheirOwnBedsAndDamagedRowsAreLeftOut) {
    // laid and skipped hold positions in this list, not bed numbers. Position 3 is skipped because
    // position 0 already has bed 4; positions 2 and 4 name beds outside 0 to 8.
    const RestoredWard ward = restoreWard({inBed(4), inBed(0), inBed(9), inBed(4), inBed(-1), inBed(8)});
    EXPECT_EQ(ward.laid, (std::vector<std::size_t>{0, 1, 5}));
    EXPECT_EQ(ward.skipped, (std::vector<std::size_t>{2, 3, 4}));
    EXPECT_EQ(ward.beds, (BedStates{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(DischargeTest, PaysWithTheBonusAndMoreCoinsAfterAPerfectPrescription) {
    const struct {
        int pay, bonus;
        bool perfect;
        int gold, coins;
    } cases[] = {{100, 15, false, 115, 3}, {100, 0, true, 100, 5}, {100, 29, false, 129, 3}, {0, 50, true, 0, 5}};
    for (const auto& c : cases) {
        const DischargePay paid = dischargePay(c.pay, c.bonus, c.perfect);
        EXPECT_EQ(paid.gold, c.gold) << c.pay << " at " << c.bonus;
        EXPECT_EQ(paid.coins, c.coins);
    }
}

TEST(DischargeTest, TheLinesAreChosenByARollOfZeroToFive) {
    SeededRandom seeded(3);
    ScriptedRandom chance(seeded);
    chance.script(0, 5, {0, 5});
    EXPECT_EQ(thanksLine(chance), "치료해 주셔서 감사합니다!");
    EXPECT_EQ(thanksLine(chance), "고맙구먼");
}

TEST(WardFloorTest, OnlyTheFirstStepStrewsRarerTiles) {
    SeededRandom seeded(3);
    ScriptedRandom chance(seeded);
    // The rolls sit on the bounds: up to 69 gives variant 2, 70 to 89 variant 3, and 90 upwards
    // variant 4.
    chance.script(1, 100, {69, 70, 89, 90, 100, 1});
    for (const int variant : {2, 3, 3, 4, 4, 2})
        EXPECT_EQ(floorTileVariant(1, chance), variant);
    chance.script(1, 100, {100});
    EXPECT_EQ(floorTileVariant(2, chance), 2);
    EXPECT_EQ(floorStep(6), 5);
    EXPECT_EQ(floorStep(3), 3);
}

TEST(WardFloorTest, AGhostFliesByRolledPointsExceptOnAHouseCall) {
    SeededRandom seeded(3);
    ScriptedRandom chance(seeded);
    // The two rolls of this range are the x of the first and last points. The middle point takes
    // its x from 300 to 600 and its y from 300 to 700, negated.
    chance.script(-600, 600, {-600, 250});
    chance.script(100, 500, {100, 500});
    chance.script(300, 600, {450});
    chance.script(300, 700, {700});
    const auto flight = ghostFlight(false, chance);
    EXPECT_EQ(flight[0], Vec2(-600, 100));
    EXPECT_EQ(flight[1], Vec2(450, -700));
    EXPECT_EQ(flight[2], Vec2(250, 500));
    for (const Vec2 point : ghostFlight(true, chance))
        EXPECT_EQ(point, Vec2());
}

} // namespace
} // namespace marlovex
