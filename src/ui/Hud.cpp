/*
 * Builds the fame, gold and death rows as nodes of the parent and later updates them through the
 * pointers kept in a Hud. The parent holds the nodes, so a Hud is usable only while they live
 * there. The show functions dereference those pointers unchecked and therefore need a Hud that
 * addHud returned. Fame has two exclusive displays, progress or last level, and each function for
 * it sets bar, text and mark together.
 */
#include "ui/Hud.h"

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

constexpr float kFameRow = 1870;
constexpr float kGoldRow = 1807;
constexpr float kDeathRow = 1734;
/// The icons stand left of the counters, which begin a little further right.
constexpr float kIconX = -482;
constexpr float kCounterX = -423;
constexpr float kFameBarX = -250;

/// The gold and death counters share the number map of the quest list.
CharMapLabel& addCounter(Node& parent, float x, float y, int order) {
    // The anchor at the left middle keeps the first digit in place, so a longer number grows to
    // the right, away from the icon.
    auto& label = addSmallDigits(parent, "0");
    label.anchor(0, 0.5f).at(x, y).scale(kPixelScale).order(order);
    return label;
}

Sprite& addIcon(Node& parent, const char* animation, float x, float y, int order) {
    // The sprite starts without a picture and gets one from its looping animation. If that name is
    // not registered, an error is logged and the sprite stays empty.
    auto& icon = parent.add<Sprite>();
    icon.anchor(0.5f, 0.5f).at(x, y).scale(kPixelScale).order(order);
    return loopAnimation(icon, registeredAnimation(animation));
}

} // namespace

Hud addHud(Node& parent, float centreX, int order) {
    Hud hud;
    addIcon(parent, "fameicon", centreX + kIconX, kFameRow, order).scale(4);

    const float barX = centreX + kFameBarX;
    parent.add<Sprite>(file("ui/exp_bar_base.png"))
        .anchor(0.5f, 0.5f)
        .at(barX, kFameRow)
        .scale(kPixelScale)
        .order(order)
        .name("hp_bar");
    auto& bar = parent.add<ProgressTimer>(file("ui/exp_bar_color.png"));
    // The bar changes along x only, starting from the left edge.
    bar.type(ProgressTimer::Type::Bar).midpoint({0, 0}).barChangeRate({1, 0});
    bar.anchor(0.5f, 0.5f).at(barX, kFameRow).scale(kPixelScale).order(order).name("hp_progress");
    hud.fameBar = &bar;

    auto& fame = parent.add<CharMapLabel>("", "ui/exp_num.png", 5, 5, U'/');
    fame.anchor(0.5f, 0.5f).at(barX, kFameRow).scale(kPixelScale).order(order);
    hud.fameLabel = &fame;

    auto& mark = addIcon(parent, "maxlevel", barX, kFameRow, order);
    // Hidden until showLastLevel; showFame hides it again.
    mark.scale(3).visible(false);
    hud.maxLevelMark = &mark;

    hud.coinIcon = &addIcon(parent, "spincoin", centreX + kIconX, kGoldRow, order);
    hud.goldLabel = &addCounter(parent, centreX + kCounterX, kGoldRow, order);
    addIcon(parent, "death", centreX + kIconX, kDeathRow, order);
    hud.deathLabel = &addCounter(parent, centreX + kCounterX, kDeathRow, order);
    return hud;
}

void showFame(Hud& hud, float percent, int fame, int needed) {
    hud.maxLevelMark->visible(false);
    // The percentage runs to 100 and is not worked out from the two counts, so the caller must
    // pass matching values: 30, 3 and 10 give a bar at 30 and "3 / 10".
    hud.fameBar->percentage(percent);
    hud.fameLabel->text(fmt::format("{} / {}", fame, needed));
}

void showLastLevel(Hud& hud) {
    hud.maxLevelMark->visible(true);
    hud.fameBar->percentage(100);
    hud.fameLabel->text("");
}

void showGold(Hud& hud, int gold) {
    hud.goldLabel->text(fmt::format("{}", gold));
}

void showDeaths(Hud& hud, int deaths) {
    hud.deathLabel->text(fmt::format("{}", deaths));
}

} // namespace marlovex
