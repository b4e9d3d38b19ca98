/*
 * Checks how a new patient is drawn. spawnRow turns step and skill into bounds and thresholds, and
 * drawPatient rolls inside them; the spawn helper scripts those rolls so that a test names just
 * the ones it cares about. Scripted values are matched to rolls by their bounds, so new bounds in
 * drawPatient, or a new order among rolls with equal bounds, have to be mirrored in the helper.
 */
#include "clinic/Spawning.h"

#include "data/IdList.h"
#include "data/imageController.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(SpawningTest, StepAndSkillChooseTheReachOfTheDraws) {
    // Several rows sit on either side of a change of band: at step 1, going from skill 39 to 40
    // cuts the interval from 18000 to 15000 and widens the reach of jobs and diseases. The
    // interval need not shrink with skill, as step 5 has 13000 at 2500 but 15000 at 3000. Steps 0
    // and 7 have no interval but still carry bounds.
    const struct {
        int step, medical;
        std::optional<float> interval;
        int jobMax, diseaseMax, danger, medicineMax, healthMax;
    } cases[] = {
        {1, 0, 18000, 4, 5, 20, 5, 60},          {1, 39, 18000, 4, 5, 20, 5, 60},
        {1, 40, 15000, 6, 8, 20, 10, 80},        {1, 70, 13000, 6, 8, 20, 10, 80},
        {2, 199, 20000, 9, 14, 19, 10, 100},     {2, 250, 18000, 11, 19, 19, 10, 100},
        {2, 300, 15000, 11, 19, 19, 10, 100},    {3, 500, 18000, 13, 27, 18, 10, 100},
        {3, 600, 15000, 13, 29, 18, 10, 100},    {4, 749, 20000, 18, 33, 18, 10, 100},
        {4, 1299, 18000, 18, 35, 18, 10, 100},   {4, 1300, 15000, 18, 39, 18, 10, 100},
        {5, 1999, 20000, 18, 45, 19, 10, 100},   {5, 2500, 13000, 18, 50, 19, 10, 100},
        {5, 3000, 15000, 18, 50, 19, 10, 100},   {6, 0, 10000, 18, 50, 18, 10, 100},
        {6, 99999, 10000, 18, 50, 18, 10, 100},  {7, 500, std::nullopt, 4, 5, 20, 10, 100},
        {0, 0, std::nullopt, 4, 5, 20, 10, 100},
    };
    for (const auto& c : cases) {
        const SpawnRow row = spawnRow(c.step, c.medical);
        EXPECT_EQ(row.interval, c.interval) << "step " << c.step << " skill " << c.medical;
        EXPECT_EQ(row.jobMax, c.jobMax) << "step " << c.step << " skill " << c.medical;
        EXPECT_EQ(row.diseaseMax, c.diseaseMax) << "step " << c.step << " skill " << c.medical;
        EXPECT_EQ(row.dangerThreshold, c.danger);
        EXPECT_EQ(row.medicineRollMax, c.medicineMax);
        EXPECT_EQ(row.healthRollMax, c.healthMax);
    }
}

// Every roll of a spawn, by its bounds; rolls that share bounds are taken in the order the spawner makes them.
struct SpawnRolls {
    int name = 3;
    int job = 2;
    int disease = 4;
    int medicine = 0;
    // 95 leaves the rolled job alone: rolls below 90 replace it by one that suits the disease, and
    // 100 can bring the inspector.
    std::vector<int> follow{95}; // 0..100, then the title's roll when it is drawn
    int health = 10;
    // A roll of 0 is what brings the bandit chief, so 500 keeps him out.
    int chief = 500;
    int symptoms = 0;
    std::vector<int> jobByDisease;
    int redraw = -1;
};

patient_item spawn(
    const SpawnRow& row, const SpawnRolls& rolls, int title = 0,
    const UndiscoveredDisease& undiscovered = [] { return kNone; }) {
    SeededRandom seeded(7);
    ScriptedRandom chance(seeded);
    // The redraw uses the same bounds as the first disease roll, so it goes second in the same
    // list.
    std::vector<int> diseases{rolls.disease};
    if (rolls.redraw >= 0)
        diseases.push_back(rolls.redraw);
    EXPECT_TRUE(chance.script(0, imageController::kOrdinaryNames, {rolls.name}));
    EXPECT_TRUE(chance.script(0, row.jobMax, {rolls.job}));
    EXPECT_TRUE(chance.script(0, row.diseaseMax, diseases));
    EXPECT_TRUE(chance.script(0, row.medicineRollMax, {rolls.medicine}));
    EXPECT_TRUE(chance.script(0, 100, rolls.follow));
    EXPECT_TRUE(chance.script(1, row.healthRollMax, {rolls.health}));
    EXPECT_TRUE(chance.script(0, 1000, {rolls.chief}));
    EXPECT_TRUE(chance.script(0, 20, {rolls.symptoms}));
    // Each band of jobs has its own bounds, so the one wanted value is clamped into all five: 17
    // becomes 4, 8, 12, 15 and 17, and the resulting job shows which band the disease selected.
    for (const auto& [low, high] : {std::pair{0, 4}, {5, 8}, {9, 12}, {13, 15}, {16, 17}})
        if (!rolls.jobByDisease.empty())
            chance.script(low, high, {std::clamp(rolls.jobByDisease.front(), low, high)});
    return drawPatient(chance, row, title, 41, undiscovered);
}

TEST(SpawningTest, APatientTakesTheJobsPayAndFameAndTheDiseasesSymptomsAllShown) {
    const SpawnRow row = spawnRow(2, 250);
    // 18 is one below this row's threshold of 19, so the disease stays identified, and the default
    // follow roll of 95 keeps job 5.
    const patient_item patient = spawn(row, {.job = 5, .disease = 9, .symptoms = 18});
    EXPECT_EQ(patient.p_no, 41);
    EXPECT_EQ(patient.p_name, 3);
    EXPECT_EQ(patient.p_job, 5);
    EXPECT_EQ(patient.p_content, 9);
    EXPECT_EQ(patient.p_symptom, parseIdList(imageController::_symptom[9]));
    EXPECT_EQ(patient.p_symptomc, std::vector<SymptomState>(3, SymptomState::Shown));
    EXPECT_EQ(patient.p_pay, imageController::_pay[5]);
    EXPECT_EQ(patient.p_requtation, imageController::_reputation[5]);
    EXPECT_EQ(patient.p_danger, 0);
    EXPECT_EQ(patient.p_state, 1);
    EXPECT_EQ(patient.p_hpstate, TreatmentState::Untreated);
}

TEST(SpawningTest, ASymptomRollAtTheThresholdHidesTheDiseaseBehindItsOtherSymptoms) {
    const SpawnRow row = spawnRow(3, 0);
    // At step 3 the threshold is 18 on a roll of 0 to 20, so 18, 19 and 20 hide the disease:
    // p_content then holds kUnidentifiedDisease and the symptoms come from the other list.
    for (const auto& [roll, danger] : {std::pair{17, 0}, {18, 1}, {20, 1}}) {
        const patient_item patient = spawn(row, {.disease = 12, .symptoms = roll});
        EXPECT_EQ(patient.p_danger, danger) << roll;
        EXPECT_EQ(patient.p_content, danger ? kUnidentifiedDisease : 12);
        EXPECT_EQ(patient.p_symptom,
                  parseIdList(danger ? imageController::_anothersymptom[12] : imageController::_symptom[12]));
        EXPECT_EQ(patient.p_symptomc.size(), patient.p_symptom.size());
    }
}

TEST(SpawningTest, HealthOnArrivalFollowsTheHealthRoll) {
    const SpawnRow row = spawnRow(2, 250);
    // The cuts lie after 60 and 95. The roll ends at healthRollMax, so a row with a maximum of 60
    // never reaches the 61 that lowers health to 65 here.
    for (const auto& [roll, hp] : {std::pair{1, 90.f}, {60, 90.f}, {61, 65.f}, {95, 65.f}, {96, 35.f}, {100, 35.f}})
        EXPECT_EQ(spawn(row, {.health = roll}).p_hp, hp) << roll;
}

TEST(SpawningTest, TheJobFollowsTheDiseaseNineTimesInTenAndRareJobsComeOnRareRolls) {
    const SpawnRow late = spawnRow(5, 3000);
    // Later steps overwrite earlier ones: the first job roll of 2 gives way to the disease's band,
    // the inspector or the grim reaper, and a chief roll of 0 comes last and wins.
    const struct {
        int disease;
        std::vector<int> follow;
        int chief;
        int title;
        int job;
    } cases[] = {
        {3, {89}, 500, 0, 4},                                // disease 0-8: jobs 0-4, the roll clamped to 4
        {15, {0}, 500, 0, 8},                                // 9-19: 5-8
        {25, {50}, 500, 0, 12},                              // 20-29: 9-12
        {35, {50}, 500, 0, 15},                              // 30-39: 13-15
        {45, {50}, 500, 0, 17},                              // 40 and more: 16-17
        {45, {90}, 500, 0, 2},                               // the first job roll stands
        {21, {100}, 500, 0, 18},                             // the inspector for a late disease
        {20, {100}, 500, 0, 2},                              // not for disease 20
        {45, {90, 4}, 500, 9, 20},                           // the grim reaper for its title
        {45, {90, 5}, 500, 9, 2},  {45, {90, 0}, 500, 0, 2}, // without the title no second roll is made
        {45, {90}, 0, 0, 19},                                // the bandit chief
        {45, {90, 4}, 0, 9, 19},                             // who comes after the grim reaper's roll
    };
    for (const auto& c : cases) {
        const patient_item patient =
            spawn(late, {.job = 2, .disease = c.disease, .follow = c.follow, .chief = c.chief, .jobByDisease = {17}},
                  c.title);
        EXPECT_EQ(patient.p_job, c.job) << "disease " << c.disease << " follow " << c.follow.front();
        // Pay belongs to the final job, so it has to be looked up after the last replacement: the
        // inspector earns entry 18, not entry 2.
        EXPECT_EQ(patient.p_pay, imageController::_pay[static_cast<std::size_t>(c.job)]);
    }
    // The bandit chief comes only where diseases reach past 30.
    EXPECT_EQ(spawn(spawnRow(2, 250), {.job = 2, .follow = {90}, .chief = 0}).p_job, 2);
}

TEST(SpawningTest, AHighMedicineRollDrawsADiseaseStillToBeDiscovered) {
    const SpawnRow row = spawnRow(2, 250);
    int asked = 0;
    const auto undiscovered = [&](int disease) {
        // The counter is captured by reference, but disease must be copied because the outer
        // parameter is gone by the time the returned lambda runs.
        return [&asked, disease] {
            ++asked;
            return disease;
        };
    };
    EXPECT_EQ(spawn(row, {.disease = 4, .medicine = 7}, 0, undiscovered(13)).p_content, 4);
    EXPECT_EQ(asked, 0);
    // 8 is the first medicine roll that asks for an undiscovered disease; at 7 the function is not
    // even called.
    EXPECT_EQ(spawn(row, {.disease = 4, .medicine = 8}, 0, undiscovered(13)).p_content, 13);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(spawn(row, {.disease = 4, .medicine = 10, .redraw = 6}, 0, undiscovered(kNone)).p_content, 6);
    // 77 lies past this row's diseaseMax of 19 and is dropped like kNone, so the disease is rolled
    // again and gives 6.
    EXPECT_EQ(spawn(row, {.disease = 4, .medicine = 10, .redraw = 6}, 0, undiscovered(77)).p_content, 6);
    EXPECT_EQ(asked, 3);
}

TEST(SpawningTest, DeskBehaviourIsDrawnFromTwoRollsOfZeroToTwenty) {
    // The first roll decides alone from 17 up, which is 4 values out of 21; below that, a second
    // roll asks for a bed from 15 up. Both share the bounds 0 to 20, so list order is roll order.
    const struct {
        std::vector<int> rolls;
        DeskBehaviour behaviour;
    } cases[] = {
        {{17}, DeskBehaviour::SelfTreat},
        {{20}, DeskBehaviour::SelfTreat},
        {{16, 15}, DeskBehaviour::AskForBed},
        {{0, 20}, DeskBehaviour::AskForBed},
        {{16, 14}, DeskBehaviour::WaitForExamination},
        {{0, 0}, DeskBehaviour::WaitForExamination},
    };
    for (const auto& c : cases) {
        SeededRandom seeded(3);
        ScriptedRandom chance(seeded);
        chance.script(0, 20, c.rolls);
        EXPECT_EQ(drawDeskBehaviour(chance), c.behaviour) << c.rolls.front();
    }
}

} // namespace
} // namespace marlovex
