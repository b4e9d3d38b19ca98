/*
 * Stores in-patients through db and reads them back, checking that a restart would find the ward
 * as it was last written. Patients are built by inPatient, changed where a test needs it, and
 * compared by expectSame. Damage is written straight into the table with run, because the point
 * there is how selectPatient treats a row it did not expect. The tests also pin down how values
 * are stored and what a refused write leaves behind.
 */
#include "DbrwFixture.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

using DbrwPatientTest = testing::DbrwFixture;

// A patient that passes the row checks as it stands. The bed number travels in p_hp_value, and the
// health has enough digits to show up rounding on the way through the file.
patient_item inPatient(int no, int bed) {
    return {
        .p_no = no,
        .p_name = 14,
        .p_job = 5,
        .p_content = 10,
        .p_symptom = {4, 17, 30},
        .p_symptomc = {SymptomState::Shown, SymptomState::Shown, SymptomState::Shown},
        .p_pay = 200,
        .p_requtation = 3,
        .p_limit = 0,
        .p_hp = 87.34567f,
        .p_state = 0,
        .p_hpstate = TreatmentState::UnderTreatment,
        .p_hp_value = bed,
        .p_hp_speed = 1,
        .p_face = 0,
        .p_danger = 0,
    };
}

// p_limit and p_face are not compared. Health is compared exactly, which works because a float
// widened to SQLite's 8-byte real comes back unchanged.
void expectSame(const patient_item& got, const patient_item& want) {
    EXPECT_EQ(got.p_no, want.p_no);
    EXPECT_EQ(got.p_name, want.p_name);
    EXPECT_EQ(got.p_job, want.p_job);
    EXPECT_EQ(got.p_content, want.p_content);
    EXPECT_EQ(got.p_symptom, want.p_symptom);
    EXPECT_EQ(got.p_symptomc, want.p_symptomc);
    EXPECT_EQ(got.p_pay, want.p_pay);
    EXPECT_EQ(got.p_requtation, want.p_requtation);
    EXPECT_EQ(got.p_hp, want.p_hp);
    EXPECT_EQ(got.p_state, want.p_state);
    EXPECT_EQ(got.p_hpstate, want.p_hpstate);
    EXPECT_EQ(got.p_hp_value, want.p_hp_value);
    EXPECT_EQ(got.p_hp_speed, want.p_hp_speed);
    EXPECT_EQ(got.p_danger, want.p_danger);
}

TEST_F(DbrwPatientTest, AnInPatientComesBackAfterARestartAsItWasLastStored) {
    patient_item patient = inPatient(7, 4);
    ASSERT_TRUE(db.insertPatient(patient));
    EXPECT_EQ(text("SELECT p_symptom || ' ' || p_symptomc FROM PatientTable;"), "4/17/30 0/0/0");
    // The disease is kept as the text the column has always held.
    EXPECT_EQ(text("SELECT typeof(p_content) || ' ' || p_content FROM PatientTable;"), "text 10");
    // Health goes in as a number, never as text that a locale could have written with a comma.
    EXPECT_EQ(text("SELECT typeof(p_hp) FROM PatientTable;"), "real");
    EXPECT_EQ(db.selectPatient().at(0).p_hp, 87.34567f);

    patient.p_symptomc[1] = SymptomState::Cured;
    patient.p_hp = 41.5f;
    patient.p_hpstate = TreatmentState::AllCured;
    patient.p_danger = 1;
    patient.p_face = 1;
    // What the ward does not rewrite keeps its value from admission.
    patient.p_pay = 9999;
    patient.p_hp_value = 8;
    ASSERT_TRUE(db.updatePatient(patient));
    // States are stored as numbers, Shown as 0 and Cured as 2, in the order of the symptoms.
    EXPECT_EQ(text("SELECT p_symptomc FROM PatientTable;"), "0/2/0");

    const std::vector<patient_item> ward = db.selectPatient();
    ASSERT_EQ(ward.size(), 1u);
    // Fee and bed go back to their values from admission, since updatePatient was given 9999 and 8
    // for them and must not have stored either.
    patient_item expected = patient;
    expected.p_pay = 200;
    expected.p_hp_value = 4;
    expectSame(ward[0], expected);
    EXPECT_EQ(ward[0].p_face, 1);

    EXPECT_TRUE(db.deletePatient(7));
    EXPECT_TRUE(db.selectPatient().empty());
}

TEST_F(DbrwPatientTest, TheSentinelsAreKept) {
    patient_item hidden = inPatient(2, 0);
    hidden.p_content = kUnidentifiedDisease;
    hidden.p_danger = 1;
    // Three different states, so that a swapped or flattened list would be noticed.
    hidden.p_symptomc = {SymptomState::Hidden, SymptomState::Shown, SymptomState::Cured};
    ASSERT_TRUE(db.insertPatient(hidden));
    const std::vector<patient_item> ward = db.selectPatient();
    ASSERT_EQ(ward.size(), 1u);
    expectSame(ward[0], hidden);
}

TEST_F(DbrwPatientTest, AnInPatientTheGameCannotPlaceIsLeftOutAndTheFileKept) {
    // Most entries put one number out of range, such as bed 9 where 0 to 8 exist. The last two
    // break the match between lists: '4//' parses to the single symptom 4 beside three states, and
    // '0/0' leaves two states for three symptoms.
    const char* damages[] = {
        "p_job = 22",     "p_job = -1",      "p_name = 16",           "p_content = '51'",  "p_content = '-2'",
        "p_hp_value = 9", "p_hp_value = -1", "p_symptom = '4/53/30'", "p_symptom = '4//'", "p_symptomc = '0/0'",
    };
    for (const char* damage : damages) {
        ASSERT_TRUE(run("DELETE FROM PatientTable;"));
        ASSERT_TRUE(db.insertPatient(inPatient(1, 0)) && db.insertPatient(inPatient(2, 1)));
        ASSERT_TRUE(run(std::string("UPDATE PatientTable SET ") + damage + " WHERE p_no = 1;"));
        const std::string before = dump();
        ErrorRecorder errors;
        const std::vector<patient_item> ward = db.selectPatient();
        ASSERT_EQ(ward.size(), 1u) << damage;
        EXPECT_EQ(ward[0].p_no, 2) << damage;
        EXPECT_EQ(errors.take().size(), 1u) << damage;
        // Reading must not repair or delete the damaged row.
        EXPECT_EQ(dump(), before) << damage;
    }
}

TEST_F(DbrwPatientTest, AWardWriteThatFailsIsReported) {
    ASSERT_TRUE(db.insertPatient(inPatient(1, 0)));
    ErrorRecorder errors;
    // The bed differs, so it is the repeated patient number that is refused.
    EXPECT_FALSE(db.insertPatient(inPatient(1, 2)));
    {
        testing::DbrwFixture::Lock lock(path);
        patient_item cured = inPatient(1, 0);
        cured.p_hpstate = TreatmentState::AllCured;
        EXPECT_FALSE(db.updatePatient(cured));
        EXPECT_FALSE(db.deletePatient(1));
        // An empty ward can also mean that the file could not be read; the patient is back once
        // the lock is gone.
        EXPECT_TRUE(db.selectPatient().empty());
    }
    EXPECT_FALSE(errors.take().empty());
    const std::vector<patient_item> ward = db.selectPatient();
    ASSERT_EQ(ward.size(), 1u);
    expectSame(ward[0], inPatient(1, 0));
}

} // namespace
} // namespace marlovex
