/*
 * Checks the decisions behind the house-call scene as plain functions, without a clinic or a save:
 * the draw of the symptom set, the building of the patient, the outcome of a panel press and the
 * buttons that answer. Rolls come from a ScriptedRandom, which returns scripted results for a
 * given pair of bounds and passes other draws to the seeded generator beneath it. A test therefore
 * fixes the bounds of a roll as well as its result.
 */
#include "data/imageController.h"
#include "engine/base/Random.h"
#include "progress/QuestScene.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

// The gentry's range moves up with the step, from 0 to 7 at step 2 to 12 to 20 at step 5, but its
// lower end drops back to 10 at step 6. The palace is tried at steps 2 and 6 and draws from 12 to
// 20 at both.
TEST(QuestSceneRules, TheGentrysSymptomSetFollowsTheClinicStepAndTheKingsNever) {
    // Each case scripts only the roll of its own bounds, so any other reach of the draw falls to the seeded roll.
    const struct {
        SceneCall kind;
        int step;
        int low;
        int high;
    } cases[] = {{SceneCall::Gentry, 2, 0, 7},   {SceneCall::Gentry, 3, 5, 12},  {SceneCall::Gentry, 4, 9, 16},
                 {SceneCall::Gentry, 5, 12, 20}, {SceneCall::Gentry, 6, 10, 20}, {SceneCall::Palace, 2, 12, 20},
                 {SceneCall::Palace, 6, 12, 20}};
    for (const auto& c : cases) {
        SeededRandom seeded(7);
        ScriptedRandom chance(seeded);
        // Both ends are scripted as results, so the bounds count as inclusive, and the two draws
        // below use them up in this order.
        ASSERT_TRUE(chance.script(c.low, c.high, {c.high, c.low}));
        EXPECT_EQ(questSymptomSet(c.kind, c.step, chance), c.high) << c.step;
        EXPECT_EQ(questSymptomSet(c.kind, c.step, chance), c.low) << c.step;
    }
}

TEST(QuestSceneRules, TheNoblemanAndTheKingComeWithTheirOwnNamesHealthAndSymptoms) {
    SeededRandom seeded(3);
    ScriptedRandom chance(seeded);
    // Three rolls make the nobleman: 9 becomes his name, 61 his health, and 8 picks the set,
    // within the 5 to 12 that belong to step 3.
    chance.script(0, 14, {9});
    chance.script(60, 100, {61});
    chance.script(5, 12, {8});
    const patient_item noble = sceneCallPatient(SceneCall::Gentry, 3, 42, chance);
    EXPECT_EQ(noble.p_no, 42);
    EXPECT_EQ(noble.p_name, 9);
    EXPECT_EQ(noble.p_job, 11);
    EXPECT_FLOAT_EQ(noble.p_hp, 61);
    EXPECT_EQ(noble.p_symptom, (std::vector<int>{11, 32, 9, 13, 24}));
    // The states run parallel to the symptoms, one for each, and start as Shown.
    EXPECT_EQ(noble.p_symptomc, std::vector<SymptomState>(5, SymptomState::Shown));
    EXPECT_EQ(noble.p_content, kUnidentifiedDisease);
    EXPECT_EQ(noble.p_danger, 1);
    EXPECT_EQ(noble.p_pay, imageController::_pay[11]);
    EXPECT_EQ(noble.p_requtation, imageController::_reputation[11]);

    // Only health and symptom set are scripted for the king, since his name and job are constants.
    // His health starts from 80 where the nobleman's starts from 60.
    chance.script(80, 100, {100});
    chance.script(12, 20, {16});
    const patient_item king = sceneCallPatient(SceneCall::Palace, 3, 43, chance);
    EXPECT_EQ(king.p_name, imageController::kKingName);
    EXPECT_EQ(king.p_job, imageController::kKingJob);
    EXPECT_FLOAT_EQ(king.p_hp, 100);
    // A set that names a symptom twice keeps both, as it stands.
    EXPECT_EQ(king.p_symptom, (std::vector<int>{45, 16, 48, 12, 8, 5, 4}));
    EXPECT_EQ(king.p_pay, imageController::_pay[21]);
}

TEST(QuestSceneRules, APanelPressOpensSwitchesOrClosesOnlyWhenNothingSlides) {
    constexpr float down = kPanelDown;
    constexpr float up = kPanelUp;
    // Stands for a panel caught on its way, at neither of its two resting heights.
    constexpr float between = -400;
    const struct {
        Panel pressed;
        // The panel last chosen, which can differ from what the heights say: a pharmacy half-way
        // up already counts as open, and one half-way down no longer does.
        Panel open;
        float pressedY;
        float otherY;
        bool sliding;
        PanelMove move;
    } cases[] = {
        {Panel::Pharmacy, Panel::None, down, down, false, PanelMove::Open},
        {Panel::Store, Panel::None, down, down, false, PanelMove::Open},
        {Panel::Pharmacy, Panel::Store, down, up, false, PanelMove::SwitchOver},
        {Panel::Store, Panel::Pharmacy, down, up, false, PanelMove::SwitchOver},
        {Panel::Pharmacy, Panel::Pharmacy, up, down, false, PanelMove::Close},
        {Panel::Store, Panel::Store, up, down, false, PanelMove::Close},
        // Half-way up, half-way down, or the switched-over panel not yet gone below.
        {Panel::Pharmacy, Panel::Pharmacy, between, down, false, PanelMove::Ignore},
        {Panel::Pharmacy, Panel::None, between, down, false, PanelMove::Ignore},
        {Panel::Pharmacy, Panel::Pharmacy, up, up, false, PanelMove::Ignore},
        {Panel::Store, Panel::Pharmacy, up, up, false, PanelMove::Ignore},
        // A slide under way holds every press, also one that the positions alone would let through.
        {Panel::Pharmacy, Panel::None, down, between, true, PanelMove::Ignore},
        {Panel::Store, Panel::Store, up, down, true, PanelMove::Ignore},
        {Panel::None, Panel::None, down, down, false, PanelMove::Ignore},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panelPress(c.pressed, c.open, c.pressedY, c.otherY, c.sliding), c.move)
            << static_cast<int>(c.pressed) << " " << static_cast<int>(c.open) << " " << c.pressedY << " " << c.otherY
            << " " << c.sliding;
}

// The second argument is the flag that falls at the decision, the third the one that falls at the
// end of the call. With the first down and the other still up, the gentry's buttons are dead and
// the palace's still answer.
TEST(QuestSceneRules, TheGentrysButtonsStopAtTheDecisionAndThePalacesAtTheEnd) {
    EXPECT_TRUE(panelButtonsAnswer(SceneCall::Gentry, true, true));
    EXPECT_FALSE(panelButtonsAnswer(SceneCall::Gentry, false, true));
    EXPECT_TRUE(panelButtonsAnswer(SceneCall::Palace, false, true));
    EXPECT_FALSE(panelButtonsAnswer(SceneCall::Palace, false, false));

    const struct {
        const char* name;
        Panel panel;
        SceneCall call;
    } buttons[] = {{"Q_MIX", Panel::Pharmacy, SceneCall::Gentry},
                   {"Q_STORE", Panel::Store, SceneCall::Gentry},
                   {"Q_MIXX", Panel::Pharmacy, SceneCall::Palace},
                   {"Q_STOREE", Panel::Store, SceneCall::Palace}};
    for (const auto& b : buttons) {
        EXPECT_EQ(panelOfButton(b.name), b.panel) << b.name;
        EXPECT_EQ(callOfButton(b.name), b.call) << b.name;
    }
    EXPECT_EQ(panelOfButton("OKAY"), Panel::None);
}

} // namespace
} // namespace marlovex
