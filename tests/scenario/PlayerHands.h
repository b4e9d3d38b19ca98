#pragma once

// What a player does over and over in the clinic, as taps and drags: calls the desk patient in, picks a medicine
// in the consultation and gives it, taps an in-patient in its bed.

#include "scenario/ScenarioFixture.h"

#include "clinic/Patient.h"
#include "engine/ui/TableView.h"
#include "ward/BedRoomLayer.h"
#include "ward/PatientBed.h"

#include <algorithm>
#include <optional>

namespace marlovex::testing {

class ClinicScenario : public ScenarioTest {
protected:
    /// A desk patient who waits to be examined; null when none came in `seconds`.
    Patient* deskPatient(double seconds = 120) {
        auto ready = [this] {
            const Ptr<Patient>& patient = clinic().nowPatient;
            return patient && patient->walkState == PatientWalkState::AtDesk && patient->examinable &&
                   !patient->selfTreat && !patient->wantsBed && patient->item && !clinic().m_lock &&
                   !clinic().levelUpOn;
        };
        return waitUntil(ready, seconds) ? clinic().nowPatient.get() : nullptr;
    }
    /// Taps the desk patient; true when its consultation opened.
    bool examine(Patient& patient) {
        // Held while the game runs: one who dies in the meantime leaves the queue, and the consultation open on
        // no one.
        const Ptr<Patient> held = patient.self<Patient>();
        tap(patient.worldBox().centre());
        game->wait(0.5);
        return popup().isOpen && patient.item && popup().nowItem == patient.item.get();
    }
    /// Taps an in-patient lying in its bed; true when its consultation opened.
    bool examine(PatientBed& bed) {
        const Ptr<PatientBed> held = bed.self<PatientBed>();
        const Rect box = bed.worldBox();
        tap(Vec2(box.left + box.width / 2, box.bottom + box.height * 0.4f));
        game->wait(0.5);
        return popup().isOpen && popup().nowItem == bed.patient.get();
    }

    /// Switches the consultation to the player's own mixes (0) or the known recipes (1).
    void showList(int tab) {
        if (popup().activeTab != tab)
            tap(tab == 0 ? "tab_0" : "tab_1");
        game->wait(0.2);
    }
    /// Scrolls a table by drags until row `index` shows whole; the row's cell.
    Node& rowInView(TableView& table, int index) {
        const Rect view = table.worldBox();
        for (int tries = 0; tries < 80; ++tries) {
            Node* cell = table.cellAtIndex(index);
            if (cell != nullptr) {
                const Rect box = cell->worldBox();
                if (box.bottom >= view.bottom - 1 && box.bottom + box.height <= view.bottom + view.height + 1)
                    return *cell;
            }
            // Rows run down from the top: a later row lies below the view, and the finger pushes the list up.
            const bool below = cell == nullptr ? index > firstShownRow(table) : cell->worldBox().bottom < view.bottom;
            const Vec2 middle(view.left + view.width / 2, view.bottom + view.height / 2);
            drag(middle, middle + Vec2(0, below ? 150.0f : -150.0f));
            game->wait(1);
        }
        throw std::runtime_error("row " + std::to_string(index) + " never came into view");
    }
    /// Scrolls the consultation's table until row `index` shows whole, then taps it.
    void pickRow(int index) {
        const Rect box = rowInView(*popup().tableView, index).worldBox();
        // The left of the row: its delete button sits on the right.
        tap(Vec2(box.left + box.width * 0.3f, box.bottom + box.height / 2));
    }
    /// The first known recipe in the list that `fits`, picked by a tap; false when none does.
    bool pickRecipe(const std::function<bool(const medicine_item&)>& fits) {
        showList(1);
        for (int row = 0; row < popup().tableView->numberOfCells(); ++row)
            if (const medicine_item* recipe = popup().shownRecipe(row); recipe != nullptr && fits(*recipe)) {
                pickRow(row);
                return popup().selectedRow == row;
            }
        return false;
    }
    bool pickMix(const std::function<bool(const dkmedicine_item&)>& fits) {
        showList(0);
        for (int row = 0; row < popup().tableView->numberOfCells(); ++row)
            if (const dkmedicine_item* mix = popup().shownMix(row); mix != nullptr && fits(*mix)) {
                pickRow(row);
                return popup().selectedRow == row;
            }
        return false;
    }
    /// Taps the give button.
    void give() { tap("CHUBANG"); }

    /// The in-patient lying in that bed, or null.
    PatientBed* inBed(int bed) {
        for (const Ptr<PatientBed>& patient : clinic().bedPatients)
            if (patient->bedIndex == bed)
                return patient.get();
        return nullptr;
    }

private:
    static int firstShownRow(TableView& table) {
        for (int row = 0; row < table.numberOfCells(); ++row)
            if (table.cellAtIndex(row) != nullptr)
                return row;
        return 0;
    }
};

/// How often a recipe's adverse effects strike the patient's uncured symptoms, and how many it cures.
struct RecipeFit {
    int cured = 0;
    int strikes = 0;
};
inline RecipeFit fitOf(const medicine_item& recipe, const patient_item& patient) {
    RecipeFit fit;
    for (std::size_t i = 0; i < patient.p_symptom.size(); ++i) {
        if (patient.p_symptomc[i] == SymptomState::Cured)
            continue;
        const int symptom = patient.p_symptom[i];
        if (std::find(recipe.i_symptom.begin(), recipe.i_symptom.end(), symptom) != recipe.i_symptom.end())
            ++fit.cured;
        fit.strikes += static_cast<int>(std::count(recipe.i_adverse.begin(), recipe.i_adverse.end(), symptom));
    }
    return fit;
}

} // namespace marlovex::testing
