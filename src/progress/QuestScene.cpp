/*
 * Builds the patient of a gentry or palace call and decides what its panel buttons do.
 * sceneCallPatient rolls name, health and symptom set, then fills pay, reputation and limit from
 * the tables by job. For a button, panelOfButton and callOfButton turn its name into a panel and a
 * scene, panelButtonsAnswer tells whether it counts, and panelPress picks the move from where the
 * panels rest. Nothing is moved here: the caller carries out the move and keeps the open panel.
 */
#include "progress/QuestScene.h"

#include "data/IdList.h"
#include "data/imageController.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cstddef>

namespace marlovex {
namespace {

constexpr int kGentryJob = 11;

struct SetRange {
    int low;
    int high;
};

/// The gentry's quest symptom sets by clinic step 2 to 6: the further the clinic has come, the harder his illness.
constexpr std::array<SetRange, 5> kGentrySets{{{0, 7}, {5, 12}, {9, 16}, {12, 20}, {10, 20}}};
constexpr SetRange kKingSets{12, 20};
constexpr int kFirstCallStep = 2;

struct HealthRange {
    int low;
    int high;
};

constexpr HealthRange kGentryHealth{60, 100};
constexpr HealthRange kKingHealth{80, 100};

} // namespace

const SceneCallLook& sceneCallLook(SceneCall kind) {
    return kind == SceneCall::Gentry ? kGentryLook : kPalaceLook;
}

int questSymptomSet(SceneCall kind, int step, Random& chance) {
    if (kind != SceneCall::Gentry)
        return chance.roll(kKingSets.low, kKingSets.high);
    // Clamping keeps the row inside the table: step 1 uses row 0 like step 2, step 4 gives row 2
    // with sets 9 to 16, and a step above 6 uses row 4.
    const auto row = static_cast<std::size_t>(
        std::clamp(step, kFirstCallStep, kFirstCallStep + static_cast<int>(kGentrySets.size()) - 1) - kFirstCallStep);
    return chance.roll(kGentrySets[row].low, kGentrySets[row].high);
}

patient_item sceneCallPatient(SceneCall kind, int step, int patientNo, Random& chance) {
    const bool gentry = kind == SceneCall::Gentry;
    patient_item patient;
    patient.p_no = patientNo;
    // The king's name takes no roll, so his call spends one roll fewer than the gentry's.
    patient.p_name = gentry ? chance.roll(0, imageController::kOrdinaryNames) : imageController::kKingName;
    patient.p_job = gentry ? kGentryJob : imageController::kKingJob;
    patient.p_content = kUnidentifiedDisease;
    const HealthRange health = gentry ? kGentryHealth : kKingHealth;
    patient.p_hp = static_cast<float>(chance.roll(health.low, health.high));
    const int set = questSymptomSet(kind, step, chance);
    const std::string_view symptoms = imageController::_questsymptom[static_cast<std::size_t>(set)];
    patient.p_symptom = parseIdList(symptoms);
    // The states are counted from the same text as the symptoms, one Shown for each id that
    // strSplit counts.
    patient.p_symptomc.assign(static_cast<std::size_t>(strSplit(symptoms)), SymptomState::Shown);
    const auto job = static_cast<std::size_t>(patient.p_job);
    patient.p_pay = imageController::_pay[job];
    patient.p_requtation = imageController::_reputation[job];
    patient.p_limit = imageController::_limit[job];
    patient.p_state = 1;
    patient.p_hpstate = TreatmentState::Untreated;
    patient.p_danger = 1;
    return patient;
}

// The heights are compared exactly, so a slide has to end on kPanelDown or kPanelUp itself; a
// panel resting anywhere else would match no move and the press would be ignored.
PanelMove panelPress(Panel pressed, Panel open, float pressedY, float otherY, bool sliding) {
    if (sliding || pressed == Panel::None)
        return PanelMove::Ignore;
    const Panel other = pressed == Panel::Pharmacy ? Panel::Store : Panel::Pharmacy;
    if (open == Panel::None && pressedY == kPanelDown)
        return PanelMove::Open;
    // With the pharmacy open, a press on the store's button finds the store at -1365 and switches
    // over.
    if (open == other && pressedY == kPanelDown)
        return PanelMove::SwitchOver;
    // The other panel must be down as well, so a press while both are up does nothing.
    if (pressedY == kPanelUp && otherY == kPanelDown)
        return PanelMove::Close;
    return PanelMove::Ignore;
}

Panel panelOfButton(std::string_view name) {
    for (const SceneCallLook* look : {&kGentryLook, &kPalaceLook}) {
        if (name == look->pharmacyButton)
            return Panel::Pharmacy;
        if (name == look->storeButton)
            return Panel::Store;
    }
    return Panel::None;
}

// A name that belongs to neither scene also gives Palace, so check panelOfButton for Panel::None
// first.
SceneCall callOfButton(std::string_view name) {
    return name == kGentryLook.pharmacyButton || name == kGentryLook.storeButton ? SceneCall::Gentry
                                                                                 : SceneCall::Palace;
}

bool panelButtonsAnswer(SceneCall kind, bool panelsOn, bool callRuns) {
    return kind == SceneCall::Gentry ? panelsOn : callRuns;
}

} // namespace marlovex
