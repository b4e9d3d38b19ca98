// The clinic's main road played by taps from a prepared save: patients come to the desk, are examined and take a
// medicine, and pay, are harmed or die; each outcome ends with the right numbers on screen and in the file.

#include "scenario/PlayerHands.h"

#include "data/imageController.h"
#include "progress/Levels.h"
#include "progress/Pay.h"

namespace marlovex::testing {
namespace {

class DeskScenario : public ClinicScenario {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        // Every recipe of the first clinic step is known, three doses of each in stock.
        store("UPDATE MedicineTable SET i_perfect = 1, i_have = 3 WHERE i_level = 1;");
    }
    void start(bool weak = false) {
        // A mix of the player's own that strikes every symptom once and matches no recipe.
        std::string every = "1";
        for (int symptom = 2; symptom <= 52; ++symptom)
            every += "/" + std::to_string(symptom);
        store("INSERT INTO DKMedicineTable VALUES (NULL, '1', '" + every + "', '1', '0', -1, 0, -1);");
        launch(1, [weak](ScriptedRandom& rolls) {
            // Every roll from 0 to 20 is 0: patients of a disease that can be named, who wait to be examined.
            rolls.script(0, 20, {0});
            // They arrive with 90 health, or from the second clinic step on with 35.
            rolls.script(1, 100, {weak ? 100 : 1});
        });
    }
    /// Examines the next desk patient and gives it the first known recipe that `fits`; its record, or null.
    Ptr<patient_item> treatNext(const std::function<bool(const medicine_item&, const patient_item&)>& fits) {
        Patient* patient = deskPatient();
        if (patient == nullptr || !examine(*patient)) {
            ADD_FAILURE() << "no desk patient to examine";
            return nullptr;
        }
        Ptr<patient_item> record = patient->item;
        if (!pickRecipe([&](const medicine_item& recipe) { return fits(recipe, *record); })) {
            ADD_FAILURE() << "no recipe fits the patient of disease " << record->p_content;
            return nullptr;
        }
        give();
        return record;
    }
    /// Picks the mix that strikes every symptom.
    bool pickPoison() {
        return pickMix([](const dkmedicine_item& mix) { return mix.i_medicine == kNone; });
    }

    int stock(int recipe) { return stored("SELECT i_have FROM MedicineTable WHERE i_no = " + std::to_string(recipe)); }
};

/// A dose that harms nobody, and what it earns: the recipe of the patient's disease, a mix of the player's own that
/// cures every symptom without being that recipe, or one that cures none of them.
struct HarmlessDose {
    const char* name;
    int coins;
    bool gainsFame;
};

TEST_F(DeskScenario, APerfectCurePaysFiveCoinsACureThreeAndNoCureNothing) {
    std::string every = "1";
    for (int symptom = 2; symptom <= 52; ++symptom)
        every += "/" + std::to_string(symptom);
    store("INSERT INTO DKMedicineTable VALUES (NULL, '" + every + "', '99', '1', '0', 50, 0, -1);");
    store("INSERT INTO DKMedicineTable VALUES (NULL, '52', '99', '1', '0', 49, 0, -1);");
    start();
    for (const HarmlessDose dose :
         {HarmlessDose{"perfect", Coins::perfect, true}, HarmlessDose{"every symptom", Coins::cured, true},
          HarmlessDose{"none", Coins::bad, false}}) {
        SCOPED_TRACE(dose.name);
        Patient* patient = deskPatient();
        ASSERT_NE(patient, nullptr);
        const Ptr<patient_item> record = patient->item;
        ASSERT_TRUE(examine(*patient));
        const int goldBefore = Player::u_gold;
        const int fameBefore = stored("SELECT u_fame FROM UserTable;");
        const int kept = stored("SELECT COUNT(*) FROM DKMedicineTable;");
        int recipeNo = kNone;
        if (dose.coins == Coins::perfect) {
            ASSERT_TRUE(pickRecipe([&](const medicine_item& recipe) {
                recipeNo = recipe.i_no;
                return recipe.i_medicine == record->p_content;
            })) << "no recipe in the list cures disease "
                << record->p_content;
        } else {
            ASSERT_TRUE(pickMix([&](const dkmedicine_item& mix) { return mix.i_medicine == (dose.coins ? 50 : 49); }));
        }
        const int stockBefore = stock(recipeNo);
        give();
        EXPECT_FALSE(popup().isOpen);
        if (dose.coins == Coins::perfect)
            EXPECT_EQ(stock(recipeNo), stockBefore - 1);
        else
            EXPECT_EQ(stored("SELECT COUNT(*) FROM DKMedicineTable;"), kept - 1);
        ASSERT_TRUE(waitUntil([&] { return clinic().nowPatient.get() != patient; }, 15)) << "the patient stayed";

        const int gold = goldBefore + dose.coins * withBonus(record->p_pay, Player::u_goldup);
        EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold);
        EXPECT_EQ(Player::u_gold, gold);
        EXPECT_EQ(goldShown(), std::to_string(gold));
        EXPECT_EQ(stored("SELECT u_fame FROM UserTable;") > fameBefore, dose.gainsFame);
        EXPECT_EQ(stored("SELECT COUNT(*) FROM ResultTable;"), 0);
        expectClean();
    }
}

TEST_F(DeskScenario, AHarmfulDoseCostsHealthAndPaysNothing) {
    start();
    game->services().random.script(25, 35, {25});
    const int goldBefore = stored("SELECT u_gold FROM UserTable;");
    Patient* patient = deskPatient();
    ASSERT_NE(patient, nullptr);
    const Ptr<patient_item> harmed = patient->item;
    const auto strikes = static_cast<float>(harmed->p_symptom.size());
    ASSERT_TRUE(examine(*patient));
    ASSERT_TRUE(pickPoison());
    const float hpBefore = harmed->p_hp;
    give();
    EXPECT_NEAR(harmed->p_hp, hpBefore - 25 * strikes, 0.5);
    ASSERT_TRUE(waitUntil([&] { return clinic().nowPatient == nullptr || clinic().nowPatient->item != harmed; }, 15));
    EXPECT_NE(harmed->p_hpstate, TreatmentState::Dead);
    EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), goldBefore);
    EXPECT_EQ(goldShown(), std::to_string(goldBefore));
    EXPECT_EQ(stored("SELECT u_death FROM UserTable;"), 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ResultTable;"), 0);
    // The mix is used up.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DKMedicineTable;"), 0);
    expectClean();
}

TEST_F(DeskScenario, ALethalDoseKillsAtTheDeskAndLeavesItsRecord) {
    store("UPDATE UserTable SET u_back = 2;");
    start(true);
    game->services().random.script(25, 35, {35});
    const int goldBefore = stored("SELECT u_gold FROM UserTable;");
    const int fameBefore = stored("SELECT u_fame FROM UserTable;");
    Patient* patient = deskPatient();
    ASSERT_NE(patient, nullptr);
    const Ptr<patient_item> killed = patient->item;
    ASSERT_TRUE(examine(*patient));
    ASSERT_TRUE(pickPoison());
    const float hpBefore = killed->p_hp;
    give();
    EXPECT_LE(killed->p_hp, 0) << hpBefore;
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ResultTable;"), 1);
    EXPECT_EQ(stored("SELECT i_job FROM ResultTable;"), killed->p_job);
    EXPECT_EQ(storedText("SELECT i_medicine FROM ResultTable;"), "알수없는약");
    EXPECT_EQ(stored("SELECT m_no FROM ResultTable;"), 999);
    EXPECT_EQ(stored("SELECT i_sickname FROM ResultTable;"), killed->p_content);
    ASSERT_TRUE(waitUntil([&] { return killed->p_hpstate == TreatmentState::Dead; }, 15));
    game->wait(3);
    EXPECT_EQ(stored("SELECT u_death FROM UserTable;"), 1);
    EXPECT_EQ(deathsShown(), "1");
    EXPECT_LE(stored("SELECT u_fame FROM UserTable;"), fameBefore);
    EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), goldBefore);
    ASSERT_EQ(clinic().results.size(), 1u);
    EXPECT_EQ(clinic().results.front().i_no, stored("SELECT i_no FROM ResultTable;"));
    // The clinic goes on: the next patient comes to the desk.
    EXPECT_NE(deskPatient(), nullptr);
    expectClean();
}

TEST_F(DeskScenario, AWeakPatientLeftWaitingAtTheDeskDies) {
    store("UPDATE UserTable SET u_back = 2;");
    start(true);
    Patient* patient = deskPatient();
    ASSERT_NE(patient, nullptr);
    const Ptr<patient_item> record = patient->item;
    ASSERT_TRUE(waitUntil([&] { return record->p_hpstate == TreatmentState::Dead; }, 600)) << record->p_hp;
    game->wait(3);
    EXPECT_EQ(stored("SELECT u_death FROM UserTable;"), 1);
    EXPECT_EQ(Player::u_death, 1);
    EXPECT_EQ(deathsShown(), "1");
    // Only a medicine's victim leaves a record.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ResultTable;"), 0);
    // The clinic goes on: the next patient comes to the desk.
    EXPECT_NE(deskPatient(), nullptr);
    expectClean();
}

TEST_F(DeskScenario, APerfectMixOfAnUnknownRecipeRevealsItInItsPopup) {
    // Nothing is known; the player has mixed each recipe of the step once.
    store("UPDATE MedicineTable SET i_perfect = 0, i_have = 0;");
    store("INSERT INTO DKMedicineTable SELECT NULL, i_symptom, '99', i_mixherb, '0', i_medicine, 0, i_no "
          "FROM MedicineTable WHERE i_level = 1;");
    start();
    const int mixes = stored("SELECT COUNT(*) FROM DKMedicineTable;");
    const int countedBefore = stored("SELECT q_now FROM QuestTable WHERE q_no = 2;");
    Patient* patient = deskPatient();
    ASSERT_NE(patient, nullptr);
    const Ptr<patient_item> record = patient->item;
    ASSERT_TRUE(examine(*patient));
    int recipeNo = kNone;
    ASSERT_TRUE(pickMix([&](const dkmedicine_item& mix) {
        recipeNo = mix.i_count;
        return mix.i_medicine == record->p_content;
    }));
    give();
    ASSERT_TRUE(waitUntil([&] { return clinic().child("NEWPOPUP") != nullptr; }, 10)) << "no discovery shown";
    ASSERT_TRUE(waitUntil([&] { return game->findShown("CLOSE") != nullptr; }, 10)) << "the popup never opened";
    game->wait(0.5);
    shot("discovery");
    EXPECT_EQ(stored("SELECT i_perfect FROM MedicineTable WHERE i_no = " + std::to_string(recipeNo)), 1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DKMedicineTable;"), mixes - 1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DKMedicineTable WHERE i_count = " + std::to_string(recipeNo)), 0);
    EXPECT_EQ(stored("SELECT q_now FROM QuestTable WHERE q_no = 2;"), countedBefore + 1);
    EXPECT_EQ(clinic().checkPerfect(recipeNo), 1);
    tap("CLOSE");
    game->wait(1);
    EXPECT_EQ(clinic().child("NEWPOPUP"), nullptr);
    expectClean();
}

TEST_F(DeskScenario, TheCureThatFillsTheFameBarRaisesTheLevel) {
    store("UPDATE UserTable SET u_fame = 29;");
    start();
    const Ptr<patient_item> cured =
        treatNext([](const medicine_item& r, const patient_item& p) { return r.i_medicine == p.p_content; });
    ASSERT_NE(cured, nullptr);
    ASSERT_TRUE(waitUntil([&] { return clinic().levelUpOn && !clinic().levelUpBusy; }, 20)) << "no level-up";
    game->wait(1);
    shot("levelup");
    EXPECT_EQ(stored("SELECT u_tear FROM UserTable;"), 2);
    EXPECT_EQ(Player::u_tear, 2);
    const int fame = stored("SELECT u_fame FROM UserTable;");
    EXPECT_EQ(fameShown(), std::to_string(fame) + " / " + std::to_string(imageController::_exp[2]));
    tap("LEVELCLOSE");
    game->wait(1);
    EXPECT_FALSE(clinic().levelUpOn);
    // Play goes on at the new level.
    EXPECT_NE(deskPatient(), nullptr);
    expectClean();
}

TEST_F(DeskScenario, ASelfTreatingPatientPaysTwoCoinsAndFreesTheDesk) {
    launch(1, [](ScriptedRandom& rolls) { rolls.script(0, 20, {20}); });
    const int goldBefore = stored("SELECT u_gold FROM UserTable;");
    ASSERT_TRUE(waitUntil([&] { return clinic().nowPatient && clinic().nowPatient->selfTreat; }, 60));
    const Ptr<Patient> patient = clinic().nowPatient;
    const Ptr<patient_item> record = patient->item;
    ASSERT_TRUE(waitUntil([&] { return clinic().nowPatient != patient; }, 20)) << "it never left the desk";
    game->wait(2);
    const int gold = goldBefore + Coins::selfTreated * withBonus(record->p_pay, Player::u_goldup);
    EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold);
    EXPECT_EQ(goldShown(), std::to_string(gold));
    EXPECT_GT(stored("SELECT u_fame FROM UserTable;"), 0);
    // The next one comes to the desk.
    EXPECT_TRUE(waitUntil([&] { return clinic().nowPatient && clinic().nowPatient != patient; }, 60));
    expectClean();
}

} // namespace
} // namespace marlovex::testing
