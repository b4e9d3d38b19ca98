/*
 * Plays the cure, damage, bubble and coin effects around one patient and checks what is shown and
 * when the callbacks come. The effects add their nodes to the patient's room and take them out
 * when they end, so a room with nothing but the patient means the effect is over. Run times within
 * a test add up, at 60 frames a second, so changing one wait shifts the checks after it. The last
 * test saves pictures of the effects in the clinic scene itself.
 */
#include "clinic/PatientFixture.h"

#include "engine/base/MissingAssets.h"
#include "engine/core/Scene.h"
#include "engine/render/NineSlice.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "progress/Pay.h"
#include "ui/OutcomeEffects.h"

#include <filesystem>
#include <vector>

namespace marlovex::testing {
namespace {

// The patient is a plain sprite and the room's first child; effects() and the child indexes below
// count on that.
class OutcomeEffectsTest : public PatientTest {
protected:
    void SetUp() override {
        PatientTest::SetUp();
        patient = &room->add<Sprite>(frame("peasantmalestand_01.png"));
        patient->at(standing).scale(5).scaleX(-5).anchor(0.5f, 0);
        // Drops whatever set-up noted as missing, so the checks at the end of a test speak for the
        // effect alone.
        missingAssets::take();
    }

    // The cues hold this fixture and count their calls, so a cue that comes twice shows up as well
    // as one that never comes.
    EffectCues countingCues() {
        return {[this] { ++sounds; }, [this] { ++dones; }};
    }

    // Gives the first sprite now showing that frame, or null; an animated sprite is found only
    // while it is on that very frame.
    const Sprite* showing(std::string_view picture) const {
        for (const Ptr<Node>& child : room->children())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && frameShown(*sprite) == picture)
                return sprite;
        return nullptr;
    }

    /// The room's children besides the patient.
    std::size_t effects() const { return room->children().size() - 1; }

    // The first child of type T, or null once the effect has removed it.
    template <class T>
    T* find() const {
        for (const Ptr<Node>& child : room->children())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }

    const Size visible{1080, 1920};
    const Vec2 standing{440, kQueueY};
    Sprite* patient = nullptr;
    int sounds = 0;
    int dones = 0;
};

TEST_F(OutcomeEffectsTest, APerfectCureFlashesShinesAndSmilesThenLetsThePatientBeSettled) {
    addPerfectEffect(*room, standing, visible, countingCues());
    // The flash layer and three sprites.
    ASSERT_EQ(effects(), 4u);
    for (const Ptr<Node>& child : room->children()) {
        if (child.get() != patient) {
            EXPECT_EQ(child->order(), kEffectOrder);
        }
    }
    std::vector<Vec2> places;
    for (const Ptr<Node>& child : room->children())
        if (dynamic_cast<const Sprite*>(child.get()) && child.get() != patient)
            places.push_back(child->position());
    // In the order they were added: one at mid-screen, 1080 / 2 = 540, one 30 below the patient's
    // position and one 220 above it.
    EXPECT_EQ(places, (std::vector<Vec2>{{540, 1600}, standing - Vec2(0, 30), standing + Vec2(0, 220)}));
    const ColourLayer* flash = find<ColourLayer>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->isVisible());

    // The shine sounds, and the flash is on for a moment, a second in.
    double soundAt = 0;
    int flashFrames = 0;
    // 70 frames are about 1.17 s; the time of the first sound is kept and later frames do not
    // overwrite it.
    for (int frame = 1; frame <= 70; ++frame) {
        frames(1);
        if (sounds == 1 && soundAt == 0)
            soundAt = frame / 60.0;
        if (find<ColourLayer>() && find<ColourLayer>()->isVisible())
            ++flashFrames;
    }
    EXPECT_NEAR(soundAt, 1.0, 0.04);
    EXPECT_GE(flashFrames, 2);
    EXPECT_LE(flashFrames, 4);
    EXPECT_EQ(find<ColourLayer>(), nullptr) << "and gone at once";
    // This brings the clock to about 1.92 s, just short of 1.2 s + 13 x 0.06 s = 1.98 s.
    run(0.75);
    EXPECT_EQ(dones, 0);
    run(0.1);
    EXPECT_EQ(dones, 1) << "1.2 s and the face's 13 frames";
    EXPECT_EQ(effects(), 0u);
    // Two more seconds show that neither cue is repeated.
    run(2);
    EXPECT_EQ(sounds + dones, 2);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
}

TEST_F(OutcomeEffectsTest, AHarmlessDoseShowsNoDamage) {
    // With no damage the done cue does not come either, so a caller must not wait for it after a
    // harmless dose.
    addDamageEffect(*room, *patient, 0, visible, countingCues());
    EXPECT_EQ(effects(), 0u);
    run(3);
    EXPECT_EQ(sounds + dones, 0);
}

TEST_F(OutcomeEffectsTest, AHarmfulDoseFlashesRedBlinksThePatientAndRisesItsDamage) {
    addDamageEffect(*room, *patient, 55, visible, countingCues());
    ASSERT_EQ(effects(), 4u);
    ASSERT_NE(find<CharMapLabel>(), nullptr);
    // Holding a shared pointer keeps the number readable after the effect takes it out of the
    // room, when its parent is null.
    const Ptr<CharMapLabel> number = find<CharMapLabel>()->self<CharMapLabel>();
    EXPECT_EQ(number->text(), "-55");
    EXPECT_EQ(number->file(), "ui/effects/damage_number.png");
    EXPECT_EQ(number->position(), standing + Vec2(0, 100));
    EXPECT_FALSE(number->isVisible());
    const Sprite* flash = showing("damage_screen_effect_01.png");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->position(), Vec2(540, 960));
    // 102 of 255 is 40 per cent.
    EXPECT_EQ(flash->opacity(), 102);
    ASSERT_NE(showing("damaged_text_01.png"), nullptr);

    run(0.25);
    EXPECT_EQ(sounds, 0);
    run(0.1);
    EXPECT_EQ(sounds, 1) << "the hit sounds after 0.3 s";
    bool blinked = false;
    // Looks at every frame, since a single look could fall on a moment when the blinking patient
    // is shown.
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        blinked = blinked || !patient->isVisible();
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(number->isVisible());
    EXPECT_NEAR(number->position().y, standing.y + 220, 0.01) << "the number has risen 120";
    run(0.4);
    EXPECT_EQ(number->parent(), nullptr);
    EXPECT_TRUE(patient->isVisible()) << "blinking leaves the patient shown";
    // About 2.42 s in: 1.3 s and 8 frames of 0.1 s make 2.1 s, and the fade is still running.
    run(1.0);
    EXPECT_EQ(dones, 0);
    run(0.15);
    EXPECT_EQ(dones, 1) << "1.3 s, the pained face's 8 frames and its fade";
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
}

TEST_F(OutcomeEffectsTest, TheOutcomeBubbleBouncesUpHoldsAndSettles) {
    int settled = 0;
    // The room owns the bubble and drops it when it settles, so this reference must not be used
    // after that.
    NineSlice& bubble = addOutcomeBubble(*room, standing, "와우!! 완벽한 치료 감사해요!", [&] { ++settled; });
    EXPECT_EQ(bubble.position(), standing + Vec2(0, 200));
    EXPECT_EQ(bubble.order(), kOutcomeBubbleOrder);
    EXPECT_FLOAT_EQ(bubble.scale(), 0.1f);
    const auto* text = dynamic_cast<const Label*>(bubble.children().at(0).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "와우!! 완벽한 치료 감사해요!");
    run(0.4);
    EXPECT_NEAR(bubble.scale(), 1, 0.01);
    // 1.3 s in all; the bubble settles before 1.4 s.
    run(0.9);
    EXPECT_EQ(settled, 0);
    run(0.1);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(effects(), 0u);
}

TEST_F(OutcomeEffectsTest, CoinsHopDownThenLandOneByOneTheFirstMadeLast) {
    std::vector<bool> landings;
    const Vec2 goldIcon{58, 1772};
    // The first coin starts at x - 10 and its roll of 3 moves it to x - 7 as it hops down.
    recording.random.script(-10, 10, {3});
    flyCoins(*room, standing, coinDelays(5), 2, goldIcon, [&](bool firstMade) { landings.push_back(firstMade); });
    ASSERT_EQ(effects(), 5u);
    // Index 0 is the patient, so this is the first coin made; the pointer keeps it alive past its
    // landing.
    const Ptr<Node> first = room->children()[1];
    EXPECT_EQ(first->position(), standing + Vec2(-10, 200));
    EXPECT_EQ(first->order(), 2);
    run(0.75);
    EXPECT_NEAR(first->position().x, standing.x - 7, 0.01);
    EXPECT_NEAR(first->position().y, standing.y + 30, 0.01);

    // Each waits its turn after the hop, then flies for 0.4 s: the others land at 1.2 to 1.5 s, the first at 1.6 s.
    run(0.4);
    EXPECT_TRUE(landings.empty());
    run(0.1);
    EXPECT_EQ(landings.size(), 1u);
    run(0.3);
    EXPECT_EQ(landings.size(), 4u);
    EXPECT_EQ(first->parent(), room.get());
    run(0.1);
    // Only the last landing passes true, so a caller can tell from the flag that all the coins are
    // in.
    EXPECT_EQ(landings, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(effects(), 0u);

    flyCoins(*room, standing, coinDelays(0), 2, goldIcon, [&](bool) { landings.push_back(true); });
    EXPECT_EQ(effects(), 0u) << "an outcome without coins flies none";
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
}

TEST_F(OutcomeEffectsTest, ShotsOfTheEffectsInTheFrontRoom) {
    GameScene& clinic = open();
    const float deskX = clinic.visibleSize.width / 2 - 100;
    auto& cured = clinic.add<Sprite>(frame("gisaeng01stand_01.png"));
    cured.at(deskX, kQueueY).scale(5).scaleX(-5).anchor(0.5f, 0).order(2);
    addPerfectEffect(clinic, cured.position(), clinic.visibleSize, {});
    // Just after the shine begins at 1 s, while the face is still playing.
    run(1.3);
    const std::filesystem::path folder = std::filesystem::current_path();
    ASSERT_TRUE(shot((folder / "outcome_perfect.png").string()));

    // Lets the cure effect finish, so that it does not show in the second picture.
    run(2);
    addDamageEffect(clinic, cured, 62, clinic.visibleSize, {});
    flyCoins(clinic, cured.position(), coinDelays(3), 2, {clinic.visibleSize.width / 2 - 482, 1772}, {});
    // The damage number is rising and the coins have hopped down.
    run(0.75);
    ASSERT_TRUE(shot((folder / "outcome_damage.png").string()));
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
}

} // namespace
} // namespace marlovex::testing
