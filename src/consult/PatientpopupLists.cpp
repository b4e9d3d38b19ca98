// The consultation's two medicine lists: the player's own mixes and the known recipes in stock, one table for
// both, switched by the tabs, narrowed by a touched symptom, and kept right as medicines are made and used. The
// records are the scene's; the lists name them by number, so that the scene may reorder or add to its own.

#include "consult/MedicineLists.h"
#include "consult/Patientpopup.h"
#include "consult/PopupPieces.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "ui/EffectSound.h"
#include "ui/MedicineRow.h"

#include <algorithm>

namespace marlovex {

namespace {

constexpr std::string_view kNoMatchingMedicine = "증상에 맞는 약이 없으시네요ㅠㅠ";

// Turns positions into record numbers, since positions stop fitting once the scene adds or
// reorders. Records 7, 4, 9 with positions 0 and 2 give 7 and 9. The positions must come from this
// same list, unchanged since.
template <class Record>
std::vector<int> numbersOf(const std::vector<Record>& records, const std::vector<std::size_t>& positions) {
    std::vector<int> numbers;
    numbers.reserve(positions.size());
    for (std::size_t position : positions)
        numbers.push_back(records[position].i_no);
    return numbers;
}

// Goes from a row to its number and from there to the scene's record. With 7 and 9 shown, row 1
// finds record 9 wherever it now stands, and row 2 gives null. The pointer holds only until the
// scene's list changes.
template <class Record>
Record* numbered(std::vector<Record>* records, const std::vector<int>& shown, int row) {
    if (!records || row < 0 || static_cast<std::size_t>(row) >= shown.size())
        return nullptr;
    const int number = shown[static_cast<std::size_t>(row)];
    const auto found = std::ranges::find(*records, number, &Record::i_no);
    return found == records->end() ? nullptr : &*found;
}

} // namespace

void Patientpopup::setDKItem(PlayerMedicines& list) {
    sceneDKItems = &list;
    listMixes();
}

// Belongs after init, which sets visibleSize, and is meant for one call, as each call adds a
// table. Like setDKItem it keeps the list's address, so the scene's list must outlive its use
// here.
void Patientpopup::setMItem(KnownMedicines& list) {
    sceneMItems = &list;
    listKnown();
    auto table = create<TableView>(Size(770, 941));
    table->dataSource(self<Patientpopup>()).delegate(self<Patientpopup>());
    table->at(visibleSize.width / 2 - 320, 436);
    table->name("TABLE");
    tableView = table.get();
    addChild(std::move(table));
    tableView->reloadData();
}

// Starts from the scene's whole list each time, so a second symptom replaces the first filter
// instead of narrowing it further.
void Patientpopup::listMixes(std::optional<int> symptom) {
    shownDKItems = sceneDKItems ? numbersOf(*sceneDKItems, listedMixes(*sceneDKItems, symptom)) : std::vector<int>{};
}

void Patientpopup::listKnown(std::optional<int> symptom) {
    shownMItems = sceneMItems ? numbersOf(*sceneMItems, listedRecipes(*sceneMItems, symptom)) : std::vector<int>{};
}

dkmedicine_item* Patientpopup::shownMix(int row) const {
    return numbered(sceneDKItems, shownDKItems, row);
}

medicine_item* Patientpopup::shownRecipe(int row) const {
    return numbered(sceneMItems, shownMItems, row);
}

int Patientpopup::shownCount() const {
    return static_cast<int>(activeTab == 0 ? shownDKItems.size() : shownMItems.size());
}

// ---- tabs and the symptom filter --------------------------------------------------------------------------------

void Patientpopup::tabCallback(Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        tabHeld = false;
        return;
    }
    // Tabs switch on the press, not the release. tabHeld then blocks a second finger on the other
    // tab until a touch ends or is cancelled.
    if (phase != TouchPhase::Began || tabHeld)
        return;
    tabHeld = true;
    playEffectIfOn(kButtonEffect);
    const std::uint8_t tab = &sender == tabs_[1] ? 1 : 0;
    activeTab = tab;
    selectedRow = -1;
    // The refill further down concerns the other tab's list, not the one now shown, so the table
    // can be reloaded first.
    if (tableView)
        tableView->reloadData();
    showTab(tab);
    // A filter lasts only while its tab is shown.
    if (tab == 1)
        listMixes();
    else
        listKnown();
}

void Patientpopup::showTab(std::uint8_t tab) {
    showConsultTab(*tabs_[tab], *tabs_[1 - tab], visibleSize.width / 2);
}

void Patientpopup::symptomTouch(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isVisible())
        return;
    const int symptom = sender.tag();
    if (hintNo == 0)
        if (ConsultHost* scene = host())
            scene->setArg(0);
    if (activeTab == 0)
        listMixes(symptom);
    else
        listKnown(symptom);
    // Rows now stand for other records, so the old row number must not be kept.
    selectedRow = -1;
    if (shownCount() == 0) {
        if (Node* old = child("JSANG")) {
            old->stopAllActions();
            old->removeFromParent();
        }
        addConsultBubble(*this, kNoMatchingMedicine, {visibleSize.width / 2 - 161, 1778}).name("JSANG");
    }
    if (tableView)
        tableView->reloadData();
}

// ---- the table ----------------------------------------------------------------------------------------------------

Size Patientpopup::tableCellSizeForIndex(TableView&, int) {
    return MedicineCell::kSize;
}

int Patientpopup::numberOfCellsInTableView(TableView&) {
    return shownCount();
}

Ptr<TableViewCell> Patientpopup::tableCellAtIndex(TableView& table, int index) {
    Ptr<MedicineCell> cell = table.dequeueCell<MedicineCell>();
    // Cells are reused, so the handler is attached once, at creation, while show sets content and
    // selection afresh each time.
    if (!cell) {
        cell = create<MedicineCell>();
        cell->deleteButton().onTouch(handler(&Patientpopup::medicineTouch));
    }
    const bool selected = index == selectedRow;
    if (activeTab == 1) {
        if (const medicine_item* recipe = shownRecipe(index))
            cell->show(*recipe, selected);
    } else if (const dkmedicine_item* mix = shownMix(index)) {
        cell->show(*mix, index, selected);
    }
    return cell;
}

void Patientpopup::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.index();
    // Where cellAtIndex has no cell for the old row, the cast gives null; tableCellAtIndex will
    // draw that row unselected later, going by selectedRow.
    if (selectedRow != -1 && selectedRow != index)
        if (auto* previous = dynamic_cast<MedicineCell*>(table.cellAtIndex(selectedRow)))
            previous->select(false);
    auto* touched = dynamic_cast<MedicineCell*>(&cell);
    if (touched && index != selectedRow)
        touched->select(true);
    selectedRow = index;
}

void Patientpopup::medicineTouch(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isVisible())
        return;
    playEffectIfOn(kButtonEffect);
    if (sender.name() != "DELETE")
        return;
    // deleteDKItem works on selectedRow, and the player may not have selected this mix before
    // touching its button.
    selectedRow = sender.tag();
    deleteDKItem();
}

// ---- upkeep -------------------------------------------------------------------------------------------------------

void Patientpopup::changeDKItem(bool) {
    // Expects the new mix to be at the front of the scene's list already. The tab switches even
    // while hidden, but the list can wait, because popup_setting refills it.
    if (!sceneDKItems || sceneDKItems->empty())
        return;
    if (activeTab == 1) {
        activeTab = 0;
        selectedRow = -1;
        if (tableView)
            tableView->reloadData();
        showTab(0);
    }
    if (!isVisible())
        return;
    // The new mix gets the first row even while a symptom filter is on.
    shownDKItems.insert(shownDKItems.begin(), sceneDKItems->front().i_no);
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::changeMItem(bool isNew, int i_no) {
    if (activeTab == 0) {
        activeTab = 1;
        selectedRow = -1;
        showTab(1);
    }
    // Without the search, an unknown number would become a row with no record behind it.
    if (!sceneMItems || !isVisible() ||
        std::ranges::find(*sceneMItems, i_no, &medicine_item::i_no) == sceneMItems->end())
        return;
    // A recipe that was in stock may have its row already, and inserting it again would list it
    // twice.
    if (isNew)
        shownMItems.insert(shownMItems.begin(), i_no);
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::deleteDKItem() {
    const dkmedicine_item* mix = shownMix(selectedRow);
    if (!mix)
        return;
    // Copied because mix points into the list that erase_if changes. Finding the mix also proved
    // that sceneDKItems is set and selectedRow lies inside shownDKItems, which both removals rely
    // on.
    const int number = mix->i_no;
    if (ConsultHost* scene = host())
        scene->deleteDKMedicine(number);
    std::erase_if(*sceneDKItems, [&](const dkmedicine_item& made) { return made.i_no == number; });
    shownDKItems.erase(shownDKItems.begin() + selectedRow);
    selectedRow = -1;
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::deleteMItem() {
    medicine_item* recipe = shownRecipe(selectedRow);
    if (!recipe)
        return;
    if (ConsultHost* scene = host())
        scene->updateMedicine(recipe->i_no);
    // The scene takes the dose from the stored stock, this line from memory, so the two stay in
    // step. A stock of 2 drops to 1 and keeps its row; a stock of 1 drops to 0 and loses it.
    --recipe->i_have;
    if (recipe->i_have < 1) {
        // The recipe stays known; only its row goes until more is made.
        recipe->i_have = 0;
        shownMItems.erase(shownMItems.begin() + selectedRow);
        selectedRow = -1;
    } else if (isVisible() && tableView) {
        tableView->reloadData();
    }
}

} // namespace marlovex
