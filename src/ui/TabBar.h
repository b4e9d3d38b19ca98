#pragma once

#include <array>
#include <functional>
#include <string_view>

// The bar of five tabs between the front room and the rooms below it. The tab on screen shows its selected look
// and cannot be pressed again.

namespace marlovex {

class Menu;
class Node;

enum class Tab : int { Ward = 0, Pharmacy = 1, Store = 2, RecordBook = 3, HerbField = 4 };

struct TabEntry {
    Tab tab;
    std::string_view caption;
    /// From the right edge of the screen.
    float fromRight;
};

inline constexpr std::array<TabEntry, 5> kTabs{{
    {Tab::Ward, "병 실", 834},
    {Tab::Pharmacy, "제조실", 649},
    {Tab::Store, "상 점", 464},
    {Tab::RecordBook, "진단서", 279},
    {Tab::HerbField, "약초밭", 95},
}};

/// The bar stands on this line below the top of the screen.
inline constexpr float kTabBarBelowTop = 545;

/// Builds the tab bar as a menu named "TMENU" on `parent` at drawing order `order`, for a screen `width` by
/// `height`; each item's tag is its tab's number. `pressed` hears a press of a tab.
Menu& addTabBar(Node& parent, float width, float height, int order, const std::function<void(Tab)>& pressed);

/// Shows `tab` as the one on screen: its item disabled in the selected look, the others pressable.
void selectTab(Menu& bar, Tab tab);

} // namespace marlovex
