#pragma once

#include "data/records.h"

#include <optional>
#include <string_view>

// The consultation's judgements that are not a prescription: what it may call the disease, when the discharge
// button arms, when the gauge blinks, which treatments it refuses and with what words, and what a needle heals.

namespace marlovex {

class Random;

inline constexpr std::string_view kDiseaseUnknown = "알수없음";
inline constexpr std::string_view kPatientDied = "환자가 죽었습니다!ㅠㅠ";
inline constexpr std::string_view kTreatmentDone = "치료가 완료 되었습니다!!";
inline constexpr std::string_view kNeedleUsed = "침은 환자당 한번밖에 안됩니다!";
inline constexpr std::string_view kWardFull = "병실에 환자가 가득 찼습니다!";

/// More than half the symptoms hidden, in whole-number halves.
bool mostlyHidden(const patient_item& patient);

/// The disease's name as the consultation shows it: not known while most symptoms are hidden or the disease
/// cannot be named.
std::string_view diseaseLabel(const patient_item& patient);

/// The discharge button arms once per opening, in the ward, for a patient at 90 health or more who is no longer
/// under treatment.
bool armsDischarge(bool inWard, float hp, bool armed, TreatmentState state);

/// The gauge blinks only for health of exactly 25 when the consultation opens.
constexpr bool gaugeBlinks(float hp) {
    return hp == 25.0f;
}

/// The remark a patient says: drawn from 0 to 9 at its first consultation and kept for the life of its record;
/// -1 means none drawn yet.
int remarkNumber(int kept, Random& chance);

/// Why a prescription is refused, if it is; without a selected medicine it does nothing, without a word.
enum class PrescribeCheck { Give, NothingSelected, PatientDied, TreatmentDone };
PrescribeCheck checkPrescription(bool selected, bool inWard, const patient_item& patient);

/// The refusal's toast; none for Give and NothingSelected.
std::optional<std::string_view> refusalText(PrescribeCheck check);

/// The needle is used once per in-patient under treatment.
std::optional<std::string_view> needleRefusal(bool used, const patient_item& patient);

/// The health that the needle in use (counted from 1) restores.
int needleHeal(int weapon);

/// Health after healing, never above 100.
constexpr float healed(float hp, int amount) {
    const float after = hp + static_cast<float>(amount);
    return after >= 100.0f ? 100.0f : after;
}

} // namespace marlovex
