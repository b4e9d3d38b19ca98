/*
 * Builds the tutorial's pharmacy screen and keeps its herb table in step with the herbs handed in
 * from outside. init loads the recipes and places the pieces; addHerb then fetches one herb at a
 * time, copies the list to shownHerbs and reloads the table, which asks the data source methods
 * below for its columns. Both lists refer to the same herb records, so a flag changed through one
 * is seen through the other.
 */
#include "tutorial/TMixLayer.h"

#include "data/Database.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "pharmacy/MixRoom.h"
#include "tutorial/TMixHost.h"
#include "ui/HerbCell.h"
#include "ui/Looks.h"

#include <algorithm>

namespace marlovex {

bool TMixLayer::init() {
    return init(saveFilePath());
}

bool TMixLayer::init(std::string path) {
    if (!Layer::init())
        return false;
    visibleSize = Director::get().visibleSize();
    listenKeys().released = [this](KeyCode key) { onKeyReleased(key); };
    // mixDb must have its path before the recipes are read through it. The recipes are loaded
    // once, here, and matchRecipe's result later serves as an index into them.
    mixDb = mix_dbrw(std::move(path));
    recipes = mixDb.selectMixItem();
    addMixRoom(*this, visibleSize);
    const float w = visibleSize.width;
    // The popup and the mix buttons share one handler, which tells them apart by the sender's
    // name.
    resultPopup = &addMixResultPopup(*this, w, {w / 2 + 325, 1000}, handler(&TMixLayer::touchMixEvent));
    addButtons();
    addHerbTable();
    return true;
}

TMixHost* TMixLayer::host() {
    return ancestor<TMixHost>();
}

void TMixLayer::addButtons() {
    const float w = visibleSize.width;
    // The one-step making is shown but not taught: it answers nothing.
    addMixButtons(*this, w, handler(&TMixLayer::touchMixEvent));
    // The colour buttons only look pressed under the finger; the lesson's few herbs need no filter.
    colourButtons = addColourFilter(*this, w / 2, 1328, 10, {});
}

void TMixLayer::addHerbTable() {
    auto& herbTable = add<TableView>(Size{950, 580}, ScrollDirection::Horizontal);
    herbTable.name("TABLE");
    herbTable.at(visibleSize.width / 2 - 475, 780);
    herbTable.dataSource(weak<TMixLayer>());
    herbTable.delegate(weak<TMixLayer>());
    // The lesson's list never outgrows the screen, and a still table keeps the guide's arrows on their herbs.
    herbTable.touchEnabled(false);
    // Set before reload, which leaves the table alone while this pointer is null.
    table = &herbTable;
    reload();
}

void TMixLayer::reload() {
    evenCount = shownHerbs.size() % 2 == 0;
    if (table != nullptr)
        table->reloadData();
}

void TMixLayer::addHerb(int herbNo) {
    const auto found =
        std::find_if(herbs.begin(), herbs.end(), [&](const HerbRef& herb) { return herb->i_no == herbNo; });
    // A herb already held is set back to one, not added to, and it keeps its place in the list and
    // its known flag.
    if (found != herbs.end()) {
        (*found)->i_have = 1;
        reload();
        return;
    }
    HerbRef herb = mixDb.selectItem(herbNo);
    if (!herb)
        return;
    // The lesson hands over one of each, and its adverse effect is taught later, whatever the save file knows.
    herb->i_have = 1;
    herb->i_knowadverse = 0;
    herbs.insert(herbs.begin(), herb);
    // Copies the references, not the herbs, which is why openHerb can work on shownHerbs alone.
    shownHerbs = herbs;
    reload();
}

void TMixLayer::openHerb() {
    for (const HerbRef& herb : shownHerbs)
        if (herb->i_no == 3)
            herb->i_knowadverse = 1;
    reload();
}

bool TMixLayer::resultShowing() const {
    return resultPopup != nullptr && resultPopup->isVisible();
}

void TMixLayer::hideResult() {
    if (resultPopup != nullptr)
        resultPopup->visible(false);
}

void TMixLayer::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back)
        logDebug("back key in the tutorial's pharmacy");
    else if (key == KeyCode::Menu)
        hideResult();
}

Size TMixLayer::tableCellSizeForIndex(TableView&, int) {
    return kHerbColumnSize;
}

int TMixLayer::numberOfCellsInTableView(TableView&) {
    evenCount = shownHerbs.size() % 2 == 0;
    return herbColumns(static_cast<int>(shownHerbs.size()));
}

Ptr<TableViewCell> TMixLayer::tableCellAtIndex(TableView& herbTable, int index) {
    // A column holds two herbs: index 1 starts at 2 and takes herbs 2 and 3. With three herbs in
    // the list, 3 < 3 fails and the lower place stays empty. The upper index is not tested, so it
    // relies on numberOfCellsInTableView counting no column beyond the list.
    const std::size_t upper = 2 * static_cast<std::size_t>(index);
    const HerbRef lower = upper + 1 < shownHerbs.size() ? shownHerbs[upper + 1] : nullptr;
    return herbColumn(herbTable, shownHerbs[upper], lower, handler(&TMixLayer::touchEvent));
}

void TMixLayer::tableCellTouched(TableView&, TableViewCell& cell) {
    logDebug("tutorial pharmacy column touched: {}", cell.index());
}

} // namespace marlovex
