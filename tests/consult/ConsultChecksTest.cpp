/*
 * Pins the consultation's decision rules on plain values, with no engine, save file or popup. Each
 * test builds patients or number lists, passes them to free functions and compares the label,
 * refusal or amount that comes back. Variants are copies of one patient with a single field
 * altered, so a failure points at one rule. Several cases meet two conditions at once, and these
 * fix the order in which the functions test them.
 */
#include "consult/ConsultChecks.h"
#include "consult/SavedAttempts.h"

#include "data/imageController.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

using S = SymptomState;

// Every symptom gets number 8, since these tests depend on the states and their count. The count
// is read before the states are moved out, so the two assigns must keep this order. Health 50 and
// UnderTreatment make a patient whom neither death nor finished treatment rules out.
patient_item patientWith(std::vector<S> states, int disease = 9, int danger = 0) {
    patient_item patient;
    patient.p_content = disease;
    patient.p_danger = danger;
    patient.p_symptom.assign(states.size(), 8);
    patient.p_symptomc = std::move(states);
    patient.p_hp = 50;
    patient.p_hpstate = TreatmentState::UnderTreatment;
    return patient;
}

TEST(ConsultChecksTest, TheDiseaseIsNamedUnlessMostSymptomsAreHiddenOrItCannotBeNamed) {
    const std::string_view name = imageController::_condition[9];
    // The name disappears when more than half of the symptoms are hidden: two of four still names
    // it, while three of four or two of three does not. An unidentified disease takes precedence
    // over that count, so its note reads kUnrecordedDisease whether its symptoms are shown or
    // hidden.
    const struct {
        std::vector<S> states;
        int disease, danger;
        std::string_view label, note;
    } cases[] = {
        {{S::Shown, S::Hidden, S::Hidden, S::Shown}, 9, 0, name, name},
        {{S::Hidden, S::Hidden, S::Hidden, S::Shown}, 9, 0, kDiseaseUnknown, kNotYetKnown},
        {{S::Shown, S::Hidden, S::Hidden}, 9, 0, kDiseaseUnknown, kNotYetKnown},
        {{S::Hidden, S::Cured, S::Shown}, 9, 0, name, name},
        {{S::Hidden}, 9, 0, kDiseaseUnknown, kNotYetKnown},
        {{S::Shown}, kUnidentifiedDisease, 1, kDiseaseUnknown, kUnrecordedDisease},
        {{S::Hidden, S::Hidden}, kUnidentifiedDisease, 1, kDiseaseUnknown, kUnrecordedDisease},
    };
    for (const auto& c : cases) {
        const patient_item patient = patientWith(c.states, c.disease, c.danger);
        EXPECT_EQ(diseaseLabel(patient), c.label) << c.states.size();
        EXPECT_EQ(noteTitle(patient), c.note) << c.states.size();
    }
}

TEST(ConsultChecksTest, TheNoteShowsUpToFiveSymptomsAndNoneOfALongerList) {
    patient_item patient = patientWith({S::Shown, S::Hidden, S::Cured});
    patient.p_symptom = {4, 9, 13};
    const NoteSymptoms three = noteSymptoms(patient);
    EXPECT_EQ(three.symptoms, (std::array<int, 5>{4, 9, 13, -1, -1}));
    // States come out as their enum numbers, Shown 0, Hidden 1 and Cured 2, and -1 fills the
    // unused places in both arrays. Seven symptoms do not fit in five places, and then the whole
    // list stays blank instead of being cut to the first five.
    EXPECT_EQ(three.states, (std::array<int, 5>{0, 1, 2, -1, -1}));
    const patient_item seven = patientWith(std::vector<S>(7, S::Shown));
    EXPECT_EQ(noteSymptoms(seven).symptoms, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(noteSymptoms(seven).states, (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

TEST(ConsultChecksTest, DischargeArmsOnceInTheWardForARecoveredPatient) {
    using T = TreatmentState;
    // The limit of 90 is inclusive, and full health does not suffice while treatment is still
    // under way. The third argument blocks a second arming, the first one arming outside the ward.
    EXPECT_TRUE(armsDischarge(true, 90, false, T::AllCured));
    EXPECT_TRUE(armsDischarge(true, 100, false, T::Untreated));
    EXPECT_FALSE(armsDischarge(true, 100, false, T::UnderTreatment));
    EXPECT_FALSE(armsDischarge(true, 89.9f, false, T::AllCured));
    EXPECT_FALSE(armsDischarge(true, 95, true, T::AllCured));
    EXPECT_FALSE(armsDischarge(false, 95, false, T::AllCured));
    // The gauge blinks at 25 but on neither side of it, so this is no plain "below" or "above"
    // test.
    EXPECT_TRUE(gaugeBlinks(25.0f));
    EXPECT_FALSE(gaugeBlinks(24.9f));
    EXPECT_FALSE(gaugeBlinks(26.0f));
}

TEST(ConsultChecksTest, ARemarkIsDrawnOnceAndKept) {
    SeededRandom seeded(4);
    ScriptedRandom chance(seeded);
    chance.script(0, 9, {6});
    // -1 marks a remark not drawn yet. 0 is a valid remark, so the check for "none yet" must not
    // treat it as empty.
    EXPECT_EQ(remarkNumber(-1, chance), 6);
    EXPECT_EQ(remarkNumber(3, chance), 3);
    EXPECT_EQ(remarkNumber(0, chance), 0);
}

TEST(ConsultChecksTest, PrescriptionsAndNeedlesAreRefusedInOrder) {
    const patient_item treated = patientWith({S::Shown});
    patient_item dead = treated;
    dead.p_hp = 0;
    patient_item cured = treated;
    cured.p_hpstate = TreatmentState::AllCured;
    using P = PrescribeCheck;
    // The dead patient with nothing selected shows that the selection is tested first. A finished
    // treatment refuses a prescription in the ward only; the same cured patient at the desk is
    // still given one.
    const struct {
        bool selected, ward;
        const patient_item& patient;
        P check;
    } cases[] = {
        {false, false, dead, P::NothingSelected}, {true, false, dead, P::PatientDied},
        {true, true, cured, P::TreatmentDone},    {true, false, cured, P::Give},
        {true, true, treated, P::Give},           {true, true, dead, P::PatientDied},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkPrescription(c.selected, c.ward, c.patient), c.check);
    EXPECT_EQ(refusalText(P::PatientDied), kPatientDied);
    EXPECT_EQ(refusalText(P::TreatmentDone), kTreatmentDone);
    // A missing selection refuses without a text, so a caller cannot take an empty text to mean
    // that the dose may be given.
    EXPECT_FALSE(refusalText(P::NothingSelected));
    EXPECT_FALSE(refusalText(P::Give));

    // A used needle is reported even for a dead patient, so that test comes before the one for
    // death.
    EXPECT_EQ(needleRefusal(true, treated), kNeedleUsed);
    EXPECT_EQ(needleRefusal(true, dead), kNeedleUsed);
    EXPECT_EQ(needleRefusal(false, dead), kPatientDied);
    EXPECT_EQ(needleRefusal(false, cured), kTreatmentDone);
    EXPECT_FALSE(needleRefusal(false, treated));
}

TEST(ConsultChecksTest, ANeedleHealsByTheNeedleInUseUpToAHundred) {
    EXPECT_EQ(needleHeal(1), 2);
    EXPECT_EQ(needleHeal(4), 20);
    EXPECT_EQ(needleHeal(8), 35);
    // Healing is capped: 95 + 20 would be 115 and becomes 100, while 50 + 20 stays 70.
    EXPECT_EQ(healed(95, needleHeal(4)), 100.0f);
    EXPECT_EQ(healed(50, needleHeal(4)), 70.0f);
    EXPECT_EQ(healed(80, 20), 100.0f);
}

TEST(ConsultChecksTest, SavedAttemptsAreRefusedForAKnownRecipeAnUnnamedOrAnUnknownDisease) {
    EXPECT_EQ(attemptsRefusal(true, 4, "감기"), "이미 약을 발견하셨습니다!!!");
    // A recipe already found outranks an unidentified disease, and that in turn outranks a name
    // not yet known.
    EXPECT_EQ(attemptsRefusal(true, kUnidentifiedDisease, kNotYetKnown), "이미 약을 발견하셨습니다!!!");
    EXPECT_EQ(attemptsRefusal(false, kUnidentifiedDisease, kUnrecordedDisease),
              "병명이 없는것은 퍼펙트 약이 없습니다!");
    EXPECT_EQ(attemptsRefusal(false, 4, kNotYetKnown), "병명을 알면 확인할 수 있습니다!");
    EXPECT_FALSE(attemptsRefusal(false, 4, "감기"));
    // Herbs match wherever they stand in the mix: 3, 8 and 12 occur in both lists, 40 and 5 in
    // one, which gives 3.
    EXPECT_EQ(correctHerbs({3, 8, 12, 40}, {8, 12, 3, 5}), 3);
    EXPECT_EQ(correctHerbs({3}, {}), 0);
    EXPECT_EQ(correctHerbs({}, {3}), 0);
}

} // namespace
} // namespace marlovex
