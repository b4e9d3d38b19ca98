#pragma once

#include <optional>
#include <string>
#include <string_view>

// The store's buy popup as a value: which item of which tab it offers, how many (herbs only, 1 to 99) and what
// "OKAY" will take, which is always the amount its price label shows. Switching the store's tab closes it.

namespace marlovex {

enum class StoreTab : int { Herbs = 0, Books = 1, Needles = 2 };

inline constexpr int kFewestUnits = 1;
inline constexpr int kMostUnits = 99;
/// A row's buy button carries its item's number above this.
inline constexpr int kBuyTagBase = 1000;

/// What "OKAY" buys.
struct Purchase {
    StoreTab tab = StoreTab::Herbs;
    int item = 0;
    int quantity = 1;
    int cost = 0;
};

class BuyPopup {
public:
    /// Shows an item of the tab at its unit price. A popup already open for another item keeps its quantity and
    /// charges it for the new item.
    void open(StoreTab tab, int item, int unitPrice);
    /// One unit fewer or more; herbs only, within 1 to 99. False when nothing changed.
    bool fewer();
    bool more();
    /// Closes it and gives what to buy; the quantity goes back to 1 whether the purchase then succeeds or not.
    std::optional<Purchase> okay();
    /// Closes it with nothing bought; also when the store's tab is switched under it.
    void close();

    bool shown() const { return open_; }
    int quantity() const { return count; }
    /// What the price label shows and "OKAY" takes.
    int cost() const;
    StoreTab tab() const { return tab_; }
    int item() const { return item_; }

private:
    bool open_ = false;
    StoreTab tab_ = StoreTab::Herbs;
    int item_ = 0;
    int unit = 0;
    int count = kFewestUnits;
};

enum class StoreRefusal { None, TooLittleGold, NotForSale };

/// Whether a purchase goes ahead: the gold is checked first, and a rare needle is never sold.
constexpr StoreRefusal storeRefusal(int cost, int gold, bool rareNeedle) {
    if (cost > gold)
        return StoreRefusal::TooLittleGold;
    return rareNeedle ? StoreRefusal::NotForSale : StoreRefusal::None;
}

inline constexpr std::string_view kStoreTooDearText = "금전이 부족합니다!";
inline constexpr std::string_view kNotForSaleText = "상점에서 구입이 불가능합니다.";

/// The message of a completed purchase on each tab.
constexpr std::string_view boughtText(StoreTab tab) {
    switch (tab) {
    case StoreTab::Herbs:
        return "약초 구입이 완료되었습니다!";
    case StoreTab::Books:
        return "탕약서 구입이 완료되었습니다!";
    case StoreTab::Needles:
        break;
    }
    return "아이템 구입이 완료되었습니다!";
}

/// Only a herb refused for its price sounds the refusal.
constexpr bool refusalSounds(StoreTab tab) {
    return tab == StoreTab::Herbs;
}

/// A needle row can be bought once the medical skill with the worn costume's bonus reaches its requirement, unless
/// it is a rare needle, which the store never sells.
constexpr bool needleOpen(int medical, int costumeBonus, int required, int rare) {
    return medical + costumeBonus >= required && rare != 1;
}

/// The text over a locked needle row.
std::string needleLockText(int required, int rare);

} // namespace marlovex
