/*
 * Answers the ward's questions about beds and stored patients from the values passed in, and
 * changes nothing outside its results.
 */
#include "ward/Beds.h"

#include <algorithm>

namespace marlovex {

std::optional<int> firstFreeBed(const BedStates& beds) {
    for (int i = 0; i < kWardBeds; ++i)
        if (beds[static_cast<std::size_t>(i)] == 0)
            return i;
    // Every bed is taken.
    return std::nullopt;
}

// The first record with this bed number decides.
int shownBlanket(const std::vector<bed_item>& beds, int bed) {
    const auto found = std::find_if(beds.begin(), beds.end(), [bed](const bed_item& b) { return b.i_no == bed; });
    if (found == beds.end() || !kBlankets.contains(found->i_now))
        return kBlankets.low;
    return found->i_now;
}

TreatmentState keptState(TreatmentState state, const std::vector<SymptomState>& symptoms) {
    if (state != TreatmentState::Dosing)
        return state;
    // One symptom short of Cured is enough to bring the patient back under treatment.
    const bool allCured =
        std::all_of(symptoms.begin(), symptoms.end(), [](SymptomState s) { return s == SymptomState::Cured; });
    return allCured ? TreatmentState::AllCured : TreatmentState::UnderTreatment;
}

RestoredWard restoreWard(const std::vector<patient_item>& stored) {
    RestoredWard ward;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const int bed = stored[i].p_hp_value;
        // The bed number is read from p_hp_value. The range is tested first because the number
        // then indexes the array: stored beds 4, 4 and 9 give laid {0} and skipped {1, 2}.
        if (!kBeds.contains(bed) || ward.beds[static_cast<std::size_t>(bed)] != 0) {
            ward.skipped.push_back(i);
            continue;
        }
        ward.beds[static_cast<std::size_t>(bed)] = 1;
        ward.laid.push_back(i);
    }
    return ward;
}

} // namespace marlovex
