#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// What the store and the herb field need of the scene they stand in. The clinic and the tutorial each implement
// it; the screens find it among their ancestors, so neither knows which of the two it serves.

namespace marlovex {

/// Shown in place of the message of a purchase, hire or raise that the save file refused.
inline constexpr std::string_view kNotStoredText = "저장에 실패했습니다.";

class SupplyHost {
public:
    virtual ~SupplyHost() = default;

    /// One of the scene's numbered effects; silent while sound is off.
    virtual void supplySound(int effect) = 0;
    /// Takes gold from memory and the gold shown; the save file was written by the screen's own purchase.
    virtual void spendGold(int cost) = 0;
    /// A message on the scene's one toast.
    virtual void supplyToast(std::string text) = 0;
    /// A herb's stock has grown in the save file: the pharmacy reads it back and lists the herb first.
    virtual void herbStocked(int herb) = 0;
    /// A prescription book, already stored as bought: the recipe joins the known medicines and its herbs' adverse
    /// effects become known in the pharmacy.
    virtual void bookBought(int book, const std::vector<int>& herbs) = 0;
    /// The gatherers' line of achievements moves on one step.
    virtual void gathererEvent() = 0;
    /// The bird was tapped at this point: its coin flies to the gold.
    virtual void birdTapped(Vec2 at) = 0;
};

} // namespace marlovex
