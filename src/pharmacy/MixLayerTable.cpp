#include "pharmacy/MixLayer.h"

#include "engine/ui/Button.h"
#include "ui/HerbCell.h"
#include "ui/Looks.h"

namespace marlovex {

Size MixLayer::tableCellSizeForIndex(TableView&, int) {
    return kHerbColumnSize;
}

int MixLayer::numberOfCellsInTableView(TableView&) {
    return herbColumns(static_cast<int>(shownHerbs.size()));
}

Ptr<TableViewCell> MixLayer::tableCellAtIndex(TableView& table, int index) {
    const std::size_t upper = 2 * static_cast<std::size_t>(index);
    const HerbRef lower = upper + 1 < shownHerbs.size() ? shownHerbs[upper + 1] : nullptr;
    return herbColumn(table, shownHerbs[upper], lower, handler(&MixLayer::touchEvent));
}

void MixLayer::tableCellTouched(TableView&, TableViewCell&) {}

void MixLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (autoOpen || resultShowing()) {
        // A press or a drag begun before the popup came up still ends: the card looks as before, a token stays
        // where it was let go, and the list scrolls again.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            sender.opacity(255);
            if (herbTable)
                herbTable->touchEnabled(true);
        }
        if (!autoOpen && phase == TouchPhase::Ended)
            hideResult();
        return;
    }
    auto* herb = dynamic_cast<itemBtn*>(&sender);
    if (herb == nullptr || herb->tag() == kLockedTag || !herb->item_herbItem)
        return;
    if (!herb->dragging && herb->item_herbItem->i_use != HerbUse::Listed)
        return;
    const Vec2 point = sender.touchMovedPosition();
    switch (phase) {
    case TouchPhase::Began:
        touchBegan = sender.touchBeganPosition();
        sender.opacity(kPressedHerbOpacity);
        break;
    case TouchPhase::Moved:
        if (herb->dragging) {
            if (point.y >= kLowestToken)
                herb->at(point);
        } else if (pulledOutOfCard(touchBegan, point)) {
            startDrag(*herb, point);
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
        sender.opacity(255);
        // The put may end the token; it is held until the table takes touches again.
        Ptr<itemBtn> held = herb->self<itemBtn>();
        CheckInput(*held);
        if (herbTable)
            herbTable->touchEnabled(true);
        break;
    }
    }
}

void MixLayer::startDrag(itemBtn& sender, Vec2 point) {
    if (herbTable)
        herbTable->touchEnabled(false);
    dragTokens.push_back(liftOutOfCard(sender, *this, point, handler(&MixLayer::touchEvent)));
}

void MixLayer::throwEvent(Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended)
        takeOut(sender.tag());
}

} // namespace marlovex
