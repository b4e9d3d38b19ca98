/*
 * Judges a patient record for the consultation without changing it; the refusal checks run in a
 * fixed order, and the first that applies gives the answer.
 */
#include "consult/ConsultChecks.h"

#include "data/Player.h"
#include "data/imageController.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace marlovex {

bool mostlyHidden(const patient_item& patient) {
    const auto hidden = std::ranges::count(patient.p_symptomc, SymptomState::Hidden);
    // Whole-number division: of five symptoms three must be hidden, of four also three, and an
    // empty list is not mostly hidden.
    return hidden > static_cast<std::ptrdiff_t>(patient.p_symptomc.size() / 2);
}

std::string_view diseaseLabel(const patient_item& patient) {
    // The range test also keeps p_content from indexing _condition out of bounds.
    if (patient.p_danger == 1 || mostlyHidden(patient) || !kDiseases.contains(patient.p_content))
        return kDiseaseUnknown;
    return imageController::_condition[static_cast<std::size_t>(patient.p_content)];
}

bool armsDischarge(bool inWard, float hp, bool armed, TreatmentState state) {
    return inWard && hp >= 90 && !armed && state != TreatmentState::UnderTreatment;
}

int remarkNumber(int kept, Random& chance) {
    // The caller must keep the returned number, or the next consultation draws another remark.
    return kept == -1 ? chance.roll(0, 9) : kept;
}

PrescribeCheck checkPrescription(bool selected, bool inWard, const patient_item& patient) {
    if (!selected)
        return PrescribeCheck::NothingSelected;
    if (patient.p_hp <= 0)
        return PrescribeCheck::PatientDied;
    // At the desk a finished treatment does not block a prescription; this test is for the ward.
    if (inWard && patient.p_hpstate != TreatmentState::UnderTreatment)
        return PrescribeCheck::TreatmentDone;
    return PrescribeCheck::Give;
}

std::optional<std::string_view> refusalText(PrescribeCheck check) {
    switch (check) {
    case PrescribeCheck::PatientDied:
        return kPatientDied;
    case PrescribeCheck::TreatmentDone:
        return kTreatmentDone;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<std::string_view> needleRefusal(bool used, const patient_item& patient) {
    if (used)
        return kNeedleUsed;
    if (patient.p_hp <= 0)
        return kPatientDied;
    if (patient.p_hpstate != TreatmentState::UnderTreatment)
        return kTreatmentDone;
    return std::nullopt;
}

int needleHeal(int weapon) {
    // Needles count from 1 and chimHp from 0, so needle 1 reads entry 0.
    return Player::chimHp[static_cast<std::size_t>(kNeedles.clamp(weapon) - 1)];
}

} // namespace marlovex
