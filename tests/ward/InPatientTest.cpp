/*
 * Follows patients lying in the ward of a running clinic through admission, drift, doses,
 * discharge, death and a restart, comparing the live objects with the rows in the save. A test
 * opens the clinic, admits a record and usually waits 2.6 s for the bed to become ready before
 * acting on it. Actions only start a change; its outcome is settled while time passes, so the
 * checks come both before and after a wait.
 */
#include "ward/WardFixture.h"

#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "data/dbrw.h"
#include "engine/base/Log.h"
#include "ward/PatientBed.h"

#include <algorithm>
#include <memory>

namespace marlovex::testing {
namespace {

using enum TreatmentState;
constexpr SymptomState kCured = SymptomState::Cured;
constexpr SymptomState kShown = SymptomState::Shown;

class InPatientTest : public WardTest {
protected:
    static Ptr<patient_item> record(int no, float hp, std::vector<SymptomState> symptoms = {kShown}) {
        auto made = std::make_shared<patient_item>();
        made->p_no = no;
        made->p_job = 0;
        made->p_hp = hp;
        made->p_pay = 100;
        made->p_requtation = 2;
        // Sized before the next line moves symptoms away, so that both lists have the same length.
        made->p_symptom.assign(symptoms.size(), 1);
        made->p_symptomc = std::move(symptoms);
        return made;
    }
    // The reference is good only while something owns the bed. A test that watches a patient leave
    // takes its own Ptr with self first.
    PatientBed& admit(Ptr<patient_item> made) {
        clinic->makePatientBed(std::move(made));
        return *clinic->bedPatients.back();
    }
    int rows() { return storedNumber("SELECT COUNT(*) FROM PatientTable;"); }
};

TEST_F(InPatientTest, TheLookFollowsHealthAtItsBounds) {
    open();
    // Each bound belongs to the healthier look: 30 is already look 2 and 80 already look 1.
    const struct {
        float hp;
        int look;
    } cases[] = {{29.9f, 3}, {30, 2}, {79.9f, 2}, {80, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(admit(record(1, c.hp)).tag(), c.look) << c.hp;
}

TEST_F(InPatientTest, AnAdmissionTakesTheLowestFreeBedAndComesBackAfterARestart) {
    // i_no counts from 0 like bedIndex, so this is the blanket of the bed the patient will get. It
    // is written before open so that the clinic loads it.
    store("UPDATE BedTable SET i_now = 3, i_limit = 3 WHERE i_no = 1;");
    open();
    // Marks bed 0 as taken without laying anyone in it, so the patient gets bed 1 while bedCount
    // still rises only to 1.
    ward().bedState[0] = 1;
    PatientBed& bed = admit(record(7, 60, {kCured, kShown}));
    EXPECT_EQ(bed.bedIndex, 1);
    // The bed index is kept in the patient's record, which is how a restart finds the bed again.
    EXPECT_EQ(bed.patient->p_hp_value, 1);
    EXPECT_EQ(bed.patient->p_hpstate, UnderTreatment);
    EXPECT_FLOAT_EQ(bed.fallRate, lossCut(3));
    EXPECT_EQ(ward().bedCount, 1);
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(bed.ready);
    wait(2.6);
    EXPECT_TRUE(bed.ready);
    EXPECT_NE(bed.child("MINUS"), nullptr);

    // A dose was under way when the game stopped: it comes back under treatment, in its own bed.
    store("UPDATE PatientTable SET p_hpstate = 4;");
    // Opens the clinic again from the same save. One symptom is still uncured, so the interrupted
    // dose comes back as UnderTreatment and not as AllCured.
    open();
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_EQ(clinic->bedPatients[0]->bedIndex, 1);
    EXPECT_EQ(clinic->bedPatients[0]->patient->p_hpstate, UnderTreatment);
    EXPECT_EQ(ward().bedState[1], 1);
    EXPECT_EQ(ward().bedCount, 1);
}

TEST_F(InPatientTest, HealthDriftsOnlyWhileTheWardIsShownAndALookChangeIsStored) {
    open();
    // Just above the bound of 80, so that a short drift is enough to change the look from 1 to 2.
    PatientBed& bed = admit(record(3, 80.01f));
    wait(2.6);
    clinic->tabCallback(Tab::Store);
    const float hidden = bed.patient->p_hp;
    wait(3);
    EXPECT_FLOAT_EQ(bed.patient->p_hp, hidden);
    clinic->tabCallback(Tab::Ward);
    wait(1);
    EXPECT_LT(bed.patient->p_hp, 80);
    EXPECT_EQ(bed.tag(), 2);
    // Keeps two decimals in a whole number. A row left as it was at admission would give about
    // 8001, so a value below 8000 shows that the crossing was written.
    const int stored = storedNumber("SELECT CAST(p_hp * 100 AS INTEGER) FROM PatientTable;");
    EXPECT_LT(stored, 8000);
    EXPECT_GT(stored, 7900);
}

TEST_F(InPatientTest, ADeathInBedIsSettledOnceAndFreesTheBed) {
    open();
    // So little health that the drift uses it up within the short waits below.
    PatientBed& bed = admit(record(4, 0.01f));
    // The clinic drops its bed when the patient dies; without this Ptr the later checks would read
    // a destroyed object.
    const Ptr<PatientBed> keep = bed.self<PatientBed>();
    clinic->feedBed = keep;
    wait(2.6);
    wait(0.5);
    EXPECT_EQ(keep->patient->p_hpstate, Gone);
    EXPECT_TRUE(clinic->bedPatients.empty());
    EXPECT_EQ(clinic->feedBed, nullptr) << "the fed patient is forgotten once it leaves";
    EXPECT_EQ(ward().bedCount, 0);
    EXPECT_EQ(ward().bedState[0], 0);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(Player::u_death, 1);
    // A late outcome for the same patient does nothing.
    keep->patient->p_hpstate = Dead;
    clinic->patientBedchkState(*keep);
    EXPECT_EQ(Player::u_death, 1);
}

TEST_F(InPatientTest, ADoseInBedSettlesItsOutcome) {
    open();
    // Fixes the next roll of this range, which is the damage of the harmful dose below.
    recording.random.script(25, 35, {30});
    PatientBed& bed = admit(record(5, 60, {kShown}));
    wait(2.6);
    const float before = bed.patient->p_hp;
    // A dose of 1 harms. The health falls at once, but the new treatment state is settled only as
    // time passes.
    bed.EatMedicine(1);
    EXPECT_EQ(bed.damage, 30);
    EXPECT_FLOAT_EQ(bed.patient->p_hp, before - 30);
    wait(2);
    EXPECT_TRUE(bed.damaged);
    EXPECT_EQ(bed.eatPhase, PatientBed::kDoseEnded);
    EXPECT_EQ(bed.patient->p_hpstate, UnderTreatment);

    // The finished dose leaves the bed at kDoseEnded, so it is set back by hand before the same
    // bed takes another.
    bed.eatPhase = PatientBed::kIdle;
    bed.patient->p_symptomc = {kCured};
    // A dose of -1 does no damage. With no symptom left uncured it ends in AllCured, and the sign
    // on the bed turns from MINUS to PLUS.
    bed.EatMedicine(-1);
    wait(2);
    EXPECT_EQ(bed.damage, -1);
    EXPECT_EQ(bed.patient->p_hpstate, AllCured);
    EXPECT_EQ(bed.child("MINUS"), nullptr);
    EXPECT_NE(bed.child("PLUS"), nullptr);
}

TEST_F(InPatientTest, OnlyAPerfectPrescriptionInBedRaisesTheBanner) {
    open();
    // The banner is recognised by its place: a sprite directly under the clinic at height 1600.
    const auto banners = [this] {
        int shown = 0;
        for (const Ptr<Node>& child : clinic->children())
            if (dynamic_cast<const Sprite*>(child.get()) && child->position().y == 1600)
                ++shown;
        return shown;
    };
    // The flag is also the number of banners expected: none for 0, exactly one for 1.
    for (const int perfect : {0, 1}) {
        PatientBed& bed = admit(record(20 + perfect, 60, {kShown}));
        wait(2.6);
        // Both patients end up cured, which leaves the flag as the only difference between the two
        // rounds.
        bed.patient->p_symptomc = {kCured};
        bed.perfect = perfect;
        clinic->feedBed = bed.self<PatientBed>();
        bed.EatMedicine(-1);
        int most = 0;
        // Looks every 0.05 s over 2 s and keeps the highest count, so a banner that has gone again
        // by the end is still noticed.
        for (int step = 0; step < 40; ++step) {
            wait(0.05);
            most = std::max(most, banners());
        }
        EXPECT_EQ(bed.patient->p_hpstate, AllCured);
        EXPECT_EQ(most, perfect) << "perfect " << perfect;
        wait(2);
    }
}

TEST_F(InPatientTest, ADischargePaysOnceAndTakesTheRowAway) {
    store("UPDATE UserTable SET u_goldup = 15, u_gold = 0;");
    open();
    PatientBed& bed = admit(record(6, 95, {kCured}));
    const Ptr<PatientBed> keep = bed.self<PatientBed>();
    wait(2.6);
    keep->perfect = 1;
    clinic->feedBed = keep;
    // Only starts the discharge: the bed is let go as feedBed and the ward is marked busy at once,
    // while the pay, the row and the bed follow during the wait. Dosing here stands for a
    // discharge under way.
    clinic->paitentBedOut();
    EXPECT_EQ(keep->patient->p_hpstate, Dosing);
    EXPECT_TRUE(clinic->bedBusy);
    EXPECT_EQ(clinic->feedBed, nullptr);
    EXPECT_EQ(rows(), 1) << "the row stays until the discharge is settled";
    wait(1.5);
    EXPECT_FALSE(clinic->bedBusy);
    EXPECT_EQ(keep->patient->p_hpstate, Gone);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(ward().bedState[0], 0);
    EXPECT_TRUE(clinic->bedPatients.empty());
    const int gold = storedNumber("SELECT u_gold FROM UserTable;");
    EXPECT_GT(gold, 0);
    // Asks for the end of a patient who is already Gone; the gold must not rise again.
    clinic->patientBedEnd(*keep);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), gold) << "paid once";
}

TEST_F(InPatientTest, ADeskPatientWhoAsksForABedIsLaidInOne) {
    open();
    auto patient = marlovex::create<Patient>();
    ASSERT_TRUE(patient);
    patient->item = record(8, 50);
    patient->wantsBed = true;
    clinic->addChild(patient);
    clinic->nowPatient = patient;
    clinic->admitDeskPatient(*patient);
    EXPECT_TRUE(patient->toWard);
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    // Compares pointers: the bed carries on with the desk patient's own record, not a copy.
    EXPECT_EQ(clinic->bedPatients[0]->patient, patient->item);
    EXPECT_EQ(rows(), 1);
}

} // namespace
} // namespace marlovex::testing

namespace marlovex::testing {
namespace {

// Adds patients whose beds are already ready, so that a tap or a dose can follow at once.
class InPatientDoseTest : public InPatientTest {
protected:
    PatientBed& lying(Ptr<patient_item> made) {
        PatientBed& bed = admit(std::move(made));
        wait(2.6);
        return bed;
    }
};

TEST_F(InPatientDoseTest, ATapOnAnInPatientOpensItsConsultationAndADoseIsSettledOnce) {
    open();
    PatientBed& bed = lying(record(11, 70, {kShown, kShown}));
    const Ptr<PatientBed> keep = bed.self<PatientBed>();
    tap(bed);
    auto* popup = dynamic_cast<Patientpopup*>(clinic->patientPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_TRUE(popup->bedMode);
    EXPECT_EQ(popup->nowItem, keep->patient.get());
    // patientMEat below is given no patient, so it is the tap, by setting feedBed, that chooses
    // who takes the dose.
    EXPECT_EQ(clinic->feedBed, keep);

    recording.random.script(25, 35, {30});
    medicine_item medicine;
    clinic->patientMEat(1, medicine);
    EXPECT_TRUE(clinic->m_lock);
    EXPECT_EQ(keep->patient->p_hpstate, Dosing);
    EXPECT_TRUE(ward().dimLayer->isVisible());
    const float dosed = keep->patient->p_hp;
    medicine_item another;
    clinic->patientMEat(1, another);
    EXPECT_FLOAT_EQ(keep->patient->p_hp, dosed) << "a second dose while one is pending is refused";
    // Long enough for the dose to be settled, which releases the lock, lifts the dimming, stores
    // the state and forgets feedBed.
    wait(5);
    EXPECT_FALSE(clinic->m_lock);
    EXPECT_FALSE(ward().dimLayer->isVisible());
    EXPECT_EQ(keep->patient->p_hpstate, UnderTreatment);
    // The state is stored as a number, and 2 is UnderTreatment.
    EXPECT_EQ(storedNumber("SELECT p_hpstate FROM PatientTable WHERE p_no = 11;"), 2);
    EXPECT_EQ(clinic->feedBed, nullptr);
}

TEST_F(InPatientDoseTest, AnInPatientTakesNoTapWhileItDiesOrWhileTheNewMedicineIsAnnounced) {
    open();
    PatientBed& bed = lying(record(12, 70));
    auto* popup = dynamic_cast<Patientpopup*>(clinic->patientPopup);
    ASSERT_NE(popup, nullptr);

    // A dead patient waiting to be settled (its ghost still to come) opens nothing.
    bed.patient->p_hpstate = Dead;
    tap(bed);
    EXPECT_FALSE(popup->isOpen);
    // Makes the patient tappable again, so that the next refusal can come only from the
    // announcement.
    bed.patient->p_hpstate = UnderTreatment;

    // The announcement of a new medicine stands over the ward: the tap goes no further.
    clinic->addChild(Ptr<Node>(create<Node>()), 7, std::string("NEWPOPUP"));
    tap(bed);
    EXPECT_FALSE(popup->isOpen);
    clinic->removeChildByName("NEWPOPUP");

    // Empties the list of sounds played so far, so that the check below sees only what this tap
    // plays.
    recording.audio.takePlayed();
    tap(bed);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(recording.audio.takePlayed(), (std::vector<std::string>{"res/btn_01.wav"}));
}

TEST_F(InPatientDoseTest, AHouseCallPatientLeavesTheWardPatientsRowsAlone) {
    open();
    // Both patients carry the number 5, so removing a row by number alone would take this one's
    // away.
    PatientBed& own = lying(record(5, 95, {kCured}));
    // The house call counts at the moment of admission: the bed remembers it in ownRow, and the
    // visitor adds neither a row nor to bedCount.
    clinic->questOn = true;
    PatientBed& visiting = lying(record(5, 95, {kCured}));
    clinic->questOn = false;
    EXPECT_FALSE(visiting.ownRow);
    EXPECT_EQ(ward().bedCount, 1);
    EXPECT_EQ(rows(), 1);
    // The house call's patient leaves after the house call has ended: it is still not a ward patient.
    clinic->feedBed = visiting.self<PatientBed>();
    clinic->paitentBedOut();
    wait(1.5);
    EXPECT_EQ(rows(), 1) << "the ward patient's row is kept";
    EXPECT_EQ(ward().bedCount, 1);
    EXPECT_EQ(ward().bedState[static_cast<std::size_t>(own.bedIndex)], 1);
}

} // namespace
} // namespace marlovex::testing
