#pragma once

#include "data/records.h"

// The patients and records of the tutorial, which live in its memory only: the athlete's-foot patients that the
// guide calls in, the old record the record book shows, and the one failed mix that the failed mixes' popup
// lists.

namespace marlovex {

class Random;

/// Every tutorial patient has athlete's foot.
inline constexpr int kTutorialDisease = 4;
/// A patient called in up to this step is still strong enough to wait; later ones come in weak.
inline constexpr int kStrongUntilStep = 10;
inline constexpr float kStrongHealth = 40;
inline constexpr float kWeakHealth = 10;
/// The tutorial's patients are of the first five jobs and draw one of the first fifteen names.
inline constexpr int kTutorialJobs = 5;

/// Patient number `serial`, called in at `step`. Its first k symptoms show, k = roll(0, n) + 1 for n symptoms, so
/// that all may show.
patient_item tutorialPatient(Random& chance, int serial, int step);

/// The record of a patient who died of the clinic's previous owner's mix, brought for the player to search.
result_item referenceRecord();

/// The failed mix of the first patient's medicine: herbs 3 and 71, one of them right.
saveItem failedAttempt();

} // namespace marlovex
