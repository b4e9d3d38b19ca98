/*
 * Plays the reveal of a recipe as a chain of timed steps, each started by the action before it.
 * init builds the sheet and starts the title; the title's end calls endAnimation, whose light in
 * turn calls endAnimation2. setItem has to run before the title ends, because the later steps read
 * the stored recipe for the jar and the name. The icons' tags link setItem, which adds them black,
 * to colourIcons, which finds them again.
 */
#include "consult/newPopup.h"

#include "consult/PopupPieces.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/SymptomRow.h"
#include "ui/TouchCover.h"

#include <fmt/format.h>

#include <array>

namespace marlovex {

namespace {

// A missing animation becomes a delay of 0, so the sequence still goes on and the steps behind it
// are called.
Ptr<Action> played(std::string_view name) {
    Ptr<Animation> animation = Director::get().animations().find(name);
    return animation ? animate(animation) : delay(0);
}

} // namespace

bool newPopup::init() {
    if (!ColourLayer::init(Colour{0, 0, 0, 0}))
        return false;
    // The layer itself is clear; what it holds is not.
    cascadeOpacity(false);
    visibleSize = Director::get().visibleSize();
    registerAnimationOnce("found_letter", "foundnewtextani_{:02d}.png", 28, 0.06f);
    registerAnimationOnce("found_effect", "foundnewpopup_light_{:02d}.png", 3, 0.1f);
    registerAnimationOnce("found_twingkle", "foundnewpopup_twingkle_{:02d}.png", 4, 0.06f);
    const float centre = visibleSize.width / 2;

    keepTouches(add<Sprite>(frame("foundnewpopup_base.png")).anchor(0.5f, 0.5f).at(centre, 1200).scale(kPixelScale));
    auto& title = add<Sprite>();
    title.anchor(0, 1).at(centre - 250, 1610).scale(kPixelScale);
    // The title's 28 frames at 0.06 s take 1.68 s, so endAnimation comes about 2 s after the
    // start.
    title.run(sequence(delay(0.3f), played("found_letter"), step(&newPopup::endAnimation)));
    // The hits sound with the title's letters as they land.
    add<Node>().run(sequence(delay(0.3f), step(&newPopup::startSound),
                             repeat(sequence(delay(0.4f), step(&newPopup::startSound)), 3)));
    icon = &add<Sprite>(file("ui/medicine/medi_dontknow.png"));
    icon->anchor(0.5f, 0.5f).at(centre, 1350).scale(kPixelScale);
    return true;
}

// The action belongs to a node inside the popup, so a strong pointer here would let the popup keep
// itself alive. If the popup is gone, the step does nothing.
Ptr<Action> newPopup::step(void (newPopup::*member)()) {
    return call([popup = weak<newPopup>(), member] {
        if (Ptr<newPopup> self = popup.lock())
            ((*self).*member)();
    });
}

// Herbs are placed from the middle outwards, 150 apart: three stand at 0, -150 and 150, four at
// -75, 75, -225 and 225. `index` must be 0 to 4. The last even entry is filler, as an even count
// within the limit ends at 4.
float newPopup::herbOffset(int index, int count) {
    static constexpr std::array<float, kMostIcons> kOdd{0, -150, 150, -300, 300};
    static constexpr std::array<float, kMostIcons> kEven{-75, 75, -225, 225, 0};
    const auto slot = static_cast<std::size_t>(index);
    return count % 2 == 1 ? kOdd[slot] : kEven[slot];
}

void newPopup::setItem(const medicine_item& recipe) {
    // Kept as a copy, since the jar's number and the name are needed after this call has returned.
    medicine = recipe;
    const float centre = visibleSize.width / 2;
    // Black tint turns a picture into a silhouette, and tinting it white later brings its colours
    // back. The sprite is returned so that the rows can replace the centred anchor.
    auto silhouette = [&](const Picture& picture, int tag) -> Sprite& {
        auto& sprite = add<Sprite>(picture);
        sprite.anchor(0.5f, 0.5f).scale(kPixelScale).tag(tag).colour(kBlack);
        return sprite;
    };
    // Capping at kMostIcons keeps the tags of one group from running on towards the next. With the
    // centre at 540 the icons' left edges stand at 335, 415, 495 and so on.
    const int symptoms = std::min<int>(kMostIcons, static_cast<int>(recipe.i_symptom.size()));
    for (int i = 0; i < symptoms; ++i)
        silhouette(symptomPicture(recipe.i_symptom[static_cast<std::size_t>(i)]), kSymptomTags + i)
            .anchor(0, 0.5f)
            .at(centre - 205 + 80 * static_cast<float>(i), 1188);
    const int adverse = std::min<int>(kMostIcons, static_cast<int>(recipe.i_adverse.size()));
    for (int i = 0; i < adverse; ++i)
        silhouette(adversePicture(recipe.i_adverse[static_cast<std::size_t>(i)]), kAdverseTags + i)
            .anchor(0, 0.5f)
            .at(centre - 205 + 80 * static_cast<float>(i), 1100);
    // The capped count is also what herbOffset receives, so its index stays inside the tables.
    const int herbs = std::min<int>(kMostIcons, static_cast<int>(recipe.i_mixherb.size()));
    for (int i = 0; i < herbs; ++i)
        silhouette(frame(fmt::format("herb_{}.png", recipe.i_mixherb[static_cast<std::size_t>(i)])), kHerbTags + i)
            .at(centre + herbOffset(i, herbs), 940);
}

// init calls this four times: 0.3 s after the start and then three times more, 0.4 s apart.
void newPopup::startSound() {
    playEffectIfOn(kHitsEffect);
}

// Light, twinkle and flash run side by side and remove themselves; only the light leads on to the
// next step.
void newPopup::endAnimation() {
    playEffectIfOn(kChanceEffect);
    const float centre = visibleSize.width / 2;
    auto& light = add<Sprite>();
    light.anchor(0.5f, 0.5f).at(centre, 1200).scale(kPixelScale);
    // Three frames of 0.1 s match the flash's wait of 0.3 s, so the icons change colour as the
    // flash appears.
    light.run(sequence(played("found_effect"), step(&newPopup::endAnimation2), removeSelf()));

    auto& twinkle = add<Sprite>();
    twinkle.anchor(0.5f, 0.5f).at(centre + 200, 1300).scale(kPixelScale);
    twinkle.run(sequence({delay(0.35f), played("found_twingkle"), place({centre - 200, 1200}), played("found_twingkle"),
                          place({centre + 200, 950}), played("found_twingkle"), place({centre - 300, 900}),
                          played("found_twingkle"), removeSelf()}));

    auto& flash = add<ColourLayer>(Colour{255, 242, 220, 255}, visibleSize);
    flash.visible(false);
    flash.run(sequence(delay(0.3f), show(), fadeTo(0.15f, 50), removeSelf()));

    // Picture numbers start at 1: `i_no` 0 shows medicine_01.png and 9 shows medicine_10.png.
    icon->picture(frame(fmt::format("medicine_{:02d}.png", medicine.i_no + 1)));
}

// The close button first exists here, so the reveal cannot be cut short with it. Its handler holds
// the popup weakly for the same reason as step.
void newPopup::endAnimation2() {
    const float centre = visibleSize.width / 2;
    auto& close = add<Button>(Face(file("ui/popup_cancel.png")));
    close.pressZoom(-0.15f).onTouch([popup = weak<newPopup>()](Widget& sender, TouchPhase phase) {
        if (Ptr<newPopup> self = popup.lock())
            self->touchEvent(sender, phase);
    });
    close.at(centre + 380, 1450).scale(kPixelScale).name("CLOSE");
    // Dark ink, as the name stands on the pale paper of the popup.
    add<Label>(medicine.i_name, 40.0f).textColour(Colour{72, 44, 24, 255}).at(centre, 1270);
    colourIcons(kWhite);
}

// Picks direct children with tags 0 to 24, so a new child that should keep its colour needs a tag
// outside that range.
void newPopup::colourIcons(Colour colour) {
    for (const Ptr<Node>& node : children())
        if (node->tag() >= kSymptomTags && node->tag() < kHerbTags + kMostIcons)
            node->colour(colour);
}

// Neither sender nor phase is looked at: the first event closes, and the flag limits the removal
// and the sound to one time.
void newPopup::touchEvent(Widget&, TouchPhase) {
    // The press already closes; the release that follows finds the popup on its way out.
    if (closing_)
        return;
    closing_ = true;
    run(removeSelf());
    playEffectIfOn(kButtonEffect);
}

} // namespace marlovex
