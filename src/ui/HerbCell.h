#pragma once

#include "data/PharmacyRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"

#include <string>

// A column of the herb table: two herb cards, one above the other, each with its herb, its stock, the symptom it
// treats and, once learnt, its adverse effect. The pharmacy and the tutorial's pharmacy fill their tables with it.

namespace marlovex {

/// A herb button of the table, and the same button once pulled out as a token that follows the finger.
class itemBtn : public Button {
public:
    using Button::init;
    /// Holds the herb strongly: a herb used up in a mix stays whole while its button is still on the screen.
    HerbRef item_herbItem;
    /// Pulled out of its card and now a token on the screen.
    bool dragging = false;
};

/// A locked button (tag kLockedTag) ignores every touch.
inline constexpr int kLockedTag = 1;

inline constexpr Size kHerbColumnSize{200, 600};

/// Which card of a column: the upper one shows herb 2i, the lower one herb 2i + 1.
enum class CardSlot { Upper, Lower };

/// The icon of a herb's adverse effect: the blank until learnt, the empty tile for a herb without one.
std::string adverseFrame(const herbItem& herb);

/// The table's columns for n herbs: n / 2, one more for an odd n.
constexpr int herbColumns(int herbs) {
    return herbs / 2 + herbs % 2;
}

/// Builds a column, or refills the one the table hands back for reuse, for the herbs `upper` and `lower` (null
/// for the empty lower card of the last column). Every herb button gets `onTouch`.
Ptr<TableViewCell> herbColumn(TableView& table, const HerbRef& upper, const HerbRef& lower,
                              const Widget::TouchHandler& onTouch);

/// The herb button of a card, or null.
itemBtn* herbButton(Node& cell, CardSlot slot);

/// How far the finger must go down before a herb comes out of its card; sideways movement does not count.
inline constexpr float kHerbPullDistance = 100;
/// A token is never drawn down into the pot's buttons.
inline constexpr float kLowestToken = 440;
/// A herb button under the finger looks pressed.
inline constexpr int kPressedHerbOpacity = 180;

constexpr bool pulledOutOfCard(Vec2 began, Vec2 now) {
    return began.y - now.y >= kHerbPullDistance;
}

/// Pulls a herb's button out of its card: a locked black placeholder of the same name takes its place in the
/// column, and the button becomes a token on `screen` at the finger. The herb is then in hand.
Ptr<itemBtn> liftOutOfCard(itemBtn& button, Node& screen, Vec2 at, const Widget::TouchHandler& onTouch);

} // namespace marlovex
