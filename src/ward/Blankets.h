#pragma once

#include "clinic/Ward.h"
#include "data/records.h"

#include <array>
#include <optional>
#include <string_view>

// The bedding shop: seven blanket levels for every bed, each dearer than the last. A bed keeps the best level bought
// and the level it shows; the shown level is switched one step at a time among those bought.

namespace marlovex {

struct BlanketLevel {
    std::string_view name;
    int recoverPercent;
    int reducePercent;
    /// Level 1 comes with the bed.
    int price;
};

inline constexpr int kTopBlanket = 7;

/// Level n at index n - 1; the percentages are the ones the in-patients' rates come from.
inline constexpr std::array<BlanketLevel, kTopBlanket> kBlanketLevels{{
    {"지푸라기침대", blanketRecover[0], blanketReduce[0], 0},
    {"허름한이불", blanketRecover[1], blanketReduce[1], 5000},
    {"평범한솜이불", blanketRecover[2], blanketReduce[2], 10000},
    {"색상무늬이불", blanketRecover[3], blanketReduce[3], 15000},
    {"정성들인이불", blanketRecover[4], blanketReduce[4], 20000},
    {"자수비단이불", blanketRecover[5], blanketReduce[5], 25000},
    {"용비단이불", blanketRecover[6], blanketReduce[6], 30000},
}};

constexpr const BlanketLevel& blanketLevel(int level) {
    return kBlanketLevels[static_cast<std::size_t>(kBlankets.clamp(level) - 1)];
}

enum class BlanketBuy { Bought, TooLittleGold, TopLevel };

/// Buying the level after the best one bought.
struct BlanketPurchase {
    BlanketBuy result = BlanketBuy::TopLevel;
    /// What it costs, 0 at the top level.
    int price = 0;
    /// The bed after the purchase; as it was when refused.
    bed_item bed;
};
BlanketPurchase buyNextBlanket(const bed_item& bed, int gold);

enum class BlanketSwitch { Switched, NotBought, AtEnd };

/// One step left (-1) or right (+1) among the levels bought.
struct BlanketChange {
    BlanketSwitch result = BlanketSwitch::AtEnd;
    bed_item bed;
};
BlanketChange switchBlanket(const bed_item& bed, int step);

/// What a purchase counts on the bedding achievement line, by its stage: the first stage also counts one step in the
/// table before its event. Later stages count nothing.
struct BeddingEvent {
    int code;
    bool countsStep;
};
std::optional<BeddingEvent> beddingEvent(int stage);

inline constexpr std::string_view kBlanketTooDearText = "돈이 부족합니다!!!";
inline constexpr std::string_view kBlanketBoughtText = "이불 구입이 완료되었습니다!";
inline constexpr std::string_view kBlanketNotBoughtText = "다음 침실을 구입하셔야 가능합니다.";

} // namespace marlovex
