#pragma once

// Queue patients in a stand-in front room: the clinic's sheets and the people and effect sheets, the shared
// animations they play registered as loading registers them, and a layer that plays the clinic's part and writes
// down what it was asked.

#include "clinic/ClinicFixture.h"
#include "clinic/Patient.h"
#include "clinic/Queue.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex::testing {

class FakeFrontRoom : public Layer, public PatientHost {
public:
    void releaseQueueLock() override { ++lockReleases; }
    void soundPlay(int effect) override { sounds.push_back(effect); }
    void removeNowpatient() override { ++removals; }

    int lockReleases = 0;
    std::vector<int> sounds;
    int removals = 0;
};

/// How a new patient is to behave at the desk, as its arrival rolls decide.
enum class Behaviour { Waits, TreatsItself, WantsBed };

class PatientTest : public ClinicTest {
protected:
    static constexpr float kWidth = 1080;

    /// The shared animations that queue patients and the outcome effects play.
    static constexpr std::array<SharedLook, 9> kEffectLooks{{{"Exclamation", "imo_wantdiagnosis_{:02d}.png", 12},
                                                             {"auto_medicine", "imo_in_autohealing_{:02d}.png", 24},
                                                             {"imo_damage", "imo_damage_{:02d}.png", 8},
                                                             {"imo_perfect", "imo_perfect_{:02d}.png", 13},
                                                             {"perfect_text", "perfect_text_{:02d}.png", 15},
                                                             {"perfect_shine", "perfect_shine_{:02d}.png", 6},
                                                             {"damaged_text", "damaged_text_{:02d}.png", 5},
                                                             {"ghostmaleout", "ghostmale_fade_{:02d}.png", 19},
                                                             {"ghostfemaleout", "ghostfemale_fade_{:02d}.png", 19}}};
    static constexpr std::array<float, 9> kEffectDelays{0.08f, 0.1f, 0.1f, 0.06f, 0.04f, 0.06f, 0.1f, 0.1f, 0.1f};

    void SetUp() override {
        ClinicTest::SetUp();
        graphics->frames().addSheet("character/characterlist.plist");
        graphics->frames().addSheet("ui/effects/effect_img.plist");
        for (std::size_t i = 0; i < kEffectLooks.size(); ++i)
            graphics->animations().add(
                std::string(kEffectLooks[i].name),
                numberedFrames(kEffectLooks[i].pattern, 1, kEffectLooks[i].frames, kEffectDelays[i]));
        stage = create<Scene>();
        room = create<FakeFrontRoom>();
        stage->addChild(room);
        director->runWithScene(stage);
        frames(1);
    }

    // The stand-in room's sprites hold textures of the renderer, so they go before the clinic's tear-down ends it.
    void TearDown() override {
        room.reset();
        stage.reset();
        ClinicTest::TearDown();
    }

    void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    /// A new patient record of `job` with `symptoms` symptoms, none cured yet.
    static Ptr<patient_item> record(int job, float hp = 90, int symptoms = 2) {
        auto made = std::make_shared<patient_item>();
        made->p_job = job;
        made->p_hp = hp;
        for (int s = 1; s <= symptoms; ++s) {
            made->p_symptom.push_back(s);
            made->p_symptomc.push_back(SymptomState::Shown);
        }
        return made;
    }

    /// Walks a patient in as the spawner does, behind `queued` others.
    Patient& walkIn(Ptr<patient_item> item, int queued, Behaviour behaviour = Behaviour::Waits) {
        switch (behaviour) {
        case Behaviour::Waits:
            recording.random.script(0, 20, {0, 0});
            break;
        case Behaviour::TreatsItself:
            recording.random.script(0, 20, {17});
            break;
        case Behaviour::WantsBed:
            recording.random.script(0, 20, {0, 15});
            break;
        }
        Ptr<Patient> patient = Patient::create();
        const QueueWalk way = marlovex::walkIn(kWidth, queued);
        patient->CharacterSetting(0, std::move(item), way.distance, way.seconds, way.deskX);
        patient->at(kWidth, kQueueY).scale(5).scaleX(-5).anchor(0.5f, 0);
        room->addChild(patient, 1);
        patient->queueIndex = queued;
        return *patient;
    }

    /// A patient already standing at the desk.
    Patient& atDesk(Ptr<patient_item> item, Behaviour behaviour = Behaviour::Waits) {
        Patient& patient = walkIn(std::move(item), 0, behaviour);
        run(3.05);
        return patient;
    }

    static std::string frameShown(const Sprite& sprite) {
        return sprite.spriteFrame() ? sprite.spriteFrame()->name : std::string();
    }

    Ptr<Scene> stage;
    Ptr<FakeFrontRoom> room;
};

} // namespace marlovex::testing
