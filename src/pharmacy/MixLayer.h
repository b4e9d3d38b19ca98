#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "pharmacy/HerbRef.h"
#include "pharmacy/Pot.h"
#include "pharmacy/mix_dbrw.h"
#include "ui/ColourFilter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The pharmacy: the owned herbs in a scrolling table above a pot. A herb pulled down out of the table becomes a
// token that follows the finger; let go over the pot it goes in, and a tap on its icon takes it out again. The mix
// button brews what the pot holds; the one-step button makes a known medicine without the pot.
//
//   MixLayer.cpp      the screen's pieces, the colour filter, leaving the tab and a herb obtained
//   MixLayerTable.cpp the herb table and the drag of a herb into the pot
//   MixLayerPot.cpp   putting in, taking out, emptying back, mixing and the result popup
//   MixLayerAuto.cpp  making a known medicine in one step

namespace marlovex {

class Button;
class MixHost;
class Sprite;
class itemBtn;

class MixLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    bool init() override;
    /// On the save file at `path`; the clinic's pharmacy uses the save file in the writable directory.
    bool init(std::string path);

    /// true when the pharmacy tab is entered, false when it is left: leaving gives every herb back to the table.
    void setHideLayer(bool hide);
    /// A herb was bought or gathered and its stock stored: it comes first, and the filter goes back to all.
    void addHerb(int herbNo);
    /// The record book revealed the herb's adverse effect: its card shows it at once.
    void herbKnown(int herbNo);

    // ---- what the screen holds (read by the clinic, the tutorial and the tests) ------------------------------
    Size visibleSize;
    mix_dbrw mixDbrw;
    /// Every owned herb, newest obtained first.
    std::vector<HerbRef> herbList;
    /// The herbs of herbList under the colour filter: the table's rows.
    std::vector<HerbRef> shownHerbs;
    std::vector<mixItem> recipes;
    ColourFilter colorFilter;
    Ptr<TableView> herbTable;
    Node* resultPopup = nullptr;

    Pot pot;
    /// The herbs in the pot in slot order.
    std::vector<HerbRef> potItems;
    std::vector<Button*> potIcons;
    /// Every token dragged out of the table and not yet given back, those in the pot included.
    std::vector<Ptr<itemBtn>> dragTokens;

    bool autoOpen = false;
    Node* autoPopup = nullptr;
    std::vector<medicine_item> autoList;
    std::vector<int> autoHerbs;
    int autoCost = 0;

    /// Where a refused token floats back to.
    Vec2 floatBack() const;

    // ---- the named buttons and the herbs (touch handlers) -----------------------------------------------------
    void touchMixEvent(Widget& sender, TouchPhase phase);
    void btnEvent(Widget& sender, TouchPhase phase);
    void touchEvent(Widget& sender, TouchPhase phase);
    void throwEvent(Widget& sender, TouchPhase phase);

    // ---- the pot (MixLayerPot.cpp) ----------------------------------------------------------------------------
    void CheckInput(itemBtn& token);
    void takeOut(int herbNo);
    void emptyBack();
    void checkAlgorysm();
    void makeSound(std::string_view effect);

    // ---- making in one step (MixLayerAuto.cpp) -----------------------------------------------------------------
    void MakeAutoPopup();
    void MakeAutoPopup_popup(int index);
    void makeAuto();
    void RemovePopup();

    // ---- the table (MixLayerTable.cpp) -------------------------------------------------------------------------
    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    /// A touch handler that reaches this screen's member for as long as the screen lives.
    Widget::TouchHandler handler(void (MixLayer::*member)(Widget&, TouchPhase)) { return memberHandler(*this, member); }
    void addBackdrop();
    void addButtons();
    void addHerbTable();
    void addResultPopup();
    MixHost* host();
    void toast(const std::string& text);
    /// shownHerbs anew from herbList under the colour filter, and the table reloaded.
    void showHerbs();
    void hideResult();
    bool resultShowing() const;
    Node& resultContent();
    void popResult();
    void startDrag(itemBtn& sender, Vec2 point);
    /// Every token goes back to the table, every pot icon goes and the pot is empty.
    void resetPot();
    void storeOutcome(const mixItem* recipe, bool known);

    Vec2 touchBegan;
};

} // namespace marlovex
