/*
 * Each effect is a set of short-lived nodes on the layer, every one running its own timed sequence
 * that ends by removing it. Nothing links the sequences to each other: they fit together only
 * through their delays, so changing one duration means checking the others. Callers hear of
 * progress through cues placed inside the sequences.
 */
#include "ui/OutcomeEffects.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "ui/Looks.h"
#include "ui/SpeechBubble.h"

#include <fmt/format.h>

namespace marlovex {

using namespace std::chrono_literals;

namespace {

constexpr Colour kPerfectFlash{255, 242, 220, 255};
constexpr int kDamageFlashOpacity = 102;

/// A cue that may have been left empty.
Ptr<Action> cue(const std::function<void()>& work) {
    // The function is captured by value, because the action runs long after the caller's cues may
    // have gone. The test matters since calling an empty std::function throws.
    return call([work] {
        if (work)
            work();
    });
}

/// An empty sprite for an effect at the pixel scale; it takes its size from the animation it plays.
Sprite& addEffect(Node& layer, Vec2 at) {
    auto& effect = layer.add<Sprite>();
    effect.at(at).scale(kPixelScale).order(kEffectOrder);
    return effect;
}

Vec2 centreOf(Size visible) {
    return {visible.width / 2, visible.height / 2};
}

} // namespace

void addPerfectEffect(Node& layer, Vec2 patient, Size visible, const EffectCues& cues, bool banner,
                      const CurePlacement& placement) {
    // The banner has the first second to itself.
    const float wait = banner ? 1.0f : 0.0f;
    if (banner)
        addEffect(layer, {visible.width / 2, 1600})
            .run(sequence(animate(registeredAnimation("perfect_text")), fadeOut(0.5s), removeSelf()));

    // With the banner, the light and its sound start at 1 s, the flash shows from 1 s to 1.05 s
    // and the face follows at 1.2 s. Without it the same steps fall at 0, 0 to 0.05 and 0.2 s.
    Sprite& shine = addEffect(layer, patient + placement.shine);
    // The negative x scale mirrors the light; it is set after addEffect has applied the common
    // scale, which would otherwise replace it.
    shine.scaleX(-kPixelScale).anchor(placement.shineAnchor);
    shine.run(sequence(delay(wait), cue(cues.sound), animate(registeredAnimation("perfect_shine")), removeSelf()));

    Ptr<ColourLayer> flash = create<ColourLayer>(kPerfectFlash, visible);
    // Hidden at first, or the colour would cover the screen during the wait.
    flash->visible(false);
    flash->run(sequence(delay(wait), show(), delay(0.05s), removeSelf()));
    layer.addChild(flash, kEffectOrder);

    Sprite& face = addEffect(layer, patient + placement.face);
    face.anchor(0.5f, 0);
    face.run(sequence(delay(wait + 0.2f), animate(registeredAnimation("imo_perfect")), cue(cues.done), removeSelf()));
}

void addDamageEffect(Node& layer, Node& patient, int damage, Size visible, const EffectCues& cues) {
    addDamageEffect(layer, patient, patient.position(), damage, visible, cues);
}

void addDamageEffect(Node& layer, Node& patient, Vec2 at, int damage, Size visible, const EffectCues& cues, Vec2 face) {
    // Leaving here means that neither cue is called, so a caller that continues from `done` must
    // handle a damage of 0 itself.
    if (damage == 0)
        return;
    const Vec2 centre = centreOf(visible);

    Sprite& flash = layer.add<Sprite>(frame("damage_screen_effect_01.png"));
    flash.at(centre).scale(kPixelScale).order(kEffectOrder);
    flash.opacity(kDamageFlashOpacity);
    // The flash brightens from 102 to 204, drops to 51 and is gone at 0.5 s, just as the patient
    // starts to blink. The number follows at 0.6 s and the face at 1.3 s.
    flash.run(sequence(delay(0.3s), cue(cues.sound), fadeTo(0.1s, 204), fadeTo(0.1s, 51), removeSelf()));

    patient.run(sequence(delay(0.5s), blink(0.8s, 5)));

    Sprite& banner = layer.add<Sprite>(frame("damaged_text_01.png"));
    banner.at(centre).scale(kPixelScale).order(kEffectOrder);
    banner.run(sequence(repeat(animate(registeredAnimation("damaged_text")), 2), removeSelf()));

    // The digit map begins at '-', which comes before the digits in character order, so one
    // picture serves both the sign and the number.
    auto& number = layer.add<CharMapLabel>(fmt::format("-{}", damage), "ui/effects/damage_number.png", 10, 10, U'-');
    number.anchor(0.5f, 0.5f).at(at + Vec2(0, 100)).scale(kPixelScale).order(kEffectOrder);
    number.visible(false);
    number.run(sequence(delay(0.6s), show(), moveBy(0.35s, {0, 120}), fadeOut(0.1s), removeSelf()));

    addEffect(layer, at + face)
        .run(sequence(delay(1.3s), animate(registeredAnimation("imo_damage")), fadeOut(0.4s), removeSelf(),
                      cue(cues.done)));
}

NineSlice& addOutcomeBubble(Node& layer, Vec2 patient, std::string line, const std::function<void()>& settled) {
    NineSlice& bubble = addSpeechBubble(layer, std::move(line));
    bubble.at(patient + Vec2(0, 200)).order(kOutcomeBubbleOrder);
    bubble.scale(0.1f);
    // `settled` is called about 1.35 s after the start, while the bubble still exists; it is
    // removed right after.
    bubble.run(sequence(easeBounceOut(scaleTo(0.35s, 1)), delay(1s), cue(settled), removeSelf()));
    return bubble;
}

void flyCoins(Node& layer, Vec2 from, const std::vector<int>& turns, int order, Vec2 goldIcon,
              const std::function<void(bool firstMade)>& landed) {
    Random& chance = Director::get().random();
    bool first = true;
    for (const int turn : turns) {
        auto& coin = layer.add<Sprite>(frame("spincoin_01.png"));
        // The coin starts 200 above `from` and the hop takes it down 170, so it comes to rest 30
        // above, up to 10 units to either side of its start.
        coin.anchor(0.5f, 0).at(from + Vec2(-10, 200)).scale(kPixelScale).order(order);
        const auto sideways = static_cast<float>(chance.roll(-10, 10));
        const float wait = 0.1f * static_cast<float>(turn);
        // A coin with turn 3 lands after 0.7 + 0.3 + 0.4 = 1.4 s. moveTo sets the coin's own
        // position, so goldIcon must be given in the layer's coordinates.
        coin.run(sequence(easeBounceOut(jumpBy(0.7s, {sideways, -170}, 50, 1)), delay(wait), moveTo(0.4s, goldIcon),
                          cue([landed, first] {
                              if (landed)
                                  landed(first);
                          }),
                          removeSelf()));
        first = false;
    }
}

Sprite& addGhost(Node& layer, Vec2 at, int job, int order, Ptr<Action> flight) {
    const bool female = isFemaleJob(job);
    auto& ghost = layer.add<Sprite>(frame(female ? "ghostfemale_fade_01.png" : "ghostmale_fade_01.png"));
    ghost.scale(kPixelScale).scaleX(-kPixelScale).anchor(0.5f, 0).at(at).order(order);
    ghost.opacity(180);
    // The flight is moved into the sequence, and the dissolve waits for it to end, so it must be
    // an action that finishes.
    ghost.run(sequence(fadeIn(1.5s), std::move(flight),
                       animate(registeredAnimation(female ? "ghostfemaleout" : "ghostmaleout")), removeSelf()));
    return ghost;
}

} // namespace marlovex
