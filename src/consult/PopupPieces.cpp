#include "consult/PopupPieces.h"

#include "consult/ConsultChecks.h"
#include "data/imageController.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "ui/Looks.h"
#include "ui/SpeechBubble.h"

#include <fmt/format.h>

namespace marlovex {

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

Node& addConsultBubble(Node& popup, std::string_view text, Vec2 at) {
    constexpr int kAbovePopup = 3;
    NineSlice& bubble = addSpeechBubble(popup, std::string(text));
    bubble.at(at).order(kAbovePopup).scale(0);
    bubble.run(sequence(easeBounceOut(scaleTo(0.5f, 1)), delay(2.0f), removeSelf()));
    return bubble;
}

void addPatientPortrait(Node& popup, const patient_item& patient, float centre) {
    const std::string_view stem = imageController::char_img[static_cast<std::size_t>(patient.p_job)];
    const std::string stand =
        patient.p_job == 20 ? std::string("grimreaper_01.png") : fmt::format("{}stand_01.png", stem);
    auto& portrait = popup.add<Sprite>(frame(stand));
    portrait.anchor(0.5f, 0).at(centre - 160, 1540).scale(kPixelScale).name("character");
    if (Ptr<Animation> standing = Director::get().animations().find(fmt::format("{}stand", stem)))
        portrait.run(repeatForever(animate(standing)));
}

void addHealthGauge(Node& popup, float hp, float centre) {
    const float x = centre - 160;
    popup.add<Sprite>(file("ui/gage_base.png")).anchor(0.5f, 0.5f).at(x, 1525).rotation(90).name("hp_bar");
    auto& gauge = popup.add<ProgressTimer>(file("ui/gage.png"));
    gauge.type(ProgressTimer::Type::Bar).midpoint({0, 0}).barChangeRate({0, 1}).percentage(hp);
    gauge.anchor(0.5f, 0.5f).at(x, 1523).rotation(90).name("hp_progress");
    if (gaugeBlinks(hp))
        gauge.run(repeatForever(blink(0.3f, 1)));
}

void addPatientName(Node& popup, const patient_item& patient, float centre) {
    const std::string text = fmt::format("{} {}", imageController::_job[static_cast<std::size_t>(patient.p_job)],
                                         imageController::nameOf(patient.p_job, patient.p_name));
    auto& name = popup.add<Label>(text, 38.0f);
    name.shadow(Colour{0, 0, 0, 200}, {-2, 2}, 6);
    name.anchor(0.5f, 0).at(centre + 200, 1595).name("names");
}

void addDiseasePlate(Node& popup, const patient_item& patient, float centre) {
    const Vec2 at(centre + 200, 1545);
    popup.add<Sprite>(frame("namedisease.png")).anchor(0.5f, 0.5f).at(at).scale(kPixelScale).name("LABELBACK");
    auto& disease = popup.add<Label>(std::string(diseaseLabel(patient)), 38.0f);
    disease.textColour(kWhite).outline(kBlack, 4);
    disease.anchor(0.5f, 0.5f).at(at).name("states");
}

} // namespace marlovex
