/*
 * Runs the popup in which a bed's blanket is switched or the next level is bought. makePopup
 * points selectItem at the bed's record and builds two groups under popupNode: "BASIC" for the
 * blanket shown and "NODE" for the one on sale. The buttons report to touchEvent, which picks
 * buyNext, slide or removePopup by the sender's name. Both changes go to the save file first and
 * reach the record and the screen only once stored. Later updates find the labels and icons by
 * child name, so those names are part of the logic.
 */
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ward/BedRoomLayer.h"
#include "ward/Blankets.h"
#include "ward/WardHost.h"

#include <fmt/format.h>

#include <optional>

// The bedding shop: a free bed's popup, which shows the blanket the bed has, slides between the blankets bought so
// far and sells the next one.

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kPopupOrder = 10;
constexpr int kGroupOrder = 2;
constexpr Colour kRateGreen{83, 255, 76, 255};
// Both the distance of the side icons from the centre and the length of one slide, so a moved icon
// lands exactly in the next place.
constexpr float kIconStep = 180;
constexpr float kIconY = 130;
/// The shown group drops into the space the sold-out next level leaves.
constexpr float kSoldOutDrop = -120;
/// The achievement line of beds.
constexpr int kBedsLine = 2;

constexpr std::string_view kNotStoredText = "저장에 실패했습니다.";

std::string iconPicture(int level) {
    return fmt::format("icon_blanket_{:02d}.png", level);
}
std::string recoverText(int level) {
    return fmt::format("{}%", blanketLevel(level).recoverPercent);
}
std::string reduceText(int level) {
    return fmt::format("-{}%", blanketLevel(level).reducePercent);
}

// Adds a label at a fixed anchor and returns it, so the caller can name it for later lookup.
Label& addLabel(Node& parent, std::string_view text, float size, Vec2 at, Vec2 anchor, Colour colour = kWhite) {
    auto& label = parent.add<Label>(std::string(text), size);
    label.textColour(colour);
    label.anchor(anchor).at(at);
    return label;
}

Label& addTitle(Node& parent, std::string_view text, Vec2 at, Vec2 anchor) {
    auto& label = addLabel(parent, text, 40, at, anchor);
    label.shadow(kBlack, Vec2(2, -2));
    return label;
}

// The name tells slide and showNextLevel which place the icon holds; slide renames icons as they
// move.
Sprite& addIcon(Node& parent, int level, Vec2 at, std::string name) {
    auto& icon = parent.add<Sprite>(frame(iconPicture(level)));
    icon.at(at).scale(kPixelScale).name(std::move(name));
    return icon;
}

const Vec2 kLeftMiddle(0, 0.5f);
const Vec2 kCentre(0.5f, 0.5f);

} // namespace

void BedRoomLayer::makePopup(int bed) {
    if (bed < 0 || bed >= kBeds)
        return;
    popupOpen = true;
    selectIndex = bed;
    // A popup closed in the middle of a slide may leave the lock set, so each new popup starts
    // with it cleared.
    moveLock = false;
    // This points into bedList, so the list must not be resized or replaced while the popup is
    // open. Indexing by bed number works because nineBeds puts bed n at position n.
    selectItem = &bedList[static_cast<std::size_t>(bed)];
    auto& popup = add<Node>();
    popup.anchor(kCentre).at(visibleSize.width / 2, visibleSize.height / 2).scale(0).order(kPopupOrder);
    popupNode = &popup;
    // What is on sale depends on the best blanket bought, not on the one shown: a bed that shows
    // level 1 but owns the top level has nothing left to buy.
    const bool soldOut = selectItem->i_limit >= kTopBlanket;
    popup.add<Sprite>(frame(soldOut ? "change_blanket_popbase_02.png" : "change_blanket_popbase_01.png"))
        .scale(kPixelScale)
        .name("BACKGROUND");
    addShownLevel(popup, *selectItem);
    if (!soldOut)
        addNextLevel(popup, selectItem->i_limit + 1);
    popup.run(easeBounceOut(scaleTo(0.5s, 1)));
}

// Builds the "BASIC" group: the shown blanket in the centre, its neighbours at either side, and
// the rates, arrows and close button.
void BedRoomLayer::addShownLevel(Node& popup, const bed_item& bed) {
    auto& group = popup.add<Node>();
    group.name("BASIC");
    group.order(kGroupOrder);
    group.at(0, bed.i_limit >= kTopBlanket ? kSoldOutDrop : 0);
    const int level = bed.i_now;
    addTitle(group, blanketLevel(level).name, Vec2(0, 243), kCentre).name("NOWLABEL");
    auto& pointer = group.add<Sprite>();
    pointer.at(0, kIconY).scale(kPixelScale);
    loopAnimation(pointer, registeredAnimation("select_animation"));
    addIcon(group, level, Vec2(0, kIconY), "NOWBED");
    addLabel(group, "회복률", 30, Vec2(-218, 5), kLeftMiddle);
    addLabel(group, "감소율", 30, Vec2(39, 5), kLeftMiddle);
    addLabel(group, recoverText(level), 30, Vec2(-130, 5), kLeftMiddle, kRateGreen).name("NOWLABEL1");
    addLabel(group, reduceText(level), 30, Vec2(130, 5), kLeftMiddle, kRateGreen).name("NOWLABEL2");

    // The buttons hold the layer weakly, so a touch reported after the layer has gone does
    // nothing.
    const auto listen = [ward = weak<BedRoomLayer>()](Widget& sender, TouchPhase phase) {
        if (const auto layer = ward.lock())
            layer->touchEvent(sender, phase);
    };
    auto& close = group.add<Button>(Face(file("ui/blank_exit.png")));
    close.pressZoom(-0.15f).at(277, 243).scale(6).name("CLOSE");
    close.onTouch(listen);
    for (const auto& [name, x] : {std::pair{"LEFT", -kIconStep}, std::pair{"RIGHT", kIconStep}}) {
        group.add<Sprite>(frame("change_blanket_btnbase.png")).at(x, kIconY).scale(kPixelScale).order(kGroupOrder);
        auto& arrow = group.add<Button>(Face(frame("change_blanket_arrow_01.png")));
        // Both arrows use one picture; the negative horizontal scale mirrors it for the right-hand
        // side.
        arrow.pressZoom(-0.1f).at(x, kIconY).scale(x < 0 ? kPixelScale : -kPixelScale, kPixelScale);
        arrow.name(name).order(kGroupOrder);
        arrow.onTouch(listen);
    }
    group.child("LEFT")->visible(level > 1);
    // The right arrow depends on the top level, not on what was bought, so a blanket not yet owned
    // can be seen beside the shown one and pressing towards it brings a message.
    group.child("RIGHT")->visible(level < kTopBlanket);
    if (level > 1)
        addIcon(group, level - 1, Vec2(-kIconStep, kIconY), "LEFTBED");
    if (level < kTopBlanket)
        addIcon(group, level + 1, Vec2(kIconStep, kIconY), "RIGHTBED");
}

// Builds the "NODE" group with its texts empty and leaves the filling to showNextLevel, which
// buyNext uses again after each purchase.
void BedRoomLayer::addNextLevel(Node& popup, int level) {
    auto& group = popup.add<Node>();
    group.name("NODE");
    auto& shine = group.add<Sprite>();
    shine.at(-215, -156).scale(kPixelScale);
    loopAnimation(shine, registeredAnimation("nextlevel"));
    addIcon(group, level, Vec2(-215, -156), "NEXTBED");
    addTitle(group, "", Vec2(-119, -80), kLeftMiddle).name("NEXTLABEL");
    addLabel(group, "회복률", 35, Vec2(-119, -135), kLeftMiddle);
    addLabel(group, "감소률", 35, Vec2(-119, -178), kLeftMiddle);
    addLabel(group, "", 35, Vec2(0, -135), kLeftMiddle, kRateGreen).name("NEXTLABEL1");
    addLabel(group, "", 35, Vec2(0, -178), kLeftMiddle, kRateGreen).name("NEXTLABEL2");
    auto& coin = group.add<Sprite>();
    coin.anchor(kLeftMiddle).at(-125, -235).scale(kPixelScale);
    loopAnimation(coin, registeredAnimation("spincoin"));
    auto& price = addSmallDigits(group, "");
    price.anchor(kLeftMiddle).at(-56, -235).scale(kPixelScale).name("NEXTCOIN");
    auto& buy = group.add<Button>(Face(frame("shop_buy_btn.png")));
    buy.pressZoom(-0.1f).at(210, -156).name("BUY");
    buy.onTouch([ward = weak<BedRoomLayer>()](Widget& sender, TouchPhase phase) {
        if (const auto layer = ward.lock())
            layer->touchEvent(sender, phase);
    });
    showNextLevel(group, level);
}

// Puts the picture, name, rates and price of `level` into an existing group, which must hold the
// named children that addNextLevel creates.
void BedRoomLayer::showNextLevel(Node& group, int level) {
    const BlanketLevel& shown = blanketLevel(level);
    if (auto* icon = group.child<Sprite>("NEXTBED"))
        icon->picture(frame(iconPicture(level)));
    group.child<Label>("NEXTLABEL")->text(std::string(shown.name));
    group.child<Label>("NEXTLABEL1")->text(recoverText(level));
    group.child<Label>("NEXTLABEL2")->text(reduceText(level));
    group.child<CharMapLabel>("NEXTCOIN")->text(fmt::format("{}", shown.price));
}

void BedRoomLayer::touchEvent(Widget& sender, TouchPhase phase) {
    // removePopup clears both pointers, so a touch that arrives after closing is ignored here.
    if (phase != TouchPhase::Ended || popupNode == nullptr || selectItem == nullptr)
        return;
    const std::string& name = sender.name();
    if (name == "BUY") {
        buyNext();
    } else if (name == "CLOSE") {
        removePopup();
    } else if (name == "LEFT" || name == "RIGHT") {
        // The lock holds back only the arrows, because slide renames icons and must find them at
        // rest; buying and closing still work during a slide.
        if (moveLock)
            return;
        slide(name == "LEFT" ? -1 : 1);
    }
}

void BedRoomLayer::buyNext() {
    WardHost* scene = host();
    bed_item& bed = *selectItem;
    // The purchase is worked out as a separate result, and the live record stays untouched until
    // the store succeeds.
    const BlanketPurchase purchase = buyNextBlanket(bed, Player::u_gold);
    if (purchase.result == BlanketBuy::TopLevel)
        return;
    if (purchase.result == BlanketBuy::TooLittleGold) {
        if (scene != nullptr)
            scene->wardSound(kWakeSound);
        toast(std::string(kBlanketTooDearText));
        return;
    }
    // Read before the store, because whether the achievement step counts is part of the same
    // transaction.
    const std::optional<BeddingEvent> event = beddingEvent(Player::Quest[kBedsLine]);
    // Gold, blanket and the achievement step are stored together, before anything changes on screen.
    if (!bedDB.updateLimit(bed.i_no, purchase.price, event && event->countsStep)) {
        toast(std::string(kNotStoredText));
        return;
    }
    // From here the purchase is stored, so the record, the host's gold and the event can follow
    // without a way back.
    bed = purchase.bed;
    if (scene != nullptr) {
        scene->wardPay(purchase.price);
        scene->wardTill(false);
    }
    toast(std::string(kBlanketBoughtText));
    if (scene != nullptr && event)
        scene->wardQuestEvent(event->code);
    // At the top level the popup takes the shape makePopup gives a sold-out bed: the shown group
    // drops by 120, the other background is used and the sale group goes. Below it, the sale moves
    // on by one, so a bed raised to level 3 is offered level 4.
    if (bed.i_limit >= kTopBlanket) {
        popupNode->child("BASIC")->at(0, kSoldOutDrop);
        popupNode->child<Sprite>("BACKGROUND")->picture(frame("change_blanket_popbase_02.png"));
        popupNode->child("NODE")->removeFromParent();
    } else if (Node* next = popupNode->child("NODE")) {
        showNextLevel(*next, bed.i_limit + 1);
    }
}

// Switches the shown blanket one level down (-1) or up (+1) and slides the row of icons to match.
// From level 3 with +1, icon 2 fades out to the left, 3 moves to the left place, 4 to the centre,
// and 5 appears from the right.
void BedRoomLayer::slide(int step) {
    bed_item& bed = *selectItem;
    const BlanketChange change = switchBlanket(bed, step);
    // Only a step up brings the message; other refusals end silently at the next test.
    if (change.result == BlanketSwitch::NotBought && step > 0)
        toast(std::string(kBlanketNotBoughtText));
    if (change.result != BlanketSwitch::Switched)
        return;
    const int level = change.bed.i_now;
    if (!bedDB.updateNow(bed.i_no, level)) {
        toast(std::string(kNotStoredText));
        return;
    }
    if (WardHost* scene = host())
        scene->wardTill(true);
    // Locked only after the store, so a refused or failed switch leaves the arrows working.
    moveLock = true;
    bed.i_now = level;
    const auto index = static_cast<std::size_t>(selectIndex);
    // The beds in the room change behind the popup at once, without waiting for the slide.
    underList[index]->picture(frame(fmt::format("blanket_{:02d}_01.png", level)));
    topList[index]->picture(frame(fmt::format("blanket_{:02d}_02.png", level)));
    Node& group = *popupNode->child("BASIC");
    group.child<Label>("NOWLABEL")->text(std::string(blanketLevel(level).name));
    group.child<Label>("NOWLABEL1")->text(recoverText(level));
    group.child<Label>("NOWLABEL2")->text(reduceText(level));

    // The icons move the opposite way to the arrow: "LEFT" brings the lower blanket in from the left.
    const float by = step < 0 ? kIconStep : -kIconStep;
    const char* leaving = step < 0 ? "RIGHTBED" : "LEFTBED";
    const char* incoming = step < 0 ? "LEFTBED" : "RIGHTBED";
    // All three icons are looked up before any is renamed; afterwards the same names stand for
    // different icons.
    Node* gone = group.child(leaving);
    Node* centre = group.child("NOWBED");
    Node* coming = group.child(incoming);
    if (gone != nullptr) {
        // The name is given up at once because the centre icon takes it next, while this one stays
        // in the group until its fade is over.
        gone->name("");
        gone->run(sequence(spawn(moveBy(0.25s, Vec2(by, 0)), fadeOut(0.15s)), removeSelf()));
    }
    if (centre != nullptr) {
        centre->name(leaving);
        centre->run(moveBy(0.25s, Vec2(by, 0)));
    }
    if (coming != nullptr) {
        coming->name("NOWBED");
        // The icon that reaches the centre releases the lock when its move ends.
        coming->run(sequence(moveBy(0.25s, Vec2(by, 0)), call([ward = weak<BedRoomLayer>()] {
                                 if (const auto layer = ward.lock())
                                     layer->MoveEnd();
                             })));
    } else {
        // With no incoming icon nothing would call MoveEnd, so the lock is released here.
        moveLock = false;
    }
    // The blanket beyond the new centre. Going from 2 down to 1 gives 0, so no icon is added and
    // the left arrow is hidden.
    const int outer = level + step;
    if (outer >= 1 && outer <= kTopBlanket) {
        // It starts two places out and moves one: for a step up `by` is -180, so it goes from 360
        // to 180. It takes the name that the icon now in the centre gave up.
        auto& icon = addIcon(group, outer, Vec2(-by * 2, kIconY), incoming);
        icon.opacity(0);
        icon.run(spawn(moveBy(0.25s, Vec2(by, 0)), fadeIn(0.25s)));
    }
    group.child(step < 0 ? "LEFT" : "RIGHT")->visible(outer >= 1 && outer <= kTopBlanket);
    // The blanket just left lies on this side, so there is always one to go back to.
    group.child(step < 0 ? "RIGHT" : "LEFT")->visible(true);
}

void BedRoomLayer::MoveEnd() {
    moveLock = false;
}

// Also works with no popup open. The pointers are cleared so that touchEvent cannot reach a
// removed node or a bed no longer chosen.
void BedRoomLayer::removePopup() {
    popupOpen = false;
    if (popupNode != nullptr)
        popupNode->removeFromParent();
    popupNode = nullptr;
    selectItem = nullptr;
}

} // namespace marlovex
