#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"
#include "supply/BuyPopup.h"
#include "supply/StoreRow.h"
#include "supply/SupplyData.h"

#include <array>
#include <cstddef>
#include <vector>

// The store: herbs in quantities of 1 to 99, prescription books and needles, each on its own tab, with a colour
// filter over the herbs and a buy popup for the item chosen. It stands in the clinic as one of the tab rooms.

namespace marlovex {

class Button;
class MenuItem;
class SupplyHost;
class Widget;
enum class TouchPhase;

class StoreLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    /// Built hidden by its scene; reads its lists from the save file once.
    bool init() override;

    /// A tab of the store's own menu; the fourth tab is not open yet and does nothing.
    void tabCallback(int tab);
    /// A colour button: "btn_all" or "btn_0" to "btn_5".
    void btnEvent(Widget& sender, TouchPhase phase);
    /// A row's "BUY" and the popup's "OKAY", "CANCEL", "LEFT" and "RIGHT".
    void touchEvent(Widget& sender, TouchPhase phase);
    /// Fills the popup for an item of the tab shown and shows it.
    void makeBuyPopup(int item);
    /// Buys what the popup offered.
    void itemBuy(const Purchase& purchase);
    /// The herbs' adverse effects have become known elsewhere: the rows show them.
    void perfectSetting(const std::vector<int>& herbs);
    /// Nothing of its own to do; the scene shows and hides the store.
    void setHideLayer(bool shown);
    /// Rows whose look depends on the physician (the needles' locks) are drawn afresh.
    void reload();

    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    StoreTab nowtab = StoreTab::Herbs;
    int colorIndex = 0;
    std::vector<storetab1> herbItems;
    /// Positions in herbItems of the herbs that pass the colour filter.
    std::vector<std::size_t> showHerbs;
    std::vector<storetab2> bookItems;
    std::vector<wearItem> needleItems;
    BuyPopup buyPopup;
    BuyPopupView popupView;
    TableView* tableView = nullptr;

private:
    SupplyHost* host();
    void addTabs();
    void addColourButtons();
    void filterHerbs(int filter);
    void showColourButtons(bool shown);
    void message(std::string_view text);
    /// The gold does not cover the purchase: the message, with the refusal sound where the goods have one.
    void tooDear(StoreTab tab);
    void buyHerb(const Purchase& purchase);
    void buyBook(const Purchase& purchase);
    void buyNeedle(const Purchase& purchase);

    Size visibleSize;
    store_dbrw storeDB;
    std::array<MenuItem*, 4> tabItems{};
    std::vector<Button*> colorBtns;
};

} // namespace marlovex
