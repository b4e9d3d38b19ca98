/*
 * Plays the calls that lead to a scene of their own, a gentry's house won and a palace lost, from
 * the visitor's tap to the return to the ward. Both tests keep an in-patient in the ward to show
 * that it comes through the call. The patient of the scene is clinic->questBed, which exists once
 * the scene has been entered, so knowHisCure and tapHim must come after the waits. Each ending is
 * checked in two stages, first the decision and then, seconds later, the clean-up.
 */
#include "progress/HouseCallFixture.h"

#include "data/Player.h"
#include "data/imageController.h"
#include "ui/TabBar.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

class SceneCallTest : public HouseCallScene {
protected:
    // The base has to run first: it stores u_back = 2, which is overwritten here before any test
    // opens the clinic.
    void SetUp() override {
        HouseCallScene::SetUp();
        store("UPDATE UserTable SET u_back = 4;");
    }

    /// Accepts the visitor waiting on the ward tab and waits for the scene to stand in full view.
    void accept(Qman& visitor) {
        wait(1.6);
        tap(visitor);
        tapDialog("OKAY");
        wait(3.1);
        ASSERT_TRUE(clinic->questOn);
        ASSERT_TRUE(clinic->questBed);
    }

    /// A known medicine that cures every symptom the scene's patient has, with no adverse effect.
    void knowHisCure() {
        medicine_item cure;
        cure.i_no = 90;
        cure.i_medicine = 200;
        cure.i_symptom = clinic->questBed->patient->p_symptom;
        cure.i_adverse = {99};
        cure.i_mixherb = {1};
        cure.i_perfect = 1;
        cure.i_have = 2;
        // Replaces the whole list, so the first cell that giveKnownMedicine taps is this cure. The
        // popup is handed the new list as well, to show it in its table.
        clinic->medicines = {cure};
        popup().setMItem(clinic->medicines);
    }
    // Aims at the bed's touchRect, where tap() would use the box of a node.
    void tapHim() { tapAt(clinic->questBed->touchRect.centre()); }
};

TEST_F(SceneCallTest, AGentryCallWonByTapsPaysItsRewardGivesTheNeedleAndReturnsToTheWard) {
    const Ptr<PatientBed> own = openWithInPatient();
    Qman& visitor = bringVisitor(1, 1);
    wait(1.6);
    tap(visitor);
    tapDialog("OKAY");
    // From the acceptance on the ward stands still.
    const float ownHealth = own->patient->p_hp;
    wait(3.1);
    ASSERT_TRUE(clinic->questBed);
    EXPECT_EQ(clinic->questBed->patient->p_job, 11);
    EXPECT_FALSE(clinic->bedLayer->isVisible());
    EXPECT_EQ(clinic->questTransition, 1);
    screenshot("gentry_call");
    knowHisCure();
    const int gold = storedGold();
    // The roll for the gift, queued before the cure that wins the call. For a gentry a 1 gives
    // needle 7, whose row is read below.
    recording.random.script(0, 100, {1});

    tapHim();
    ASSERT_TRUE(popup().isOpen);
    giveKnownMedicine();
    EXPECT_TRUE(clinic->m_lock);
    wait(3);
    EXPECT_TRUE(clinic->questSettled);
    EXPECT_EQ(clinic->questResult, 1);
    EXPECT_FALSE(clinic->questSceneOn) << "the panels stop at the decision";
    wait(4);
    EXPECT_FALSE(clinic->questOn);
    EXPECT_EQ(clinic->child("QUESTNODE"), nullptr);
    EXPECT_EQ(storedGold(), gold + 5000);
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 9;"), 1);
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 10;"), 1);
    EXPECT_EQ(storedNumber("SELECT i_have FROM ChimTable WHERE i_no = 7;"), 1) << "the gentry's rare needle";
    EXPECT_TRUE(clinic->dropPopupOn);
    screenshot("gentry_won_gift");

    EXPECT_EQ(clinic->tabIndex, static_cast<int>(Tab::Ward));
    EXPECT_TRUE(clinic->bedLayer->isVisible());
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_FLOAT_EQ(own->patient->p_hp, ownHealth) << "the ward's own in-patient did not drift during the call";
    EXPECT_FALSE(clinic->visitorOn);
    EXPECT_FALSE(clinic->m_lock);
}

TEST_F(SceneCallTest, AKingWhoDiesLosesThePalaceCallWithoutRewardAndTheWardComesBack) {
    store("UPDATE UserTable SET u_title = 6, u_fame = 20;");
    const Ptr<PatientBed> own = openWithInPatient();
    clinic->tabCallback(Tab::Store);
    clinic->tabCallback(Tab::Ward);
    // The king's messenger: its variant drawn twice, then the kind from three.
    recording.random.script(0, 3, {0});
    // bringVisitor does not fit here: it scripts the kind from the range 0 to 1, while this clinic
    // draws from 0 to 2.
    recording.random.script(0, 2, {1, 2});
    recording.random.script(0, 500, {500, 0});
    wait(1.1);
    ASSERT_TRUE(clinic->qman);
    EXPECT_EQ(clinic->qman->prefix, "civilservant");
    EXPECT_EQ(clinic->questReward, 10000);
    accept(*clinic->qman);
    EXPECT_EQ(clinic->questBed->patient->p_name, imageController::kKingName);
    screenshot("palace_call");
    const int gold = storedGold();
    const int fame = storedFame();
    // The king's health runs out while the player looks at the store's panel.
    press("Q_STOREE");
    // Little enough to run out within the four frames below, so the king dies of the ordinary loss
    // while another panel is in view.
    clinic->questBed->patient->p_hp = 0.05f;
    frames(4);
    EXPECT_TRUE(clinic->questSettled);
    EXPECT_EQ(clinic->questResult, 2);
    EXPECT_EQ(Player::u_death, 1);
    wait(1);
    screenshot("palace_lost");
    wait(3.5);
    EXPECT_FALSE(clinic->questOn);
    EXPECT_EQ(storedGold(), gold);
    // The loss is the reputation listed for job 21, the king's, and fame stops at 0: a loss larger
    // than the fame held leaves 0, not a negative number.
    EXPECT_EQ(storedFame(), std::max(0, fame - imageController::_reputation[21]));
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 9;"), 0);
    EXPECT_EQ(clinic->tabIndex, static_cast<int>(Tab::Ward));
    EXPECT_TRUE(clinic->bedLayer->isVisible());
    // The call ended on the store's panel, so the store has to be hidden and back at its origin,
    // or it would lie over or beside the ward.
    EXPECT_FALSE(clinic->storeLayer->isVisible());
    EXPECT_EQ(clinic->storeLayer->position(), Vec2(0, 0));
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_EQ(clinic->bedPatients[0], own);
    EXPECT_EQ(inPatientRows(), 1);
}

} // namespace
} // namespace marlovex::testing
