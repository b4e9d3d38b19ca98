/*
 * Builds the herb field from the stored gatherers and runs hiring, work seconds, taps and birds on
 * it. A gatherer's slot ties everything together: it indexes manList, manItemList and the table of
 * places, so the lists must grow in step and keep their order. Work seconds move a gatherer out of
 * Working, and a tap brings it back. Changes to stored data are tried first, and the screen, sound
 * and gold follow only when they succeed. Sounds, toasts and gold go through the scene above the
 * layer.
 */
#include "supply/GetitemLayer.h"

#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "progress/Achievements.h"
#include "supply/Bird.h"
#include "supply/Gatherers.h"
#include "supply/Man.h"
#include "supply/SupplyHost.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/TouchCover.h"

#include <fmt/format.h>

namespace marlovex {

namespace {

constexpr int kHirePopupOrder = 11;
constexpr int kBirdTag = 22;
/// The gatherers' line among the achievements.
constexpr std::size_t kGathererLine = 7;

// A backdrop sprite; its x is an offset from the middle of the screen, so the layout stays centred
// at any width.
struct Decoration {
    const char* name;
    int fromMiddle;
    int y;
    int order;
};
constexpr std::array<Decoration, 9> kDecorations{{{"yakcho_glass_0.png", 303, 455, 5},
                                                  {"yakcho_glass_0.png", -253, 510, 4},
                                                  {"yakcho_rock_0.png", -194, 460, 4},
                                                  {"yakcho_glass_0.png", 108, 640, 3},
                                                  {"yakcho_glass_0.png", -173, 725, 2},
                                                  {"yakcho_rock_1.png", 14, 693, 2},
                                                  {"yakcho_glass_0.png", 288, 845, 1},
                                                  {"yakcho_rock_2.png", 411, 758, 1},
                                                  {"yakcho_glass_0.png", -388, 900, 0}}};

// Read afresh at each use, because the stage can move on while the field exists.
int gathererStage() {
    return Player::Quest[kGathererLine];
}

} // namespace

bool GetitemLayer::init() {
    if (!Layer::init())
        return false;
    // The size comes first: the backdrop, the gatherers and the hire button are all placed from
    // it.
    visibleSize = Director::get().visibleSize();
    manItemList = getItemDB.selectManItem();
    // The table of places has eight entries, so a longer list is cut before any slot indexes it.
    // Ten stored gatherers leave eight on the field; the log line runs before the cut to show the
    // stored number.
    if (const auto placed = static_cast<std::size_t>(placedGatherers(static_cast<int>(manItemList.size())));
        manItemList.size() > placed) {
        logError("herb field: {} gatherers stored; those past the eighth are left out", manItemList.size());
        manItemList.resize(placed);
    }
    manCount = static_cast<int>(manItemList.size());
    logDebug("man Count : {}", manCount);
    addBackdrop();
    for (std::size_t slot = 0; slot < manItemList.size(); ++slot)
        placeMan(slot, manItemList[slot]);
    addHireButton();
    return true;
}

SupplyHost* GetitemLayer::host() {
    // Looked up at each call, since a layer has no ancestor until it is added to the scene.
    // Callers test for null and then skip the sound, toast or payment.
    return ancestor<SupplyHost>();
}

void GetitemLayer::effect(int n) {
    if (SupplyHost* scene = host())
        scene->supplySound(n);
}

void GetitemLayer::message(std::string_view text) {
    if (SupplyHost* scene = host())
        scene->supplyToast(std::string(text));
}

void GetitemLayer::addBackdrop() {
    const float centre = visibleSize.width / 2;
    add<Sprite>(frame("yakcho_back_1.png"))
        .anchor(0.5f, 1)
        .at(centre, visibleSize.height - 545)
        .scale(kPixelScale)
        .order(-1);
    add<Sprite>(frame("yakcho_back_2.png"))
        .anchor(0.5f, 1)
        .at(centre, visibleSize.height - 1500)
        .scale(kPixelScale)
        .order(kFrontOrder);
    for (const Decoration& decoration : kDecorations)
        add<Sprite>(frame(decoration.name))
            .at(centre + decoration.fromMiddle, decoration.y)
            .scale(kPixelScale)
            .order(decoration.order);
}

// The node swells on a press inside it and shrinks on release, wherever the finger lifts. Release
// returns it to scale 1, so this suits only nodes that rest at that scale; the bird rests at
// kPixelScale and has its own listener.
void GetitemLayer::pressable(Sprite& node, float pressed, float seconds, std::function<void()> released) {
    TouchListener& listener = node.listenTouches(true);
    Sprite* target = &node;
    listener.began = [this, target, pressed, seconds](const Touch& touch) {
        if (!isActive || !target->isShown())
            return false;
        // The point is tested in the node's own coordinates, so the rectangle starts at 0, 0
        // whatever the node's position or scale.
        const Vec2 local = target->toLocal(touch.location);
        const Size size = target->contentSize();
        if (!Rect(0, 0, size.width, size.height).contains(local))
            return false;
        target->run(scaleTo(seconds, pressed));
        return true;
    };
    listener.ended = [this, target, seconds, released = std::move(released)](const Touch&) {
        target->run(scaleTo(seconds, 1));
        // A press that another finger's tab change took off the screen does nothing when it ends.
        if (isActive)
            released();
    };
}

void GetitemLayer::addHireButton() {
    // The sprite starts without a picture; the four frames of the blinking animation supply it.
    auto& button = add<Sprite>();
    button.at(visibleSize.width / 2 - 380, 1270).order(kFrontOrder);
    auto blinking = std::make_shared<Animation>();
    blinking->delay = 0.2f;
    for (int number = 1; number <= 4; ++number)
        blinking->frames.push_back(
            Director::get().frames().resolve(file(fmt::format("ui/btn_employment_{:02d}.png", number))));
    button.run(repeatForever(animate(blinking)));
    hireButton = &button;
    pressable(button, 1.2f, 0.08f, [this] {
        // One hire popup at a time, and none once every place is taken. The second test also keeps
        // the name lookup in makeBuyPopup() within its eight names.
        if (child("BUYPOPUP") != nullptr || manCount >= kMostGatherers)
            return;
        effect(kButtonSound);
        makeBuyPopup();
    });
}

// The slot must be below eight and equal to manList's size at the call, because the new gatherer
// is appended there. The record's level decides its figure, work limit and chance of sleep.
void GetitemLayer::placeMan(std::size_t slot, const manItem& record) {
    const GathererPlace& place = kGathererPlaces[slot];
    auto man = create<Man>();
    const Vec2 at{visibleSize.width / 2 + place.fromMiddle, static_cast<float>(place.y)};
    man->anchor(0.5f, 0).at(at).scale(kPixelScale);
    // A negative horizontal scale mirrors the figure. Man::startUpgrade() reads this sign to keep
    // the facing while it swells.
    if (place.facesLeft)
        man->scaleX(-kPixelScale);
    // Gatherers begin at work whatever they did before, as the record passed in carries no state.
    // State and look must both be set before animationChange(), which picks the animation from
    // them.
    man->state = GathererState::Working;
    man->manNo = record.i_no;
    man->setLevel(record.i_lv);
    man->look = gathererLook(record.i_lv);
    man->animationChange();
    // For slot 0 on a field 1080 wide, the area starts at x = 540 - 447 - 60 = 33 and y = 848 + 50
    // = 898, and is 110 by 178.
    man->touchRect = gathererTouchRect(static_cast<int>(slot), visibleSize.width);
    addChild(man, place.depth);
    manList.push_back(std::move(man));
}

void GetitemLayer::setHideLayer(bool shown) {
    isActive = shown;
}

void GetitemLayer::makeBird() {
    auto& bird = add<Sprite>();
    bird.at(birdStart(visibleSize.width)).scale(kPixelScale).tag(kBirdTag).order(kFrontOrder);
    bird.run(repeatForever(animate("bird")));
    // The flight ends in removeSelf(), so a bird needs no cleaning up, tapped or not. The wing
    // animation runs beside it as a separate action.
    bird.run(sequence(moveTo(kBirdFlightSeconds, kBirdEnd), removeSelf()));
    Sprite* target = &bird;
    TouchListener& listener = bird.listenTouches(true);
    listener.began = [this, target](const Touch& touch) {
        if (!isActive)
            return false;
        const Size size = target->contentSize();
        if (!Rect(0, 0, size.width, size.height).contains(target->toLocal(touch.location)))
            return false;
        // Swells by one step above the resting scale; the release below goes back to kPixelScale,
        // not to 1.
        target->run(scaleTo(0.1f, kPixelScale + 1));
        return true;
    };
    listener.ended = [this, target](const Touch&) {
        target->run(scaleTo(0.1f, kPixelScale));
        if (!isActive)
            return;
        // The coin is placed back up onto the bird from this point.
        if (SupplyHost* scene = host())
            scene->birdTapped(target->position() + Vec2(10, -200));
    };
}

void GetitemLayer::makeBuyPopup() {
    const float centre = visibleSize.width / 2;
    auto& popup = add<Node>();
    popup.order(kHirePopupOrder).name("BUYPOPUP");
    // Gatherers work beneath the popup; a tap on it reaches none of them.
    keepTouches(popup.add<Sprite>(frame("shop_buypop_base.png")).at(centre, 850).scale(kPixelScale));
    for (const auto& [picture, name, x] : {std::tuple{"employ_pop_yes.png", "OKAY", centre - 280},
                                           std::tuple{"employ_pop_no.png", "CANCEL", centre + 280}}) {
        auto& button = popup.add<Button>(frame(picture));
        // The button holds only a weak reference to the field, so a touch that arrives after the
        // field is gone does nothing.
        button.onTouch([self = weak<GetitemLayer>()](Widget& sender, TouchPhase phase) {
            if (Ptr<GetitemLayer> field = self.lock())
                field->touchEvent(sender, phase);
        });
        button.at(x, 675).scale(kPixelScale).name(name);
    }
    popup.add<Sprite>(frame("spincoin_01.png")).at(centre - 120, 813).scale(kPixelScale);
    addSmallDigits(popup, kHireCost).at(centre, 813).scale(kPixelScale);
    popup.add<Sprite>().at(centre, 1010).scale(kPixelScale).run(repeatForever(animate("worker1_idle")));
    // manCount is the slot the next hire will take, so it also picks the name: with three
    // gatherers hired, the popup shows entry 3.
    auto& name = popup.add<Label>(manNames[static_cast<std::size_t>(manCount)], 43);
    name.textColour(kWhite).shadow(Colour{0, 0, 0, 200}, {-2, 2}, 2);
    name.anchor(0.5f, 1).at(centre, 750);
}

void GetitemLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    // Any button not named "CANCEL" counts as a hire.
    if (sender.name() == "CANCEL") {
        effect(kButtonSound);
        removeChildByName("BUYPOPUP");
        return;
    }
    // Gold is checked at the press rather than when the popup opens, so it may have changed in
    // between. A refusal for gold leaves the popup open for another try.
    switch (hireRefusal(manCount, Player::u_gold)) {
    case HireRefusal::Full:
        return;
    case HireRefusal::TooLittleGold:
        logDebug("not enough gold to hire");
        effect(kWakeSound);
        message(kGathererTooDearText);
        return;
    case HireRefusal::None:
        break;
    }
    makeMan();
    // The popup closes whether or not the hire could be stored; makeMan() has already told the
    // player which it was.
    removeChildByName("BUYPOPUP");
}

void GetitemLayer::makeMan() {
    // The hire is stored first. On failure no gold is spent and neither list nor manCount changes.
    const std::optional<int> number = getItemDB.hireMan(kHireCost);
    if (!number) {
        effect(kWakeSound);
        message(kNotStoredText);
        return;
    }
    logDebug("make Man Number : {}", *number);
    logDebug("make manCount : {}", manCount);
    SupplyHost* scene = host();
    if (scene != nullptr) {
        scene->spendGold(kHireCost);
        if (hireCounts(gathererStage()))
            scene->gathererEvent();
    }
    effect(kTillSound);
    message(kHiredText);
    // The record goes in before placeMan() reads it, and manCount rises last because it is still
    // the free slot. With three hired, the record and the figure both take slot 3, then the count
    // becomes 4.
    manItemList.push_back({.i_no = *number, .i_name = 1, .i_lv = 1});
    placeMan(static_cast<std::size_t>(manCount), manItemList.back());
    ++manCount;
}

void GetitemLayer::workStep(Random& chance, const HerbsUpTo& herbs) {
    for (const Ptr<Man>& man : manList) {
        // This ends the whole second instead of skipping one gatherer: with slot 1 changing its
        // figure, slot 0 works and slots 1 onwards stand still. gatherersAtWork() expresses the
        // same rule.
        if (man->isUpgrading)
            return;
        // A gatherer asleep or holding a herb waits for a tap, and its work count stays as it is.
        if (man->state != GathererState::Working)
            continue;
        const GathererSecond second =
            workOneSecond(man->workCount, man->workLimit, man->sleepChance, man->level, chance, herbs);
        man->workCount = second.workCount;
        if (second.state == GathererState::Working)
            continue;
        man->state = second.state;
        // The herb is set before animationChange(), which draws it in the bubble.
        man->herbNo = second.herbNo;
        man->animationChange();
    }
}

void GetitemLayer::tapAt(Vec2 location) {
    // The clinic hands on every tap of the field's tab; a field that is not on screen answers none of them.
    if (!isActive)
        return;
    for (std::size_t slot = 0; slot < manList.size(); ++slot) {
        Man& man = *manList[slot];
        if (!man.touchRect.contains(location)) {
            // A tap that hits no gatherer passes every slot and so closes the raise popup.
            // Repeated calls do no harm, as the first one clears the pointer.
            removePopup();
            continue;
        }
        const TapOutcome outcome = tapGatherer(man.state, man.isUpgrading, gathererStage());
        SupplyHost* scene = host();
        if (outcome.counts && scene != nullptr)
            scene->gathererEvent();
        switch (outcome.action) {
        case GathererTap::Nothing:
            break;
        case GathererTap::Collect:
            // If the herb cannot be stored, the gatherer goes on holding it and can be tapped
            // again.
            if (!getItemDB.buyHerb(man.herbNo, 1)) {
                effect(kWakeSound);
                message(kNotStoredText);
                break;
            }
            // Working must be set before animationChange(). getItem() clears the bubble and the
            // work count but leaves herbNo, which getItems() still needs.
            man.state = GathererState::Working;
            man.getItem();
            getItems(man.herbNo);
            man.animationChange();
            effect(kGetItemSound);
            break;
        case GathererTap::OpenUpgrade:
            effect(kButtonSound);
            // makePopup() overwrites the popup pointer, so the old popup is sent away first;
            // otherwise it would stay on screen with nothing pointing to it.
            removePopup();
            makePopup(slot);
            break;
        case GathererTap::Wake:
            effect(kErrorSound);
            // Surprised lasts only until animationChange(), which moves on to Returning and, after
            // the surprise has played, to Working.
            man.state = GathererState::Surprised;
            man.animationChange();
            break;
        }
        // One tap serves one gatherer: where areas overlap, the earliest hired wins.
        return;
    }
}

void GetitemLayer::getItems(int herbNo) {
    if (SupplyHost* scene = host())
        scene->herbStocked(herbNo);
    message(kHerbFoundText);
}

} // namespace marlovex
