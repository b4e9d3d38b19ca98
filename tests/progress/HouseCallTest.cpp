/*
 * Checks the rules of house calls without a scene: how far the village reaches, which patient is
 * drawn, what a win pays and which gift follows. Each test walks a table of cases, many of them on
 * both sides of a limit. ScriptedRandom answers a draw by its range, so the bounds given to
 * script() must be the very bounds the code draws with, and a new SeededRandom for each case keeps
 * the cases apart.
 */
#include "progress/HouseCall.h"

#include "data/IdList.h"
#include "data/Numbering.h"
#include "data/imageController.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(HouseCallTest, TheVillageReachesFurtherAsTheClinicGrows) {
    const struct {
        // Within step 2 the medical skill matters too: 199 gives jobs up to 9 and diseases up to
        // 14, 200 gives 11 and 19. The danger threshold falls as the steps rise. A roll from 0 to
        // 20 at or above it hides the disease, so 19 leaves 2 rolls of 21 and 15 leaves 6.
        int step, medical, job, disease, danger;
    } cases[] = {{2, 199, 9, 14, 19}, {2, 200, 11, 19, 19}, {3, 0, 13, 29, 18},
                 {4, 0, 18, 39, 17},  {5, 0, 18, 50, 16},   {6, 0, 18, 50, 15}};
    for (const auto& c : cases) {
        const VillageReach reach = villageReach(c.step, c.medical);
        EXPECT_EQ(reach.jobMax, c.job) << c.step << "/" << c.medical;
        EXPECT_EQ(reach.diseaseMax, c.disease) << c.step;
        EXPECT_EQ(reach.dangerThreshold, c.danger) << c.step;
    }
}

TEST(HouseCallTest, AVillagePatientTakesTheVariantsJobsAndItsDiseaseMayHide) {
    const struct {
        int variant, jobRoll, smallJobRoll, dangerRoll;
        int job, disease, danger;
    } cases[] = {
        {0, 9, 1, 0, 1, 12, 0},  // the first village has only the first two jobs
        {1, 9, 0, 18, 6, 12, 0}, // the army's are soldiers; 18 is still below the threshold
        {2, 9, 0, 19, 9, -1, 1}, // at the threshold the symptoms do not name the disease
        {3, 4, 0, 20, 4, -1, 1},
    };
    for (const auto& c : cases) {
        SeededRandom seeded(3);
        ScriptedRandom chance(seeded);
        chance.script(0, 14, {7});
        // Range 0 to 9 because villageReach(2, 0) ends at job 9. Variants 2 and 3 take this roll
        // as the job, variant 0 takes the 0 to 1 roll instead, and variant 1 gives job 6 whatever
        // either roll says.
        chance.script(0, 9, {c.jobRoll});
        chance.script(0, 1, {c.smallJobRoll});
        chance.script(70, 90, {81});
        chance.script(0, 20, {c.dangerRoll});
        const patient_item patient = drawVillagePatient(chance, villageReach(2, 0), c.variant, 5);
        EXPECT_EQ(patient.p_no, 5);
        EXPECT_EQ(patient.p_name, 7);
        EXPECT_EQ(patient.p_job, c.job) << c.variant;
        EXPECT_FLOAT_EQ(patient.p_hp, 81);
        EXPECT_EQ(patient.p_danger, c.danger) << c.variant;
        // In the table -1 asks for the unidentified disease; any other number asks for a code that
        // kDiseases knows.
        if (c.disease == -1)
            EXPECT_EQ(patient.p_content, kUnidentifiedDisease);
        else
            EXPECT_TRUE(kDiseases.contains(patient.p_content));
        // A hidden disease names no entry of the symptom table, so the index falls back to 0 and
        // is read only when danger is 0.
        const auto code = static_cast<std::size_t>(c.danger == 1 ? 0 : patient.p_content);
        EXPECT_FALSE(patient.p_symptom.empty());
        // The two lists run in parallel, one state for each symptom.
        EXPECT_EQ(patient.p_symptomc.size(), patient.p_symptom.size());
        if (c.danger == 0) {
            EXPECT_EQ(patient.p_symptom.size(), parseIdList(imageController::_symptom[code]).size());
        }
        EXPECT_EQ(patient.p_pay, imageController::_pay[static_cast<std::size_t>(c.job)]);
        EXPECT_EQ(patient.p_requtation, imageController::_reputation[static_cast<std::size_t>(c.job)]);
        EXPECT_EQ(patient.p_hpstate, TreatmentState::Untreated);
    }
}

TEST(HouseCallTest, AWinPaysTheRewardInRangeAndCountsTheStepsMainQuest) {
    EXPECT_EQ(paidReward(10000), 10000);
    EXPECT_EQ(paidReward(100000), 100000);
    // An amount past the limit pays nothing; it is not cut down to 100000.
    EXPECT_EQ(paidReward(100001), 0);
    EXPECT_EQ(paidReward(-1), 0);
    // Indexed by step, so steps 2, 3 and 4 count towards rows 4, 7 and 10 and the others towards
    // none.
    const std::optional<int> rows[] = {std::nullopt, std::nullopt, 4, 7, 10, std::nullopt, std::nullopt};
    for (int step = 0; step <= 6; ++step)
        EXPECT_EQ(houseCallMainQuest(step), rows[step]) << step;
}

TEST(HouseCallTest, TheGentryAndTheKingMayGiveANeedleOrElseACostume) {
    const std::vector<int> noneOwned(18, 0);
    std::vector<int> needlesOwned(8, 0);
    // Needles are numbered from 1, so needles 7 and 8 are looked up at 6 and 7. Costumes below are
    // looked up by their own number, 15 and 17.
    needlesOwned[6] = needlesOwned[7] = 1;
    std::vector<int> costumesOwned(18, 0);
    costumesOwned[15] = costumesOwned[17] = 1;
    const struct {
        int kind;
        std::vector<int> rolls;
        bool needleOwned, costumeOwned;
        std::optional<int> item;
        bool costume;
    } cases[] = {
        {1, {1}, false, false, 7, false},     {1, {0, 1}, false, false, 15, true},
        {1, {2, 2}, false, false, {}, false}, {1, {1}, true, false, {}, false},
        {1, {0, 1}, false, true, {}, false},  {2, {4}, false, false, 8, false},
        {2, {5, 0}, false, false, 17, true},  {2, {5, 5}, false, false, {}, false},
        {2, {0}, true, false, {}, false},     {0, {1, 1}, false, false, {}, false},
    };
    // The first roll is for the needle, the second for the costume. For kind 1 a roll of 1 hits
    // and 0 or 2 misses, so {0, 1} gives costume 15. For kind 2 a 4 still hits and a 5 misses, so
    // {5, 0} gives costume 17. A hit on something already owned gives nothing, and neither does
    // kind 0.
    for (const auto& c : cases) {
        SeededRandom seeded(5);
        ScriptedRandom chance(seeded);
        chance.script(0, 100, c.rolls);
        const auto gift = houseCallGift(chance, c.kind, c.needleOwned ? needlesOwned : noneOwned,
                                        c.costumeOwned ? costumesOwned : noneOwned);
        ASSERT_EQ(gift.has_value(), c.item.has_value()) << c.kind << " " << c.rolls.front();
        if (!gift)
            continue;
        EXPECT_EQ(gift->item, *c.item);
        EXPECT_EQ(gift->costume, c.costume);
        // The giver is a job number: 11 for the gentry, 21 for the king.
        EXPECT_EQ(gift->giver, c.kind == 1 ? 11 : 21);
    }
}

} // namespace
} // namespace marlovex
