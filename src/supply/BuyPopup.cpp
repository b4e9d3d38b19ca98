/*
 * Keeps the quantity and price of one pending store purchase. Quantity changes count for herbs
 * only; books and needles are bought singly, and a closed popup refuses both changes and purchase.
 */
#include "supply/BuyPopup.h"

#include <fmt/format.h>

namespace marlovex {

void BuyPopup::open(StoreTab tab, int item, int unitPrice) {
    // A switch between herbs keeps the count: 5 units at 100 cost 500, then 1500 for a herb at
    // 300.
    if (!open_ || tab != tab_)
        count = kFewestUnits;
    open_ = true;
    tab_ = tab;
    item_ = item;
    unit = unitPrice;
}

bool BuyPopup::fewer() {
    if (!open_ || tab_ != StoreTab::Herbs || count <= kFewestUnits)
        return false;
    --count;
    return true;
}

bool BuyPopup::more() {
    if (!open_ || tab_ != StoreTab::Herbs || count >= kMostUnits)
        return false;
    ++count;
    return true;
}

std::optional<Purchase> BuyPopup::okay() {
    if (!open_)
        return std::nullopt;
    // The purchase is built before close(), which resets the count that cost() multiplies by.
    const Purchase purchase{tab_, item_, tab_ == StoreTab::Herbs ? count : 1, cost()};
    close();
    return purchase;
}

void BuyPopup::close() {
    open_ = false;
    count = kFewestUnits;
}

int BuyPopup::cost() const {
    return tab_ == StoreTab::Herbs ? unit * count : unit;
}

std::string needleLockText(int required, int rare) {
    return rare == 1 ? std::string("상점에서 구입 불가") : fmt::format("의술 {} 이상", required);
}

} // namespace marlovex
