/*
 * Tests the rules for giving a medicine on plain structs, with no popup or database. A medicine is
 * reduced to its effect, judgePrescription() updates the patient's symptom states and returns a
 * judgement, and doseDamage() turns that judgement into lost health, which diesOfDose() then
 * decides on. The remaining tests cover what follows a dose: which recipe is announced, whether an
 * attempt is kept, and what the attempt and death records take from medicine and patient.
 */
#include "consult/Prescription.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

using S = SymptomState;

// The two lists run in parallel: states[i] belongs to symptoms[i]. By default the patient has
// disease 7 without danger, so a medicine for 7 is a perfect one unless a test says otherwise.
patient_item patientWith(std::vector<int> symptoms, std::vector<S> states, int disease = 7, int danger = 0) {
    patient_item patient;
    patient.p_name = 4;
    patient.p_job = 9;
    patient.p_content = disease;
    patient.p_danger = danger;
    patient.p_symptom = std::move(symptoms);
    patient.p_symptomc = std::move(states);
    patient.p_hp = 60;
    return patient;
}

// Harm has to be counted before curing. With cures {12} and adverse {12} against a shown 12, the
// harm gives 1 and the symptom then becomes Cured; in the other order the symptom would already be
// cured and the count would be 0. Equal disease numbers do not make a medicine perfect by
// themselves: -1 against -1 with danger 1 is judged 0, and the symptom is cured through the cures
// list.
TEST(PrescriptionTest, JudgementCountsHarmBeforeCuringAndAPerfectMedicineCuresEverything) {
    const struct {
        std::string_view what;
        int medicineDisease;
        std::vector<int> cures, adverse;
        std::vector<int> symptoms;
        std::vector<S> states;
        int disease, danger;
        // -1 stands for a perfect medicine. Otherwise it is the number of adverse entries that hit
        // a symptom not yet cured, hidden ones included; 99 hits nothing.
        int judgement;
        std::vector<S> after;
    } cases[] = {
        {"perfect, hidden symptoms included",
         7,
         {},
         {12},
         {12, 3},
         {S::Shown, S::Hidden},
         7,
         0,
         -1,
         {S::Cured, S::Cured}},
        {"no perfect cure for a disease that cannot be named", -1, {3}, {}, {3}, {S::Shown}, -1, 1, 0, {S::Cured}},
        {"a cure struck by its own adverse effect", 2, {12}, {12}, {12}, {S::Shown}, 7, 0, 1, {S::Cured}},
        {"two entries of one adverse effect count twice",
         2,
         {},
         {5, 5},
         {5, 6},
         {S::Shown, S::Shown},
         7,
         0,
         2,
         {S::Shown, S::Shown}},
        {"an effect on a symptom already cured",
         2,
         {},
         {5},
         {5, 6},
         {S::Cured, S::Shown},
         7,
         0,
         0,
         {S::Cured, S::Shown}},
        {"no adverse effect harms nobody",
         2,
         {6},
         {99, 99},
         {99, 6},
         {S::Shown, S::Shown},
         7,
         0,
         0,
         {S::Shown, S::Cured}},
        {"hidden symptoms are cured like shown ones",
         2,
         {3, 4},
         {8},
         {3, 4, 8},
         {S::Hidden, S::Shown, S::Hidden},
         7,
         0,
         1,
         {S::Cured, S::Cured, S::Hidden}},
    };
    for (const auto& c : cases) {
        patient_item patient = patientWith(c.symptoms, c.states, c.disease, c.danger);
        // The call changes the patient as well as returning a value, so each case gets a new one
        // and the states are compared afterwards.
        EXPECT_EQ(judgePrescription({c.medicineDisease, c.cures, c.adverse}, patient), c.judgement) << c.what;
        EXPECT_EQ(patient.p_symptomc, c.after) << c.what;
    }
}

TEST(PrescriptionTest, BothKindsOfMedicineAreJudgedByTheirOwnFields) {
    medicine_item recipe;
    // The recipe has no cures or adverse effects set; matching disease 7 is enough to make it
    // perfect.
    recipe.i_medicine = 7;
    dkmedicine_item mix;
    mix.i_medicine = 3;
    mix.i_symptom = {1};
    mix.i_adverse = {2};
    patient_item first = patientWith({1, 2}, {S::Shown, S::Shown});
    // Copied before the first judgement, which would otherwise leave the second medicine nothing
    // to cure or harm.
    patient_item second = first;
    EXPECT_EQ(judgePrescription(effectOf(recipe), first), kPerfectPrescription);
    // The mix is for disease 3, so its lists count: i_symptom cures 1, and i_adverse hits 2 once.
    EXPECT_EQ(judgePrescription(effectOf(mix), second), 1);
    EXPECT_EQ(second.p_symptomc, (std::vector<S>{S::Cured, S::Shown}));
}

TEST(PrescriptionTest, ADoseCostsOneRollPerDoseTimesItsMatches) {
    SeededRandom seeded(2);
    ScriptedRandom chance(seeded);
    // The rolls are handed out in this order. A perfect or harmless dose must not take one, or the
    // results after it would shift.
    chance.script(25, 35, {30, 25, 35});
    EXPECT_EQ(doseDamage(kPerfectPrescription, chance), 0);
    EXPECT_EQ(doseDamage(0, chance), 0);
    EXPECT_EQ(doseDamage(1, chance), 30);
    // One roll is multiplied by the judgement, not rolled anew for each match: 2 x 25 = 50, and
    // below 3 x 35 = 105.
    EXPECT_EQ(doseDamage(2, chance), 50);
    EXPECT_EQ(doseDamage(3, chance), 105);
    // A patient at 30 health hit once dies on a roll of 30 or more.
    for (const auto& [roll, dies] : {std::pair{29, false}, {30, true}, {35, true}}) {
        chance.script(25, 35, {roll});
        // A roll of 29 leaves 1 health and the patient lives; 30 leaves 0 and 35 leaves -5, and
        // both are deaths.
        EXPECT_EQ(diesOfDose(30.0f - static_cast<float>(doseDamage(1, chance))), dies) << roll;
    }
}

TEST(PrescriptionTest, APerfectMixAnnouncesItsRecipeOnlyWhileItIsUnknown) {
    dkmedicine_item mix;
    mix.i_count = 12;
    mix.i_perfect = 0;
    EXPECT_EQ(perfectMarks(mix).medicineNo, 12);
    // i_count serves as the recipe's number. It is reported in medicineNo either way, while
    // newMedicine carries it only as long as i_perfect is 0.
    EXPECT_EQ(perfectMarks(mix).newMedicine, 12);
    mix.i_perfect = 1;
    EXPECT_EQ(perfectMarks(mix).medicineNo, 12);
    EXPECT_EQ(perfectMarks(mix).newMedicine, kNone);
}

TEST(PrescriptionTest, AttemptsAreKeptByPlaceAndJudgementAndFitByTheirLastSymptom) {
    using P = DosePlace;
    // The desk keeps failed attempts but not a perfect one, and the ward keeps a perfect one as
    // well. A third argument of 1 rules out both places, and a house call is not kept even with 0.
    EXPECT_TRUE(keepsAttempt(P::Desk, 2, 0));
    EXPECT_FALSE(keepsAttempt(P::Desk, kPerfectPrescription, 0));
    EXPECT_TRUE(keepsAttempt(P::Ward, kPerfectPrescription, 0));
    EXPECT_FALSE(keepsAttempt(P::Ward, 0, 1));
    EXPECT_FALSE(keepsAttempt(P::Desk, 0, 1));
    EXPECT_FALSE(keepsAttempt(P::HouseCall, 0, 0));

    const std::vector<int> patient{4, 9, 13};
    // The lengths must agree and the last symptoms must match: {1, 2, 13} fits by its 13, {4, 9,
    // 1} fails on its last entry, and {9, 13} is too short. Two empty lists do not fit, having no
    // last symptom to compare.
    EXPECT_TRUE(attemptFitsPatient({1, 2, 13}, patient));
    EXPECT_FALSE(attemptFitsPatient({4, 9, 1}, patient));
    EXPECT_FALSE(attemptFitsPatient({9, 13}, patient));
    EXPECT_FALSE(attemptFitsPatient({}, {}));
}

TEST(PrescriptionTest, AttemptAndDeathRecordsCarryTheMedicineAndThePatient) {
    const patient_item patient = patientWith({4, 9}, {S::Shown, S::Cured}, 7, 0);
    dkmedicine_item mix;
    mix.i_symptom = {4, 9};
    mix.i_adverse = {99, 4};
    mix.i_makeherb = {3, 17};
    mix.i_know = {1, 0};
    const saveItem attempt = mixingAttempt(patient, mix);
    // The disease comes from the patient; the mix's own i_medicine is not set here.
    EXPECT_EQ(attempt.s_medicine, 7);
    EXPECT_EQ(attempt.s_mix, mix.i_makeherb);
    EXPECT_EQ(attempt.s_sympotm, mix.i_symptom);
    EXPECT_EQ(attempt.s_adverse, mix.i_adverse);
    EXPECT_EQ(attempt.s_know, mix.i_know);
    EXPECT_EQ(attempt.s_no, kUnsavedAttempt);
    EXPECT_EQ(attempt.correct, 0);

    const result_item byMix = deathRecord(patient, mix);
    EXPECT_EQ(byMix.i_name, 4);
    EXPECT_EQ(byMix.i_job, 9);
    EXPECT_EQ(byMix.i_sickname, 7);
    EXPECT_EQ(byMix.i_symptom, patient.p_symptom);
    // A mix has no name or number of its own to record, so both come from fixed constants, whereas
    // the recipe below supplies its i_name and i_no.
    EXPECT_EQ(byMix.i_medicine, kPlayerMadeMedicineName);
    EXPECT_EQ(byMix.m_know, mix.i_know);
    EXPECT_EQ(byMix.m_herb, mix.i_makeherb);
    EXPECT_EQ(byMix.m_no, kPlayerMadeMedicine);

    medicine_item recipe;
    recipe.i_no = 22;
    recipe.i_name = "쌍화탕";
    recipe.i_symptom = {4};
    recipe.i_adverse = {21, 8};
    recipe.i_mixherb = {5, 6, 7};
    const patient_item unnamed = patientWith({4}, {S::Shown}, kUnidentifiedDisease, 1);
    const result_item byRecipe = deathRecord(unnamed, recipe);
    EXPECT_EQ(byRecipe.i_medicine, "쌍화탕");
    EXPECT_EQ(byRecipe.m_symptom, recipe.i_symptom);
    EXPECT_EQ(byRecipe.m_adverse, recipe.i_adverse);
    EXPECT_EQ(byRecipe.m_know, recipe.i_adverse);
    EXPECT_EQ(byRecipe.m_herb, recipe.i_mixherb);
    EXPECT_EQ(byRecipe.m_no, 22);
    EXPECT_EQ(byRecipe.i_sickname, kUnidentifiedDisease);
    EXPECT_EQ(byRecipe.i_knows, 1);
}

} // namespace
} // namespace marlovex
