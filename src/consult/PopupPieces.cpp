/*
 * Adds ready-made parts to a popup node handed in by the caller. The popup holds the parts, so the
 * pointers and references returned here are borrowed and last no longer than the nodes do.
 * Horizontal places are offsets from `centre`, while heights are mostly fixed numbers. Animations
 * go through the Director's shared store: they must be registered under a name before a portrait
 * can find and run them. The two tab functions share one pair of offsets, so a tab row looks the
 * same when first built as after a switch.
 */
#include "consult/PopupPieces.h"

#include "consult/ConsultChecks.h"
#include "data/imageController.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "ui/Looks.h"
#include "ui/SpeechBubble.h"

#include <fmt/format.h>

namespace marlovex {

// The name alone decides: a second call with the same name returns before resolving frames, even
// if its pattern, count or delay differ. Numbers run from 1 to `count` inclusive, so
// "foundnewpopup_light_{:02d}.png" with 3 gives the endings 01, 02 and 03. The pattern is checked
// at run time, not by the compiler, so it must hold a placeholder that fits an int.
void registerAnimationOnce(std::string_view name, std::string_view pattern, int count, float delay) {
    Director& director = Director::get();
    if (director.animations().find(name))
        return;
    auto animation = std::make_shared<Animation>();
    animation->delay = delay;
    for (int number = 1; number <= count; ++number)
        animation->frames.push_back(director.frames().resolve(frame(fmt::format(fmt::runtime(pattern), number))));
    director.animations().add(std::string(name), std::move(animation));
}

namespace {

/// The tab shown stands further left than the other.
constexpr float kShownTabX = -395;
// Offsets place a tab's right edge. With `centre` 540 the shown tab ends at 145 and the other at
// 176, a step of 31.
constexpr float kOtherTabX = -364;

} // namespace

ConsultButtons addConsultButtons(Node& popup, float centre, float giveTop, Size remarkBox,
                                 const Widget::TouchHandler& onTouch) {
    constexpr float kPressZoom = -0.3f;
    popup.add<Sprite>(frame("patientinfo_speechbubble.png")).anchor(0, 0).at(centre - 20, 1650).scale(kPixelScale);

    ConsultButtons made{};
    made.needle = &popup.add<Button>(Face(file("ui/patientinfo_needle.png")));
    made.needle->pressZoom(kPressZoom).onTouch(onTouch);
    made.needle->anchor(0, 0).at(centre - 424, 1658).scale(kPixelScale).name("CHIM");
    made.give = &popup.add<Button>(Face(frame("give_medi_btn.png")));
    made.give->pressZoom(kPressZoom).onTouch(onTouch);
    made.give->anchor(0.5f, 1).at(centre + 43, giveTop).name("CHUBANG");
    made.admit = &popup.add<Button>(Face(frame("hospitalization_btn.png")));
    made.admit->pressZoom(kPressZoom).onTouch(onTouch);
    made.admit->anchor(0, 1).at(centre - 424, 1650).scale(kPixelScale).name("IPWON");

    // Nothing here writes the remark: it stays blank until text is set through the returned
    // pointer. The fixed box keeps its size whatever the text.
    made.remark = &popup.add<Label>(std::string(), 30.0f);
    made.remark->dimensions(remarkBox.width, remarkBox.height).textColour(kBlack);
    made.remark->anchor(0, 1).at(centre + 41, 1766).name("MENT");
    return made;
}

// The order of kTabs is the order of the returned array, and its first entry must carry kShownTabX
// because tab 0 is the one disabled below.
std::array<Button*, 2> addConsultTabs(Node& popup, float centre, const Widget::TouchHandler& onTab) {
    struct Tab {
        std::string_view name;
        std::string_view normal;
        std::string_view chosen;
        float x;
        float y;
    };
    static constexpr std::array<Tab, 2> kTabs{{
        {"tab_0", "ui/patientinfo_btn_unknown.png", "ui/patientinfo_btn_c_unknown.png", kShownTabX, 1207},
        {"tab_1", "ui/patientinfo_btn_known.png", "ui/patientinfo_btn_c_known.png", kOtherTabX, 1087},
    }};
    constexpr int kTabOrder = 10;
    std::array<Button*, 2> tabs{};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const Tab& tab = kTabs[i];
        const Picture chosen = file(std::string(tab.chosen));
        // The chosen picture fills both remaining faces, so a disabled tab looks selected and
        // showConsultTab need not swap pictures.
        Button& button = popup.add<Button>(Face(file(std::string(tab.normal))), Face(chosen), Face(chosen));
        button.onTouch(onTab);
        button.anchor(1, 0).at(centre + tab.x, tab.y).scale(kPixelScale).order(kTabOrder).name(std::string(tab.name));
        tabs[i] = &button;
    }
    tabs[0]->enabled(false);
    return tabs;
}

// Changes x and keeps each tab's own height. Passing tab 1 as `shown` with `centre` 540 moves it
// to 145, sends tab 0 back to 176 and swaps which one can be pressed.
void showConsultTab(Button& shown, Button& other, float centre) {
    shown.at(centre + kShownTabX, shown.position().y);
    other.at(centre + kOtherTabX, other.position().y);
    other.enabled(true);
    shown.enabled(false);
}

Node& addConsultBubble(Node& popup, std::string_view text, Vec2 at) {
    constexpr int kAbovePopup = 3;
    NineSlice& bubble = addSpeechBubble(popup, std::string(text));
    // Scale 0 at the start gives the bounce something to grow from.
    bubble.at(at).order(kAbovePopup).scale(0);
    // The bubble lives about 2.5 s in all, so a caller must not hold the returned reference beyond
    // that. A further call adds another bubble and leaves the earlier one to run out.
    bubble.run(sequence(easeBounceOut(scaleTo(0.5f, 1)), delay(2.0f), removeSelf()));
    return bubble;
}

// `p_job` is used directly as an index, so it must lie within char_img.
void addPatientPortrait(Node& popup, const patient_item& patient, float centre) {
    const std::string_view stem = imageController::char_img[static_cast<std::size_t>(patient.p_job)];
    // Job 20 has a still picture outside the naming scheme; the others join their stem to
    // "stand_01.png".
    const std::string stand =
        patient.p_job == 20 ? std::string("grimreaper_01.png") : fmt::format("{}stand_01.png", stem);
    auto& portrait = popup.add<Sprite>(frame(stand));
    portrait.anchor(0.5f, 0).at(centre - 160, 1540).scale(kPixelScale).name("character");
    // Without a registered animation for this stem the still picture simply stays, so registration
    // has to come before this call.
    if (Ptr<Animation> standing = Director::get().animations().find(fmt::format("{}stand", stem)))
        portrait.run(repeatForever(animate(standing)));
}

// `hp` goes in as the percentage unchanged, so 100 is a full gauge. Blinking is decided once,
// here; a later change of health neither starts nor stops it.
void addHealthGauge(Node& popup, float hp, float centre) {
    const float x = centre - 160;
    popup.add<Sprite>(file("ui/gage_base.png")).anchor(0.5f, 0.5f).at(x, 1525).rotation(90).name("hp_bar");
    auto& gauge = popup.add<ProgressTimer>(file("ui/gage.png"));
    gauge.type(ProgressTimer::Type::Bar).midpoint({0, 0}).barChangeRate({0, 1}).percentage(hp);
    gauge.anchor(0.5f, 0.5f).at(x, 1523).rotation(90).name("hp_progress");
    if (gaugeBlinks(hp))
        gauge.run(repeatForever(blink(0.3f, 1)));
}

// The name is looked up by job and name number together, as the number alone does not pick it out.
// The job must be a valid index of _job.
void addPatientName(Node& popup, const patient_item& patient, float centre) {
    const std::string text = fmt::format("{} {}", imageController::_job[static_cast<std::size_t>(patient.p_job)],
                                         imageController::nameOf(patient.p_job, patient.p_name));
    auto& name = popup.add<Label>(text, 38.0f);
    name.shadow(Colour{0, 0, 0, 200}, {-2, 2}, 6);
    name.anchor(0.5f, 0).at(centre + 200, 1595).name("names");
}

// Plate and text share one point and a centred anchor, so a label of any length stays in the
// middle of the plate.
void addDiseasePlate(Node& popup, const patient_item& patient, float centre) {
    const Vec2 at(centre + 200, 1545);
    popup.add<Sprite>(frame("namedisease.png")).anchor(0.5f, 0.5f).at(at).scale(kPixelScale).name("LABELBACK");
    auto& disease = popup.add<Label>(std::string(diseaseLabel(patient)), 38.0f);
    disease.textColour(kWhite).outline(kBlack, 4);
    disease.anchor(0.5f, 0.5f).at(at).name("states");
}

} // namespace marlovex
