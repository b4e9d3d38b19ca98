#pragma once

namespace marlovex {

/// A search of a death record reveals the herb's adverse effect when a roll of 0 to 100 falls below this threshold:
/// 30 for an untrained physician, one more per 200 points of skill (worn costume's bonus plus medical skill).
int searchThreshold(int skill);

/// Whether a search with that skill and that roll (0 to 100) finds the adverse effect.
bool searchFinds(int skill, int roll);

inline constexpr int kSearchRollMax = 100;

} // namespace marlovex
