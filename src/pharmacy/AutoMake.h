#pragma once

#include "data/PharmacyRecords.h"
#include "data/records.h"
#include "engine/base/Geometry.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Making a discovered medicine in one step: the herbs the player holds are used, the missing ones are paid for,
// and nothing is made while herbs are in the pot or in the player's hand, or when the gold does not cover them.

namespace marlovex {

/// The recipe's herbs split by whether the player holds them, each in recipe order.
struct AutoMakePlan {
    std::vector<int> held;
    std::vector<int> missing;
};
AutoMakePlan planAutoMake(const std::vector<int>& recipeHerbs, const std::vector<herbItem>& owned);

/// What the missing herbs cost, one unit each at `priceOf` a herb; a herb that has no price adds nothing.
template <class PriceOf>
int missingHerbsCost(const std::vector<int>& missing, PriceOf priceOf) {
    int cost = 0;
    for (const int no : missing)
        cost += priceOf(no);
    return cost;
}

enum class AutoMakeRefusal { None, PotInUse, TooLittleGold };
constexpr AutoMakeRefusal autoMakeRefusal(int potCount, int herbsInHand, int cost, int gold) {
    if (potCount != 0 || herbsInHand != 0)
        return AutoMakeRefusal::PotInUse;
    return cost > gold ? AutoMakeRefusal::TooLittleGold : AutoMakeRefusal::None;
}

inline constexpr std::string_view kPotInUseText = "탕약에 약초가 들어있으면 안된답니다!";
inline constexpr std::string_view kAutoMadeText = "탕약이 만들어졌습니다!!";

/// The known medicines in the order the list shows them: by the name of the disease each cures, byte by byte as
/// unsigned values. `diseaseNames` is indexed by disease; a disease without a name sorts first.
std::vector<std::size_t> autoMakeOrder(const std::vector<medicine_item>& known,
                                       std::span<const std::string_view> diseaseNames);

/// Three buttons to a row in the list's scroll area, filled from the top.
struct AutoMakeGrid {
    int rows = 0;
    /// The height of the area's content.
    float height = 0;
    std::vector<Vec2> buttons;
};
AutoMakeGrid autoMakeGrid(std::size_t medicines);

} // namespace marlovex
