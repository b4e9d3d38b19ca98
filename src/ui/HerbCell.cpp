/*
 * Builds table columns of two herb cards, refills them when the table reuses a cell, and turns a
 * card's button into a token for dragging. The nodes are built once and found again by name, so
 * the names in CardNames tie building, refilling, lookup and dragging together. The herb's i_use
 * carries the state between them: lifting a button marks the herb as dragged, and a later refill
 * draws its card black and locked.
 */
#include "ui/HerbCell.h"

#include "data/Numbering.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "ui/Looks.h"

#include <fmt/format.h>

#include <initializer_list>

namespace marlovex {
namespace {

/// The node names of a card, found again when the column is refilled.
struct CardNames {
    const char* button;
    const char* base;
    const char* lock;
    const char* stock;
    const char* symptom;
    const char* adverse;
    float buttonY;
    float baseY;
};
// Both cards are children of the same cell, so the button, base, lock and stock names must differ
// between them. The upper card stands 250 higher than the lower one: 370 against 120, and 260
// against 10.
constexpr CardNames kUpper{"CBTN1", "CLAYER1", "XBOX1", "CLABEL1", "CSPR1", "CSPR2", 370, 260};
constexpr CardNames kLower{"CBTN2", "CLAYER2", "XBOX2", "CLABEL2", "CSPR3", "CSPR4", 120, 10};
constexpr float kCardX = 100;
constexpr float kStockX = 65;
/// The in-pot cover lets a little of the card show through.
constexpr int kLockOpacity = 230;

const CardNames& namesOf(CardSlot slot) {
    return slot == CardSlot::Upper ? kUpper : kLower;
}

void buildCard(Node& cell, const CardNames& names) {
    auto& base = cell.add<Sprite>(frame("pharmacy_itembase.png"));
    base.name(names.base);
    base.anchor(0.5f, 0).at(kCardX, names.baseY).scale(kPixelScale).order(0);
    base.add<Sprite>().name(names.symptom);
    base.add<Sprite>().name(names.adverse);
    base.add<Sprite>(frame("pharmacy_updown_icon.png")).anchor(0.5f, 0.5f).at(18, 3);

    auto& button = cell.add<itemBtn>(frame("herb_1.png"));
    button.name(names.button);
    button.order(1);

    auto& lock = cell.add<Sprite>(frame("pharmacy_item_lock.png"));
    lock.name(names.lock);
    lock.anchor(0.5f, 0).at(kCardX, names.baseY).scale(kPixelScale).opacity(kLockOpacity).order(2);

    auto& stock = cell.add<CharMapLabel>("0", "ui/pharmacy_number.png", 6, 7, U'0');
    stock.name(names.stock);
    stock.anchor(0, 0).at(kStockX, names.buttonY).scale(kPixelScale).order(2);
    stock.add<Sprite>(frame("pharmacy_number_x.png")).anchor(1, 0).at(0, 0);
}

// A cell may come back with another herb's look, so whatever depends on the herb is set again
// here, not in buildCard. A null herb hides the whole card.
void fillCard(Node& cell, const CardNames& names, const HerbRef& herb, const Widget::TouchHandler& onTouch) {
    auto* button = cell.child<itemBtn>(names.button);
    auto* base = cell.child<Sprite>(names.base);
    auto* lock = cell.child(names.lock);
    auto* stock = cell.child<CharMapLabel>(names.stock);
    const bool filled = herb != nullptr;
    for (Node* node : std::initializer_list<Node*>{button, base, stock})
        node->visible(filled);
    // `filled` is tested first because an empty card has no herb to read.
    lock->visible(filled && herb->i_use == HerbUse::InPot);
    if (!filled) {
        // Lets go of the herb from an earlier use of the cell, which the hidden button would
        // otherwise keep alive.
        button->item_herbItem = nullptr;
        return;
    }
    button->normalPicture(frame(fmt::format("herb_{}.png", herb->i_no)));
    button->item_herbItem = herb;
    button->dragging = false;
    button->anchor(0.5f, 0).at(kCardX, names.buttonY).scale(kPixelScale);
    button->colour(herb->i_use == HerbUse::Dragged ? kBlack : kWhite);
    // A herb in the pot or in hand gets kLockedTag; only a Listed one can be touched.
    button->tag(herb->i_use == HerbUse::Listed ? 0 : kLockedTag);
    // Clears a pressed look, kPressedHerbOpacity, that may be left on a reused button.
    button->opacity(255);
    button->onTouch(onTouch);
    stock->text(std::to_string(herb->i_have));
    if (auto* symptom = base->child<Sprite>(names.symptom))
        symptom->picture(frame(fmt::format("symptom_{:02d}.png", herb->i_symptom))).anchor(1, 0).at(17, 5);
    if (auto* adverse = base->child<Sprite>(names.adverse))
        adverse->picture(frame(adverseFrame(*herb))).anchor(0, 0).at(19, 5);
}

} // namespace

std::string adverseFrame(const herbItem& herb) {
    // Tested before kNoAdverse, so a herb without an adverse effect does not give that away until
    // it is learnt.
    if (herb.i_knowadverse != 1)
        return "symptom_unnone.png";
    if (herb.i_adverse == kNoAdverse)
        return "unknowadverse.png";
    return fmt::format("adverse_{:02d}.png", herb.i_adverse);
}

Ptr<TableViewCell> herbColumn(TableView& table, const HerbRef& upper, const HerbRef& lower,
                              const Widget::TouchHandler& onTouch) {
    // Null when the table has no cell to reuse; then both cards are built once and filled below
    // like those of a reused cell.
    Ptr<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = std::make_shared<TableViewCell>();
        cell->contentSize(kHerbColumnSize);
        buildCard(*cell, kUpper);
        buildCard(*cell, kLower);
    }
    // The placeholder that a drag leaves carries the card's name, so it is refilled as the card's own button.
    fillCard(*cell, kUpper, upper, onTouch);
    fillCard(*cell, kLower, lower, onTouch);
    return cell;
}

itemBtn* herbButton(Node& cell, CardSlot slot) {
    return cell.child<itemBtn>(namesOf(slot).button);
}

// The button must hold a herb, since its number and i_use are used here without a null check.
Ptr<itemBtn> liftOutOfCard(itemBtn& button, Node& screen, Vec2 at, const Widget::TouchHandler& onTouch) {
    // Shares ownership of the button before it leaves its parent, so it lives on until the screen
    // holds it.
    Ptr<itemBtn> token = button.self<itemBtn>();
    if (Node* cell = button.parent()) {
        auto placeholder = create<itemBtn>(frame(fmt::format("herb_{}.png", button.item_herbItem->i_no)));
        placeholder->item_herbItem = button.item_herbItem;
        placeholder->name(button.name());
        placeholder->tag(kLockedTag);
        // The same anchor and scale as in fillCard, so the copied position puts the placeholder
        // just where the button stood. It is copied before the token moves.
        placeholder->scale(kPixelScale).anchor(0.5f, 0).at(button.position());
        placeholder->colour(kBlack);
        placeholder->onTouch(onTouch);
        cell->addChild(placeholder, 1);
    }
    button.dragging = true;
    button.item_herbItem->i_use = HerbUse::Dragged;
    button.removeFromParent(false);
    screen.addChild(token, 1);
    // The anchor changes from the bottom edge to the centre, so the token's middle lies on the
    // given point.
    token->anchor(0.5f, 0.5f).at(at);
    return token;
}

} // namespace marlovex
