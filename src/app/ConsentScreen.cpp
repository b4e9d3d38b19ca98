// The consent screen of the intro: two statements to agree to before the first game, each with its tick box and a
// link to its full text. The next button unlocks once both boxes are ticked, stores that consent was given and
// starts the tutorial.

#include "app/ConsentText.h"
#include "app/HandOver.h"
#include "app/IntroScene.h"
#include "app/Links.h"
#include "data/Player.h"
#include "data/dbrw.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Browser.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace marlovex {
namespace {

// The pictures only show the state; the state itself is in agreeFirst_ and agreeSecond_.
constexpr std::string_view kUnticked = "ui/agreement_all_checkbox.png";
constexpr std::string_view kTicked = "ui/agreement_box_check.png";
constexpr std::string_view kLocked = "ui/agreement_lock_next.png";
constexpr std::string_view kUsable = "ui/agreement_next.png";

/// A statement's scrolling box: where its top edge stands, and the smallest inner area and text box it gets.
struct StatementBox {
    std::string_view text;
    float top;
    float innerHeight;
    float textHeight;
};

constexpr Size kStatementView{800, 410};
// Narrower than the view by 50, which leaves 25 free on either side of the text.
constexpr float kStatementWidth = 750;

} // namespace

// Fills agreeLayer_, so makeAgree() must have created it first: the add functions use the pointer
// without a check.
void IntroScene::makeConsent() {
    addConsentPanels();
    addConsentBoxes();
    addConsentTexts();
    addConsentLinks();
}

void IntroScene::addConsentPanels() {
    const float centreX = 0.5f * visibleSize_.width;
    // Both panels hang by their top edge: at a visible height of 1920 they start at 1870 and 1120.
    agreeLayer_->add<Sprite>(file("ui/agreement_box_01.png")).anchor(0.5f, 1).at(centreX, visibleSize_.height - 50);
    agreeLayer_->add<Sprite>(file("ui/agreement_box_02.png")).anchor(0.5f, 1).at(centreX, visibleSize_.height - 800);
}

void IntroScene::addConsentBoxes() {
    const float centreX = 0.5f * visibleSize_.width;
    // The handler holds the scene weakly. The scene owns the layer and the layer its buttons, so a
    // strong pointer here would close a circle and keep the scene alive.
    WeakPtr<IntroScene> intro = weak<IntroScene>();
    auto addButton = [&](std::string_view picture, std::string name, Vec2 at, float scale) {
        agreeLayer_->add<Button>(Face(file(std::string(picture))))
            .onTouch([intro](Widget& sender, TouchPhase phase) {
                if (auto layer = intro.lock())
                    layer->touchEvent(sender, phase);
            })
            .scale(scale)
            .at(at)
            .name(std::move(name));
    };
    // touchEvent() tells the buttons apart by these names alone. AGREE1 is placed from the top
    // edge and the others from the bottom, so at a height of 1920 it stands at 1238.
    addButton(kUnticked, "AGREE1", {centreX - 380, visibleSize_.height - 682}, 5);
    addButton(kUnticked, "AGREE2", {centreX - 380, 480}, 5);
    addButton(kUnticked, "AGREE3", {centreX - 400, 300}, 5);
    agreeLayer_->add<Sprite>(file("ui/agreement_all_text.png")).anchor(0.5f, 0.5f).at(centreX - 200, 300);
    addButton(kLocked, "AGREE4", {centreX + 200, 300}, 1);
}

void IntroScene::addConsentTexts() {
    const float centreX = 0.5f * visibleSize_.width;
    // With a view height of 410 the first box spans 1730 down to 1320 and the second 980 down to
    // 570, just above their links at 1288 and 535.
    const StatementBox boxes[] = {{consentText::kPrivacy, 1730, 550, 550}, {consentText::kMarketing, 980, 450, 500}};
    for (const StatementBox& box : boxes) {
        auto& view = agreeLayer_->add<ScrollView>(kStatementView, ScrollDirection::Vertical);
        view.anchor(0.5f, 1).at(centreX, box.top).name("SCROLLVIEW");
        auto& label = view.inner().add<Label>(std::string(box.text), 40.f);
        // A height of 0 lets the label wrap at the given width and grow with its text, so the
        // content size read next is the height the text really needs.
        label.textColour(kBlack).dimensions(kStatementWidth, 0);
        // A statement longer than its box makes the box and the area it scrolls over grow to hold it all.
        const float textHeight = std::max(box.textHeight, label.contentSize().height);
        // For the second statement a short text gives max(500, ...) = 500 and then max(450, 500) =
        // 500, while a text 620 high gives 620 for both.
        const float innerHeight = std::max(box.innerHeight, textHeight);
        label.dimensions(kStatementWidth, textHeight);
        // The label hangs by its top left corner from innerHeight, so the statement begins at the
        // top of the area that scrolls.
        view.innerSize({kStatementView.width, innerHeight});
        // The text box stands centred in the view, so the letters keep clear of the panel's edges.
        label.anchor(0, 1).at((kStatementView.width - kStatementWidth) / 2, innerHeight);
    }
}

void IntroScene::addConsentLinks() {
    const float centreX = 0.5f * visibleSize_.width;
    WeakPtr<IntroScene> intro = weak<IntroScene>();
    for (auto [name, y] : {std::pair{"INFO1", 1288.f}, std::pair{"INFO2", 535.f}})
        agreeLayer_->add<Button>(Face(file("ui/agree_list_all.png")))
            .onTouch([intro](Widget& sender, TouchPhase phase) {
                if (auto layer = intro.lock())
                    layer->touchEvent(sender, phase);
            })
            .at(centreX, y)
            .name(name);
}

// Changes the picture only, so callers set the agree flags themselves. Without the layer, or a
// button of that name in it, nothing happens.
void IntroScene::showLook(std::string_view button, std::string_view picture) {
    if (auto* shown = agreeLayer_ ? agreeLayer_->child<Button>(button) : nullptr)
        shown->normalPicture(Face(file(std::string(picture))));
}

void IntroScene::tick(std::string_view box) {
    showLook(box, kTicked);
}

void IntroScene::untick(std::string_view box) {
    showLook(box, kUnticked);
}

// Between taps one rule holds: AGREE3 looks ticked and AGREE4 usable exactly while agreeFirst_ and
// agreeSecond_ are both true. Every branch that changes a flag must bring these two pictures
// along.
void IntroScene::touchEvent(Widget& sender, TouchPhase type) {
    // Acting on one phase alone keeps a single tap from toggling a box more than once.
    if (type != TouchPhase::Ended)
        return;
    const std::string& name = sender.name();
    if (name == "AGREE1" || name == "AGREE2") {
        // A reference, so that the flip below reaches the member itself; the other flag is only
        // read.
        bool& mine = name == "AGREE1" ? agreeFirst_ : agreeSecond_;
        const bool other = name == "AGREE1" ? agreeSecond_ : agreeFirst_;
        mine = !mine;
        showLook(name, mine ? kTicked : kUnticked);
        if (!mine) {
            showLook("AGREE4", kLocked);
            untick("AGREE3");
        } else if (other) {
            // With agreeSecond_ already true, ticking AGREE1 arrives here; with it false, only the
            // picture of AGREE1 changes.
            showLook("AGREE4", kUsable);
            tick("AGREE3");
        }
    } else if (name == "AGREE3") {
        // This box only ever gives consent: once both statements are agreed to, a tap on it
        // changes nothing, and consent is taken back at AGREE1 or AGREE2.
        if (agreeFirst_ && agreeSecond_)
            return;
        if (!agreeFirst_) {
            tick("AGREE1");
            agreeFirst_ = true;
        }
        if (!agreeSecond_) {
            tick("AGREE2");
            agreeSecond_ = true;
        }
        tick("AGREE3");
        showLook("AGREE4", kUsable);
    } else if (name == "AGREE4") {
        // The button takes touches even while it shows the locked picture, so the flags decide
        // here.
        if (!agreeFirst_ || !agreeSecond_)
            return;
        updateDb();
        // dbmake() acts in this state only, so it is set before that call is queued.
        firstState_ = static_cast<int>(FirstRun::TutorialDue);
        WeakPtr<IntroScene> intro = weak<IntroScene>();
        // Leaves at the next frame, once this touch is over.
        agreeLayer_->run(sequence(call([intro] {
            if (auto layer = intro.lock())
                layer->dbmake();
        })));
    } else if (name == "INFO1") {
        Director::get().browser().openUrl(privacyPageUrl());
    } else if (name == "INFO2") {
        Director::get().browser().openUrl(agreementPageUrl());
    }
}

void IntroScene::updateDb() {
    logDebug("dbrw::updatePlayer");
    const bool stored = dbrw().updateDb(static_cast<int>(FirstRun::TutorialDue));
    // The logged number runs against the bool: 0 when the state was stored, 1 when it was not.
    logDebug("DB CLOSE RESULT : {}", stored ? 0 : 1);
}

void IntroScene::dbmake() {
    if (firstState_ != static_cast<int>(FirstRun::TutorialDue))
        return;
    // Must come before tutorialScene(), which reads it to choose between the first run and a
    // replay.
    Player::u_start = StartKind::FirstTutorial;
    Director::get().replaceScene(fadeTransition(1.0, tutorialScene()));
}

} // namespace marlovex
