#pragma once

#include "consult/ConsultHost.h"
#include "data/records.h"
#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string_view>
#include <vector>

// The tutorial's consultation: the sheet that opens over the lesson's clinic when the guide lets the player tap a
// patient. It shows the patient as the clinic's consultation does, lists the medicines made in the lesson on two
// tabs, and gives the selected one, admits the patient or opens the symptom memo, handing each to the tutorial.
// It has no close button and no needle, and the back key does nothing; giving, admitting and the memo close it.
//
//   TPatientpopup.cpp       the sheet, opening and closing, the tabs, the buttons and the judgement
//   TPatientpopupRows.cpp   the medicine rows: built, selected, refreshed and used up
//   TPatientpopupLines.cpp  what the lesson's patients say

namespace marlovex {

class BedRoomLayer;
class Button;
class Label;
class ListView;
class Sprite;
class TPopupHost;

/// A row of the known-medicine tab: a recipe the lesson knows, with its stock.
class mItems : public Layout {
public:
    /// The recipe shown, by number in the tutorial's known list.
    int recipeNo = 0;
    Button* backButton = nullptr;
};

/// A row of the player-made tab.
class dkmItems : public Layout {
public:
    Button* backButton = nullptr;
};

class TPatientpopup : public ColourLayer {
public:
    static constexpr int kJobs = 22;
    static constexpr int kLinesPerJob = 10;
    static constexpr Size kRowSize{770, 210};
    /// What the lesson's patients say, by job and line; jobs past 7 say nothing.
    using TalkLines = std::array<std::array<std::string_view, kLinesPerJob>, kJobs>;
    static const TalkLines& talkLines();

    bool init() override;

    // ---- set-up by the tutorial -------------------------------------------------------------------------------
    /// The ward, whose in-patient count decides an admission.
    void setLayer(BedRoomLayer& ward);
    /// The medicines made without a known recipe, in the order made; one row each.
    void setDKItem(PlayerMedicines& list);
    /// The known recipes; one row for each in stock.
    void setMItem(KnownMedicines& list);
    /// Both lists are this tall in the lesson.
    void setListSize(Size size);

    // ---- opening, the tick, closing ---------------------------------------------------------------------------
    /// Opens for the patient at the desk or the in-patient; where it is follows the record's `p_state`.
    void popup_setting(patient_item& shown, bool fromBed);
    /// Every frame while open: the gauge follows the health, and from 90 the admit button looks like a discharge.
    void hpSetting();
    void delete_setting();
    /// The guide's step that lets the give button work; nothing disarms it.
    void armChubang() { chubangArmed = true; }

    // ---- the medicine rows (TPatientpopupRows.cpp) ------------------------------------------------------------
    /// A medicine has just been appended to the player-made list: its row goes on top.
    void changeDKItem(bool add);
    /// A known recipe has been made again: a new row when `add` (its stock was 0), else its stock refreshed.
    void changeMItem(bool add, int medicineNo);
    /// The selected player-made medicine was given: its record and its row go.
    void deleteDKItem();
    /// A dose of the selected known recipe was given: its stock goes down, its row when none is left.
    void deleteMItem();

    /// Judges the selected medicine for the shown patient and marks what it cures: -1 perfect, else the number of
    /// harmful adverse effects; 0 without a selection.
    int ChubangAlgorysm();

    // ---- state the tutorial and the tests read ----------------------------------------------------------------
    patient_item* patient = nullptr;
    bool isOpen = false;
    bool bedMode = false;
    bool knownTab = false;
    bool chubangArmed = false;
    bool dischargeShown = false;
    bool touchBusy = false;
    /// The selected row in the row list of the tab shown; -1 none.
    int selectedRow = -1;
    std::vector<Ptr<mItems>> mItemRows;
    /// In the order the medicines were made, as the tutorial's list; the list view shows the newest on top.
    std::vector<Ptr<dkmItems>> dkmItemRows;
    mItems* touchedMItem = nullptr;
    dkmItems* touchedDKItem = nullptr;
    ListView* dkListView = nullptr;
    ListView* mListView = nullptr;

    // ---- touch handlers ---------------------------------------------------------------------------------------
    void tabCallback(Widget& sender, TouchPhase phase);
    void touchEvent(Widget& sender, TouchPhase phase);
    void medicineTouch(Widget& sender, TouchPhase phase);
    void medicineTouch2(Widget& sender, TouchPhase phase);

private:
    TPopupHost* host();
    Widget::TouchHandler handler(void (TPatientpopup::*member)(Widget&, TouchPhase)) {
        return memberHandler(*this, member);
    }
    void addSheet();
    void addTabs();
    void addLists();
    void addPatientNodes();
    void giveMedicine();
    void admit();
    void showDischarge();

    Ptr<dkmItems> makeDKRow(const dkmedicine_item& medicine);
    Ptr<mItems> makeMRow(const medicine_item& medicine);
    void highlight(Layout& row, bool on);
    void unhighlightTouched();
    medicine_item* recipeOf(const mItems& row) const;

    Size visibleSize;
    PlayerMedicines* dkmedicineList = nullptr;
    KnownMedicines* medicineList = nullptr;
    WeakPtr<BedRoomLayer> bedLayer;
    Button* chim = nullptr;
    Button* ipwon = nullptr;
    Button* chubang = nullptr;
    Button* saveButton = nullptr;
    Label* ment = nullptr;
    std::array<Button*, 2> tabs{};
};

} // namespace marlovex
