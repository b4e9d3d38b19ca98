#pragma once

#include "clinic/GathererWork.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Hiring and raising the herb field's gatherers: eight places, ten levels that shorten the work, make sleep rarer,
// reach rarer herbs and twice change the figure, and what a tap on a gatherer does in each of its states.

namespace marlovex {

inline constexpr int kHireCost = 3000;
inline constexpr int kMostGatherers = 8;
inline constexpr int kTopGathererLevel = 10;

constexpr int workLimit(int level) {
    return 30 - level;
}
constexpr int sleepChance(int level) {
    return 15 - level;
}
/// Which of the three figures a gatherer of the level shows.
constexpr int gathererLook(int level) {
    return level > 6 ? 3 : (level > 3 ? 2 : 1);
}
/// The price of raising a gatherer from the level; none at the top level.
constexpr std::optional<int> upgradeCost(int level) {
    if (level < 1 || level >= kTopGathererLevel)
        return std::nullopt;
    return level * 1000;
}

/// Where a gatherer of each place stands, from the middle of the field, with its feet on the point.
struct GathererPlace {
    int fromMiddle;
    int y;
    int depth;
    bool facesLeft;
};
inline constexpr std::array<GathererPlace, kMostGatherers> kGathererPlaces{{
    {-447, 848, -1, false},
    {-243, 870, -1, true},
    {140, 787, 0, false},
    {419, 813, 0, true},
    {-309, 684, 1, false},
    {-44, 668, 1, true},
    {170, 596, 2, false},
    {-241, 469, 2, true},
}};

/// The area a tap on the gatherer of a place must fall in.
constexpr Rect gathererTouchRect(int place, float width) {
    const GathererPlace& at = kGathererPlaces[static_cast<std::size_t>(place)];
    return {width / 2 + at.fromMiddle - 60, at.y + 50, 110, 178};
}

/// The stored gatherers that find a place; any past the eighth are left out.
constexpr int placedGatherers(int stored) {
    return stored < 0 ? 0 : (stored > kMostGatherers ? kMostGatherers : stored);
}

/// The upgrade popup of the gatherer of a place, over its head, and where its arrow points from inside it. The
/// places at the edges of the field move the popup inwards.
struct UpgradePopupPlace {
    Vec2 at;
    float arrowX;
};
constexpr UpgradePopupPlace upgradePopupPlace(int place, float width) {
    const GathererPlace& stand = kGathererPlaces[static_cast<std::size_t>(place)];
    const Vec2 slot(width / 2 + stand.fromMiddle, stand.y + 230);
    if (place == 0)
        return {slot + Vec2(100, 0), 15};
    if (place == 3)
        return {slot - Vec2(100, 0), 50};
    return {slot, 35};
}

enum class HireRefusal { None, Full, TooLittleGold };
constexpr HireRefusal hireRefusal(int gatherers, int gold) {
    if (gatherers >= kMostGatherers)
        return HireRefusal::Full;
    return gold < kHireCost ? HireRefusal::TooLittleGold : HireRefusal::None;
}

/// A hire counts on the gatherers' achievement line at its first two stages.
constexpr bool hireCounts(int stage) {
    return stage == 1 || stage == 2;
}

enum class UpgradeRefusal { None, TopLevel, TooLittleGold, Upgrading };
/// Never past the top level; then the gold, then a figure still changing from the last raise.
constexpr UpgradeRefusal upgradeRefusal(int level, int gold, bool upgrading) {
    const std::optional<int> cost = upgradeCost(level);
    if (!cost)
        return UpgradeRefusal::TopLevel;
    if (gold < *cost)
        return UpgradeRefusal::TooLittleGold;
    return upgrading ? UpgradeRefusal::Upgrading : UpgradeRefusal::None;
}

/// The raise from this level changes the figure, and to which.
constexpr std::optional<int> newLookAfterRaise(int level) {
    const int next = gathererLook(level + 1);
    return next != gathererLook(level) ? std::optional<int>(next) : std::nullopt;
}

inline constexpr std::string_view kGathererTooDearText = "금전이 부족합니다.";
inline constexpr std::string_view kHiredText = "일꾼을 고용하였습니다!";
inline constexpr std::string_view kRaisingText = "일꾼이 레벨업 중입니다.";
inline constexpr std::string_view kRaisedText = "일꾼이 레벨업 하였습니다!";
inline constexpr std::string_view kHerbFoundText = "약초를 얻었습니다!";

enum class GathererTap { Nothing, Collect, OpenUpgrade, Wake };
struct TapOutcome {
    GathererTap action = GathererTap::Nothing;
    /// Reported on the gatherers' achievement line.
    bool counts = false;
};
/// Collecting counts at stages 4 and 5, waking at stage 3. A gatherer changing its figure takes no tap.
TapOutcome tapGatherer(GathererState state, bool upgrading, int stage);

/// The first gatherer, in hire order, whose area holds the point.
std::optional<std::size_t> tappedGatherer(const std::vector<Rect>& areas, Vec2 point);

/// A second of work reaches the gatherers before the first one changing its figure, and no further.
std::size_t gatherersAtWork(const std::vector<bool>& upgrading);

} // namespace marlovex
