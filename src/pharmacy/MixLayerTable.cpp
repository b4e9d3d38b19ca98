#include "pharmacy/MixLayer.h"

#include "engine/ui/Button.h"
#include "ui/HerbCell.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

/// How far the finger must go down before a herb comes out of its card.
constexpr float kDragThreshold = 100;
/// A token is never drawn down into the pot's buttons.
constexpr float kLowestToken = 440;
constexpr int kPressedOpacity = 180;

} // namespace

Size MixLayer::tableCellSizeForIndex(TableView&, int) {
    return kHerbColumnSize;
}

int MixLayer::numberOfCellsInTableView(TableView&) {
    return herbColumns(static_cast<int>(shownHerbs.size()));
}

Ptr<TableViewCell> MixLayer::tableCellAtIndex(TableView& table, int index) {
    const auto upper = static_cast<std::size_t>(2 * index);
    const HerbRef lower = upper + 1 < shownHerbs.size() ? shownHerbs[upper + 1] : nullptr;
    return herbColumn(table, shownHerbs[upper], lower, handler(&MixLayer::touchEvent));
}

void MixLayer::tableCellTouched(TableView&, TableViewCell&) {}

void MixLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (autoOpen)
        return;
    if (resultShowing()) {
        if (phase == TouchPhase::Ended)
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
        sender.opacity(kPressedOpacity);
        break;
    case TouchPhase::Moved:
        if (herb->dragging) {
            if (point.y >= kLowestToken)
                herb->at(point);
        } else if (touchBegan.y - point.y >= kDragThreshold) {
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
    Ptr<itemBtn> token = sender.self<itemBtn>();
    Node* cell = sender.parent();
    sender.dragging = true;
    if (herbTable)
        herbTable->touchEnabled(false);
    if (cell != nullptr) {
        auto placeholder = create<itemBtn>(frame(fmt::format("herb_{}.png", sender.item_herbItem->i_no)));
        placeholder->item_herbItem = sender.item_herbItem;
        placeholder->name(sender.name());
        placeholder->tag(kLockedTag);
        placeholder->scale(kPixelScale).anchor(0.5f, 0).at(sender.position());
        placeholder->colour(kBlack);
        placeholder->onTouch(handler(&MixLayer::touchEvent));
        cell->addChild(placeholder, 1);
    }
    sender.item_herbItem->i_use = HerbUse::Dragged;
    sender.removeFromParent(false);
    addChild(token, 1);
    token->anchor(0.5f, 0.5f).at(point);
    dragTokens.push_back(token);
}

void MixLayer::throwEvent(Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended)
        takeOut(sender.tag());
}

} // namespace marlovex
