// A gatherer's raise popup: its level, the price of the next one, and the raise itself.

#include "supply/GetitemLayer.h"

#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "supply/Gatherers.h"
#include "supply/Man.h"
#include "supply/SupplyHost.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {

// Builds the popup from the stored level, so it must be rebuilt after a raise. Any earlier popup
// has to be removed before the call, since the pointers are overwritten here.
void GetitemLayer::makePopup(std::size_t slot) {
    if (slot >= manList.size())
        return;
    selectSlot = slot;
    const int level = manItemList[slot].i_lv;
    logDebug("make Popup Number : {}", slot);
    const UpgradePopupPlace place = upgradePopupPlace(static_cast<int>(slot), visibleSize.width);

    // No price means no further level, and that alone chooses the top-level layout.
    const bool top = upgradeCost(level) == std::nullopt;
    auto& popup = add<Sprite>(frame(top ? "levelmax_base.png" : "upgrade_base.png"));
    popup.anchor(0.5f, 0).scale(0).order(kFrontOrder);
    popup.run(scaleTo(0.3f, kPixelScale));
    popup.at(place.at);
    popup.add<Sprite>(file("ui/implo_arrow.png")).anchor(0.5f, 1).at(place.arrowX, 0);
    upgradePopup = &popup;

    auto& guide = popup.add<Sprite>(frame("upgrade_guide_lv.png"));
    guide.at(41, 21);
    auto& badge = popup.add<Sprite>();
    badge.anchor(0, 0).at(46, 18);
    logDebug("now Level : {}", level);
    if (top) {
        badge.run(repeatForever(animate(fmt::format("levelnumber_{}", level))));
        guide.at(20, 21);
        badge.at(25, 18);
        popup.add<Sprite>().at(26, 8).run(repeatForever(animate("maxlevel")));
        // The top-level popup has no button, so the pointer must not keep an earlier one.
        upgradeButton = nullptr;
        return;
    }
    popup.add<Sprite>(frame("upgrade_guide_lv.png")).at(20, 21);
    addSmallDigits(popup, level).anchor(0, 0.5f).at(23, 21).colour(kYellow);
    popup.add<Sprite>().at(32, 21).run(repeatForever(animate("upgrade_arrow")));
    auto& button = popup.add<Sprite>(frame("upgrade_btn_01.png"));
    button.at(65, 12).tag(10).run(repeatForever(animate("upgrade")));
    upgradeButton = &button;
    popup.add<Sprite>().at(10, 7).run(repeatForever(sequence(animate("spincoin"), delay(0.5f))));
    addSmallDigits(popup, *upgradeCost(level)).anchor(0, 0.5f).at(20, 7);
    // The digits show the present level and the badge the next: at level 3 they read 3 and 4, with
    // a price of 3000.
    badge.run(repeatForever(animate(fmt::format("levelnumber_{}", level + 1))));
    Sprite* owner = &popup;
    pressable(button, 1.2f, 0.15f, [this, owner, slot] {
        // A popup on its way out keeps its button for a moment; only the open one raises.
        if (upgradePopup == owner)
            upgrade(slot);
    });
}

void GetitemLayer::upgrade(std::size_t slot) {
    Man& man = *manList[slot];
    manItem& record = manItemList[slot];
    // A copy of the level before the raise; the price and the change of figure are both worked out
    // from it after the record moves on.
    const int level = record.i_lv;
    switch (upgradeRefusal(level, Player::u_gold, man.isUpgrading)) {
    case UpgradeRefusal::TopLevel:
        return;
    case UpgradeRefusal::TooLittleGold:
        effect(kWakeSound);
        message(kGathererTooDearText);
        return;
    case UpgradeRefusal::Upgrading:
        effect(kWakeSound);
        message(kRaisingText);
        return;
    case UpgradeRefusal::None:
        break;
    }
    const int cost = *upgradeCost(level);
    // Stored before anything else changes, so a failure costs no gold and leaves the level alone.
    if (!getItemDB.updateMan(record.i_no, cost)) {
        effect(kWakeSound);
        message(kNotStoredText);
        return;
    }
    effect(kButtonSound);
    if (SupplyHost* scene = host())
        scene->spendGold(cost);
    message(kRaisedText);
    // Only the raises from 3 to 4 and from 6 to 7 change the figure and start the blink; other
    // raises leave the gatherer working without a pause.
    if (const std::optional<int> look = newLookAfterRaise(level))
        man.startUpgrade(*look);
    ++record.i_lv;
    logDebug("click _no ! {} ", record.i_no);
    man.setLevel(record.i_lv);
    // The popup is replaced to show the new level and price, or the top-level layout after the
    // raise from 9.
    removePopup();
    makePopup(slot);
}

void GetitemLayer::removePopup() {
    // The sprite shrinks for a tenth of a second before it goes, but the pointers are cleared at
    // once. That is how the button's check can tell a leaving popup from the open one.
    if (upgradePopup != nullptr)
        upgradePopup->run(sequence(scaleTo(0.1f, 0), removeSelf()));
    upgradePopup = nullptr;
    upgradeButton = nullptr;
}

} // namespace marlovex
