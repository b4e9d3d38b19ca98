/*
 * Drives the consultation popup over a fake tutorial that logs the popup's requests as strings in
 * `calls`, so a test can compare both what was asked and in which order. The popup works on the
 * guide's own medicine lists and on the patient record passed to `popup_setting`: its changes show
 * up in them, and changes made there reach the popup. Giving a medicine takes an open patient, a
 * selected row and an armed give button. The tests then call `deleteDKItem` or `deleteMItem`
 * themselves to use the medicine up, as the tutorial would.
 */
#include "TutorialRoomsFixture.h"

#include "data/imageController.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tutorial/TPatientpopup.h"
#include "ward/BedRoomLayer.h"

namespace marlovex::testing {
namespace {

class TPatientpopupTest : public TutorialRoomsTest {
protected:
    /// The popup as the tutorial sets it up, over a ward that counts `inPatients`.
    TPatientpopup& popup(int inPatients = 0) {
        // Medicines already in the guide's lists get their rows here, through `setDKItem` and
        // `setMItem`. Those added later need `changeDKItem` or `changeMItem` before a row appears.
        FakeTutorial& guide = tutorial();
        ward = create<BedRoomLayer>();
        EXPECT_NE(ward, nullptr);
        guide.addChild(ward, 3);
        // A count of 9 is a full ward and 8 still leaves a bed, as the admission test shows.
        ward->bedCount = inPatients;
        TPatientpopup& made = room<TPatientpopup>(5);
        made.setLayer(*ward);
        made.setDKItem(guide.dkMedicines);
        made.setMItem(guide.medicines);
        made.setListSize({770, 400});
        return made;
    }

    // The defaults give an out-patient with every symptom showing. A test that wants an in-patient
    // sets `p_state` to 0 before opening the popup.
    static patient_item patientWith(std::vector<int> symptoms, int disease, int job = 0) {
        patient_item patient;
        patient.p_no = 7;
        patient.p_job = job;
        patient.p_content = disease;
        // Sized before the move below empties `symptoms`; the two lists run in parallel, one state
        // for each symptom.
        patient.p_symptomc.assign(symptoms.size(), SymptomState::Shown);
        patient.p_symptom = std::move(symptoms);
        patient.p_hp = 50;
        patient.p_hpstate = TreatmentState::Untreated;
        return patient;
    }
    // Without a `disease` the mix is no recipe, and the guide's log then ends in -1.
    static dkmedicine_item mixOf(std::vector<int> cures, std::vector<int> adverse, int disease = kNone) {
        dkmedicine_item mix;
        mix.i_no = 1;
        // One flag for each adverse effect, so it has to be sized before `adverse` is moved away.
        mix.i_know.assign(adverse.size(), 0);
        mix.i_symptom = std::move(cures);
        mix.i_adverse = std::move(adverse);
        mix.i_medicine = disease;
        return mix;
    }
    // The default disease 8 is also the one the tests give their patients, so this recipe fits
    // them.
    static medicine_item recipe(int no, int stock, int disease = 8) {
        medicine_item known;
        known.i_no = no;
        known.i_name = "가감구물탕";
        known.i_symptom = {6, 14};
        known.i_adverse = {9, 3};
        known.i_medicine = disease;
        known.i_have = stock;
        return known;
    }
    // A missing label reads "(none)", which keeps it apart from a label that is there but empty,
    // as the silent guard's is.
    static std::string text(Node& root, std::string_view name) {
        auto* label = root.child<Label>(name);
        return label ? label->text() : "(none)";
    }

    // Kept as a member so that a test can change the bed count after the popup is built.
    Ptr<BedRoomLayer> ward;
};

TEST_F(TPatientpopupTest, OpeningShowsThePatientAndKeepsItsLine) {
    TPatientpopup& sheet = popup();
    patient_item farmer = patientWith({6, 14, 3}, 8);
    // One hidden symptom of three still lets the disease be named; hiding a second one further
    // down turns the label to unknown.
    farmer.p_symptomc[1] = SymptomState::Hidden;
    sheet.popup_setting(farmer, false);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(text(sheet, "states"), std::string(imageController::_condition[8]))
        << "one of three hidden names the disease";
    const std::string said = text(sheet, "MENT");
    // Opening picks a line and writes its index into the patient's own record. That is why the
    // same patient says the same thing next time.
    ASSERT_GE(farmer.remark, 0);
    EXPECT_EQ(said, std::string(TPatientpopup::talkLines()[0][static_cast<std::size_t>(farmer.remark)]));
    EXPECT_FALSE(sheet.bedMode);
    EXPECT_TRUE(sheet.child<Button>("IPWON")->isEnabled());
    EXPECT_FALSE(sheet.child<Button>("CHIM")->isEnabled());
    sheet.delete_setting();
    // What an opening adds must be gone after `delete_setting`, or the next opening would stack a
    // second set over it.
    for (const char* name : {"LABELBACK", "hp_progress", "S_LAYER", "character", "hp_bar", "states", "names"})
        EXPECT_EQ(sheet.child(name), nullptr) << name;

    farmer.p_symptomc[0] = SymptomState::Hidden;
    sheet.popup_setting(farmer, false);
    EXPECT_EQ(text(sheet, "MENT"), said) << "the same line at every opening";
    EXPECT_EQ(text(sheet, "states"), "알수없음");
    sheet.delete_setting();

    // The last argument is the job: 8 has no lines in the lesson, while the farmer's 0 picks the
    // first row of `talkLines`.
    patient_item guard = patientWith({6}, 8, 8);
    guard.p_hp = 25;
    sheet.popup_setting(guard, false);
    EXPECT_EQ(text(sheet, "MENT"), "") << "jobs past the lesson's say nothing";
    EXPECT_GT(sheet.child("hp_progress")->runningActionCount(), 0) << "health of exactly 25 blinks";
}

TEST_F(TPatientpopupTest, AdmissionWaitsForABedAndTheDischargeLookStillAdmits) {
    FakeTutorial& guide = tutorial();
    TPatientpopup& sheet = popup(9);
    patient_item farmer = patientWith({6, 14}, 8);
    sheet.popup_setting(farmer, false);
    tapNamed(sheet, "IPWON");
    EXPECT_TRUE(guide.calls.empty()) << "a full ward admits no one";
    EXPECT_TRUE(sheet.isOpen);

    // The popup stays open after the refusal, so the same button can be tried again once a bed is
    // free.
    ward->bedCount = 8;
    farmer.p_hp = 95;
    // No second `popup_setting` is needed: `hpSetting` reads the new 95 from the farmer's record,
    // because the popup keeps hold of the caller's patient. The record must therefore outlive the
    // open popup.
    sheet.hpSetting();
    EXPECT_TRUE(sheet.dischargeShown);
    EXPECT_FLOAT_EQ(sheet.child<ProgressTimer>("hp_progress")->percentage(), 95);
    tapNamed(sheet, "IPWON");
    // The patient leaves the desk before the bed is made; 7 is the `p_no` that `patientWith`
    // gives. Admission also sets `p_state` to 0, the value that opens the popup in bed mode.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"patientOut", "makePatientBed 7"}));
    EXPECT_EQ(farmer.p_state, 0);
    EXPECT_FALSE(sheet.isOpen);
    EXPECT_FALSE(sheet.dischargeShown);

    // The memo button hands the patient over.
    guide.calls.clear();
    // Admission left 0 here, which would open the popup for an in-patient.
    farmer.p_state = 1;
    sheet.popup_setting(farmer, false);
    tapNamed(sheet, "SAVE");
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"savePopupMake 7"}));
}

TEST_F(TPatientpopupTest, TheNewestMixShowsOnTopAndGivingItHandsOverExactlyThatOne) {
    FakeTutorial& guide = tutorial();
    guide.dkMedicines.push_back(mixOf({6}, {3}));
    TPatientpopup& sheet = popup();
    // Added after the popup was built, so it has no row until `changeDKItem` runs.
    guide.dkMedicines.push_back(mixOf({6, 14}, {9, 3}, 8));
    sheet.changeDKItem(true);
    ASSERT_EQ(sheet.dkmItemRows.size(), 2u);
    // The row vector keeps the order of the records while the list view shows them reversed:
    // record 1 is item 0. A selection is an index into the vector, not a place in the list.
    EXPECT_EQ(sheet.dkListView->item(0), sheet.dkmItemRows[1].get()) << "newest on top";

    patient_item farmer = patientWith({6, 14}, 8);
    sheet.popup_setting(farmer, false);
    tapOn(*sheet.dkmItemRows[1]->backButton);
    EXPECT_EQ(sheet.selectedRow, 1);
    EXPECT_NE(sheet.dkmItemRows[1]->child("TWINGKLE"), nullptr);

    tapNamed(sheet, "CHUBANG");
    EXPECT_TRUE(guide.calls.empty()) << "the give button waits for the guide";
    sheet.armChubang();
    tapNamed(sheet, "CHUBANG");
    // The second number is the disease that the mix is a recipe for. The first is -1 here, where
    // that disease is the patient's own; for the mixes without a disease it is the number of
    // symptoms struck.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"patientDKEatOut -1 8"}));
    EXPECT_EQ(farmer.p_symptomc, (std::vector<SymptomState>{SymptomState::Cured, SymptomState::Cured}));

    // The tutorial uses it up: its record and its row go, the other stays.
    sheet.deleteDKItem();
    // Record 1 was selected, so the one left must be the older mix that cures only 6.
    ASSERT_EQ(guide.dkMedicines.size(), 1u);
    EXPECT_EQ(guide.dkMedicines[0].i_symptom, (std::vector<int>{6}));
    ASSERT_EQ(sheet.dkmItemRows.size(), 1u);
    EXPECT_EQ(sheet.dkListView->itemCount(), 1);
    EXPECT_EQ(sheet.dkListView->item(0), sheet.dkmItemRows[0].get());
}

TEST_F(TPatientpopupTest, HarmIsCountedBeforeTheCureAndTheDiscardButtonSelectsNothing) {
    FakeTutorial& guide = tutorial();
    // Adverse effects 6 and 14 strike both symptoms, though the same dose cures 6.
    guide.dkMedicines.push_back(mixOf({6}, {6, 14, 99, 30, 31, 32}));
    TPatientpopup& sheet = popup();
    patient_item farmer = patientWith({6, 14}, 8);
    sheet.popup_setting(farmer, false);
    sheet.armChubang();
    // The discard button lies within the row, yet its tap must not pass for a tap on the row
    // itself; the record stays too.
    tapOn(*sheet.dkmItemRows[0]->child("DISCARD"));
    EXPECT_EQ(sheet.selectedRow, -1);
    EXPECT_EQ(guide.dkMedicines.size(), 1u);

    tapOn(*sheet.dkmItemRows[0]->backButton);
    tapNamed(sheet, "CHUBANG");
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"patientDKEatOut 2 -1"}));
    EXPECT_EQ(farmer.p_symptomc, (std::vector<SymptomState>{SymptomState::Cured, SymptomState::Shown}));
}

TEST_F(TPatientpopupTest, KnownRowsFollowTheStockAndSwitchingTabsClearsTheSelection) {
    FakeTutorial& guide = tutorial();
    // This recipe gets no row, so row 0 belongs to record 1: rows and records of known medicines
    // do not share indexes.
    guide.medicines.push_back(recipe(2, 0));
    guide.medicines.push_back(recipe(36, 2));
    TPatientpopup& sheet = popup();
    ASSERT_EQ(sheet.mItemRows.size(), 1u) << "no row for a recipe out of stock";
    patient_item farmer = patientWith({6, 14}, 8);
    sheet.popup_setting(farmer, false);
    // Armed early, so that only the missing selection can stop the give button after the switch.
    sheet.armChubang();

    tapNamed(sheet, "tab_1");
    ASSERT_TRUE(sheet.knownTab);
    EXPECT_TRUE(sheet.mListView->isVisible());
    EXPECT_FALSE(sheet.dkListView->isVisible());
    tapOn(*sheet.mItemRows[0]->backButton);
    EXPECT_EQ(sheet.selectedRow, 0);
    tapNamed(sheet, "tab_0");
    EXPECT_EQ(sheet.selectedRow, -1);
    tapNamed(sheet, "CHUBANG");
    EXPECT_TRUE(guide.calls.empty()) << "a switch clears the selection";

    tapNamed(sheet, "tab_1");
    tapOn(*sheet.mItemRows[0]->backButton);
    tapNamed(sheet, "CHUBANG");
    // For a known medicine the second number is the recipe's own `i_no`, not its disease.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"patientMEatOut -1 36"}));
    // Uses up one dose of the selected row: the stock goes from 2 to 1, and the row stays with its
    // new count.
    sheet.deleteMItem();
    EXPECT_EQ(guide.medicines[1].i_have, 1);
    EXPECT_EQ(sheet.mItemRows[0]->child<CharMapLabel>("COUNT")->text(), "1");

    tapOn(*sheet.mItemRows[0]->backButton);
    // The last dose takes the stock from 1 to 0, which removes the row but not the record.
    sheet.deleteMItem();
    EXPECT_TRUE(sheet.mItemRows.empty());
    EXPECT_EQ(sheet.mListView->itemCount(), 0);
    EXPECT_EQ(guide.medicines[1].i_have, 0) << "the recipe stays known";
    // One update for each dose used, the last one included.
    EXPECT_EQ(std::count(guide.calls.begin(), guide.calls.end(), "updateMedicine 36"), 2);

    guide.medicines[1].i_have = 1;
    // Recipe 36 comes back first and recipe 2 after it, so the rows follow the order of restocking
    // and not that of the records. New rows go to the bottom, unlike those of the player's own
    // mixes.
    sheet.changeMItem(true, 36);
    guide.medicines[0].i_have = 1;
    sheet.changeMItem(true, 2);
    ASSERT_EQ(sheet.mItemRows.size(), 2u);
    EXPECT_EQ(sheet.mListView->item(1), sheet.mItemRows[1].get()) << "made again, a recipe goes to the bottom";
}

TEST_F(TPatientpopupTest, AnInPatientTakesAMixOnlyWhileUnderTreatment) {
    FakeTutorial& guide = tutorial();
    guide.dkMedicines.push_back(mixOf({6}, {3}));
    TPatientpopup& sheet = popup();
    patient_item lying = patientWith({6, 14}, 8);
    lying.p_state = 0;
    lying.p_hpstate = TreatmentState::AllCured;
    sheet.popup_setting(lying, false);
    EXPECT_TRUE(sheet.bedMode);
    // With the button armed and a row selected, the treatment state is all that can refuse the
    // medicine.
    sheet.armChubang();
    tapOn(*sheet.dkmItemRows[0]->backButton);
    tapNamed(sheet, "CHUBANG");
    EXPECT_TRUE(guide.calls.empty());

    lying.p_hpstate = TreatmentState::UnderTreatment;
    // The refused tap left the row selected, and the changed state is read at the tap, so nothing
    // has to be reopened or chosen again.
    tapNamed(sheet, "CHUBANG");
    // A patient in bed goes through a call of its own. Effect 3 strikes neither 6 nor 14, hence 0,
    // and the mix has no disease, hence -1.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"patientDKEatOut2 0 -1"}));
}

} // namespace
} // namespace marlovex::testing
