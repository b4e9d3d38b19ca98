/*
 * Shows a gatherer's state as animation and carries out its change of figure. The field sets
 * state, look and herbNo and then calls animationChange(), which must follow each such change to
 * be seen. Two action tags keep the state animation apart from the raise's blink, so replacing one
 * leaves the other running.
 */
#include "supply/Man.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "supply/Gatherers.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {

namespace {

/// The look's animation, and the surprise that leads back to work.
constexpr int kLookAction = 1;
/// A raise's blink, which must always reach its end.
constexpr int kUpgradeAction = 2;

} // namespace

void Man::loop(const char* kind) {
    run(repeatForever(animate(fmt::format("worker{}_{}", look, kind)))).tag(kLookAction);
}

void Man::animationChange() {
    stopActionByTag(kLookAction);
    switch (state) {
    case GathererState::HoldingHerb:
        loop("idle");
        // The herb's bubble is already up when a raise starts, so it is not built and bounced in
        // again.
        if (isUpgrading) {
            logDebug("RETURN!!");
            return;
        }
        showHerb();
        break;
    case GathererState::Working:
        loop("work");
        break;
    case GathererState::Asleep:
        loop("play");
        break;
    case GathererState::Surprised: {
        // Moves on at once, so the delayed call below lands in Returning and goes back to work;
        // until then taps do nothing.
        state = GathererState::Returning;
        const WeakPtr<Man> self = weak<Man>();
        run(sequence(animate(fmt::format("worker{}_surp", look)), delay(0.5f), call([self] {
                         if (Ptr<Man> man = self.lock())
                             man->animationChange();
                     })))
            .tag(kLookAction);
        break;
    }
    case GathererState::Returning:
        state = GathererState::Working;
        loop("work");
        break;
    }
}

void Man::showHerb() {
    const float middle = contentSize().width / 2;
    removeChildByName("BUBBLE");
    removeChildByName("ITEM");
    auto& bubble = add<Sprite>(file("ui/herbbubble.png"));
    bubble.anchor(0.5f, 0).at(middle, 35).scale(0).name("BUBBLE");
    bubble.run(easeBounceOut(scaleTo(0.5f, 0.7f)));
    auto& herb = add<Sprite>(frame(fmt::format("herb_{}.png", herbNo)));
    herb.at(middle, 50).scale(0).tag(herbNo).name("ITEM");
    herb.run(easeBounceOut(scaleTo(0.3f, 0.6f)));
}

void Man::getItem() {
    workCount = 0;
    if (Node* herb = child("ITEM")) {
        logDebug("item get number : {}", herb->tag());
        // Without its name, the fading herb is no longer found by a later lookup for "ITEM".
        herb->name("");
        herb->run(sequence(scaleTo(0.1f, 0), removeSelf()));
    }
    if (Node* bubble = child("BUBBLE")) {
        bubble->name("");
        bubble->run(sequence(scaleTo(0.1f, 0), removeSelf()));
    }
}

void Man::upgradeEnd() {
    isUpgrading = false;
}

void Man::startUpgrade(int newLook) {
    isUpgrading = true;
    look = newLook;
    // Keeps a mirrored gatherer mirrored through the swell.
    const float facing = scaleX() < 0 ? -1.0f : 1.0f;
    const WeakPtr<Man> self = weak<Man>();
    run(sequence(blink(1, 5), scaleTo(0.1f, (kPixelScale + 1) * facing, kPixelScale + 1),
                 scaleTo(0.1f, kPixelScale * facing, kPixelScale), call([self] {
                     if (Ptr<Man> man = self.lock()) {
                         // Runs while isUpgrading is still true, which is what keeps a held herb's
                         // bubble untouched.
                         man->animationChange();
                         man->upgradeEnd();
                     }
                 })))
        .tag(kUpgradeAction);
}

void Man::setLevel(int newLevel) {
    level = newLevel;
    // The namespace is needed because the member hides the function. Level 4 gives a limit of 26
    // and a sleep chance of 11.
    workLimit = marlovex::workLimit(newLevel);
    sleepChance = marlovex::sleepChance(newLevel);
}

} // namespace marlovex
