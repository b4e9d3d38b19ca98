// The tutorial consultation's medicine rows: one row widget for each medicine, built as the tutorial reports it,
// selected at touch-down and lit at touch-up, and taken away when the medicine is given. The player-made rows run
// parallel to the tutorial's list of them, in the order made, while their list view shows the newest on top.

#include "tutorial/TPatientpopup.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tutorial/TPopupHost.h"
#include "ui/Looks.h"
#include "ui/MedicineRow.h"
#include "ui/SymptomRow.h"

#include <fmt/format.h>

#include <algorithm>

namespace marlovex {

namespace {

constexpr float kSlotLeft = 294;
constexpr float kSlotStep = 75;
constexpr int kSlots = 5;
constexpr int kIconOrder = 2;

// Both touch handlers reach the row through the button's parent, so the button must be a direct
// child of the row. The name "BACKS" is what `highlight` looks up and what `medicineTouch` tests
// before it selects.
Button& addBackButton(Layout& row, const Widget::TouchHandler& onTouch) {
    const Picture normal = frame("patientinfo_iteminfobase.png");
    auto& back = row.add<Button>(Face(normal), Face(frame("patientinfo_c_iteminfobase.png")), Face(normal));
    back.anchor(0, 0).at(0, 0).scale(kPixelScale).tag(0).name("BACKS");
    back.onTouch(onTouch);
    return back;
}

/// The five places of the symptoms a medicine cures above those of its adverse effects; `adverseOf` gives the
/// picture of the k-th adverse effect.
template <class AdverseOf>
void addIcons(Layout& row, const std::vector<int>& cures, AdverseOf adverseOf) {
    // Five places are filled in both lines whatever the lists hold: a medicine with two cures gets
    // two symptom pictures and three empty slots, and entries past the fifth are not shown.
    for (int k = 0; k < kSlots; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The places start at x 294, 369, 444, 519 and 594, the same for both lines, so each cure
        // stands straight above an adverse effect.
        const float x = kSlotLeft + kSlotStep * static_cast<float>(k);
        const Picture cure = at < cures.size() ? symptomPicture(cures[at]) : emptySlotPicture();
        row.add<Sprite>(cure).anchor(0, 0).at(x, 112).scale(kPixelScale).order(kIconOrder);
        // `adverseOf` is asked for all five places, also those past the end of the medicine's
        // list, so it has to check the range itself.
        row.add<Sprite>(adverseOf(at)).anchor(0, 0).at(x, 26).scale(kPixelScale).order(kIconOrder);
    }
}

// Compares addresses, not contents, so two rows for equal medicines stay distinct. Gives -1 for a
// row that is no longer in the vector.
template <class Row>
int positionOf(const std::vector<Ptr<Row>>& rows, const Node* row) {
    const auto found = std::ranges::find_if(rows, [&](const Ptr<Row>& each) { return each.get() == row; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void showStock(Layout& row, int stock) {
    if (auto* count = row.child<CharMapLabel>("COUNT"))
        count->text(fmt::format("{}", stock));
}

} // namespace

// The row keeps no number of its medicine. Its position in `dkmItemRows` is the only link to the
// record, which is why that vector and the tutorial's list must grow and shrink together.
Ptr<dkmItems> TPatientpopup::makeDKRow(const dkmedicine_item& medicine) {
    auto row = create<dkmItems>();
    row->contentSize(kRowSize);
    row->backButton = &addBackButton(*row, handler(&TPatientpopup::medicineTouch));
    row->add<Sprite>(file("ui/medicine/medi_dontknow.png")).at(141, 105).scale(kPixelScale);
    // Shown as in the clinic, but a medicine of the lesson cannot be thrown away.
    auto& discard = row->add<Button>(Face(frame("exit_sizeup.png")));
    discard.pressZoom(-0.15f).at(50, 170).scale(kPixelScale).order(1).name("DISCARD");
    // The discard button shares the row's handler, but since its name is not "BACKS" a touch on it
    // neither selects nor lights the row.
    discard.onTouch(handler(&TPatientpopup::medicineTouch));
    addIcons(*row, medicine.i_symptom, [&](std::size_t k) {
        // The effect and its known flag are read from two lists at the same place, so both must
        // reach k; otherwise the place stays empty.
        if (k >= medicine.i_know.size() || k >= medicine.i_adverse.size())
            return emptySlotPicture();
        return adversePicture(medicine.i_adverse[k], medicine.i_know[k] != 0);
    });
    return row;
}

Ptr<mItems> TPatientpopup::makeMRow(const medicine_item& medicine) {
    auto row = create<mItems>();
    row->contentSize(kRowSize);
    // Rows are made only for recipes in stock, so a row's position says nothing about its place in
    // the known list. This number ties the two together in `recipeOf` and `changeMItem`.
    row->recipeNo = medicine.i_no;
    row->backButton = &addBackButton(*row, handler(&TPatientpopup::medicineTouch2));
    // Pictures count from 1 and recipes from 0: recipe 0 takes medicine_01.png, recipe 9 takes
    // medicine_10.png.
    row->add<Sprite>(frame(fmt::format("medicine_{:02d}.png", medicine.i_no + 1))).anchor(0.5f, 0).at(141, 70).scale(4);
    addIcons(*row, medicine.i_symptom, [&](std::size_t k) {
        return k < medicine.i_adverse.size() ? adversePicture(medicine.i_adverse[k]) : emptySlotPicture();
    });
    row->add<Label>(medicine.i_name, 40.0f).anchor(0.5f, 1).at(141, 60);
    auto& count = row->add<CharMapLabel>(fmt::format("{}", medicine.i_have), "ui/pharmacy_number.png", 6, 7, U'0');
    // `showStock` finds the label by the name "COUNT" and rewrites its text, so a change of stock
    // needs no new row.
    count.anchor(0, 0).at(96, 70).scale(kPixelScale).name("COUNT");
    count.add<Sprite>(frame("pharmacy_number_x.png")).anchor(1, 0).at(0, 0);
    return row;
}

void TPatientpopup::highlight(Layout& row, bool on) {
    auto* back = row.child<Button>("BACKS");
    if (back == nullptr)
        return;
    back->normalPicture(Face(frame(on ? "patientinfo_c_iteminfobase.png" : "patientinfo_iteminfobase.png")));
    // Taken off before the new one is added as well as when the light goes out, so lighting a lit
    // row again does not pile up a second twinkle.
    row.removeChildByName("TWINGKLE");
    if (!on)
        return;
    auto& twinkle = row.add<Sprite>();
    twinkle.anchor(0, 0).scale(kPixelScale).name("TWINGKLE");
    // When the animation is not in the cache the row still shows its selected background, only
    // without the twinkle.
    if (Ptr<Animation> twinkling = Director::get().animations().find(kSelectedRowTwinkle))
        twinkle.run(repeatForever(animate(twinkling)));
}

// Also forgets the touched rows. The pointers are plain ones that keep no row alive, so the delete
// methods call this before they take a row away.
void TPatientpopup::unhighlightTouched() {
    if (touchedMItem != nullptr)
        highlight(*touchedMItem, false);
    if (touchedDKItem != nullptr)
        highlight(*touchedDKItem, false);
    touchedMItem = nullptr;
    touchedDKItem = nullptr;
}

// Searches by recipe number and returns a pointer into the tutorial's own list, so a change made
// through it, as the count in `deleteMItem`, is seen there too. Null before `setMItem` or for a
// number not in the list.
medicine_item* TPatientpopup::recipeOf(const mItems& row) const {
    if (medicineList == nullptr)
        return nullptr;
    const auto found = std::ranges::find(*medicineList, row.recipeNo, &medicine_item::i_no);
    return found == medicineList->end() ? nullptr : &*found;
}

// ---- building -----------------------------------------------------------------------------------------------------

void TPatientpopup::setDKItem(PlayerMedicines& list) {
    dkmedicineList = &list;
    for (const dkmedicine_item& medicine : list) {
        Ptr<dkmItems> row = makeDKRow(medicine);
        dkmItemRows.push_back(row);
        dkListView->pushBackItem(row);
    }
}

// Keeps the address of the list, which therefore has to outlive its use here. Recipes without
// stock are passed over; `changeMItem` adds their row once some is made.
void TPatientpopup::setMItem(KnownMedicines& list) {
    medicineList = &list;
    for (const medicine_item& medicine : list) {
        if (medicine.i_have <= 0)
            continue;
        Ptr<mItems> row = makeMRow(medicine);
        mItemRows.push_back(row);
        mListView->pushBackItem(row);
    }
}

void TPatientpopup::changeDKItem(bool add) {
    if (!add || dkmedicineList == nullptr || dkmedicineList->empty())
        return;
    // Reads the last record, so the tutorial must append the medicine before it calls this.
    Ptr<dkmItems> row = makeDKRow(dkmedicineList->back());
    dkmItemRows.push_back(row);
    // The new row is last in the vector but first in the view. With three medicines added this
    // way, vector positions 0, 1, 2 stand at 2, 1, 0 on screen, so one index cannot serve for
    // both. Appending also leaves the position in `selectedRow` valid.
    dkListView->insertItem(row, 0);
}

void TPatientpopup::changeMItem(bool add, int medicineNo) {
    if (medicineList == nullptr)
        return;
    const auto record = std::ranges::find(*medicineList, medicineNo, &medicine_item::i_no);
    if (record == medicineList->end())
        return;
    if (add) {
        // The row is built from the record's present stock, so the stock must be raised before the
        // call; no refresh is needed after it.
        Ptr<mItems> row = makeMRow(*record);
        mItemRows.push_back(row);
        mListView->pushBackItem(row);
        return;
    }
    const auto row = std::ranges::find(mItemRows, medicineNo, &mItems::recipeNo);
    if (row != mItemRows.end())
        showStock(**row, record->i_have);
}

// ---- selecting ----------------------------------------------------------------------------------------------------

void TPatientpopup::medicineTouch(Widget& sender, TouchPhase phase) {
    auto* row = dynamic_cast<dkmItems*>(sender.parent());
    if (row == nullptr)
        return;
    touchedDKItem = row;
    const bool back = sender.name() == "BACKS";
    const int index = positionOf(dkmItemRows, row);
    switch (phase) {
    case TouchPhase::Began:
        // Only one touch selects at a time: while a finger holds a row, a touch-down on another is
        // ignored.
        if (touchBusy || !back)
            return;
        touchBusy = true;
        // The old selection is put out before `selectedRow` moves on, as its position is the only
        // way back to that row. The range check covers a position that the list no longer reaches.
        if (selectedRow != -1 && static_cast<std::size_t>(selectedRow) < dkmItemRows.size())
            highlight(*dkmItemRows[static_cast<std::size_t>(selectedRow)], false);
        selectedRow = index;
        break;
    // A cancelled touch ends like a lifted one. If it did not clear `touchBusy`, no later
    // touch-down could select a row. The comparison with `selectedRow` keeps a row dark when its
    // own touch-down was turned away.
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        // Lit at touch-up, also when the list scrolled under the finger.
        if (back && index == selectedRow)
            highlight(*row, true);
        touchBusy = false;
        break;
    case TouchPhase::Moved:
        break;
    }
}

// Works as `medicineTouch` does, on the known recipes. It tests no button name because these rows
// have a single button.
void TPatientpopup::medicineTouch2(Widget& sender, TouchPhase phase) {
    auto* row = dynamic_cast<mItems*>(sender.parent());
    if (row == nullptr)
        return;
    touchedMItem = row;
    const int index = positionOf(mItemRows, row);
    switch (phase) {
    case TouchPhase::Began:
        if (touchBusy)
            return;
        touchBusy = true;
        if (selectedRow != -1 && static_cast<std::size_t>(selectedRow) < mItemRows.size())
            highlight(*mItemRows[static_cast<std::size_t>(selectedRow)], false);
        selectedRow = index;
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        if (index == selectedRow)
            highlight(*row, true);
        touchBusy = false;
        break;
    case TouchPhase::Moved:
        break;
    }
}

// ---- giving -------------------------------------------------------------------------------------------------------

void TPatientpopup::deleteDKItem() {
    if (selectedRow == -1 || dkmedicineList == nullptr)
        return;
    // One position serves for the record and the row, as the two lists run parallel; it is checked
    // against both before either is touched.
    const auto at = static_cast<std::size_t>(selectedRow);
    if (at >= dkmItemRows.size() || at >= dkmedicineList->size())
        return;
    // Holds the row through the erasures below, since the view is still asked for its position
    // after the vector has let go of it.
    const Ptr<dkmItems> row = dkmItemRows[at];
    unhighlightTouched();
    // Comes before the erase, because the number is read from the record that is about to go.
    if (TPopupHost* scene = host())
        scene->deleteDKMedicine((*dkmedicineList)[at].i_no);
    dkmedicineList->erase(dkmedicineList->begin() + selectedRow);
    dkmItemRows.erase(dkmItemRows.begin() + selectedRow);
    // The view has its own order, so the row is looked up there instead of using `selectedRow`:
    // the oldest of three rows added by `changeDKItem` is 0 in the vector and 2 in the view.
    dkListView->removeItem(dkListView->indexOf(*row));
}

void TPatientpopup::deleteMItem() {
    if (selectedRow == -1 || static_cast<std::size_t>(selectedRow) >= mItemRows.size())
        return;
    const Ptr<mItems> row = mItemRows[static_cast<std::size_t>(selectedRow)];
    unhighlightTouched();
    medicine_item* recipe = recipeOf(*row);
    if (recipe == nullptr)
        return;
    TPopupHost* scene = host();
    // The host lowers the stored stock, the next step the count in the shared list; both are
    // needed to keep them equal.
    if (scene != nullptr)
        scene->updateMedicine(recipe->i_no);
    --recipe->i_have;
    // From a stock of 2 the row stays and shows 1; from 1 the count falls to 0 and the row is
    // removed below.
    if (recipe->i_have >= 1) {
        showStock(*row, recipe->i_have);
        return;
    }
    // The recipe stays known with none in stock; its row comes back when more is made.
    if (scene != nullptr)
        scene->deleteDKMedicine(recipe->i_no);
    mItemRows.erase(mItemRows.begin() + selectedRow);
    mListView->removeItem(mListView->indexOf(*row));
}

} // namespace marlovex
