#pragma once

#include "consult/ConsultHost.h"
#include "data/records.h"
#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The consultation: the one screen on which the player examines a patient and treats it. It shows the patient at
// the desk or an in-patient tapped in its bed, with portrait, name, a remark, the disease (or that it is not known
// yet), a button per symptom and a health gauge; it gives the chosen medicine, admits or discharges, uses the
// needle and opens the symptom note. Below, two tabs switch its table between the player's own mixes and the known
// medicines in stock, and a touched symptom narrows the table to the medicines that treat it.
//
// One popup lives as long as its scene, hidden while closed. It shows the patient's record without owning it; when
// that patient leaves or dies the scene drops the record (`dropPatient`) and the next button touch says so and closes.

namespace marlovex {

class Button;
class Label;

class Patientpopup : public ColourLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kJobs = 22;
    static constexpr int kRemarksPerJob = 10;
    /// Remarks by job and remark number.
    using Remarks = std::array<std::array<std::string_view, kRemarksPerJob>, kJobs>;
    static const Remarks& remarks();

    bool init() override;

    // ---- set-up by the scene ----------------------------------------------------------------------------------
    /// The scene's mixes; all of them show in the first tab.
    void setDKItem(PlayerMedicines& list);
    /// The scene's known recipes; those in stock show in the second tab. Builds the table.
    void setMItem(KnownMedicines& list);

    // ---- opening, the tick, closing -------------------------------------------------------------------------------
    /// Opens for the record: in the ward when `bed`, else at the desk. `hint` 0 shows the first-time symptom hint.
    void popup_setting(patient_item* item, bool bed, int hint);
    /// Once a logic tick while open: the gauge follows the health, and a recovered in-patient's discharge arms.
    void hpSetting();
    /// Closes the popup and takes down what the opening built.
    void delete_setting();
    /// The scene's patient has left or died while shown: the popup stays open until the next button touch.
    void dropPatient() { nowItem = nullptr; }

    // ---- treatment --------------------------------------------------------------------------------------------
    /// Judges the selected medicine for the shown patient, marking the symptoms it cures: -1 for a perfect
    /// prescription, else the number of harmful adverse effects; 0 without a selection.
    int ChubangAlgorysm();
    /// The end of the needle's animation: heals by what the needle in use restores.
    void chkChim();
    /// Heals the shown patient, up to 100, with the heal effects.
    void healAnimation(int amount);

    // ---- the medicine lists ---------------------------------------------------------------------------------------
    /// A mix has just been put first in the scene's list: the first tab shows it.
    void changeDKItem(bool isNew);
    /// A known recipe has been made: the second tab shows it (as a new row when its stock was empty).
    void changeMItem(bool isNew, int i_no);
    /// The selected mix is used up or thrown away: gone from both lists and the save file.
    void deleteDKItem();
    /// One dose of the selected known recipe is used up; its row goes when the last is.
    void deleteMItem();

    // ---- the table ----------------------------------------------------------------------------------------------
    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // ---- state the scene and the give operations read -----------------------------------------------------------
    /// The patient shown; null while closed or after the scene dropped it.
    patient_item* nowItem = nullptr;
    bool isOpen = false;
    /// In the ward (true) or at the desk.
    bool bedMode = false;
    /// 0 the player's mixes, 1 the known medicines.
    std::uint8_t activeTab = 0;
    /// The selected row of the active tab's list; -1 none.
    int selectedRow = -1;
    /// What each tab lists, by number (`i_no`) of the scene's records, in the order shown.
    std::vector<int> shownDKItems;
    std::vector<int> shownMItems;
    /// The records that the rows of the active tab show; null past the end or for a record gone from the scene.
    dkmedicine_item* shownMix(int row) const;
    medicine_item* shownRecipe(int row) const;
    int hintNo = 0;
    bool leaveArmed = false;
    bool chimUsed = false;
    bool tabHeld = false;
    TableView* tableView = nullptr;

private:
    void addFixedNodes();
    void addTabs();
    void resetButtons();
    void addSaveButton();
    void addPortrait();
    void addGauge();
    void addName();
    void addDisease();
    void addSymptoms();
    void addHint();
    void armDischarge();
    void refillLists();

    void touchEvent(Widget& sender, TouchPhase phase);
    void prescribe();
    void admitOrDischarge();
    void useNeedle();
    void tabCallback(Widget& sender, TouchPhase phase);
    void showTab(std::uint8_t tab);
    void symptomTouch(Widget& sender, TouchPhase phase);
    void medicineTouch(Widget& sender, TouchPhase phase);
    void playHealEffects(Vec2 portrait);

    ConsultHost* host();
    void toast(std::string_view text);
    /// A tab's list: every mix or every known recipe in stock, or those that treat the symptom.
    void listMixes(std::optional<int> symptom = std::nullopt);
    void listKnown(std::optional<int> symptom = std::nullopt);
    int shownCount() const;
    /// A handler that reaches this popup only while it exists.
    Widget::TouchHandler handler(void (Patientpopup::*member)(Widget&, TouchPhase)) {
        return memberHandler(*this, member);
    }

    Size visibleSize;
    PlayerMedicines* sceneDKItems = nullptr;
    KnownMedicines* sceneMItems = nullptr;
    Button* chim_ = nullptr;
    Button* chubang_ = nullptr;
    Button* ipwon_ = nullptr;
    Label* ment_ = nullptr;
    std::array<Button*, 2> tabs_{};
};

} // namespace marlovex
