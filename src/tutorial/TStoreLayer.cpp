/*
 * Fills a table of herbs from a catalogue read once at `init`, and turns touches into purchases
 * reported to the host. `herbList` keeps catalogue order while `shownHerbs` holds positions in it,
 * so a filter replaces the positions and reloads the table. A "BUY" touch opens the popup and
 * leaves the herb's number in the tag of its "OKAY" button; "OKAY" passes that number to
 * `itemBuy`, which moves `purchases` on. Buying starts closed, so "BUY" does nothing until
 * `setBuyingClosed(false)` is called.
 */
#include "tutorial/TStoreLayer.h"

#include "data/Database.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "supply/BuyPopup.h"
#include "tutorial/TStoreHost.h"
#include "ui/ColourFilter.h"
#include "ui/EffectSound.h"

#include <fmt/format.h>

#include <algorithm>

namespace marlovex {

namespace {

/// The lesson's second tab shows the physician's belongings, a tab that is never opened.
constexpr std::array<std::string_view, 4> kTabCaptions{"약재들", "탕약서", "소지품", "준비중"};
constexpr std::string_view kGreenButton = "btn_1";
/// The colour filter of the green button, and the colour tag of its herbs.
constexpr int kGreenFilter = 2;
constexpr int kGreenTag = 1;

} // namespace

// For green herbs numbered 3, 10 and 71 in that order the result grows as {0}, {0, 1}, {2, 0, 1}:
// 71 ends above 3 because it is met later. The values are positions, not herb numbers.
std::vector<std::size_t> lessonFilter(const std::vector<storetab1>& herbs) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < herbs.size(); ++i) {
        // The colour is tested first, so even herbs 3 and 71 appear only if they carry the green
        // tag.
        if (herbs[i].colourTag != kGreenTag)
            continue;
        if (herbs[i].number == 3 || herbs[i].number == 71)
            shown.insert(shown.begin(), i);
        else
            shown.push_back(i);
    }
    return shown;
}

bool TStoreLayer::init() {
    return init(saveFilePath());
}

bool TStoreLayer::init(std::string path) {
    if (!Layer::init())
        return false;
    visibleSize = Director::get().visibleSize();
    storeDb = store_dbrw(std::move(path));
    const float centre = visibleSize.width / 2;
    addStoreBackdrop(*this, visibleSize);
    // The tabs are shown but none opens: the lesson stays on the herbs.
    addStoreTabs(*this, visibleSize, kTabCaptions, [](int) {});

    // The callback holds the store weakly: the popup belongs to the store, and a strong pointer
    // here would keep the two alive in a circle.
    popupView =
        addBuyPopup(*this, visibleSize.width, 5, [self = weak<TStoreLayer>()](Widget& sender, TouchPhase phase) {
            if (Ptr<TStoreLayer> store = self.lock())
                store->touchEvent(sender, phase);
        });
    Layer& popup = *popupView.layer;
    popup.child<Sprite>("BASE")->picture(frame("shop_buypop_base.png"));
    popup.child("IMG")->anchor(0.5f, 0.5f);
    popup.child("LEFT")->at(centre - 80, 822);
    popup.child("RIGHT")->at(centre + 120, 822);
    popup.child("ICONTENT")->visible(false);

    // The catalogue and the positions must be ready before `reloadData`, as the table's callbacks
    // read both. At first every herb is shown.
    herbList = storeDb.selectTab1();
    for (std::size_t i = 0; i < herbList.size(); ++i)
        shownHerbs.push_back(i);
    auto& herbTable = add<TableView>(Size(900, 770));
    herbTable.at(centre - 500, 266).name("TABLE");
    herbTable.dataSource(weak<TStoreLayer>()).delegate(weak<TStoreLayer>());
    // The shelves do not scroll: the lesson's herbs are found with the colour filter.
    herbTable.touchEnabled(false);
    table = &herbTable;
    herbTable.reloadData();
    addColourButtons();
    return true;
}

// Searches upwards at each call, so it finds the tutorial only while the store hangs below it.
// Callers have to allow for null.
TStoreHost* TStoreLayer::host() {
    return ancestor<TStoreHost>();
}

void TStoreLayer::addColourButtons() {
    colourFilter = kEveryColour;
    const ColourFilter row = addColourFilter(*this, visibleSize.width / 2, 1139, 0,
                                             [self = weak<TStoreLayer>()](Widget& sender, TouchPhase phase) {
                                                 if (Ptr<TStoreLayer> store = self.lock())
                                                     store->btnEvent(sender, phase);
                                             });
    // Kept in filter order, since `btnEvent` uses a filter number as the index.
    colourButtons = row.buttons;
}

// The pointer leads into `herbList` and holds only as long as that vector is unchanged; null for a
// number not in the catalogue.
const storetab1* TStoreLayer::herb(int number) const {
    const auto found = std::ranges::find(herbList, number, &storetab1::number);
    return found == herbList.end() ? nullptr : &*found;
}

void TStoreLayer::btnEvent(Widget& sender, TouchPhase phase) {
    // Only the green button answers; the others are there to be seen.
    if (phase != TouchPhase::Ended || sender.name() != kGreenButton)
        return;
    playEffectIfOn(kButtonEffect);
    colourButtons[static_cast<std::size_t>(colourFilter)]->normalPicture(
        frame(fmt::format("shop_colorbtn_{:02d}.png", colourFilter)));
    TStoreHost* scene = host();
    // `mixTag` both asks and moves the guide on, so it is called once for a press. On a refusal
    // the filter and the rows stay as they are.
    if (scene == nullptr || !scene->mixTag())
        return;
    colourButtons[kGreenFilter]->normalPicture(frame(colourButtonPicture(kGreenFilter, true)));
    colourFilter = kGreenFilter;
    shownHerbs = lessonFilter(herbList);
    table->reloadData();
}

// Serves the rows' "BUY" buttons and the popup's buttons alike, told apart by name.
void TStoreLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    playEffectIfOn(kButtonEffect);
    TStoreHost* scene = host();
    const std::string& name = sender.name();
    if (name == "BUY") {
        if (buyingClosed)
            return;
        // A row's tag is the herb number plus `kBuyTagBase`, whereas the tag of "OKAY" is the bare
        // number.
        const int number = sender.tag() - kBuyTagBase;
        logDebug("Touch btn tag : {}", number);
        // A herb outside the lesson, or one already bought, opens no popup.
        if (!lessonSells(purchases, number))
            return;
        makeBuyPopup(number);
        if (scene != nullptr)
            scene->buy_message(true);
    } else if (name == "OKAY" || name == "CANCEL") {
        // Sent for both buttons and before `itemBuy`, so the guide hears that the popup has closed
        // before it hears of a purchase.
        if (scene != nullptr)
            scene->buy_message(false);
        popupView.layer->visible(false);
        if (name == "OKAY")
            itemBuy(sender.tag());
        quantity = 1;
    }
    // "LEFT" and "RIGHT" change nothing: the lesson buys one of each.
}

void TStoreLayer::makeBuyPopup(int number) {
    const storetab1* shown = herb(number);
    if (shown == nullptr)
        return;
    popupView.layer->child("OKAY")->tag(number);
    // The price of one is shown, though the lesson charges nothing.
    showBuyPopup(popupView, herbPopup(*shown), StoreTab::Herbs, quantity, shown->price);
    popupView.layer->child("IMG")->anchor(0.5f, 0.5f);
}

// Relies on `lessonSells` having passed the herb, because `afterPurchase` takes any first herb
// other than 71 for herb 3. Buying 71 and then 3 goes from None to Herb71First, which reports
// false to `setHerb3First`, and then to Both, which sends `mix_message` and closes buying.
void TStoreLayer::itemBuy(int number) {
    purchases = afterPurchase(purchases, number);
    TStoreHost* scene = host();
    if (scene != nullptr)
        scene->herbRestting(number);
    playEffectIfOn(kTillEffect);
    if (scene == nullptr)
        return;
    if (purchases == TutorialPurchases::Herb3First)
        scene->setHerb3First(true);
    else if (purchases == TutorialPurchases::Herb71First)
        scene->setHerb3First(false);
    if (purchases == TutorialPurchases::Both) {
        scene->mix_message();
        buyingClosed = true;
    }
}

Size TStoreLayer::tableCellSizeForIndex(TableView&, int) {
    return {kStoreRowWidth, kStoreRowHeight};
}

int TStoreLayer::numberOfCellsInTableView(TableView&) {
    return static_cast<int>(shownHerbs.size());
}

// The touch callback is attached only when a row is made; a reused row already has it. The
// contents are filled in every time, as a reused row may have shown another herb.
Ptr<TableViewCell> TStoreLayer::tableCellAtIndex(TableView& herbTable, int index) {
    Ptr<TableViewCell> row = herbTable.dequeueCell();
    if (!row)
        row = makeStoreRow([self = weak<TStoreLayer>()](Widget& sender, TouchPhase phase) {
            if (Ptr<TStoreLayer> store = self.lock())
                store->touchEvent(sender, phase);
        });
    // Two steps lead to the herb: with `shownHerbs` {2, 0, 1}, table row 0 shows `herbList[2]`.
    fillStoreRow(*row, herbRow(herbList[shownHerbs[static_cast<std::size_t>(index)]]), StoreTab::Herbs);
    return row;
}

// Touching a row outside its button buys nothing; it is only logged.
void TStoreLayer::tableCellTouched(TableView&, TableViewCell& cell) {
    logDebug("cell touched at index: {}", cell.index());
}

} // namespace marlovex
