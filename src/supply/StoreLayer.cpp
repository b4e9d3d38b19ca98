/*
 * Runs the store room: it reads three lists of goods from the save file, shows the current tab's
 * list in one shared table and carries a purchase through to the save file and the scene. A row's
 * buy button brings an item number to touchEvent, makeBuyPopup looks it up and opens buyPopup, and
 * "OKAY" turns that into a Purchase for itemBuy. nowtab decides which list the table and the popup
 * read, so the two must change together. A purchase is written to the save file first; the lists,
 * the gold and the scene follow only when that has succeeded.
 */
#include "supply/StoreLayer.h"

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "supply/SupplyHost.h"
#include "ui/ColourFilter.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <algorithm>
#include <string>

namespace marlovex {

namespace {

// Lower than the 10 that addStoreTabs gives the store's menu, so the tabs are drawn over an open
// popup and tabCallback has to close it.
constexpr int kPopupOrder = 5;
/// The fourth tab, not open yet.
constexpr int kComingTab = 3;

// The position of a caption is the tab number that tabCallback casts to StoreTab, so the order
// here has to follow that enum, with the closed tab at kComingTab.
constexpr std::array<std::string_view, 4> kTabCaptions{"약재들", "탕약서", "침상점", "준비중"};

// Searches by the item's own number, not by its place in the list, and gives end() when nothing
// matches. `numberOf` is needed because each kind of goods keeps its number in a different member.
// The iterator points into the list itself, so callers can change the item or erase it.
template <class List, class Number>
auto findByNumber(List& list, int number, Number numberOf) {
    return std::find_if(list.begin(), list.end(), [&](const auto& item) { return numberOf(item) == number; });
}

// The costume number counts from 1, the table from 0: u_wear 3 reads wearMedicine[2]. With u_wear
// 0 the index becomes -1 and the bonus is 0, as it is for a number past the table's end.
int costumeBonus() {
    const int worn = Player::u_wear - 1;
    return worn >= 0 && worn < static_cast<int>(Player::wearMedicine.size())
               ? Player::wearMedicine[static_cast<std::size_t>(worn)]
               : 0;
}

} // namespace

bool StoreLayer::init() {
    if (!Layer::init())
        return false;
    visibleSize = Director::get().visibleSize();
    const float centre = visibleSize.width / 2;
    addStoreBackdrop(*this, visibleSize);
    addTabs();
    // The handler holds the store weakly: the popup is a child of the store, and a strong pointer
    // here would let the two keep each other alive. The same goes for the tab, row and colour
    // button handlers.
    popupView = addBuyPopup(*this, visibleSize.width, kPopupOrder,
                            [self = weak<StoreLayer>()](Widget& sender, TouchPhase phase) {
                                if (Ptr<StoreLayer> store = self.lock())
                                    store->touchEvent(sender, phase);
                            });

    // The lists and the filter have to be ready before the table's first reload, which asks at
    // once for the number of rows. filterHerbs also sets colorIndex, from which addColourButtons
    // picks the button drawn as pressed.
    herbItems = storeDB.selectTab1();
    bookItems = storeDB.selectTab2();
    needleItems = storeDB.selectWeapon();
    filterHerbs(kEveryColour);

    auto& table = add<TableView>(Size(900, 770));
    table.at(centre - 500, 266).name("TABLE");
    table.dataSource(weak<StoreLayer>()).delegate(weak<StoreLayer>());
    tableView = &table;
    table.reloadData();
    addColourButtons();
    return true;
}

// Null while no SupplyHost stands above the store in the tree, so each caller tests the result
// before using it.
SupplyHost* StoreLayer::host() {
    return ancestor<SupplyHost>();
}

void StoreLayer::addTabs() {
    tabItems = addStoreTabs(*this, visibleSize, kTabCaptions, [self = weak<StoreLayer>()](int tab) {
        if (Ptr<StoreLayer> store = self.lock())
            store->tabCallback(tab);
    });
}

// Buttons are pushed in filter order, which makes colorBtns[filter] the button of that filter.
// btnEvent relies on this and on kColourButtonNames having the same order.
void StoreLayer::addColourButtons() {
    const float centre = visibleSize.width / 2;
    for (int filter = 0; filter < kColourFilters; ++filter) {
        const auto at = static_cast<std::size_t>(filter);
        const std::string pressed = colourButtonPicture(filter, true);
        auto& button =
            add<Button>(frame(colourButtonPicture(filter, filter == colorIndex)), frame(pressed), frame(pressed));
        button.onTouch([self = weak<StoreLayer>()](Widget& sender, TouchPhase phase) {
            if (Ptr<StoreLayer> store = self.lock())
                store->btnEvent(sender, phase);
        });
        button.at(centre + kColourButtonOffsets[at], 1139).scale(kPixelScale).name(std::string(kColourButtonNames[at]));
        colorBtns.push_back(&button);
    }
}

// showHerbs keeps positions, not copies, so a change to an item in herbItems shows without
// filtering again. Adding, removing or reordering herbs would make the positions stale until the
// next call. The table is not redrawn here.
void StoreLayer::filterHerbs(int filter) {
    colorIndex = filter;
    showHerbs = colourFiltered(herbItems, filter, [](const storetab1& herb) { return herb.colourTag; });
}

void StoreLayer::showColourButtons(bool shown) {
    for (Button* button : colorBtns)
        button->visible(shown);
}

// The closed tab and the tab already shown are turned away before any sound or change.
void StoreLayer::tabCallback(int tab) {
    if (tab == kComingTab || tab == static_cast<int>(nowtab))
        return;
    // A disabled tab item is the chosen one, so the old tab is enabled again while nowtab still
    // names it.
    tabItems[static_cast<std::size_t>(nowtab)]->enabled(true);
    tabItems[static_cast<std::size_t>(tab)]->enabled(false);
    if (SupplyHost* scene = host())
        scene->supplySound(kTabSound);
    // A popup left open would buy from the new tab's list under the old item's number.
    buyPopup.close();
    popupView.layer->visible(false);
    nowtab = static_cast<StoreTab>(tab);
    // The colour filter applies to herbs alone. colorIndex and showHerbs are left as they are, so
    // coming back to the herb tab finds the same filter set.
    showColourButtons(nowtab == StoreTab::Herbs);
    reload();
}

void StoreLayer::btnEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    if (SupplyHost* scene = host())
        scene->supplySound(kButtonSound);
    const auto chosen = std::find(kColourButtonNames.begin(), kColourButtonNames.end(), sender.name());
    if (chosen == kColourButtonNames.end())
        return;
    // The old button has to get its plain picture before filterHerbs overwrites colorIndex;
    // afterwards the same index names the newly pressed one. Pressing the current filter again
    // passes through both steps and ends as it began.
    colorBtns[static_cast<std::size_t>(colorIndex)]->normalPicture(frame(colourButtonPicture(colorIndex, false)));
    filterHerbs(static_cast<int>(chosen - kColourButtonNames.begin()));
    colorBtns[static_cast<std::size_t>(colorIndex)]->normalPicture(frame(colourButtonPicture(colorIndex, true)));
    reload();
}

void StoreLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    if (SupplyHost* scene = host())
        scene->supplySound(kButtonSound);
    const std::string& name = sender.name();
    // Undoes the offset that the row builders add to the item number for the button's tag.
    if (name == "BUY") {
        makeBuyPopup(sender.tag() - kBuyTagBase);
    } else if (name == "OKAY") {
        // The popup is hidden whether or not okay() yields a purchase; without one nothing is
        // bought.
        popupView.layer->visible(false);
        if (const std::optional<Purchase> purchase = buyPopup.okay())
            itemBuy(*purchase);
    } else if (name == "CANCEL") {
        popupView.layer->visible(false);
        // fewer() and more() change the quantity and report whether the labels need drawing again,
        // so an arrow that reports false leaves them untouched.
        buyPopup.close();
    } else if ((name == "LEFT" && buyPopup.fewer()) || (name == "RIGHT" && buyPopup.more())) {
        showBuyQuantity(popupView, buyPopup.quantity(), buyPopup.cost());
    }
}

// Looks the item up in the list of the tab shown. For herbs that is the full herbItems, so the
// colour filter plays no part in it.
void StoreLayer::makeBuyPopup(int item) {
    std::optional<PopupContent> content;
    int price = 0;
    switch (nowtab) {
    case StoreTab::Herbs:
        if (auto herb = findByNumber(herbItems, item, [](const storetab1& h) { return h.number; });
            herb != herbItems.end()) {
            content = herbPopup(*herb);
            price = herb->price;
        }
        break;
    case StoreTab::Books:
        if (auto book = findByNumber(bookItems, item, [](const storetab2& b) { return b.number; });
            book != bookItems.end()) {
            content = bookPopup(*book);
            price = book->price;
        }
        break;
    case StoreTab::Needles:
        if (auto needle = findByNumber(needleItems, item, [](const wearItem& n) { return n.i_no; });
            needle != needleItems.end()) {
            content = needlePopup(*needle);
            price = needle->i_gold;
        }
        break;
    }
    // An item that is no longer in its list, such as a book just bought, opens nothing.
    if (!content)
        return;
    // Opened before the drawing below, which reads the quantity and the cost back from buyPopup.
    buyPopup.open(nowtab, item, price);
    popupView.layer->child("OKAY")->tag(item);
    showBuyPopup(popupView, *content, nowtab, buyPopup.quantity(), buyPopup.cost());
}

void StoreLayer::message(std::string_view text) {
    if (SupplyHost* scene = host())
        scene->supplyToast(std::string(text));
}

void StoreLayer::tooDear(StoreTab tab) {
    message(kStoreTooDearText);
    if (refusalSounds(tab))
        playEffectIfOn(kWakeEffect);
}

void StoreLayer::itemBuy(const Purchase& purchase) {
    switch (purchase.tab) {
    case StoreTab::Herbs:
        buyHerb(purchase);
        break;
    case StoreTab::Books:
        buyBook(purchase);
        break;
    case StoreTab::Needles:
        buyNeedle(purchase);
        break;
    }
}

// The cost covers the whole quantity and is compared with the gold as it stands now, not as it was
// when the popup opened. The herb stays in the list and can be bought again, and as its row shows
// no stock, no reload follows.
void StoreLayer::buyHerb(const Purchase& purchase) {
    const auto herb = findByNumber(herbItems, purchase.item, [](const storetab1& h) { return h.number; });
    if (herb == herbItems.end())
        return;
    if (storeRefusal(purchase.cost, Player::u_gold, false) != StoreRefusal::None) {
        tooDear(StoreTab::Herbs);
        return;
    }
    // A failed write ends the purchase with a message before the scene has changed stock or gold.
    if (!storeDB.buyHerb(herb->number, purchase.quantity, purchase.cost)) {
        message(kNotStoredText);
        return;
    }
    SupplyHost* scene = host();
    if (scene != nullptr) {
        scene->herbStocked(herb->number);
        scene->spendGold(purchase.cost);
    }
    message(boughtText(StoreTab::Herbs));
    playEffectIfOn(kTillEffect);
}

void StoreLayer::buyBook(const Purchase& purchase) {
    const auto book = findByNumber(bookItems, purchase.item, [](const storetab2& b) { return b.number; });
    if (book == bookItems.end())
        return;
    if (storeRefusal(purchase.cost, Player::u_gold, false) != StoreRefusal::None) {
        tooDear(StoreTab::Books);
        return;
    }
    // Copied because the erase below destroys the element, while its number and herbs are still
    // needed to mark the herbs and to tell the scene.
    const storetab2 bought = *book;
    if (!storeDB.buyMedicine(bought.number, bought.herbs, purchase.cost)) {
        message(kNotStoredText);
        return;
    }
    bookItems.erase(book);
    // Owning the book makes the adverse effects of its herbs known. Numbers missing from herbItems
    // are passed over, and the new marks appear when the herb tab is next drawn.
    for (const int herb : bought.herbs)
        if (auto known = findByNumber(herbItems, herb, [](const storetab1& h) { return h.number; });
            known != herbItems.end())
            known->adverseKnown = 1;
    SupplyHost* scene = host();
    if (scene != nullptr) {
        scene->bookBought(bought.number, bought.herbs);
        scene->spendGold(purchase.cost);
    }
    message(boughtText(StoreTab::Books));
    playEffectIfOn(kTillEffect);
    reload();
}

// Of the three kinds of goods only a needle can be refused as not for sale, which an i_rare of 1
// brings about; herbs and books pass false at that place.
void StoreLayer::buyNeedle(const Purchase& purchase) {
    const auto needle = findByNumber(needleItems, purchase.item, [](const wearItem& n) { return n.i_no; });
    if (needle == needleItems.end())
        return;
    switch (storeRefusal(purchase.cost, Player::u_gold, needle->i_rare == 1)) {
    case StoreRefusal::TooLittleGold:
        tooDear(StoreTab::Needles);
        return;
    case StoreRefusal::NotForSale:
        message(kNotForSaleText);
        return;
    case StoreRefusal::None:
        break;
    }
    if (!storeDB.buyWeapon(needle->i_no, purchase.cost)) {
        message(kNotStoredText);
        return;
    }
    // `needle` is invalid from here on, so its number has to be used before this point. A needle
    // leaves the list once bought.
    needleItems.erase(needle);
    if (SupplyHost* scene = host())
        scene->spendGold(purchase.cost);
    message(boughtText(StoreTab::Needles));
    reload();
    playEffectIfOn(kTillEffect);
}

void StoreLayer::perfectSetting(const std::vector<int>& herbs) {
    for (const int herb : herbs)
        if (auto known = findByNumber(herbItems, herb, [](const storetab1& h) { return h.number; });
            known != herbItems.end())
            known->adverseKnown = 1;
    reload();
}

void StoreLayer::setHideLayer(bool /*shown*/) {}

void StoreLayer::reload() {
    // There is no table until init has added it, so an earlier call does nothing.
    if (tableView != nullptr)
        tableView->reloadData();
}

Size StoreLayer::tableCellSizeForIndex(TableView& /*table*/, int /*index*/) {
    return {kStoreRowWidth, kStoreRowHeight};
}

// Has to count the same list that tableCellAtIndex indexes: for herbs the filtered positions, not
// herbItems.
int StoreLayer::numberOfCellsInTableView(TableView& /*table*/) {
    switch (nowtab) {
    case StoreTab::Herbs:
        return static_cast<int>(showHerbs.size());
    case StoreTab::Books:
        return static_cast<int>(bookItems.size());
    case StoreTab::Needles:
        return static_cast<int>(needleItems.size());
    }
    return 0;
}

Ptr<TableViewCell> StoreLayer::tableCellAtIndex(TableView& table, int index) {
    // A row that scrolled out of sight is used again if there is one. The touch handler is
    // attached only to new rows; for a reused one it is enough that the refill changes the buy
    // button's tag.
    Ptr<TableViewCell> row = table.dequeueCell();
    if (!row)
        row = makeStoreRow([self = weak<StoreLayer>()](Widget& sender, TouchPhase phase) {
            if (Ptr<StoreLayer> store = self.lock())
                store->touchEvent(sender, phase);
        });
    const auto at = static_cast<std::size_t>(index);
    switch (nowtab) {
    case StoreTab::Herbs:
        // Goes through two lists: if the filter lets positions 2 and 5 pass, row 1 shows
        // herbItems[5].
        fillStoreRow(*row, herbRow(herbItems[showHerbs[at]]), nowtab);
        break;
    case StoreTab::Books:
        fillStoreRow(*row, bookRow(bookItems[at]), nowtab);
        break;
    case StoreTab::Needles:
        // Skill and costume bonus are read at each refill, so a reload is enough to bring the
        // locks up to date.
        fillStoreRow(*row, needleRow(needleItems[at], Player::u_medical + costumeBonus()), nowtab);
        break;
    }
    return row;
}

// Touching a row outside its button buys nothing; it is only logged.
void StoreLayer::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    logDebug("cell touched at index: {}", cell.index());
}

} // namespace marlovex
