/*
 * Creates one menu item for each entry of kTabs and later marks the current tab by disabling its
 * item. The tab's integer value, stored as the item's tag, is what connects the two functions, so
 * both must keep using the same cast.
 */
#include "ui/TabBar.h"

#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace marlovex {
namespace {

constexpr float kCaptionSize = 40;
/// The caption stands right-aligned, this far inside the item's right edge and this far below its middle.
constexpr float kCaptionInset = 25;
constexpr float kCaptionDrop = 3;

} // namespace

Menu& addTabBar(Node& parent, float width, float height, int order, const std::function<void(Tab)>& pressed) {
    auto& bar = parent.add<Menu>();
    bar.at(0, 0).order(order).name("TMENU");
    for (const TabEntry& entry : kTabs) {
        const Tab tab = entry.tab;
        // The handler keeps its own copies of the callback and the tab, as it outlives this call;
        // an empty callback is allowed.
        auto& item = bar.addItem(Face(file("ui/tab_icon.png")), Face(file("ui/tab_t_icon.png")),
                                 Face(file("ui/tab_t_icon.png")), [pressed, tab](MenuItem&) {
                                     if (pressed)
                                         pressed(tab);
                                 });
        item.anchor(0.5f, 0).at(width - entry.fromRight, height - kTabBarBelowTop).tag(static_cast<int>(tab));
        const Size size = item.contentSize();
        auto& caption = item.add<Label>(std::string(entry.caption), kCaptionSize);
        caption.textColour(kWhite);
        // Measured from the item's own corner: an item of 200 by 100 has its caption end at x 175,
        // centred on y 47.
        caption.anchor(1, 0.5f).at(size.width - kCaptionInset, size.height / 2 - kCaptionDrop);
    }
    return bar;
}

void selectTab(Menu& bar, Tab tab) {
    // Every entry is set, not just the new one, so the tab selected before becomes pressable
    // again. Tabs without an item in the bar are skipped.
    for (const TabEntry& entry : kTabs)
        if (auto* item = bar.child<MenuItem>(static_cast<int>(entry.tab)))
            item->enabled(entry.tab != tab);
}

} // namespace marlovex
