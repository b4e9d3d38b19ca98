#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"
#include "supply/StoreRow.h"
#include "supply/SupplyData.h"

#include <array>
#include <string>
#include <vector>

// The tutorial's store: the clinic's herb shelves with the lesson's limits. The green colour button works only
// when the guide asks for it, and then brings the lesson's two herbs to the top; each of the two can be bought
// once, for nothing and without being stored, and goes to the tutorial's pharmacy. The other tabs, colour buttons
// and the quantity arrows are there to be seen only.

namespace marlovex {

class Button;
class TStoreHost;
class Widget;
enum class TouchPhase;

/// What has been bought in the lesson.
enum class TutorialPurchases : int { None = 0, Herb71First = 1, Herb3First = 2, Both = 3 };

/// The purchases after buying `herb`: the first fixes which came first, the second completes them.
constexpr TutorialPurchases afterPurchase(TutorialPurchases before, int herb) {
    if (before == TutorialPurchases::None)
        return herb == 71 ? TutorialPurchases::Herb71First : TutorialPurchases::Herb3First;
    return TutorialPurchases::Both;
}

/// Whether the lesson lets `herb` be bought now.
constexpr bool lessonSells(TutorialPurchases done, int herb) {
    if (herb != 3 && herb != 71)
        return false;
    if (done == TutorialPurchases::Both)
        return false;
    return !(done == TutorialPurchases::Herb3First && herb == 3) &&
           !(done == TutorialPurchases::Herb71First && herb == 71);
}

/// The green filter of the lesson: herbs 3 and 71 first, each put in front as it comes, then the rest of colour 1
/// in catalogue order. Positions in `herbs`.
std::vector<std::size_t> lessonFilter(const std::vector<storetab1>& herbs);

class TStoreLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    bool init() override;
    /// On the save file at `path`, which the store reads once for its catalogue.
    bool init(std::string path);

    /// Marks the store as the lesson's; it always is.
    void setTutorial() { tutorial = true; }
    /// Nothing to do when the tab changes.
    void setHideLayer(bool /*shown*/) {}
    /// The guide opens buying at its step; the second purchase closes it again.
    void setBuyingClosed(bool closed) { buyingClosed = closed; }

    void btnEvent(Widget& sender, TouchPhase phase);
    void touchEvent(Widget& sender, TouchPhase phase);
    void makeBuyPopup(int number);
    void itemBuy(int number);

    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // ---- what the store holds (read by the tutorial and the tests) -------------------------------------------
    /// The colour button that looks chosen: 0 "all", 2 once the green filter is on.
    int colourFilter = 0;
    std::vector<storetab1> herbList;
    /// Positions in herbList of the rows shown.
    std::vector<std::size_t> shownHerbs;
    std::vector<Button*> colourButtons;
    TutorialPurchases purchases = TutorialPurchases::None;
    bool tutorial = true;
    bool buyingClosed = true;
    /// Units a purchase: always 1.
    int quantity = 1;
    TableView* table = nullptr;
    BuyPopupView popupView;

private:
    TStoreHost* host();
    void addTabs();
    void addColourButtons();
    const storetab1* herb(int number) const;

    Size visibleSize;
    store_dbrw storeDb;
};

} // namespace marlovex
