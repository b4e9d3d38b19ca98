/*
 * Drives the popup's two medicine lists by touch: the player's own mixes on tab 0 and the known
 * recipes on tab 1. Each test starts from the same small stock and one open patient, then compares
 * the numbers listed with the rows the table shows. Rows, medicine numbers and places in the
 * fixture's lists are three different countings, because a recipe out of stock has no row. Tests
 * that remove or use up medicine also check that the list in memory and the save file agree.
 */
#include "ConsultFixture.h"

#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/MedicineRow.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

/// Four known recipes (one out of stock) and three mixes of the player's own.
class MedicineListTest : public ConsultTest {
protected:
    // The base setup has to run first, as it opens the save file. All recipes and mixes go in
    // before loadMedicines reads them, and the three mixes get the numbers 1, 2 and 3.
    void SetUp() override {
        ConsultTest::SetUp();
        knowRecipe(2, 2); // cures 6 and 14
        knowRecipe(4, 0); // cures 6, 9 and 13, none in stock
        knowRecipe(5, 1); // cures 8 and 13
        knowRecipe(9, 3); // cures 6 and 9
        storeMix("6/21", "9/99", "1/1");
        storeMix("8", "15", "1");
        storeMix("21/30", "12/99", "0/1");
        loadMedicines();
        patient = patientWith({6, 21, 13, 50}, 4);
        open(patient);
    }

    // Returns medicine numbers, not row indices, for whichever tab is active.
    std::vector<int> shownNumbers() const { return popup->activeTab == 0 ? popup->shownDKItems : popup->shownMItems; }
    // The symptom buttons are looked up by symptom number, so the id must be one of the patient's
    // symptoms.
    Node& symptomButton(int id) { return *named("S_LAYER").child(id); }
    void switchTab(int tab) {
        Node& button = named(tab == 0 ? "tab_0" : "tab_1");
        engine.press(button.worldBox().centre());
        engine.release(button.worldBox().centre());
        engine.frames();
    }
    // Takes a row as listed now; after a filter, deletion or tab change the same row may hold
    // another medicine.
    MedicineCell& cell(int row) {
        auto* found = dynamic_cast<MedicineCell*>(popup->tableView->cellAtIndex(row));
        EXPECT_NE(found, nullptr) << "row " << row;
        return *found;
    }
    // The reference casts throw if the child is of another kind, so a changed widget fails the
    // test instead of passing unseen.
    static std::string pictureOf(Node& cell, std::string_view name) {
        return dynamic_cast<Sprite&>(*cell.child(name)).shownPicture().name;
    }

    patient_item patient;
};

TEST_F(MedicineListTest, ListsEveryMixAndTheKnownRecipesInStock) {
    EXPECT_EQ(shownNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(popup->tableView->numberOfCells(), 3);
    switchTab(1);
    EXPECT_EQ(popup->activeTab, 1);
    // Recipe 4 is known but has no dose left, so it gets no row; mixes have no stock and are all
    // listed.
    EXPECT_EQ(shownNumbers(), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(popup->tableView->numberOfCells(), 3);
    // The active tab's button is disabled and stands 31 units further left than the other one.
    EXPECT_FALSE(dynamic_cast<Button&>(named("tab_1")).isEnabled());
    EXPECT_TRUE(dynamic_cast<Button&>(named("tab_0")).isEnabled());
    EXPECT_FLOAT_EQ(named("tab_1").position().x, 540 - 395);
    EXPECT_FLOAT_EQ(named("tab_0").position().x, 540 - 364);
}

TEST_F(MedicineListTest, ATouchedSymptomNarrowsTheListUntilItsTabIsLeft) {
    struct Case {
        int tab;
        int symptom;
        std::vector<int> shown;
    };
    // On tab 0, symptom 21 leaves mixes 1 and 3. On tab 1, symptom 6 leaves recipes 2 and 9, since
    // 4 is out of stock. Touching 13 next leaves recipe 5, which does not cure 6: a new symptom
    // replaces the filter and does not add to it.
    for (const Case& c : {Case{0, 21, {1, 3}}, Case{0, 6, {1}}, Case{1, 6, {2, 9}}, Case{1, 13, {5}}}) {
        if (popup->activeTab != c.tab)
            switchTab(c.tab);
        tap(symptomButton(c.symptom));
        tap(symptomButton(c.symptom)); // a second touch keeps the filter
        EXPECT_EQ(shownNumbers(), c.shown) << "tab " << c.tab << " symptom " << c.symptom;
        EXPECT_EQ(popup->tableView->numberOfCells(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(popup->child("JSANG"), nullptr);
    }
    // Tab 1 was last narrowed to recipe 5. Leaving it and coming back lists all three recipes
    // again.
    switchTab(0);
    switchTab(1);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{2, 5, 9}));
    EXPECT_TRUE(clinic->hints.empty()); // the hint was given before this opening
}

TEST_F(MedicineListTest, AFilterThatLeavesNothingSaysSo) {
    // Closed and opened again with hint 0, because SetUp opened the popup as if the hint had been
    // given.
    popup->delete_setting();
    open(patient, false, 0);
    // The patient has symptom 50 but none of the mixes treats it, so the list is empty and the
    // bubble appears; it is gone again after 2.7 seconds.
    tap(symptomButton(50));
    EXPECT_TRUE(shownNumbers().empty());
    EXPECT_EQ(clinic->hints, std::vector<int>{0});
    Node* bubble = popup->child("JSANG");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(dynamic_cast<Label&>(*bubble->children().front()).text(), "증상에 맞는 약이 없으시네요ㅠㅠ");
    engine.run(2.7);
    EXPECT_EQ(popup->child("JSANG"), nullptr);
}

TEST_F(MedicineListTest, RowsShowWhatEachMedicineIs) {
    MedicineCell& mix = cell(0);
    EXPECT_EQ(dynamic_cast<Label&>(*mix.child("TLABEL")).text(), "알수없는약");
    EXPECT_EQ(pictureOf(mix, "SYMPTOM0"), "symptom_06.png");
    // Mix 1 has two symptoms, so its third place shows the unknown picture. Adverse effect 99 is
    // drawn with that same picture even though its mark is 1.
    EXPECT_EQ(pictureOf(mix, "SYMPTOM2"), "unknowadverse.png");
    EXPECT_EQ(pictureOf(mix, "ADVERSE0"), "adverse_09.png");
    EXPECT_EQ(pictureOf(mix, "ADVERSE1"), "unknowadverse.png");
    EXPECT_FALSE(mix.child("TCOUNT")->isVisible());
    EXPECT_TRUE(mix.child("DELETE")->isVisible());
    // An adverse effect its maker did not know stays a blank.
    EXPECT_EQ(pictureOf(cell(2), "ADVERSE0"), "symptom_unnone.png");

    switchTab(1);
    MedicineCell& recipe = cell(0);
    // Recipe 2 is drawn with picture 03, so a recipe's number is not its picture's number.
    EXPECT_EQ(pictureOf(recipe, "TMEDICINE"), "medicine_03.png");
    EXPECT_EQ(dynamic_cast<Label&>(*recipe.child("TLABEL")).text(), "습수환");
    EXPECT_EQ(dynamic_cast<CharMapLabel&>(*recipe.child("TCOUNT")).text(), "2");
    EXPECT_EQ(pictureOf(recipe, "ADVERSE1"), "adverse_48.png");
    EXPECT_FALSE(recipe.child("DELETE")->isVisible());
}

TEST_F(MedicineListTest, TheSelectedRowIsGivenAndLightsUp) {
    switchTab(1);
    tap(cell(0));
    EXPECT_EQ(popup->selectedRow, 0);
    EXPECT_EQ(pictureOf(cell(0), "TBACK"), "patientinfo_c_iteminfobase.png");
    EXPECT_TRUE(cell(0).child("TWINGKLE")->isVisible());
    // Selecting another row must also restore the look of the first; both rows stay on screen
    // while the highlight moves.
    tap(cell(1));
    EXPECT_EQ(popup->selectedRow, 1);
    EXPECT_EQ(pictureOf(cell(0), "TBACK"), "patientinfo_iteminfobase.png");
    EXPECT_FALSE(cell(0).child("TWINGKLE")->isVisible());

    tap(cell(0));
    tap(named("CHUBANG"));
    // Recipe 2 cures disease 4, the patient's: a perfect prescription that cures every symptom.
    ASSERT_EQ(clinic->given.size(), 1u);
    // Number 2 is the recipe in row 0. The patient is changed in place, so the cured states show
    // in the fixture's own patient, even for symptoms such as 50 that the recipe does not list.
    EXPECT_EQ(clinic->given[0].kind, "desk known");
    EXPECT_EQ(clinic->given[0].result, -1);
    EXPECT_EQ(clinic->given[0].number, 2);
    for (SymptomState state : patient.p_symptomc)
        EXPECT_EQ(state, SymptomState::Cured);
}

TEST_F(MedicineListTest, NothingSelectedGivesNothing) {
    // The button still clicks, but with no row selected there is neither a dose nor a message, and
    // the popup stays open.
    tap(named("CHUBANG"));
    EXPECT_TRUE(clinic->given.empty());
    EXPECT_TRUE(clinic->toasts.empty());
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(engine.recording.takeEvents().sounds, std::vector<std::string>{"res/btn_01.wav"});
}

TEST_F(MedicineListTest, DeleteThrowsAwayItsOwnRowNotTheSelectedOne) {
    // Row 0 is selected while the delete button of row 2, holding mix 3, is tapped. The selection
    // is dropped altogether, although its own row survives.
    tap(cell(0));
    tap(*cell(2).child("DELETE"));
    EXPECT_EQ(popup->selectedRow, -1);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{1, 2}));
    // The popup removed the mix from the fixture's list, and its request to the clinic removed it
    // from the save file.
    ASSERT_EQ(mixes.size(), 2u);
    EXPECT_EQ(mixes[1].i_no, 2);
    EXPECT_EQ(db.selectDK().size(), 2u);
    EXPECT_EQ(popup->tableView->numberOfCells(), 2);
}

TEST_F(MedicineListTest, AUsedDoseLowersTheStockAndTheLastOneTakesTheRow) {
    switchTab(1);
    tap(cell(2)); // recipe 9, three doses
    popup->deleteMItem();
    // Row 2 is recipe 9, which is known[3], because recipe 4 takes a place in the list but has no
    // row. Its stock falls from 3 to 2, so both row and selection stay.
    EXPECT_EQ(known[3].i_have, 2);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(popup->selectedRow, 2);

    tap(cell(1)); // recipe 5, its last dose
    popup->deleteMItem();
    // Row 1 is known[2]. With its stock at 0 the row goes, and the selection is cleared so that it
    // cannot point at the recipe that moves up into row 1.
    EXPECT_EQ(known[2].i_have, 0);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{2, 9}));
    EXPECT_EQ(popup->selectedRow, -1);
    EXPECT_EQ(known.size(), 4u); // the recipe stays known
    EXPECT_EQ(number("SELECT i_have FROM MedicineTable WHERE i_no = 5;"), 0);
    EXPECT_EQ(number("SELECT i_have FROM MedicineTable WHERE i_no = 9;"), 2);
}

TEST_F(MedicineListTest, MadeMedicinesShowOnTheirOwnTab) {
    switchTab(1);
    // The test plays the scene's part here: it puts the new mix at the front of the shared list
    // first and then tells the popup, which switches to the mixes by itself.
    mixes.insert(mixes.begin(), dkmedicine_item{{50}, {99}, {7}, {1}, 9, -1, 0, -1});
    popup->changeDKItem(true);
    EXPECT_EQ(popup->activeTab, 0);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{9, 1, 2, 3}));
    EXPECT_EQ(popup->tableView->numberOfCells(), 4);

    known[1].i_have = 1; // recipe 4 back in stock
    popup->changeMItem(true, 4);
    EXPECT_EQ(popup->activeTab, 1);
    // Recipe 4 was missing from the rows, so it is added at the front, although it is second in
    // the fixture's list.
    EXPECT_EQ(shownNumbers(), (std::vector<int>{4, 2, 5, 9}));
    // A dose of a recipe in stock moves it to the front of the scene's list; its row stays and shows the new stock.
    std::rotate(known.begin(), known.begin() + 3, known.end());
    // The list now runs 9, 2, 4, 5, yet the rows keep their order. The popup must therefore find
    // the new stock by recipe number and not by position.
    known.front().i_have = 4;
    popup->changeMItem(false, 9);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{4, 2, 5, 9}));
    EXPECT_EQ(dynamic_cast<CharMapLabel&>(*cell(3).child("TCOUNT")).text(), "4");

    // While closed, the popup only remembers the tab; the next opening lists afresh.
    popup->delete_setting();
    popup->changeDKItem(true);
    EXPECT_EQ(popup->activeTab, 0);
    open(patient);
    // Mix 9 was already in the shared list, so opening shows it at the front and announcing it a
    // second time has not doubled it.
    EXPECT_EQ(shownNumbers(), (std::vector<int>{9, 1, 2, 3}));
}

} // namespace
} // namespace marlovex::testing
