/*
 * Plays village calls through taps on a running clinic and checks the scene's fields against the
 * rows of the save file. A test opens the clinic with one in-patient of its own, lets
 * goOnVillageCall bring a visitor and accept the offer, then wins the call, loses it, ends it
 * under a locked save file or reopens the clinic halfway. Scripted rolls have to be queued before
 * the step that draws them.
 */
#include "progress/HouseCallFixture.h"

#include "data/Player.h"

namespace marlovex::testing {
namespace {

// The variant sets the size of the village: the tests expect four patients for 0, five for 1 and
// eight for 3.
class VillageCallTest : public HouseCallScene {
protected:
    /// Accepts a village call of `variant` by taps and waits for its patients to lie in their beds.
    void goOnVillageCall(int variant) {
        Qman& visitor = bringVisitor(0, variant);
        wait(1.6);
        tap(visitor);
        // Queued ahead of the OKAY tap, since the patients are drawn once the call is accepted.
        scriptVillage();
        tapDialog("OKAY");
        wait(1.6);
        // A failed ASSERT leaves this helper but not the test that called it, so tests that index
        // bedPatients assert its size first.
        ASSERT_TRUE(clinic->questOn);
        wait(2.6);
    }
};

TEST_F(VillageCallTest, AVillageCuredAndDischargedWinsItsRewardAndTheWardComesBack) {
    const Ptr<PatientBed> own = openWithInPatient();
    goOnVillageCall(0);
    const float ownHealth = own->patient->p_hp;
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(clinic->keptBedPatients.size(), 1u);
    ASSERT_EQ(clinic->bedPatients.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(clinic->bedPatients[n]->bedIndex, static_cast<int>(n));
        EXPECT_LE(clinic->bedPatients[n]->patient->p_job, 1);
        // The loss rate follows the variant as lossCut(variant + 1): 1 here, 2 for variant 1 and 4
        // for variant 3.
        EXPECT_FLOAT_EQ(clinic->bedPatients[n]->fallRate, lossCut(1));
    }
    EXPECT_TRUE(ward().questMode);
    EXPECT_EQ(ward().bedCount, 0);
    // The ward's own occupancy is kept aside during the call: bed 0 stays marked here while
    // bedCount reads 0, and both come back at the end.
    EXPECT_EQ(ward().bedStateSave[0], 1);
    EXPECT_EQ(inPatientRows(), 1) << "a village patient gets no row";
    EXPECT_NE(clinic->child("QUESTCHAT"), nullptr);
    screenshot("village_room");

    // Copied because each discharge takes its patient out of clinic->bedPatients, which would
    // upset a loop over that vector itself.
    const std::vector<Ptr<PatientBed>> village = clinic->bedPatients;
    for (const Ptr<PatientBed>& patient : village)
        cureAndDischarge(patient);
    EXPECT_TRUE(clinic->bedPatients.empty());
    EXPECT_FLOAT_EQ(own->patient->p_hp, ownHealth) << "the clinic's own in-patient stood still";
    // Read after the four discharges, so that the difference below holds the call's reward alone.
    const int goldBeforeReward = storedGold();
    frames(2);
    EXPECT_TRUE(clinic->questSettled);
    EXPECT_EQ(clinic->questResult, 1);
    wait(1);
    screenshot("village_won");
    wait(2.6);
    EXPECT_FALSE(clinic->questOn);
    EXPECT_EQ(storedGold(), goldBeforeReward + 3000);
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 9;"), 1);
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 4;"), 1);
    EXPECT_EQ(clinic->questReward, 0);

    // The clinic as it was: its in-patient back in bed 0, drifting again, and the ward's own beds.
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_EQ(clinic->bedPatients[0], own);
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(ward().questMode);
    EXPECT_EQ(ward().bedCount, 1);
    EXPECT_EQ(ward().bedState[0], 1);
    EXPECT_EQ(ward().bedState[1], 0);
    EXPECT_TRUE(ward().questUnderList.empty());
    EXPECT_EQ(clinic->child("QUESTCHAT"), nullptr);
    EXPECT_FALSE(clinic->visitorOn);
    EXPECT_FALSE(clinic->m_lock);
    EXPECT_EQ(inPatientRows(), 1);
    wait(1.6);
    EXPECT_LT(own->patient->p_hp, ownHealth);
}

TEST_F(VillageCallTest, TheFirstDeathLosesTheCallWithoutRewardAndEndsItsPendingDose) {
    const Ptr<PatientBed> own = openWithInPatient();
    goOnVillageCall(1);
    ASSERT_EQ(clinic->bedPatients.size(), 5u);
    EXPECT_EQ(clinic->bedPatients[0]->patient->p_job, 6);
    EXPECT_FLOAT_EQ(clinic->bedPatients[0]->fallRate, lossCut(2));
    const int fame = storedFame();
    const int gold = storedGold();
    // One soldier is being dosed when another dies.
    const Ptr<PatientBed> dosed = clinic->bedPatients[1];
    tap(*dosed);
    ASSERT_TRUE(popup().isOpen);
    giveKnownMedicine();
    EXPECT_TRUE(clinic->m_lock);
    // The dose has taken m_lock; it is cleared by hand so that the coming frames run unlocked
    // while the dose is still pending.
    clinic->m_lock = false;
    // Just above zero and not at zero, so that the patient's own loss of health brings the death.
    clinic->bedPatients[0]->patient->p_hp = 0.01f;
    frames(2);
    EXPECT_TRUE(clinic->questSettled);
    EXPECT_EQ(clinic->questResult, 2);
    EXPECT_EQ(Player::u_death, 1);
    EXPECT_LT(storedFame(), fame);
    wait(1);
    screenshot("village_lost");
    wait(2.6);
    EXPECT_FALSE(clinic->questOn);
    EXPECT_EQ(storedGold(), gold) << "a lost call pays nothing";
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 9;"), 0);
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 4;"), 0);
    // The dose never finishes, so the end of the call has to release what it held: the locks, the
    // touch delay and the dimmed ward. Otherwise the tap on the own patient below could not open
    // the popup.
    EXPECT_FALSE(clinic->m_lock);
    EXPECT_FALSE(clinic->bedBusy);
    EXPECT_FLOAT_EQ(clinic->touch_okay, 0.1f);
    EXPECT_FALSE(ward().dimLayer->isVisible());
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_EQ(clinic->bedPatients[0], own);
    EXPECT_EQ(inPatientRows(), 1);
    // The clinic is free for the next dose of its own patient.
    wait(2);
    tap(*own);
    EXPECT_TRUE(popup().isOpen);
}

TEST_F(VillageCallTest, AWinThatCannotBeStoredPaysNothingAndSaysSo) {
    openWithInPatient();
    goOnVillageCall(0);
    const int gold = Player::u_gold;
    clinic->questResult = 1;
    clinic->questReward = 3000;
    {
        // A second connection holds an exclusive transaction, so the game cannot write while
        // RemoveQuest runs. The inner braces release it before the checks.
        Lock lock(savePath());
        clinic->RemoveQuest();
    }
    // Compared in memory, which catches gold that was added to the player though the save failed.
    EXPECT_EQ(Player::u_gold, gold);
    EXPECT_EQ(toastText(), "저장에 실패했습니다.");
    EXPECT_FALSE(clinic->questOn);
}

} // namespace
} // namespace marlovex::testing

namespace marlovex::testing {
namespace {

TEST_F(VillageCallTest, ARestartDuringACallBringsBackOnlyTheClinicsOwnInPatients) {
    openWithInPatient();
    goOnVillageCall(3);
    ASSERT_EQ(clinic->bedPatients.size(), 8u);
    EXPECT_FLOAT_EQ(clinic->bedPatients[7]->fallRate, lossCut(4));
    EXPECT_EQ(ward().bedState[8], 0);
    // Opening again builds the clinic from the same save file. Village patients have no row there,
    // so number 40 is the one to return.
    open();
    EXPECT_FALSE(clinic->questOn);
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_EQ(clinic->bedPatients[0]->patient->p_no, 40);
    EXPECT_EQ(ward().bedCount, 1);
    EXPECT_FALSE(ward().questMode);
}

} // namespace
} // namespace marlovex::testing
