/*
 * Computes a bed patient's health change for one tick, how a bed dose is shown and whether a house
 * call is decided. lossCut and gainBonus turn a blanket level into the amounts that driftInBed
 * takes as cut and bonus. Nothing is kept between calls: the caller applies the results.
 */
#include "clinic/Ward.h"

#include <algorithm>

namespace marlovex {
namespace {

float percentOfBlanket(const std::array<int, 7>& table, int level, float base) {
    // Level 4 cuts the loss by 45 percent: 0.03 * 45 / 100 = 0.0135, leaving 0.0165 lost per tick.
    return base * static_cast<float>(table[static_cast<std::size_t>(kBlankets.clamp(level) - 1)]) / 100.0f;
}

} // namespace

float lossCut(int blanketLevel) {
    return percentOfBlanket(blanketReduce, blanketLevel, kBedLossPerTick);
}

float gainBonus(int blanketLevel) {
    return percentOfBlanket(blanketRecover, blanketLevel, kBedGainPerTick);
}

BedDrift driftInBed(float hp, TreatmentState state, BedLook look, float cut, float bonus, bool medicineBeingGiven) {
    BedDrift drift{hp, state, std::nullopt, false, false};
    if (state == TreatmentState::UnderTreatment) {
        drift.hp = hp - (kBedLossPerTick - cut);
        // The look moves one stage per tick: a Well patient already below 30 turns Sick now and
        // Critical on a later tick.
        if (look == BedLook::Sick && drift.hp < 30)
            drift.look = BedLook::Critical;
        else if (look == BedLook::Well && drift.hp < 80)
            drift.look = BedLook::Sick;
        drift.stores = drift.look.has_value();
        // While a medicine is being given, health may sit at or below 0 without death; a later
        // tick tests again.
        if (drift.hp <= 0 && !medicineBeingGiven) {
            drift.state = TreatmentState::Dead;
            drift.dies = true;
        }
    } else if (state == TreatmentState::AllCured) {
        drift.hp = std::min(hp + bonus + kBedGainPerTick, 100.0f);
        // Leaving AllCured ends the drift.
        if (drift.hp >= 100)
            drift.state = TreatmentState::Untreated;
        if (look == BedLook::Sick && drift.hp > 80) {
            drift.look = BedLook::Well;
            drift.stores = true;
        } else if (look == BedLook::Critical && drift.hp > 30) {
            // Past the worst without a save: the stored health stays at the last one written.
            drift.look = BedLook::Sick;
        }
    }
    return drift;
}

BedDoseOutcome settleBedDose(bool perfect, bool damaged, TreatmentState state) {
    if (perfect)
        return BedDoseOutcome::Perfect;
    if (damaged)
        return BedDoseOutcome::Damage;
    return state == TreatmentState::AllCured ? BedDoseOutcome::Cured : BedDoseOutcome::Check;
}

// Kind 0 looks only at the beds, the others only at the single patient; an empty result means
// undecided.
std::optional<HouseCallResult> houseCallResult(int kind, bool bedsEmpty, TreatmentState single) {
    if (kind == 0)
        return bedsEmpty ? std::optional{HouseCallResult::Won} : std::nullopt;
    if (single == TreatmentState::AllCured)
        return HouseCallResult::Won;
    if (single == TreatmentState::Gone)
        return HouseCallResult::Lost;
    return std::nullopt;
}

} // namespace marlovex
