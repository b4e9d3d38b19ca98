#pragma once

#include <optional>
#include <string_view>

// The rules of the profile's upper half: the rank a level carries, which title a swipe over the title plate wears,
// and whether the physician's skill allows a needle.

namespace marlovex {

/// The rank name of a level 1 to 20; a level outside takes the nearest.
std::string_view rankName(int level);

/// How far a finger must travel across the title plate to change the title.
inline constexpr float kSwipeDistance = 100;

/// The owned title that a swipe over the title plate wears: to the right the previous one, to the left the next,
/// with no wrap-around. `movedToX` is where the touch last moved; a touch that never moved changes nothing. None
/// when the title stays.
std::optional<int> swipedTitle(float startX, std::optional<float> movedToX, int index, int count);

/// The skill that a needle's requirement is held against: the medical skill with the costume's bonus; the title's
/// bonus is shown but does not count.
int needleSkill(int wear, int medical);
bool needleAllowed(int wear, int medical, int required);

/// The skill bonus shown beside the skill: the costume's and the title's.
int shownSkillBonus(int wear, int titleMedical);

} // namespace marlovex
