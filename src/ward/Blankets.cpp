/*
 * Works out what buying or switching a blanket would do on a copy of the bed, and leaves keeping
 * or storing that copy to the caller.
 */
#include "ward/Blankets.h"

namespace marlovex {

BlanketPurchase buyNextBlanket(const bed_item& bed, int gold) {
    BlanketPurchase purchase{BlanketBuy::TopLevel, 0, bed};
    if (bed.i_limit >= kTopBlanket)
        return purchase;
    // Set before the gold check so that a refusal still carries the price: a bed at i_limit 2 is
    // quoted level 3, 10000.
    purchase.price = blanketLevel(bed.i_limit + 1).price;
    if (gold < purchase.price) {
        purchase.result = BlanketBuy::TooLittleGold;
        return purchase;
    }
    purchase.result = BlanketBuy::Bought;
    ++purchase.bed.i_limit;
    return purchase;
}

BlanketChange switchBlanket(const bed_item& bed, int step) {
    BlanketChange change{BlanketSwitch::AtEnd, bed};
    // A step of 0 counts as +1.
    const int level = bed.i_now + (step < 0 ? -1 : 1);
    if (level < 1 || level > kTopBlanket)
        return change;
    if (level > bed.i_limit) {
        change.result = BlanketSwitch::NotBought;
        return change;
    }
    change.result = BlanketSwitch::Switched;
    change.bed.i_now = level;
    return change;
}

std::optional<BeddingEvent> beddingEvent(int stage) {
    switch (stage) {
    case 1:
        return BeddingEvent{990, true};
    case 2:
        return BeddingEvent{999, false};
    case 3:
        return BeddingEvent{888, false};
    default:
        return std::nullopt;
    }
}

} // namespace marlovex
