/*
 * Answers from its arguments and Player's costume table, changing no state. The needle check takes
 * the costume's bonus and the medical skill; the title's bonus enters the displayed sum alone.
 */
#include "profile/ProfileRules.h"

#include "data/Numbering.h"
#include "data/Player.h"

#include <array>
#include <cstddef>

namespace marlovex {
namespace {

// One entry per level, so neighbouring levels that share a rank repeat its name; entry 0 belongs
// to level 1.
constexpr std::array<std::string_view, kLastLevel> kRankNames{
    "새내기 의원",      "미숙한 의원",       "흉내낼줄 아는 의원", "소문난 의원",        "능숙한 의원",
    "평판이 좋은 의원", "평판이 좋은 의원",  "유능한 의원",        "유능한 의원",        "실력 좋은 의원",
    "실력 좋은 의원",   "한의학을 깨우치다", "한의학을 깨우치다",  "한양 최고의 의원",   "한양 최고의 의원",
    "조선 최고의 명의", "조선 최고의 명의",  "신이라 불리는 명의", "신이라 불리는 명의", "신이라 불리는 명의"};

int costumeSkill(int wear) {
    return Player::wearMedicine[static_cast<std::size_t>(kCostumes.clamp(wear) - 1)];
}

} // namespace

std::string_view rankName(int level) {
    return kRankNames[static_cast<std::size_t>(kLevels.clamp(level) - 1)];
}

std::optional<int> swipedTitle(float startX, std::optional<float> movedToX, int index, int count) {
    if (!movedToX)
        return std::nullopt;
    // A travel of exactly 100 counts: from 300, a last move to 400 at index 1 gives 0, while 399
    // gives none. At index 0 the same swipe gives none.
    if (*movedToX >= startX + kSwipeDistance)
        return index > 0 ? std::optional<int>(index - 1) : std::nullopt;
    if (*movedToX <= startX - kSwipeDistance)
        return index < count - 1 ? std::optional<int>(index + 1) : std::nullopt;
    return std::nullopt;
}

int needleSkill(int wear, int medical) {
    return costumeSkill(wear) + medical;
}

bool needleAllowed(int wear, int medical, int required) {
    return needleSkill(wear, medical) >= required;
}

int shownSkillBonus(int wear, int titleMedical) {
    return costumeSkill(wear) + titleMedical;
}

} // namespace marlovex
