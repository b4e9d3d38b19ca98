/*
 * Holds the rules for the desk patient as functions that change no clinic state: each takes the
 * present values and returns a result for the caller to apply. A wait tick yields new health and
 * perhaps a new look, a dose yields a treatment state, and that state picks the settlement. Death
 * and admission are worked out separately.
 */
#include "clinic/Desk.h"

#include "data/Numbering.h"
#include "engine/base/Random.h"
#include "progress/Pay.h"

#include <algorithm>
#include <array>

namespace marlovex {
namespace {

constexpr std::array<std::string_view, 6> kWaitingLines{
    "도대체 언제 자리가 나는거죠?!", "자리가 없으니깐 기다려야겠다!",      "전 꼭 입원을 해야되서 기다리겠어요!",
    "이 병원은 인기가 너무 많네..",  "너무 아픈데 자리는 언제나는걸까..?", "입원하고 싶어요ㅠㅠ 너무아파요!",
};

} // namespace

bool losesHealthAtDesk(bool selfTreats, TreatmentState state, bool outcomeShowing, DeskLook look) {
    return !selfTreats && state != TreatmentState::Dead && !outcomeShowing && look != DeskLook::Served;
}

// A look only worsens, and stays unset when no limit is crossed. Fresh at 80.02 falls to 79.99 and
// turns Sick; Critical and Served never change here.
DeskWait waitAtDesk(float hp, DeskLook look, bool medicineBeingGiven) {
    DeskWait wait;
    wait.hp = hp - kDeskLossPerTick;
    if (look == DeskLook::Sick && wait.hp < 30)
        wait.look = DeskLook::Critical;
    else if (look == DeskLook::Fresh && wait.hp < 80)
        wait.look = wait.hp <= 30 ? DeskLook::Critical : DeskLook::Sick;
    wait.dies = wait.hp <= 0 && !medicineBeingGiven;
    return wait;
}

TreatmentState stateAfterDose(const patient_item& patient, bool perfect) {
    if (patient.p_hp <= 0)
        return TreatmentState::Dead;
    // Health was tested first, so a dose that cures everything but leaves 0 health is still a
    // death.
    const bool allCured =
        std::ranges::all_of(patient.p_symptomc, [](SymptomState s) { return s == SymptomState::Cured; });
    if (!allCured)
        return TreatmentState::UnderTreatment;
    // Dosing stands for the perfect cure here, and settleAtDesk pays it as one.
    return perfect ? TreatmentState::Dosing : TreatmentState::AllCured;
}

std::optional<DeskSettlement> settleAtDesk(TreatmentState state) {
    switch (state) {
    case TreatmentState::Dead:
        return std::nullopt;
    case TreatmentState::AllCured:
        return DeskSettlement{"조금 아프지만 괜찮군요!", Coins::cured, true, false, true};
    case TreatmentState::Dosing:
        return DeskSettlement{"와우!! 완벽한 치료 감사해요!", Coins::perfect, true, true, false};
    default:
        break;
    }
    return DeskSettlement{"제대로 치료도 못하는구만!!", Coins::bad, false, false, true};
}

// With reputation 5 and 4 queued, 3 are waiting: the loss is 8 and arrivals stop. With 2 queued,
// one waits and arrivals go on.
DeskDeath dieAtDesk(int reputation, int queued) {
    const int waiting = std::max(queued - 1, 0);
    return {reputation + waiting, waiting > 1, waiting};
}

// The order decides the answer: a full ward is reported as full even while it is busy.
Admission admission(const patient_item& patient, int bedsTaken, bool wardBusy) {
    if (patient.p_hp <= 0 || patient.p_hpstate == TreatmentState::Dead)
        return Admission::PatientDead;
    if (bedsTaken >= kWardBeds)
        return Admission::WardFull;
    return wardBusy ? Admission::WardBusy : Admission::Admit;
}

std::string_view drawWaitingLine(Random& chance) {
    // The bounds match the six lines above and must change with them.
    return kWaitingLines[static_cast<std::size_t>(chance.roll(0, 5))];
}

} // namespace marlovex
