#pragma once

#include "consult/ConsultHost.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "pharmacy/HerbRef.h"
#include "pharmacy/Pot.h"
#include "pharmacy/mix_dbrw.h"
#include "ui/ColourFilter.h"

#include <string>
#include <vector>

// The tutorial's pharmacy: the clinic's mixing room with the lesson's limits. Its herb list starts empty and the
// tutorial fills it, one herb at a time and one of each; only the lesson's herbs can be pulled down into the pot,
// and the first of every mix waits for the guide. The MIX button brews the pot like the clinic's and hands the
// medicine to the tutorial; nothing here is stored. The AUTO and colour buttons are there to be seen only.
//
//   TMixLayer.cpp      the screen's pieces, herbs put in by the tutorial, the back and menu keys
//   TMixLayerPot.cpp   pulling herbs into the pot, mixing and the result popup

namespace marlovex {

class itemBtn;
class TMixHost;

class TMixLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    bool init() override;
    /// On the save file at `path`, which the tutorial's pharmacy only reads.
    bool init(std::string path);

    // ---- what the tutorial calls ------------------------------------------------------------------------------
    /// The tutorial's known medicines; nothing on this screen reads them.
    void setMItem(KnownMedicines& list) { medicineList = &list; }
    /// Nothing to do when the tab changes.
    void setHideLayer(bool /*hide*/) {}
    /// A herb bought or handed over in the lesson: one of it, listed first, its adverse effect not yet known.
    void addHerb(int herbNo);
    /// The guide explains the adverse-effect icon: herb 3's shows.
    void openHerb();
    /// The result popup of the last mix; the tutorial's taps and tabs hide it.
    bool resultShowing() const;
    void hideResult();
    /// The back key does nothing here; the menu key hides the result popup.
    void onKeyReleased(KeyCode key);

    // ---- what the screen holds (read by the tutorial and the tests) -----------------------------------------
    KnownMedicines* medicineList = nullptr;
    mix_dbrw mixDb;
    std::vector<mixItem> recipes;
    /// Every herb the pharmacy holds, newest first.
    std::vector<HerbRef> herbs;
    /// The table's herbs: a copy of `herbs`, the colour buttons filter nothing.
    std::vector<HerbRef> shownHerbs;
    /// The herbs accepted into the pot and the buttons that brought them, in drop order.
    Pot pot;
    std::vector<HerbRef> potHerbs;
    std::vector<Ptr<itemBtn>> potButtons;
    /// Every button pulled out of the table since the last mix, whether it reached the pot or not.
    std::vector<Ptr<itemBtn>> liftedButtons;
    /// A mix has been run; from then on herb 72 can be pulled in place of 71.
    bool mixedOnce = false;
    /// The guide has let the first herb of the mix under way be lifted.
    bool mixStarted = false;
    bool evenCount = true;
    Size visibleSize;
    Node* resultPopup = nullptr;
    TableView* table = nullptr;
    ColourFilter colourButtons;

    // ---- touch handlers (TMixLayerPot.cpp) ------------------------------------------------------------------
    void touchEvent(Widget& sender, TouchPhase phase);
    void touchMixEvent(Widget& sender, TouchPhase phase);
    /// A released button over the pot goes in, unless the pot is full or holds the herb already.
    void CheckInput(itemBtn& button);
    /// Brews a pot of two herbs or more.
    void checkAlgorysm();

    // ---- the table --------------------------------------------------------------------------------------------
    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    Widget::TouchHandler handler(void (TMixLayer::*member)(Widget&, TouchPhase)) {
        return memberHandler(*this, member);
    }
    TMixHost* host();
    void addButtons();
    void addHerbTable();
    void reload();
    /// Whether the lesson lets this herb move now.
    bool draggable(int herbNo) const;
    void lift(itemBtn& button, Vec2 at);
    void makeMedicine(const mixItem* recipe, bool known);
    void useUpPot();

    Vec2 touchStart;
};

} // namespace marlovex
