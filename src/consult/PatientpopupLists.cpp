// The consultation's two medicine lists: the player's own mixes and the known recipes in stock, one table for
// both, switched by the tabs, narrowed by a touched symptom, and kept right as medicines are made and used.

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

bool treats(const std::vector<int>& symptoms, int symptom) {
    return std::find(symptoms.begin(), symptoms.end(), symptom) != symptoms.end();
}

} // namespace

void Patientpopup::setDKItem(PlayerMedicines& list) {
    sceneDKItems = &list;
    shownDKItems.insert(shownDKItems.end(), list.begin(), list.end());
}

void Patientpopup::setMItem(KnownMedicines& list) {
    sceneMItems = &list;
    for (const Ptr<medicine_item>& recipe : list)
        if (recipe->i_have > 0)
            shownMItems.push_back(recipe);
    auto table = create<TableView>(Size(770, 941));
    table->dataSource(self<Patientpopup>()).delegate(self<Patientpopup>());
    table->at(visibleSize.width / 2 - 320, 436);
    table->name("TABLE");
    tableView = table.get();
    addChild(std::move(table));
    tableView->reloadData();
}

void Patientpopup::showAllMixes() {
    shownDKItems = sceneDKItems ? *sceneDKItems : PlayerMedicines{};
}

void Patientpopup::showAllKnown() {
    shownMItems.clear();
    if (!sceneMItems)
        return;
    for (const Ptr<medicine_item>& recipe : *sceneMItems)
        if (recipe->i_have > 0)
            shownMItems.push_back(recipe);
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
    if (phase != TouchPhase::Began || tabHeld)
        return;
    tabHeld = true;
    playEffectIfOn(kButtonSound);
    const std::uint8_t tab = &sender == tabs_[1] ? 1 : 0;
    activeTab = tab;
    selectedRow = -1;
    if (tableView)
        tableView->reloadData();
    showTab(tab);
    // A filter lasts only while its tab is shown.
    if (tab == 1)
        showAllMixes();
    else
        showAllKnown();
}

void Patientpopup::showTab(std::uint8_t tab) {
    const float centre = visibleSize.width / 2;
    Button& shown = *tabs_[tab];
    Button& other = *tabs_[1 - tab];
    shown.at(centre - 395, shown.position().y);
    other.at(centre - 364, other.position().y);
    other.enabled(true);
    shown.enabled(false);
}

void Patientpopup::symptomTouch(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isVisible())
        return;
    const int symptom = sender.tag();
    if (hintNo == 0)
        if (ConsultHost* scene = host())
            scene->setArg(0);
    if (activeTab == 0) {
        shownDKItems.clear();
        if (sceneDKItems)
            for (const Ptr<dkmedicine_item>& mix : *sceneDKItems)
                if (treats(mix->i_symptom, symptom))
                    shownDKItems.push_back(mix);
    } else {
        shownMItems.clear();
        if (sceneMItems)
            for (const Ptr<medicine_item>& recipe : *sceneMItems)
                if (recipe->i_have > 0 && treats(recipe->i_symptom, symptom))
                    shownMItems.push_back(recipe);
    }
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
    if (!cell) {
        cell = create<MedicineCell>();
        cell->deleteButton().onTouch(handler(&Patientpopup::medicineTouch));
    }
    const auto row = static_cast<std::size_t>(index);
    const bool selected = index == selectedRow;
    if (activeTab == 1 && row < shownMItems.size())
        cell->show(*shownMItems[row], selected);
    else if (activeTab == 0 && row < shownDKItems.size())
        cell->show(*shownDKItems[row], index, selected);
    return cell;
}

void Patientpopup::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.index();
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
    playEffectIfOn(kButtonSound);
    if (sender.name() != "DELETE")
        return;
    selectedRow = sender.tag();
    deleteDKItem();
}

// ---- upkeep -------------------------------------------------------------------------------------------------------

void Patientpopup::changeDKItem(bool) {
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
    shownDKItems.insert(shownDKItems.begin(), sceneDKItems->front());
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::changeMItem(bool isNew, int i_no) {
    if (activeTab == 0) {
        activeTab = 1;
        selectedRow = -1;
        showTab(1);
    }
    if (!sceneMItems || !isVisible())
        return;
    const auto found = std::find_if(sceneMItems->begin(), sceneMItems->end(),
                                    [&](const Ptr<medicine_item>& recipe) { return recipe->i_no == i_no; });
    if (found == sceneMItems->end())
        return;
    if (isNew)
        shownMItems.insert(shownMItems.begin(), *found);
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::deleteDKItem() {
    const auto row = static_cast<std::size_t>(selectedRow);
    if (selectedRow < 0 || row >= shownDKItems.size())
        return;
    Ptr<dkmedicine_item> mix = shownDKItems[row];
    if (ConsultHost* scene = host())
        scene->deleteDKMedicine(mix->i_no);
    if (sceneDKItems)
        std::erase(*sceneDKItems, mix);
    shownDKItems.erase(shownDKItems.begin() + static_cast<std::ptrdiff_t>(row));
    selectedRow = -1;
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::deleteMItem() {
    const auto row = static_cast<std::size_t>(selectedRow);
    if (selectedRow < 0 || row >= shownMItems.size())
        return;
    medicine_item& recipe = *shownMItems[row];
    if (ConsultHost* scene = host())
        scene->updateMedicine(recipe.i_no);
    --recipe.i_have;
    if (recipe.i_have < 1) {
        // The recipe stays known; only its row goes until more is made.
        recipe.i_have = 0;
        shownMItems.erase(shownMItems.begin() + static_cast<std::ptrdiff_t>(row));
        selectedRow = -1;
    } else if (isVisible() && tableView) {
        tableView->reloadData();
    }
}

} // namespace marlovex
