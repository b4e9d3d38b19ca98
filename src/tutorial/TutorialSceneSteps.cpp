/*
 * Drives the tutorial's script from one step to the next and types out the guide's lines. Leaving
 * a step applies that step's arrows, frame, mode and effect, and then advance raises
 * tutorial_state and starts the next line. The letters of a line are all hidden at first and
 * revealed one by one, or all together when the line is completed. Shrinking the talk box and
 * finishing are exceptions that do not go through advance. The flags typing, tapAllowed and
 * finished hold the state between calls.
 */
#include "tutorial/TutorialScene.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "tutorial/TutorialPatients.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ward/BedRoomLayer.h"
#include "ward/PatientBed.h"

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr int kHighlightOrder = 10;
constexpr Colour kHighlightColour{0, 255, 191, 255};
constexpr float kHighlightWidth = 5;
constexpr float kTalkBoxScale = 5;

void showLetters(Label& label, int opacity) {
    // A letter can be missing at an index, so each one is checked before its opacity is set.
    for (int i = 0; i < label.letterCount(); ++i)
        if (Node* letter = label.letter(i))
            letter->opacity(opacity);
}

} // namespace

void TutorialScene::setMentString() {
    mentLabel->text(std::string(tutorialStep(tutorial_state).line));
    mentIndex = 0;
    // Counted after the new text is set, because the count belongs to that text and bounds the
    // typing.
    mentend = mentLabel->letterCount();
    logDebug("mentend : {}", mentend);
    showLetters(*mentLabel, 0);
}

void TutorialScene::advance() {
    // The last step has no successor, so its line stays on screen.
    if (tutorial_state >= kLastStep)
        return;
    ++tutorial_state;
    setMentString();
    typing = true;
    // Starts the typing sound, which runs until typeNextLetter reaches the end or completeLine
    // cuts the typing short.
    soundPlay(kTypingSound);
}

void TutorialScene::tapMode() {
    nextIcon->visible(true);
    questIcon->visible(false);
    tapAllowed = true;
}

void TutorialScene::waitMode() {
    nextIcon->visible(false);
    questIcon->visible(true);
    tapAllowed = false;
}

// Reveals one letter per call. With three letters, the third call shows the last one, brings the
// index to 3 and ends the typing in the same call. An empty line ends at the first call.
void TutorialScene::typeNextLetter() {
    if (mentIndex < mentend) {
        if (Node* letter = mentLabel->letter(mentIndex))
            letter->opacity(255);
        ++mentIndex;
    }
    if (mentIndex >= mentend) {
        typing = false;
        mentIndex = 0;
        // Stops all running effects, not just the typing sound.
        Director::get().audio().stopAllEffects();
    }
}

// Leaves the same state as typing to the end: typing off, index at 0 and all letters visible.
void TutorialScene::completeLine() {
    Director::get().audio().stopAllEffects();
    typing = false;
    mentIndex = 0;
    showLetters(*mentLabel, 255);
}

void TutorialScene::highlight(Vec2 from, Vec2 to) {
    // Clears the former frame first, so at most one is on the screen and the name "DRAWNODE" stays
    // unique.
    removeHighlight();
    auto& box = add<DrawNode>();
    box.rect(from, to, kHighlightWidth, kHighlightColour);
    box.order(kHighlightOrder).name("DRAWNODE");
    box.run(repeatForever(blink(0.5s, 1)));
}

void TutorialScene::removeHighlight() {
    if (auto* box = child<DrawNode>("DRAWNODE"))
        box->removeFromParent();
}

// Raises the step itself but leaves the text unchanged, and leaveStep returns right after it.
// Going through advance as well would skip a step.
void TutorialScene::shrinkTalkBox() {
    tapAllowed = false;
    talkShrunk = true;
    talkBox->run(scaleTo(0.3s, 0));
    mentLabel->run(fadeOut(0.1s));
    nameLabel->run(fadeOut(0.1s));
    // The next line is not shown until the mix is made.
    ++tutorial_state;
}

// Only brings the box and labels back. The step was already raised when the box shrank, and its
// line still has to be set with setMentString.
void TutorialScene::restoreTalkBox() {
    talkShrunk = false;
    talkBox->run(easeBackOut(scaleTo(0.3s, kTalkBoxScale)));
    mentLabel->run(fadeIn(0.1s));
    nameLabel->run(fadeIn(0.1s));
}

Vec2 TutorialScene::overInPatient() const {
    // With no in-patient, a fixed point on the centre line stands in for the bed.
    if (!bedPatient)
        return {visibleSize.width / 2, 1100};
    // The in-patient lies on the ward, which stands at the origin of the scene.
    return bedPatient->position();
}

void TutorialScene::moveArrow(Sprite& sprite, const ArrowMove& move) {
    const float centre = visibleSize.width / 2;
    switch (move.aim) {
    case Aim::Keep:
        break;
    case Aim::Hide:
        sprite.visible(false);
        break;
    case Aim::At:
        // Offsets count from the centre line: on a screen 1080 wide, a dx of 267 puts the arrow at
        // 807.
        sprite.at(centre + move.at.dx, move.at.y).visible(true);
        break;
    case Aim::InPatient:
        sprite.at(overInPatient() + Vec2(move.at.dx, move.at.y)).visible(true);
        break;
    case Aim::TabBar:
        // Measured from the right edge, not the centre. With a visible width of 1200 and a design
        // width of 1080 the base is 660, whereas the centre is 600; at equal widths the two agree.
        sprite.at(visibleSize.width - Director::get().designSize().width / 2 + move.at.dx, move.at.y).visible(true);
        break;
    }
}

void TutorialScene::applyMode(Mode mode) {
    switch (mode) {
    case Mode::Keep:
        break;
    case Mode::Tap:
        tapMode();
        break;
    case Mode::Wait:
        waitMode();
        break;
    // Hides both icons but leaves tapAllowed as it was, unlike the tap and wait modes.
    case Mode::Neither:
        questIcon->visible(false);
        nextIcon->visible(false);
        break;
    }
}

void TutorialScene::leaveStep() {
    if (finished)
        return;
    // These are the settings of the step being left, so its arrows and frame are what the player
    // sees beside the next line.
    const TutorialStep& step = tutorialStep(tutorial_state);
    moveArrow(*arrow, step.arrow);
    moveArrow(*arrow2, step.arrow2);
    // Done before a new frame is drawn; the other way round it would remove the new one.
    if (step.clearsFrame)
        removeHighlight();
    if (step.frame) {
        const float centre = visibleSize.width / 2;
        highlight({centre + step.frame->from.dx, step.frame->from.y}, {centre + step.frame->to.dx, step.frame->to.y});
    }
    applyMode(step.mode);
    switch (step.effect) {
    case Effect::ShrinkTalkBox:
        shrinkTalkBox();
        return;
    case Effect::Finish:
        finish();
        return;
    default:
        // Runs before advance, so an effect still sees the old step number; makePatient, for
        // instance, builds its record from it.
        applyEffect(step.effect);
        break;
    }
    advance();
}

void TutorialScene::applyEffect(Effect effect) {
    const float centre = visibleSize.width / 2;
    switch (effect) {
    case Effect::CallPatient:
        makePatient();
        break;
    case Effect::OpenWard:
        // A count of 0 opens the ward for one admission, after which makePatientBed sets it back
        // to full.
        if (bedLayer != nullptr)
            bedLayer->bedCount = 0;
        break;
    case Effect::CloseWard:
        if (bedLayer != nullptr)
            bedLayer->bedCount = BedRoomLayer::kBeds;
        break;
    case Effect::OpenBuying:
        logDebug("12!?");
        openBuying();
        break;
    case Effect::FrameHerbMark: {
        // The frame and the arrow both depend on herb3First, so they have to be asked with the
        // same value to point at the same herb.
        const Frame box = herbMarkFrame(herb3First);
        highlight({centre + box.from.dx, box.from.y}, {centre + box.to.dx, box.to.y});
        const Spot at = herbMarkArrow(herb3First);
        arrow->at(centre + at.dx, at.y).visible(true);
        break;
    }
    case Effect::RevealHerb: {
        const Spot at = herbRevealSpot(herb3First);
        auto& sparkle = add<Sprite>();
        sparkle.at(centre + at.dx, at.y).scale(kPixelScale).order(kHighlightOrder);
        // The sparkle removes itself after one run, so nothing has to keep a pointer to it.
        sparkle.run(sequence(animate("spinanim"), removeSelf()));
        revealHerb();
        break;
    }
    case Effect::ArmGive:
        armGive();
        break;
    case Effect::ShowMemo:
        logDebug("12!?");
        // Closing the memo earlier hid the button that the next line asks for.
        memoNode->visible(true);
        break;
    case Effect::StockSecondMix:
        herbRestting(3);
        herbRestting(72);
        break;
    case Effect::AddRecord:
        // Added to the list before the reload, so the table finds the new record.
        results.push_back(referenceRecord());
        if (resultLayer != nullptr && resultLayer->tableView != nullptr)
            resultLayer->tableView->reloadData();
        break;
    case Effect::LockSearch:
        if (resultLayer != nullptr)
            resultLayer->searchable = false;
        break;
    case Effect::UnlockSearch:
        if (resultLayer != nullptr)
            resultLayer->searchable = true;
        break;
    // Listed so that the switch names these values too; leaveStep handles shrinking and finishing
    // itself and returns before calling this method.
    case Effect::None:
    case Effect::ShrinkTalkBox:
    case Effect::Finish:
        break;
    }
}

} // namespace marlovex
