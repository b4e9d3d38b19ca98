#include "clinic/QueueFixture.h"

#include "clinic/Patient.h"
#include "consult/Patientpopup.h"
#include "consult/Prescription.h"
#include "data/Database.h"
#include "progress/Pay.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

class DosingTest : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        for (std::string_view sheet : {"ui/popup_img.plist", "ui/foundpopup.plist", "ui/symptom_img.plist"})
            graphics->frames().addSheet(sheet);
        // Every roll from 0 to 20 is 0: plain symptoms, and patients who wait to be examined.
        recording.random.script(0, 20, {0});
    }

    Patientpopup& popup() { return *dynamic_cast<Patientpopup*>(clinic->patientPopup); }

    /// A known recipe with two doses in stock; `cures` the patient's disease or only one of its symptoms, with
    /// the adverse effects given.
    medicine_item& knowRecipe(const patient_item& patient, bool cures, std::vector<int> adverse) {
        medicine_item recipe;
        recipe.i_no = 1;
        recipe.i_medicine = cures ? patient.p_content : patient.p_content + 1;
        recipe.i_symptom = {patient.p_symptom.front()};
        recipe.i_adverse = std::move(adverse);
        recipe.i_mixherb = {1, 2};
        recipe.i_perfect = 1;
        recipe.i_have = 2;
        clinic->medicines = {recipe};
        popup().setMItem(clinic->medicines);
        return clinic->medicines.front();
    }

    /// A mix of the player's own, stored as row `no`, that names `recipeNo` as the recipe its herbs match.
    dkmedicine_item& storeMix(int no, const patient_item& patient, int recipeNo) {
        clinic->makeDKMedicine(no, "", "99", "1/2", "1/1", patient.p_content, 0, recipeNo);
        return clinic->dkMedicines.front();
    }

    /// Gives the selected row of the tab, as the prescribe button does.
    void prescribe(std::uint8_t tab) {
        Patientpopup& shown = popup();
        shown.popup_setting(clinic->nowPatient->item.get(), false, 1);
        shown.activeTab = tab;
        shown.selectedRow = 0;
        const int result = shown.ChubangAlgorysm();
        if (tab == 1)
            clinic->patientMEatOut(result, *shown.shownRecipe(0));
        else
            clinic->patientDKEatOut(result, *shown.shownMix(0));
    }

    int stored(const std::string& sql) {
        Database db(savePath());
        Statement query = db.prepare(sql);
        return query.step() ? query.integer(0) : -1;
    }
};

TEST_F(DosingTest, APerfectPrescriptionCuresEverySymptomPaysFiveCoinsAndFreesTheClinic) {
    const Ptr<Patient> held = deskPatient().self<Patient>();
    Patient& patient = *held;
    const Ptr<patient_item> record = patient.item;
    knowRecipe(*record, true, {kNoAdverse});
    const int goldBefore = Player::u_gold;
    const float hpBefore = record->p_hp;
    const int stockBefore = stored("SELECT i_have FROM MedicineTable WHERE i_no = 1;");
    prescribe(1);

    EXPECT_TRUE(clinic->m_lock);
    EXPECT_FALSE(patient.examinable);
    EXPECT_FALSE(popup().isOpen);
    EXPECT_TRUE(std::all_of(record->p_symptomc.begin(), record->p_symptomc.end(),
                            [](SymptomState state) { return state == SymptomState::Cured; }));
    EXPECT_EQ(clinic->medicines.front().i_have, 1);
    EXPECT_EQ(stored("SELECT i_have FROM MedicineTable WHERE i_no = 1;"), stockBefore - 1);

    run(12);
    EXPECT_FLOAT_EQ(record->p_hp, hpBefore);
    EXPECT_EQ(record->p_hpstate, TreatmentState::Dosing);
    const int pay = withBonus(record->p_pay, Player::u_goldup);
    EXPECT_EQ(Player::u_gold, goldBefore + Coins::perfect * pay);
    EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), goldBefore + Coins::perfect * pay);
    EXPECT_FALSE(clinic->m_lock);
    // Paid, it has walked off and the desk is free.
    EXPECT_EQ(clinic->nowPatient, nullptr);
    EXPECT_NE(patient.walkState, PatientWalkState::AtDesk);
}

/// A harmful dose that the patient survives: its health before, the one roll drawn for the dose, and how many of
/// the medicine's adverse effects strike.
struct HarmfulDose {
    float hp;
    int roll;
    int matches;
};

class HarmfulDoseTest : public DosingTest, public ::testing::WithParamInterface<HarmfulDose> {};

TEST_P(HarmfulDoseTest, CostsHealthByTheRollForEachMatch) {
    const HarmfulDose dose = GetParam();
    recording.random.script(25, 35, {dose.roll});
    const Ptr<Patient> held = deskPatient().self<Patient>();
    const Ptr<patient_item> record = held->item;
    record->p_hp = dose.hp;
    // Each entry of the adverse list strikes the first symptom, which the recipe itself cures.
    knowRecipe(*record, false, std::vector<int>(static_cast<std::size_t>(dose.matches), record->p_symptom.front()));
    prescribe(1);
    EXPECT_FLOAT_EQ(record->p_hp, dose.hp - static_cast<float>(dose.roll * dose.matches));
    EXPECT_EQ(held->damage, dose.roll * dose.matches);
    EXPECT_EQ(record->p_symptomc.front(), SymptomState::Cured);
    EXPECT_TRUE(clinic->results.empty());
    run(12);
    EXPECT_NE(record->p_hpstate, TreatmentState::Dead);
    EXPECT_NE(record->p_hpstate, TreatmentState::Dosing);
    EXPECT_FALSE(clinic->m_lock);
    EXPECT_EQ(clinic->nowPatient, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rolls, HarmfulDoseTest,
                         ::testing::Values(HarmfulDose{100, 25, 1}, HarmfulDose{100, 35, 1}, HarmfulDose{100, 30, 2},
                                           HarmfulDose{30, 29, 1}));

TEST_F(DosingTest, ADoseThatEmptiesHealthStoresTheDeathRecordAndTheDeskPatientDies) {
    recording.random.script(25, 35, {30});
    Patient& patient = deskPatient();
    const Ptr<patient_item> record = patient.item;
    medicine_item& recipe = knowRecipe(*record, false, {record->p_symptom.front()});
    record->p_hp = 30;
    const int deathsBefore = Player::u_death;
    const std::string recipeName = recipe.i_name;
    prescribe(1);

    ASSERT_EQ(clinic->results.size(), 1u);
    const result_item& death = clinic->results.front();
    EXPECT_EQ(death.i_no, stored("SELECT MAX(i_no) FROM ResultTable;"));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ResultTable;"), 1);
    EXPECT_EQ(death.i_job, record->p_job);
    EXPECT_EQ(death.m_no, 1);
    EXPECT_EQ(death.i_medicine, recipeName);
    EXPECT_TRUE(clinic->tutorialArrow == nullptr || clinic->tutorialArrow->isVisible());

    run(12);
    EXPECT_EQ(record->p_hpstate, TreatmentState::Dead);
    EXPECT_EQ(Player::u_death, deathsBefore + 1);
    EXPECT_EQ(stored("SELECT u_death FROM UserTable;"), deathsBefore + 1);
    EXPECT_EQ(clinic->nowPatient, nullptr);
    EXPECT_FALSE(clinic->m_lock);
}

TEST_F(DosingTest, TheDeskPatientCannotBeDosedAgainWhileItDrinks) {
    recording.random.script(25, 35, {30});
    Patient& patient = deskPatient();
    const Ptr<patient_item> record = patient.item;
    record->p_hp = 100;
    medicine_item& recipe = knowRecipe(*record, false, {record->p_symptom.front()});
    prescribe(1);
    ASSERT_FLOAT_EQ(record->p_hp, 70);

    // Neither a second give nor another patient's outcome reaches the drinking patient.
    clinic->patientMEatOut(1, recipe);
    EXPECT_FLOAT_EQ(record->p_hp, 70);
    EXPECT_EQ(recipe.i_have, 1);
    clinic->doseLock.release(record->p_no + 1);
    EXPECT_TRUE(clinic->doseLock.heldFor(record->p_no));

    // A patient who has just died is not admitted either.
    record->p_hpstate = TreatmentState::Dead;
    clinic->makePatientBed(*record);
    clinic->deskPatientToWard();
    EXPECT_FALSE(patient.toWard);
}

TEST_F(DosingTest, APerfectMixOfAnUnknownRecipeRevealsItOnceAndAFindingTwiceListsItOnce) {
    Patient& patient = deskPatient();
    const Ptr<patient_item> record = patient.item;
    const int recipeNo = 3;
    storeMix(7, *record, recipeNo);
    popup().setDKItem(clinic->dkMedicines);
    const int countedBefore = stored("SELECT q_now FROM QuestTable WHERE q_no = 2;");
    prescribe(0);
    EXPECT_TRUE(patient.perfect);
    EXPECT_EQ(patient.newMedicine, recipeNo);
    EXPECT_TRUE(clinic->dkMedicines.empty());

    run(4);
    ASSERT_EQ(clinic->medicines.size(), 1u);
    EXPECT_EQ(clinic->medicines.front().i_no, recipeNo);
    EXPECT_EQ(clinic->checkPerfect(recipeNo), 1);
    EXPECT_EQ(stored("SELECT i_perfect FROM MedicineTable WHERE i_no = 3;"), 1);
    EXPECT_NE(clinic->child("NEWPOPUP"), nullptr);
    EXPECT_EQ(stored("SELECT q_now FROM QuestTable WHERE q_no = 2;"), countedBefore + 1);

    // Found again, or bought, it shows its popup but is neither listed nor counted twice.
    clinic->makeNewMedicine(recipeNo);
    clinic->perfectSetting(recipeNo);
    EXPECT_EQ(clinic->medicines.size(), 1u);
    EXPECT_EQ(stored("SELECT q_now FROM QuestTable WHERE q_no = 2;"), countedBefore + 1);
}

} // namespace
} // namespace marlovex::testing
