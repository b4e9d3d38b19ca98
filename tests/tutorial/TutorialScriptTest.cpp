/*
 * Checks the tutorial's script as plain data, and the patients built for it, without running a
 * scene. The script tests walk the table by step number and compare modes, awaited actions,
 * effects and names. The patient test fixes one random draw and checks the resulting patient.
 * Because these numbers are positions in the table, a line inserted into the script moves the
 * expectations after it.
 */
#include "tutorial/TutorialScript.h"
#include "data/imageController.h"
#include "engine/base/Random.h"
#include "tutorial/TutorialPatients.h"

#include <gtest/gtest.h>

#include <string>

namespace marlovex {
namespace {

TEST(TutorialScriptTest, EveryStepThatWaitsForAnActionIsReachedInWaitModeAndNoTapLeavesIt) {
    // The mode that leaving a step sets stays until another step changes it; a step left by an action must be
    // entered with taps off, or a tap would skip what the line asks for.
    Mode mode = Mode::Tap;
    const auto& script = tutorialScript();
    for (int n = 0; n < kTutorialSteps; ++n) {
        SCOPED_TRACE(n);
        const TutorialStep& step = script[static_cast<std::size_t>(n)];
        EXPECT_FALSE(step.line.empty());
        // The shrunk talk box (37, 47) turns taps off by itself, and the line after it waits for the mix.
        const bool afterShrink = n > 0 && script[static_cast<std::size_t>(n - 1)].effect == Effect::ShrinkTalkBox;
        // The check comes before this step's own mode is applied, since a step's mode takes hold
        // on leaving it. For step 7, which waits for the desk patient, the mode carried over from
        // steps 0 to 6 must already keep taps off.
        if (step.await != Await::Tap && !afterShrink) {
            EXPECT_TRUE(mode == Mode::Wait || mode == Mode::Neither) << "entered in tap mode";
        }
        if (step.mode != Mode::Keep)
            mode = step.mode;
        // Comes after the step's own mode and overrides it, as shrinking the box turns taps off
        // whatever the table says.
        if (step.effect == Effect::ShrinkTalkBox)
            mode = Mode::Wait;
    }
    EXPECT_EQ(script[kLastStep].effect, Effect::Finish);
}

TEST(TutorialScriptTest, TheLinesAboutTheOldRecordNameItsPatient) {
    // The name is looked up by index and not written out here, so the lines, the name table and
    // the record must agree.
    const std::string name(imageController::nameOf(0, kRecordNameIndex));
    for (int n : {54, 58})
        EXPECT_NE(std::string(tutorialStep(n).line).find(name), std::string::npos) << n;
    EXPECT_EQ(referenceRecord().i_name, kRecordNameIndex);
}

TEST(TutorialScriptTest, WaitStepsAreTheOnesTheRoomsReport) {
    // Each pair is a step and the action it waits for; steps not listed must move on by a tap.
    const std::vector<std::pair<int, Await>> waits{
        {7, Await::DeskPatient},    {11, Await::Admission},    {15, Await::InPatient},   {16, Await::MemoButton},
        {18, Await::StoreTab},      {21, Await::ColourButton}, {23, Await::HerbsBought}, {24, Await::PharmacyTab},
        {37, Await::FirstHerb},     {40, Await::WardTab},      {41, Await::InPatient},   {44, Await::BedCure},
        {45, Await::EnlargeButton}, {46, Await::PharmacyTab},  {47, Await::FirstHerb},   {49, Await::DeskCure},
        {53, Await::RecordsTab},    {55, Await::RecordSheet},  {57, Await::SearchEnded}};
    int waiting = 0;
    for (int n = 0; n < kTutorialSteps; ++n)
        waiting += tutorialStep(n).await != Await::Tap;
    // The count catches a waiting step that is missing from the list, and the loop below catches a
    // listed one whose action differs. Neither check is enough alone.
    EXPECT_EQ(waiting, static_cast<int>(waits.size()));
    for (const auto& [n, await] : waits)
        EXPECT_EQ(tutorialStep(n).await, await) << n;
}

TEST(TutorialPatientsTest, HealthByStepAndSymptomsShownByTheRoll) {
    struct Case {
        int step;
        // The scripted draw from 0 to 2. One symptom more than the roll is shown: 0 shows the
        // first of the two, 1 shows both, and 2 would show three, so it stops at both.
        int shownRoll;
        // Health depends on the step: 40 at steps 5 and 10, 10 at steps 11 and 48.
        float hp;
        std::vector<SymptomState> states;
    };
    const std::vector<Case> cases{
        {5, 0, 40, {SymptomState::Shown, SymptomState::Hidden}},
        {10, 1, 40, {SymptomState::Shown, SymptomState::Shown}},
        // k can pass the number of symptoms: then all show.
        {11, 2, 10, {SymptomState::Shown, SymptomState::Shown}},
        {48, 0, 10, {SymptomState::Shown, SymptomState::Hidden}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SeededRandom seeded(7);
        ScriptedRandom chance(seeded);
        // Only the draw from 0 to 2 is fixed. Job and name are left to the seeded source, so they
        // are checked below as ranges and not as exact values.
        ASSERT_TRUE(chance.script(0, 2, {c.shownRoll}));
        const patient_item patient = tutorialPatient(chance, 3, c.step);
        EXPECT_EQ(patient.p_no, 3);
        EXPECT_EQ(patient.p_content, kTutorialDisease);
        EXPECT_EQ(patient.p_symptom, (std::vector<int>{6, 14}));
        EXPECT_EQ(patient.p_symptomc, c.states);
        EXPECT_FLOAT_EQ(patient.p_hp, c.hp);
        EXPECT_GE(patient.p_job, 0);
        EXPECT_LT(patient.p_job, kTutorialJobs);
        EXPECT_LE(patient.p_name, imageController::kOrdinaryNames);
        // The pay must belong to the job that was drawn, whichever it was.
        EXPECT_EQ(patient.p_pay, imageController::_pay[static_cast<std::size_t>(patient.p_job)]);
        EXPECT_EQ(patient.p_hpstate, TreatmentState::Untreated);
    }
}

} // namespace
} // namespace marlovex
