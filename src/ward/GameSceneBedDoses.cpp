#include "clinic/GameScene.h"

#include "clinic/Ward.h"
#include "consult/Patientpopup.h"
#include "progress/Achievements.h"
#include "ui/EffectSound.h"
#include "ui/OutcomeEffects.h"
#include "ward/BedRoomLayer.h"
#include "ward/Beds.h"
#include "ward/PatientBed.h"

#include <functional>

// A dose given to an in-patient, in a ward bed or in a house call's scene: who drinks it, the dim and the ward's
// hold while it drinks, and the outcome shown once it has drunk, a cure's light or the harm done.

namespace marlovex {
namespace {

/// The in-patient drinking stands over the ward's dim.
constexpr int kFedOrder = 5;

/// When an effect over a bed ends, the clinic counts it off and settles the in-patient under it.
std::function<void()> settleWhenDone(WeakPtr<GameScene> scene, WeakPtr<PatientBed> bed) {
    return [scene = std::move(scene), bed = std::move(bed)] {
        const auto clinic = scene.lock();
        if (clinic)
            clinic->bedEffectEnded();
        if (const auto patient = bed.lock(); clinic && patient)
            clinic->patientBedchkState(*patient);
    };
}

} // namespace

PatientBed* GameScene::bedDrinker() {
    soundPlay(kDrinkSound);
    // During a gentry or palace call the medicine goes to its one patient, who lies in no ward bed.
    const Ptr<PatientBed> sprite = sceneCallRuns() ? questBed : feedBed;
    if (!sprite || !(isQuestBed(*sprite) || inWard(*sprite)) || !doseLock.take(sprite->patient->p_no)) {
        m_lock = doseLock.held();
        if (Patientpopup* popup = consultation())
            popup->delete_setting();
        return nullptr;
    }
    m_lock = true;
    return sprite.get();
}

void GameScene::feedInPatient(PatientBed& bed, int result) {
    bed.patient->p_hpstate = TreatmentState::Dosing;
    if (isQuestBed(bed)) {
        // The house-call scene darkens around him instead of the ward.
        showQuestDim(true);
        bed.EatMedicine(result);
        return;
    }
    touch_okay = 0.2f;
    if (BedRoomLayer* ward = bedRoom())
        ward->eatSetting(bed.bedIndex);
    bed.order(kFedOrder);
    bed.EatMedicine(result);
}

void GameScene::releaseDose(const PatientBed& sprite) {
    doseLock.release(sprite.patient->p_no);
    m_lock = doseLock.held();
}

void GameScene::wardDoseStep() {
    const Ptr<PatientBed> sprite = feedBed;
    if (!sprite || sprite->eatPhase != PatientBed::kDoseEnded)
        return;
    if (BedRoomLayer* ward = bedRoom())
        ward->endEatSetting();
    sprite->order(kInPatientOrder);
    sprite->eatPhase = PatientBed::kIdle;
    releaseDose(*sprite);
    feedBed = nullptr;
    showBedDoseOutcome(*sprite, true);
}

void GameScene::showBedDoseOutcome(PatientBed& sprite, bool harmCounts) {
    const BedDoseOutcome outcome = settleBedDose(sprite.perfect == 1, sprite.damaged, sprite.patient->p_hpstate);
    if (outcome != BedDoseOutcome::Perfect && touch_okay == 0.2f)
        touch_okay = 0.1f;
    switch (outcome) {
    case BedDoseOutcome::Perfect:
    case BedDoseOutcome::Cured:
        patientBedPerfect(sprite);
        break;
    case BedDoseOutcome::Damage:
        sprite.damaged = false;
        patientBedDamage(sprite.damage, sprite);
        if (harmCounts)
            QuestAlgorysm(kEventFailedTreatment, false);
        break;
    case BedDoseOutcome::Check:
        patientBedchkState(sprite);
        break;
    }
}

void GameScene::patientBedPerfect(PatientBed& sprite) {
    const bool perfect = sprite.perfect == 1;
    if (!perfect && !questOn)
        QuestAlgorysm(kEventFailedTreatment, false);
    touch_okay = 0.1f;
    const WeakPtr<PatientBed> bed = sprite.weak<PatientBed>();
    // Only a perfect prescription earns the banner and its fanfare, and during a house call only the scene's
    // patient gets it. A patient in a ward bed has the light and the face at the bed's own places.
    const bool sceneBed = isQuestBed(sprite);
    const bool banner = perfect && (!questOn || sceneBed);
    if (banner)
        soundPlay(kSuccessSound);
    ++bedEffectsShowing;
    addPerfectEffect(*this, sceneBed ? questBedMark() : sprite.position(), visibleSize,
                     {.sound = [] { perfectSound(); }, .done = settleWhenDone(weak<GameScene>(), bed)}, banner,
                     sceneBed ? kDeskCure : kBedCure);
}

void GameScene::patientBedDamage(int damage, PatientBed& sprite) {
    const WeakPtr<PatientBed> bed = sprite.weak<PatientBed>();
    if (damage > 0)
        ++bedEffectsShowing;
    addDamageEffect(*this, sprite, isQuestBed(sprite) ? questBedMark() : sprite.position(), damage, visibleSize,
                    {.sound = [] { jjungSound(); }, .done = settleWhenDone(weak<GameScene>(), bed)},
                    isQuestBed(sprite) ? kDeskDamageFace : kBedDamageFace);
    releaseDose(sprite);
}

void GameScene::bedEffectEnded() {
    bedEffectsShowing = std::max(0, bedEffectsShowing - 1);
}

} // namespace marlovex
