/*
 * Shows one patient at a time on the tutorial's consultation sheet and passes medicine given,
 * admissions and saved notes on to the host scene. init builds the lasting pieces once and leaves
 * them hidden; popup_setting fills in a patient, and delete_setting takes the patient's nodes down
 * again. The patient is held by pointer and must outlive the opening. The open tab and selectedRow
 * together name the medicine that giveMedicine and ChubangAlgorysm work on.
 */
#include "tutorial/TPatientpopup.h"

#include "consult/ConsultChecks.h"
#include "consult/PopupPieces.h"
#include "consult/Prescription.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tutorial/TPopupHost.h"
#include "ui/Looks.h"
#include "ui/SymptomRow.h"
#include "ward/BedRoomLayer.h"

namespace marlovex {

namespace {

/// The ward admits no one while it counts this many in-patients; the lesson keeps it full until its step.
constexpr int kFullWard = 9;
// Reaching exactly 90 is enough: both places that test it use >=.
constexpr float kDischargeHealth = 90;
/// The nodes each opening builds and closing takes down again.
constexpr std::array<std::string_view, 7> kOpeningNodes{"LABELBACK", "hp_progress", "S_LAYER", "character",
                                                        "hp_bar",    "states",      "names"};

} // namespace

bool TPatientpopup::init() {
    if (!ColourLayer::init(Colour{0, 0, 0, 0}))
        return false;
    // Keeps the layer's own alpha of 0 from spreading to the pieces placed on it.
    cascadeOpacity(false);
    visible(false);
    visibleSize = Director::get().visibleSize();
    registerAnimationOnce("popup_twingkle", "choice_twinkle_{:02d}.png", 2, 0.13f);
    addSheet();
    addTabs();
    addLists();
    return true;
}

TPopupHost* TPatientpopup::host() {
    return ancestor<TPopupHost>();
}

void TPatientpopup::addSheet() {
    const float centre = visibleSize.width / 2;
    add<Sprite>(frame("tutorial_patient_popup.png")).anchor(0, 1).at(centre - 364, 1816).scale(kPixelScale);
    const ConsultButtons buttons =
        addConsultButtons(*this, centre, 540, {320, 120}, handler(&TPatientpopup::touchEvent));
    chim = buttons.needle;
    chubang = buttons.give;
    ipwon = buttons.admit;
    ment = buttons.remark;
}

void TPatientpopup::addTabs() {
    tabs = addConsultTabs(*this, visibleSize.width / 2, handler(&TPatientpopup::tabCallback));
}

void TPatientpopup::addLists() {
    const float centre = visibleSize.width / 2;
    // Both lists get the same size and place, so they lie on top of each other and one must be
    // hidden whenever the other shows.
    for (ListView** list : {&dkListView, &mListView}) {
        auto& made = add<ListView>(Size(770, 941));
        made.bounce(true);
        made.anchor(0, 1).at(centre - 330, 1374);
        made.onSelect([](ListView&, ListEvent event, int index) {
            logDebug("select child {} index = {}", event == ListEvent::SelectionStart ? "start" : "end", index);
        });
        *list = &made;
    }
    mListView->visible(false);
}

void TPatientpopup::setLayer(BedRoomLayer& ward) {
    // Held weakly, so the popup does not keep the ward alive; admit has to lock it before use.
    bedLayer = ward.weak<BedRoomLayer>();
}

void TPatientpopup::setListSize(Size size) {
    dkListView->contentSize(size);
    mListView->contentSize(size);
}

// ---- opening, the tick, closing -----------------------------------------------------------------------------------

void TPatientpopup::popup_setting(patient_item& shown, bool fromBed) {
    // The patient keeps the line it first said for every later opening.
    shown.remark = remarkNumber(shown.remark, Director::get().random());
    // Both buttons go back to their disabled look first, because the previous patient may have
    // left either one enabled.
    chim->normalPicture(Face(frame("chim_off.png")));
    chim->enabled(false);
    ipwon->normalPicture(Face(frame("leavehospital_n_btn.png")));
    ipwon->enabled(false);
    // Built at the first opening and then reused. Its name is not among kOpeningNodes, so closing
    // leaves it in place.
    if (saveButton == nullptr) {
        saveButton = &add<Button>(Face(frame("symptomnote_btn.png")));
        saveButton->onTouch(handler(&TPatientpopup::touchEvent));
        saveButton->at(visibleSize.width / 2 - 364, 1445).scale(kPixelScale).order(2).name("SAVE");
    }
    // An opening from a bed enables the needle, any other the admission.
    if (fromBed) {
        chim->normalPicture(Face(file("ui/patientinfo_needle.png")));
        chim->enabled(true);
    } else {
        ipwon->normalPicture(Face(frame("hospitalization_btn.png")));
        ipwon->enabled(true);
    }
    patient = &shown;
    // Taken from the patient's own state, not from fromBed. This flag decides in giveMedicine
    // which medicines are accepted and which host call receives them.
    bedMode = shown.p_state != 1;
    // Must follow the button setup above, whose faces it replaces: a patient at health 95 opened
    // from a bed gets an enabled discharge button although ipwon was just disabled.
    if (shown.p_hp >= kDischargeHealth && !dischargeShown)
        showDischarge();
    isOpen = true;
    visible(true);
    addPatientNodes();
}

void TPatientpopup::addPatientNodes() {
    const float centre = visibleSize.width / 2;
    addPatientPortrait(*this, *patient, centre);
    addHealthGauge(*this, patient->p_hp, centre);
    addPatientName(*this, *patient, centre);
    addDiseasePlate(*this, *patient, centre);
    auto& row = add<Layer>();
    row.name("S_LAYER");
    for (std::size_t i = 0; i < patient->p_symptom.size(); ++i) {
        // The state list may be shorter than the symptom list. With three symptoms and two states
        // the third counts as Shown, and its icon stands at centre - 252 + 160.
        const SymptomState state = i < patient->p_symptomc.size() ? patient->p_symptomc[i] : SymptomState::Shown;
        addSymptomIcon(row, patient->p_symptom[i], state)
            .at(centre - 252 + 80 * static_cast<float>(i), 1445)
            .scale(kPixelScale);
    }
    const auto job = static_cast<std::size_t>(patient->p_job);
    const auto line = static_cast<std::size_t>(patient->remark);
    // Both indexes are checked before the table is read. A negative job or remark becomes a huge
    // number in the casts above, fails the comparison and leaves the remark empty.
    ment->text(job < talkLines().size() && line < kLinesPerJob ? std::string(talkLines()[job][line]) : std::string());
}

void TPatientpopup::showDischarge() {
    // Only the look changes: the button still admits.
    dischargeShown = true;
    ipwon->normalPicture(Face(frame("leavehospital_btn.png")));
    ipwon->enabled(true);
}

void TPatientpopup::hpSetting() {
    if (!isOpen || patient == nullptr)
        return;
    if (auto* gauge = child<ProgressTimer>("hp_progress"))
        gauge->percentage(patient->p_hp);
    // dischargeShown lets the look change once per opening. It is not taken back if the health
    // falls again while the popup is open; delete_setting resets it.
    if (patient->p_hp >= kDischargeHealth && !dischargeShown)
        showDischarge();
}

void TPatientpopup::delete_setting() {
    dischargeShown = false;
    // The highlight comes off while selectedRow still names the row, so this has to precede the
    // reset below.
    if (selectedRow != -1)
        unhighlightTouched();
    selectedRow = -1;
    // The patient pointer keeps its old value after closing; it is this flag that stops touchEvent
    // and hpSetting from using it.
    isOpen = false;
    visible(false);
    for (std::string_view name : kOpeningNodes)
        removeChildByName(name);
}

// ---- the tabs -----------------------------------------------------------------------------------------------------

void TPatientpopup::tabCallback(Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        touchBusy = false;
        return;
    }
    // touchBusy stays set from touch-down to release, so a second finger on a tab cannot switch
    // the lists again in between.
    if (phase != TouchPhase::Began || touchBusy)
        return;
    touchBusy = true;
    // The switch happens at touch-down, and a selection does not survive it.
    if (selectedRow != -1) {
        // The selection among the known medicines is remembered as a row object, the one among the
        // player's own only by its number, which is checked against the rows before use.
        if (knownTab && touchedMItem != nullptr)
            highlight(*touchedMItem, false);
        else if (!knownTab && static_cast<std::size_t>(selectedRow) < dkmItemRows.size())
            highlight(*dkmItemRows[static_cast<std::size_t>(selectedRow)], false);
        touchedMItem = nullptr;
        touchedDKItem = nullptr;
        selectedRow = -1;
    }
    // The tab is flipped without asking which of the two was touched. tabs[1] belongs to the known
    // medicines and tabs[0] to the player's own.
    knownTab = !knownTab;
    showConsultTab(*tabs[knownTab ? 1 : 0], *tabs[knownTab ? 0 : 1], visibleSize.width / 2);
    dkListView->visible(!knownTab);
    mListView->visible(knownTab);
}

// ---- the buttons --------------------------------------------------------------------------------------------------

void TPatientpopup::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isOpen || patient == nullptr)
        return;
    const std::string& name = sender.name();
    if (name == "CHUBANG") {
        giveMedicine();
    } else if (name == "IPWON") {
        admit();
    } else if (name == "SAVE") {
        if (TPopupHost* scene = host())
            scene->savePopupMake(*patient);
    }
    // The needle is not taught in the lesson.
}

void TPatientpopup::giveMedicine() {
    if (!chubangArmed || selectedRow == -1)
        return;
    // An in-patient accepts medicine only while under treatment; in any other state the tap is
    // logged and nothing is given.
    if (bedMode && patient->p_hpstate != TreatmentState::UnderTreatment) {
        logDebug("전부 회복했어요 : {}", static_cast<int>(patient->p_hpstate));
        return;
    }
    TPopupHost* scene = host();
    if (scene == nullptr)
        return;
    const auto row = static_cast<std::size_t>(selectedRow);
    if (knownTab) {
        // The in-patient of the lesson takes only a medicine of the player's own.
        medicine_item* recipe = row < mItemRows.size() ? recipeOf(*mItemRows[row]) : nullptr;
        if (bedMode || recipe == nullptr)
            return;
        scene->patientMEatOut(ChubangAlgorysm(), *recipe);
        return;
    }
    // The row number serves directly as index into dkmedicineList, so the rows must stand in the
    // same order as that list.
    if (dkmedicineList == nullptr || row >= dkmedicineList->size())
        return;
    const int result = ChubangAlgorysm();
    dkmedicine_item& mix = (*dkmedicineList)[row];
    if (bedMode)
        scene->patientDKEatOut2(result, mix);
    else
        scene->patientDKEatOut(result, mix);
}

void TPatientpopup::admit() {
    const Ptr<BedRoomLayer> ward = bedLayer.lock();
    // A ward that no longer exists is treated like a full one. With bedCount 8 the patient is
    // still admitted, with 9 no longer.
    if (!ward || ward->bedCount >= kFullWard) {
        logDebug("환자가 9명이 꽉찼어요!!");
        return;
    }
    TPopupHost* scene = host();
    if (scene == nullptr)
        return;
    // Bound before the host is called, so the steps after patientOut do not depend on the patient
    // member.
    patient_item& admitted = *patient;
    scene->patientOut();
    scene->makePatientBed(admitted);
    // Changed only after makePatientBed, which therefore still meets the old p_state. From the
    // next opening on, 0 makes bedMode true.
    admitted.p_state = 0;
    delete_setting();
}

// Returns 0 when there is nothing to judge: no selection, no patient, a row out of range or a row
// without a recipe. giveMedicine rules these cases out before it calls, so the value it passes on
// comes from judgePrescription.
int TPatientpopup::ChubangAlgorysm() {
    if (selectedRow == -1 || patient == nullptr)
        return 0;
    const auto row = static_cast<std::size_t>(selectedRow);
    if (knownTab) {
        const medicine_item* recipe = row < mItemRows.size() ? recipeOf(*mItemRows[row]) : nullptr;
        return recipe ? judgePrescription(effectOf(*recipe), *patient) : 0;
    }
    if (dkmedicineList == nullptr || row >= dkmedicineList->size())
        return 0;
    return judgePrescription(effectOf((*dkmedicineList)[row]), *patient);
}

} // namespace marlovex
