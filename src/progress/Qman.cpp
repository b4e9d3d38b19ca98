/*
 * Moves a visitor through its walks and keeps its state in step with them. CharacterSetting,
 * MoveOut and MoveCancel each hand a movement to walk, which loops the steps beside it and calls
 * MoveEndCallFunc when it ends. That function reads the state to tell an arrival from a departure,
 * so the state must be set before the walk is over.
 */
#include "progress/Qman.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/NineSlice.h"
#include "ui/Looks.h"
#include "ui/SpeechBubble.h"

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr std::string_view kRefusalLine = "거절하다니... 너무하구만!";
constexpr int kBubbleOrder = 4;
const Vec2 kBubbleRise(100, 200);
const Vec2 kWalkIn(200, 50);
const Vec2 kWalkOff(-400, -40);
const Vec2 kMarkAt(27, 45);

} // namespace

// The delay counts only when the animation is first made; a later call with the same name gets the
// stored one, whatever delay it passes.
Ptr<Animation> Qman::lookAnimation(const std::string& action, float delay) const {
    const std::string name = prefix + action;
    AnimationCache& animations = Director::get().animations();
    // The first visitor of a look makes its animation; later ones share it.
    if (Ptr<Animation> known = animations.find(name))
        return known;
    Ptr<Animation> made = numberedFrames(name + "_{:02d}.png", 1, 2, delay);
    animations.add(name, made);
    return made;
}

Ptr<Animation> Qman::standAnimation() const {
    return lookAnimation("stand", 0.5f);
}

void Qman::CharacterSetting(std::string look) {
    prefix = std::move(look);
    // The result is dropped: the call is made to register the look's stand animation early.
    standAnimation();
    walk(moveBy(1.5s, kWalkIn));
}

void Qman::walk(Ptr<Action> lead) {
    run(repeatForever(animate(lookAnimation("walk", 0.2f))));
    // The weak reference keeps the visitor's own action from owning the visitor; if it is gone,
    // nothing is called.
    run(sequence(std::move(lead), call([visitor = weak<Qman>()] {
                     if (const auto self = visitor.lock())
                         self->MoveEndCallFunc();
                 })));
}

void Qman::MoveEndCallFunc() {
    // The step animation repeats forever, so it has to be stopped here when the movement ends.
    stopAllActions();
    if (state == VisitorState::LeavingAccepted) {
        state = VisitorState::GoneAccepted;
    } else if (state == VisitorState::LeavingRefused) {
        state = VisitorState::GoneRefused;
    } else {
        state = VisitorState::Waiting;
        auto& mark = add<Sprite>();
        // MoveCancel finds the mark again by this name.
        mark.at(kMarkAt).name("Exclamation");
        loopAnimation(mark, registeredAnimation("Exclamation"));
        loopAnimation(*this, standAnimation());
    }
}

void Qman::MoveOut() {
    state = VisitorState::LeavingAccepted;
    // Ends the standing loop, which would otherwise run on beside the new walk.
    stopAllActions();
    scaleX(-kPixelScale);
    walk(moveBy(1.5s, kWalkOff));
}

void Qman::MoveCancel() {
    removeChildByName("Exclamation");
    // The bubble hangs on the parent, so it neither moves nor turns with the visitor. Without a
    // parent there is no bubble, but the visitor still leaves.
    if (Node* room = parent()) {
        auto& bubble = addSpeechBubble(*room, std::string(kRefusalLine));
        bubble.at(position() + kBubbleRise).scale(0.1f).order(kBubbleOrder);
        // The tail leans back towards the visitor, who stands below the bubble's left half.
        if (auto* tail = dynamic_cast<Sprite*>(bubble.children().back().get()))
            tail->at(bubble.contentSize().width / 2 - kBubbleRise.x, 0).scaleX(-1);
        bubble.run(sequence(easeBounceOut(scaleTo(0.35s, 1)), delay(1s), removeSelf()));
    }
    state = VisitorState::LeavingRefused;
    stopAllActions();
    scaleX(-kPixelScale);
    // walk starts the steps at once, so the visitor steps on the spot during the first second.
    walk(sequence(delay(1s), moveBy(1.5s, kWalkOff)));
}

} // namespace marlovex
