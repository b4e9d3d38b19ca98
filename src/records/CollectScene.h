#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

namespace marlovex {

class Widget;
enum class KeyCode;
enum class TouchPhase;

/// One curio of the collection as the save file holds it.
struct collectItem {
    int c_no = 0;
    std::string c_name;
    std::string c_content;
    /// Copies found; 0 = not found yet.
    int c_have = 0;
    /// 1 = found for the first time and not yet seen in the book.
    int c_value1 = 0;
    int c_value2 = 0;
    int c_value3 = 0;
};

/// Totals shown at the top of the book.
struct CollectTotals {
    int found = 0;
    int percent = 0;
};
CollectTotals collectTotals(const std::vector<collectItem>& items);

/// The collection book: every curio in a grid of three per row, pushed over the clinic and popping itself.
class CollectScene : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    static Ptr<Scene> createScene();
    static Ptr<CollectScene> create();
    bool init() override;
    /// Reads every curio from the save file.
    void dbrws();
    /// Clears a curio's new mark in the save file only.
    void updatedb(int c_no);
    void clickTable(Widget& sender, TouchPhase phase);
    void touchEvent(Widget& sender, TouchPhase phase);
    void removePopup();
    void onKeyReleased(KeyCode key);

    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    TableView* tableView = nullptr;
    Size visibleSize;
    std::vector<collectItem> itemArray;
    int m_size = 0;
    int m_plus = 0;
    Node* dimLayer = nullptr;
    Node* popupLayer = nullptr;

private:
    void addBackground();
    void addPopup();
    void fillSlot(Node& slot, int k, const collectItem& curio);
};

} // namespace marlovex
