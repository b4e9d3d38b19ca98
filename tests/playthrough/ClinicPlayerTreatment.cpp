// The player at the patient: the consultation read, the medicine chosen from its lists, and the ward tended.

#include "ClinicPlayer.h"

#include "engine/ui/TableView.h"
#include "ward/PatientBed.h"

#include <algorithm>

namespace marlovex::testing {

// Taps the patient only when the desk can respond: arrived, examinable, not treating themselves
// and the scene unlocked. True means that the window is really open, which tendShown needs.
bool ClinicPlayer::openDeskPatient() {
    GameScene& scene = game();
    const Ptr<Patient> patient = scene.nowPatient;
    if (!patient || patient->walkState != PatientWalkState::AtDesk || patient->selfTreat || !patient->examinable ||
        scene.m_lock)
        return false;
    tapNode(*patient);
    harness->wait(0.3);
    return popupShown() != nullptr;
}

// Accepts exactly one recipe, in either form: a mix by i_count, a known medicine by i_no. The
// number is copied into both tests, so the remedy doesn't depend on the recipe's lifetime.
Remedy Remedy::perfect(const KnownRecipe& recipe) {
    return {.name = fmt::format("recipe {}", recipe.no),
            .mix = [no = recipe.no](const dkmedicine_item& mix) { return mix.i_count == no; },
            .known = [no = recipe.no](const medicine_item& known) { return known.i_no == no; }};
}

// Every symptom must be cured and none may be among the adverse effects. For symptoms 2 and 5,
// cures 2, 5, 7 with adverse 9 pass, while adverse 5 fails although 5 is also cured. An empty
// symptom list accepts any medicine.
bool Remedy::soothes(const std::vector<int>& cures, const std::vector<int>& adverse, const std::vector<int>& symptoms) {
    const auto has = [](const std::vector<int>& list, int value) {
        return std::ranges::find(list, value) != list.end();
    };
    return std::ranges::all_of(symptoms, [&](int symptom) { return has(cures, symptom) && !has(adverse, symptom); });
}

// Each test keeps its own copy of the symptoms, so the remedy still works after the patient's
// window has closed.
Remedy Remedy::soothing(const std::vector<int>& symptoms) {
    return {.name = "a soothing medicine",
            .mix = [symptoms](const dkmedicine_item& mix) { return soothes(mix.i_symptom, mix.i_adverse, symptoms); },
            .known =
                [symptoms](const medicine_item& known) { return soothes(known.i_symptom, known.i_adverse, symptoms); }};
}

// Counts the shown symptoms that a medicine cures, or gives 0 if it harms on any of them. With 1,
// 2, 3 shown and cures 1 and 3, adverse 4 gives 2 and adverse 2 gives 0.
int Remedy::eases(const std::vector<int>& cures, const std::vector<int>& adverse, const std::vector<int>& shown) {
    // An adverse effect harms on a symptom still shown even when the same dose cures it.
    if (std::ranges::any_of(adverse, [&shown](int effect) { return std::ranges::find(shown, effect) != shown.end(); }))
        return 0;
    return static_cast<int>(std::ranges::count_if(
        shown, [&cures](int symptom) { return std::ranges::find(cures, symptom) != cures.end(); }));
}

// Matches the count exactly: with most at 2, a medicine easing three is refused. Callers need a
// most of at least 1, because eases also gives 0 to harmful medicines.
Remedy Remedy::easing(const std::vector<int>& shown, int most) {
    return {
        .name = fmt::format("a medicine for {} of the symptoms", most),
        .mix = [shown, most](const dkmedicine_item& mix) { return eases(mix.i_symptom, mix.i_adverse, shown) == most; },
        .known = [shown,
                  most](const medicine_item& known) { return eases(known.i_symptom, known.i_adverse, shown) == most; }};
}

// Gives the first listed medicine that the remedy accepts. Needs the patient's window open, and
// returns false if neither tab offers a match that can be selected. treated counts medicines
// handed over, whatever their effect.
bool ClinicPlayer::treatShown(const Remedy& remedy) {
    // The known medicines first, then the mixes of the player's own.
    for (const std::uint8_t tab : {std::uint8_t{1}, std::uint8_t{0}}) {
        Patientpopup* popup = popupShown();
        if (popup == nullptr || popup->tableView == nullptr)
            return false;
        if (popup->activeTab != tab) {
            if (const std::optional<NodeInfo> button = shownNode(tab == 0 ? "tab_0" : "tab_1"))
                harness->tap(button->box.centre());
            // Asked for again after the tap, so that a window that has closed or kept its old tab
            // is noticed before its lists are read.
            popup = popupShown();
            if (popup == nullptr || popup->activeTab != tab)
                continue;
        }
        const std::size_t count = tab == 0 ? popup->shownDKItems.size() : popup->shownMItems.size();
        for (std::size_t row = 0; row < count; ++row) {
            const int r = static_cast<int>(row);
            const dkmedicine_item* mix = tab == 0 ? popup->shownMix(r) : nullptr;
            const medicine_item* known = tab == 1 ? popup->shownRecipe(r) : nullptr;
            if (!(mix && remedy.mix(*mix)) && !(known && remedy.known(*known)))
                continue;
            // The row may lie outside the view, where a tap would miss it.
            TableViewCell* cell = scrollTo(*popup->tableView, r);
            if (cell == nullptr)
                break;
            tapNode(*cell);
            // CHUBANG gives whatever row is selected, so if the tap didn't select this one, the
            // tab is abandoned rather than the wrong medicine given.
            if (popup->selectedRow != r)
                break;
            note("  give {} from tab {}", remedy.name, tab);
            harness->tap("CHUBANG");
            harness->wait(4);
            dismissPopups();
            ++treated;
            return true;
        }
    }
    return false;
}

// Returns the row's cell once it is wholly in view, or null if 40 pulls don't get it there.
TableViewCell* ClinicPlayer::scrollTo(TableView& table, int row) {
    // Back to the top, then down a little at a time until the row shows whole.
    const Rect box = table.worldBox();
    // One unit of slack at each edge keeps a row that lines up with the view from failing on
    // rounding. A row without a cell counts as not in view.
    const auto whole = [&]() -> TableViewCell* {
        TableViewCell* cell = table.cellAtIndex(row);
        if (cell == nullptr)
            return nullptr;
        const Rect at = cell->worldBox();
        return at.bottom >= box.bottom - 1 && at.top() <= box.top() + 1 ? cell : nullptr;
    };
    for (int attempt = 0; attempt < 40 && whole() == nullptr; ++attempt) {
        // An existing cell shows which way to go. Without one, the first ten pulls head for the
        // top and the later ones work downwards.
        const bool below =
            table.cellAtIndex(row) != nullptr ? table.cellAtIndex(row)->worldBox().bottom < box.bottom : attempt >= 10;
        const float direction = below ? 1.0f : -1.0f;
        // The pull starts 80 inside the edge and covers 180, so going down it runs from 80 to 260
        // above the bottom.
        const Vec2 from{box.centre().x, below ? box.bottom + 80 : box.top() - 80};
        pull(from, {0, direction * 180});
    }
    return whole();
}

// The exact recipe is preferred when the disease is shown and has one; otherwise any medicine that
// soothes all the patient's symptoms will do. Empty without an open window and its patient.
std::optional<Remedy> ClinicPlayer::remedyShown() const {
    const Patientpopup* popup = popupShown();
    if (popup == nullptr || popup->nowItem == nullptr)
        return std::nullopt;
    const std::optional<int> disease = diseaseShown();
    if (const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr)
        return Remedy::perfect(*recipe);
    return Remedy::soothing(popup->nowItem->p_symptom);
}

// The bed must be ready and idle, the game unlocked and touch_okay exactly 0.1f; otherwise no tap
// is made. careForWard also uses it to reopen the patient after a trip to the pharmacy.
bool ClinicPlayer::openInPatient(const PatientBed& bed) {
    if (!bed.ready || bed.eatPhase != PatientBed::kIdle || game().m_lock || game().touch_okay != 0.1f)
        return false;
    tapNode(bed);
    harness->wait(0.3);
    return popupShown() != nullptr;
}

// Visits each bed once, discharging the cured and treating the rest. It works on a copy of the bed
// list, so patients who leave on the way don't disturb the loop.
void ClinicPlayer::careForWard() {
    const std::vector<Ptr<PatientBed>> beds = game().bedPatients;
    if (beds.empty())
        return;
    showTab(Tab::Ward);
    for (const Ptr<PatientBed>& bed : beds) {
        const Ptr<patient_item> record = bed->patient;
        if (!record || record->p_hpstate == TreatmentState::Dosing || record->p_hpstate == TreatmentState::Gone ||
            !openInPatient(*bed))
            continue;
        Patientpopup* popup = popupShown();
        // Only symptoms in the Shown state count, so a record with none at all is cured as well.
        const bool cured =
            std::ranges::none_of(record->p_symptomc, [](SymptomState state) { return state == SymptomState::Shown; });
        // A cured patient whose leave isn't armed yet gets neither branch; the window is just
        // closed again.
        if (cured && popup->leaveArmed) {
            note("  discharge in-patient {}", record->p_no);
            harness->tap("IPWON");
            harness->wait(2);
            ++discharged;
        } else if (!cured) {
            note("  in-patient {}", record->p_no);
            // Fetching a medicine leaves the ward for other tabs, so reopening must return to the
            // ward before tapping the bed.
            tendShown([this, bed] {
                showTab(Tab::Ward);
                return openInPatient(*bed);
            });
        }
        // A window left open would cover the next bed.
        if (popupShown())
            harness->back();
        dismissPopups();
    }
}

// Tries the medicines at hand first; failing that, closes the window, prepares one and comes back
// through reopen. False leaves the patient untreated for now.
bool ClinicPlayer::tendShown(const std::function<bool()>& reopen) {
    const std::optional<Remedy> remedy = remedyShown();
    const Patientpopup* popup = popupShown();
    if (!remedy || popup == nullptr || popup->nowItem == nullptr)
        return false;
    const std::optional<int> disease = diseaseShown();
    const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr;
    // Copied while the window is open, because it is closed before prepareSoothing needs the
    // symptoms.
    const std::vector<int> symptoms = popup->nowItem->p_symptom;
    note("{:.0f} s: fame {} deaths {} patient {} with disease {}, gold {}", harness->time(), Player::u_fame,
         Player::u_death, popup->nowItem->p_no, disease.value_or(-1), Player::u_gold);
    if (treatShown(*remedy))
        return true;
    harness->back();
    harness->wait(0.2);
    // Off to the pharmacy for it, while the patient waits; back to the patient after.
    const bool ready = recipe != nullptr ? prepare(*recipe) : prepareSoothing(symptoms);
    // The order is needed: treatShown works on the window that reopen brings back, and there is no
    // use in returning without a medicine. The remedy chosen at the start is still the one given.
    return ready && reopen() && treatShown(*remedy);
}

} // namespace marlovex::testing
