/*
 * Checks the rules for a patient at the desk by calling free functions with plain values, without
 * building a scene or a save file. Most tests walk a table of cases and compare the returned
 * verdict field by field, streaming an input so that a failing row can be told apart. Together the
 * tables follow one stay: health drains while the patient waits, a dose leaves a treatment state,
 * that state settles into a line and coins, and a death or a request for a bed is judged.
 */
#include "clinic/Desk.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

// Builds the smallest record the rules need. Each symptom gets the same id, 8, because these tests
// look at the symptom states and not at which symptom it is.
patient_item patientWith(std::vector<SymptomState> states, float hp) {
    patient_item patient;
    // Must come before the move on the next line, which may leave `states` empty; both lists need
    // the same length.
    patient.p_symptom.assign(states.size(), 8);
    patient.p_symptomc = std::move(states);
    patient.p_hp = hp;
    return patient;
}

TEST(DeskTest, OnlyAWaitingPatientLosesHealth) {
    EXPECT_TRUE(losesHealthAtDesk(false, TreatmentState::Untreated, false, DeskLook::Fresh));
    EXPECT_TRUE(losesHealthAtDesk(false, TreatmentState::UnderTreatment, false, DeskLook::Critical));
    // Each refusal below differs from an accepted call in a single argument, so it shows that this
    // argument alone stops the loss.
    EXPECT_FALSE(losesHealthAtDesk(true, TreatmentState::Untreated, false, DeskLook::Fresh));
    EXPECT_FALSE(losesHealthAtDesk(false, TreatmentState::Dead, false, DeskLook::Fresh));
    EXPECT_FALSE(losesHealthAtDesk(false, TreatmentState::Untreated, true, DeskLook::Fresh));
    EXPECT_FALSE(losesHealthAtDesk(false, TreatmentState::Untreated, false, DeskLook::Served));
}

TEST(DeskTest, WaitingTurnsThePatientSickThenCriticalAndKillsItUnlessADoseIsBeingGiven) {
    const struct {
        float hp;
        DeskLook look;
        bool dosing;
        std::optional<DeskLook> turns;
        bool dies;
    } cases[] = {
        {90, DeskLook::Fresh, false, std::nullopt, false},
        {80.02f, DeskLook::Fresh, false, DeskLook::Sick, false},
        {30.02f, DeskLook::Fresh, false, DeskLook::Critical, false},
        {30.02f, DeskLook::Sick, false, DeskLook::Critical, false},
        {50, DeskLook::Sick, false, std::nullopt, false},
        {10, DeskLook::Critical, false, std::nullopt, false},
        {0.03f, DeskLook::Critical, false, std::nullopt, true},
        {0.01f, DeskLook::Critical, true, std::nullopt, false},
    };
    // A tick costs about 0.03, so 80.02 drops just under 80 and turns Sick, while 30.02 drops
    // under 30 and turns Critical even straight from Fresh. An empty `turns` means the look stays
    // as it was.
    for (const auto& c : cases) {
        const DeskWait wait = waitAtDesk(c.hp, c.look, c.dosing);
        // Health is not clamped at zero: the dosing row goes from 0.01 to below zero and still
        // does not die.
        EXPECT_FLOAT_EQ(wait.hp, c.hp - kDeskLossPerTick);
        EXPECT_EQ(wait.look, c.turns) << c.hp;
        EXPECT_EQ(wait.dies, c.dies) << c.hp;
    }
}

TEST(DeskTest, APatientOfNinetyTurnsSickAfterAboutThreeHundredAndThirtyFourTicks) {
    float hp = 90;
    DeskLook look = DeskLook::Fresh;
    int ticks = 0;
    while (look == DeskLook::Fresh) {
        const DeskWait wait = waitAtDesk(hp, look, false);
        hp = wait.hp;
        // An empty look means no change, so the current one is carried into the next tick.
        look = wait.look.value_or(look);
        ++ticks;
    }
    EXPECT_EQ(look, DeskLook::Sick);
    // Ten points at about 0.03 a tick take 333.3 ticks, so the 334th is the first below 80. The
    // margin of one absorbs rounding built up by repeated subtraction.
    EXPECT_NEAR(ticks, 334, 1);
}

TEST(DeskTest, AFinishedDoseLeavesAStateByHealthAndCuredSymptoms) {
    using S = SymptomState;
    const struct {
        std::vector<S> states;
        float hp;
        bool perfect;
        TreatmentState after;
    } cases[] = {
        {{S::Cured, S::Cured}, 50, true, TreatmentState::Dosing},
        {{S::Cured, S::Cured}, 50, false, TreatmentState::AllCured},
        {{S::Cured, S::Shown}, 50, false, TreatmentState::UnderTreatment},
        {{S::Hidden}, 50, false, TreatmentState::UnderTreatment},
        {{S::Cured, S::Cured}, 0, true, TreatmentState::Dead},
        {{S::Cured, S::Shown}, -4, false, TreatmentState::Dead},
    };
    // Health is judged before cures: a perfect dose at 0 health still gives Dead. Above zero, one
    // Shown or Hidden symptom is enough for UnderTreatment, and `perfect` only separates Dosing
    // from AllCured once every symptom is cured.
    for (const auto& c : cases)
        EXPECT_EQ(stateAfterDose(patientWith(c.states, c.hp), c.perfect), c.after) << c.hp;
}

TEST(DeskTest, ASettledPatientSaysPaysAndCountsByItsState) {
    const struct {
        TreatmentState state;
        std::string_view line;
        int coins;
        bool cure, perfect, failure;
    } cases[] = {
        {TreatmentState::UnderTreatment, "제대로 치료도 못하는구만!!", 0, false, false, true},
        {TreatmentState::AllCured, "조금 아프지만 괜찮군요!", 3, true, false, true},
        {TreatmentState::Dosing, "와우!! 완벽한 치료 감사해요!", 5, true, true, false},
    };
    // AllCured counts as a cure and as a failure at once; only the perfect outcome leaves the
    // failure count alone.
    for (const auto& c : cases) {
        const auto settled = settleAtDesk(c.state);
        // Stops here on an empty result, since the lines below dereference it.
        ASSERT_TRUE(settled);
        EXPECT_EQ(settled->line, c.line);
        EXPECT_EQ(settled->coins, c.coins);
        EXPECT_EQ(settled->countsCure, c.cure);
        EXPECT_EQ(settled->perfect, c.perfect);
        EXPECT_EQ(settled->countsFailure, c.failure);
    }
    // A dead patient has nothing to settle, so the result is empty, not a row with zero coins.
    EXPECT_FALSE(settleAtDesk(TreatmentState::Dead));
}

TEST(DeskTest, ADeathCostsFameForEveryoneStillWaitingAndHoldsArrivalsWhenTwoOrMoreFlee) {
    const struct {
        int queued, loss;
        bool holds;
    } cases[] = {{1, 3, false}, {2, 4, false}, {3, 5, true}, {4, 6, true}};
    // `queued` includes the patient who dies. With 3 queued, two are left, the loss is 3 + 2 = 5
    // and arrivals are held; with 2 queued, one is left, the loss is 4 and they are not.
    for (const auto& c : cases) {
        const DeskDeath death = dieAtDesk(3, c.queued);
        EXPECT_EQ(death.fameLoss, c.loss) << c.queued;
        EXPECT_EQ(death.holdsSpawning, c.holds) << c.queued;
        EXPECT_EQ(death.stillWaiting, c.queued - 1);
    }
}

TEST(DeskTest, ABedIsGivenToTheLivingWhileOneIsFreeAndTheWardIsNotBusy) {
    patient_item living = patientWith({SymptomState::Shown}, 40);
    // Health stays at 40, so only the state marks this patient as dead; `drained` is the reverse,
    // with 0 health and a state that was never set to Dead.
    patient_item deadByState = living;
    deadByState.p_hpstate = TreatmentState::Dead;
    const patient_item drained = patientWith({SymptomState::Shown}, 0);
    const struct {
        // A reference, so the patients have to be declared before the table and outlive it.
        const patient_item& patient;
        int beds;
        bool busy;
        Admission verdict;
    } cases[] = {
        {living, 0, false, Admission::Admit},        {living, 8, false, Admission::Admit},
        {living, 9, false, Admission::WardFull},     {living, 8, true, Admission::WardBusy},
        {living, 9, true, Admission::WardFull},      {deadByState, 0, false, Admission::PatientDead},
        {drained, 9, false, Admission::PatientDead},
    };
    // The order of the checks shows where two reasons meet: a drained patient with 9 beds taken is
    // PatientDead, and a full ward that is also busy is WardFull. Eight taken beds still admit,
    // nine do not.
    for (const auto& c : cases)
        EXPECT_EQ(admission(c.patient, c.beds, c.busy), c.verdict) << c.beds << (c.busy ? " busy" : "");
}

TEST(DeskTest, AWaitingBedSeekerSaysOneOfSixLines) {
    SeededRandom seeded(5);
    ScriptedRandom chance(seeded);
    // Scripts the lowest and the highest roll of the range 0 to 5, so the two draws reach both
    // ends of the six lines.
    chance.script(0, 5, {0, 5});
    EXPECT_EQ(drawWaitingLine(chance), "도대체 언제 자리가 나는거죠?!");
    EXPECT_EQ(drawWaitingLine(chance), "입원하고 싶어요ㅠㅠ 너무아파요!");
}

} // namespace
} // namespace marlovex
