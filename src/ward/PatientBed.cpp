/*
 * Shows an in-patient's health as a picture and a marker, and plays a dose in two halves.
 * EatMedicine takes the harm off the health at once and starts the drinking effect; when that
 * ends, EatEnd sets the new state and flags. It then raises eatPhase to kDoseEnded, which the
 * clinic's loop waits for before it shows the outcome.
 */
#include "ward/PatientBed.h"

#include "consult/Prescription.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "ui/Looks.h"

#include <algorithm>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kGrimReaper = 20;
constexpr int kEffectOrder = 8;

// The first animation under a name stays; later patients with the same pictures reuse it.
void registerOnce(std::string name, const Ptr<Animation>& animation) {
    AnimationCache& cache = Director::get().animations();
    if (!cache.find(name))
        cache.add(std::move(name), animation);
}

void addMarker(Sprite& bed, const char* name, const char* animation, Vec2 at) {
    auto& marker = bed.add<Sprite>();
    marker.at(at).name(name);
    loopAnimation(marker, registeredAnimation(animation));
}

} // namespace

int bedLookFor(float hp) {
    // The bounds belong to the better look: 29.5 gives 3, 30 gives 2 and 80 gives 1.
    return hp < 30 ? 3 : (hp < 80 ? 2 : 1);
}

void PatientBed::CharacterSetting(Ptr<patient_item> record) {
    ready = false;
    patient = std::move(record);
    // Clamped so that a job out of range in the record cannot index past the picture table.
    const int job = kJobs.clamp(patient->p_job);
    imageStem = std::string(imageController::char_img[static_cast<std::size_t>(job)]);
    perfect = 0;
    fallRate = 0;
    riseRate = 0;
    unknownRecipe = -1;
    bedIndex = -1;
    foundRecipe = -1;
    eatPhase = kIdle;
    damaged = false;
    newMedicine = false;
    // Needs patient and imageStem, so both are set above.
    showLook(bedLookFor(patient->p_hp));
    registerOnce(imageStem + "stand", job == kGrimReaper ? namedFrames({"grimreaper_01.png", "grimreaper_02.png"}, 0.5f)
                                                         : numberedFrames(imageStem + "stand_{:02d}.png", 1, 2, 0.5f));
    registerOnce("medicine_effect", numberedFrames("drink_medi_eff_{:02d}.png", 1, 20, 0.08f));
    registerOnce("minus_effect", numberedFrames("hp_minus_{:02d}.png", 1, 7, 0.12f));
}

void PatientBed::showLook(int look) {
    std::string name;
    // Only the normal look has a picture of its own for kGrimReaper; the other two are built from
    // the stem.
    if (look == 1)
        name = patient->p_job == kGrimReaper ? "grimreaper_01.png" : imageStem + "stand_01.png";
    else
        name = imageStem + (look == 2 ? "sick_01.png" : "critical_01.png");
    picture(frame(name));
    tag(look);
}

void PatientBed::setMinus() {
    addMarker(*this, "MINUS", "minus_effect", Vec2(25, 50));
}

void PatientBed::setPlus() {
    addMarker(*this, "PLUS", "hp_plus", Vec2(25, 42));
}

// With n = 2 and a roll of 30, damage is 60 and p_hp falls by 60; with n = 0 both stay unharmed.
void PatientBed::EatMedicine(int n) {
    if (n == kPerfectPrescription) {
        // Here damage is a mark, not an amount, which is why EatEnd leaves this value out when it
        // sets damaged.
        damage = kPerfectPrescription;
    } else {
        damage = Director::get().random().roll(25, 35) * n;
        patient->p_hp -= static_cast<float>(damage);
    }
    Node* ward = parent();
    if (ward == nullptr)
        return;
    auto& effect = ward->add<Sprite>();
    effect.at(position() + Vec2(0, 150)).scale(kPixelScale).order(kEffectOrder);
    effect.run(sequence(animate(registeredAnimation("medicine_effect")),
                        call([bed = weak<PatientBed>(), shown = effect.weak<Sprite>()] {
                            const auto sprite = bed.lock();
                            const auto picture = shown.lock();
                            if (sprite && picture)
                                sprite->EatEnd(*picture);
                        })));
}

void PatientBed::EatEnd(Sprite& effect) {
    effect.run(sequence(fadeOut(0.3s), removeSelf()));
    const auto& states = patient->p_symptomc;
    const auto cured = std::count(states.begin(), states.end(), SymptomState::Cured);
    if (damage != 0 && damage != kPerfectPrescription)
        damaged = true;
    if (perfect == 1 && unknownRecipe != -1)
        newMedicine = true;
    // Read after the harm, so death wins over a full cure below.
    const bool dead = patient->p_hp <= 0;
    if (static_cast<std::size_t>(cured) == states.size()) {
        // The falling marker goes before the rising one is added, so the two do not overlap.
        if (Node* minus = child("MINUS"))
            minus->removeFromParent();
        setPlus();
        patient->p_hpstate = dead ? TreatmentState::Dead : TreatmentState::AllCured;
    } else {
        patient->p_hpstate = dead ? TreatmentState::Dead : TreatmentState::UnderTreatment;
    }
    // Comes last: wardDoseStep acts on this value and reads the state and flags set above.
    eatPhase = kDoseEnded;
}

} // namespace marlovex
