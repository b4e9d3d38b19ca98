#include "progress/Drops.h"

#include "engine/base/Random.h"

namespace marlovex {
namespace {

// The jobs whose cures count on a title or may give a rare item, and the titles they count on.
enum Job : int {
    kPopularGisaeng = 7,
    kLowCivilServant = 14,
    kCivilServant = 15,
    kHighCivilServant = 16,
    kInspector = 18,
    kBanditChief = 19,
    kGrimReaper = 20,
};
enum Title : int { kInspectorTitle = 6, kOfficeTitle = 7, kCharmTitle = 8, kHellTitle = 10 };

constexpr RareItem kGisaengNeedle{6, false};
constexpr RareItem kBanditCostume{14, true};
constexpr RareItem kReaperCostume{16, true};

/// The item when its roll came up.
std::optional<RareItem> wonIf(bool rolled, RareItem item) {
    return rolled ? std::optional<RareItem>(item) : std::nullopt;
}

} // namespace

bool chanceComesUp(int percent, Random& chance) {
    return chance.roll(1, 100) <= percent;
}

std::optional<int> rollCurio(int job, Random& chance) {
    if (!kJobs.contains(job))
        return std::nullopt;
    const auto row = static_cast<std::size_t>(job);
    if (!chanceComesUp(dropChance[row], chance))
        return std::nullopt;
    return dropItems[row][static_cast<std::size_t>(chance.roll(0, 1))];
}

JobReward jobReward(int job, Random& chance) {
    switch (job) {
    case kPopularGisaeng:
        return {kCharmTitle, wonIf(chance.roll(0, 1000) == 1, kGisaengNeedle)};
    case kLowCivilServant:
    case kCivilServant:
    case kHighCivilServant:
        return {kOfficeTitle, std::nullopt};
    case kInspector:
        return {kInspectorTitle, std::nullopt};
    case kBanditChief:
        return {std::nullopt, wonIf(chance.roll(0, 100) <= 9, kBanditCostume)};
    case kGrimReaper:
        return {kHellTitle, wonIf(chance.roll(0, 1000) <= 4, kReaperCostume)};
    default:
        return {};
    }
}

} // namespace marlovex
