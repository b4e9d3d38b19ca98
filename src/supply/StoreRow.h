#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/Picture.h"
#include "supply/SupplyData.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The store's row and its buy popup, as the clinic's store and the tutorial's both draw them. A row is built once
// and refilled when the table hands it out again; the popup is built once, hidden, and refilled for each item.

namespace marlovex {

class CharMapLabel;
class MenuItem;
class Layer;
class Node;
class TableViewCell;
class Widget;
enum class StoreTab : int;
enum class TouchPhase;

inline constexpr int kStoreRowWidth = 830;
inline constexpr int kStoreRowHeight = 200;

/// The herb side of a row: its symptom, its adverse effect as far as it is known, and its colour.
struct HerbMarks {
    Picture symptom;
    Picture adverse;
    Picture colour;
};

/// What a row shows.
struct StoreRowContent {
    /// The buy button's tag: the item's number above the buy tag base.
    int buyTag = 0;
    Picture picture;
    std::string name;
    std::string description;
    int price = 0;
    /// On the herb tab only.
    std::optional<HerbMarks> marks;
    /// The text over a row that cannot be bought; none for an open row.
    std::optional<std::string> lock;
};

StoreRowContent herbRow(const storetab1& herb);
StoreRowContent bookRow(const storetab2& book);
/// `skill` is the medical skill with the worn costume's bonus.
StoreRowContent needleRow(const wearItem& needle, int skill);

/// A new row whose buy button reports to `onBuy`.
Ptr<TableViewCell> makeStoreRow(std::function<void(Widget&, TouchPhase)> onBuy);
/// Refills a row, new or reused; the herb tab's texts start further right.
void fillStoreRow(TableViewCell& row, const StoreRowContent& content, StoreTab tab);

/// The store's backdrop and shelf panel.
void addStoreBackdrop(Node& store, Size visible);

/// The four tab items of the store's own menu at drawing order 10, their captions over them; the first is chosen.
/// `onTab` gets the tab's number.
std::array<MenuItem*, 4> addStoreTabs(Node& store, Size visible, const std::array<std::string_view, 4>& captions,
                                      const std::function<void(int)>& onTab);

/// The buy popup's own pieces, found again by name; the two labels are kept apart.
struct BuyPopupView {
    Layer* layer = nullptr;
    CharMapLabel* countLabel = nullptr;
    CharMapLabel* priceLabel = nullptr;
};

/// Builds the hidden buy popup on `parent` at drawing order `order`; its buttons report to `onButton`.
BuyPopupView addBuyPopup(Node& parent, float width, int order, std::function<void(Widget&, TouchPhase)> onButton);

/// What the popup shows of an item.
struct PopupContent {
    Picture picture;
    std::string name;
    std::string description;
};
PopupContent herbPopup(const storetab1& herb);
PopupContent bookPopup(const storetab2& book);
PopupContent needlePopup(const wearItem& needle);

/// Shows the item with its quantity and what "OKAY" takes; the arrows and the quantity only on the herb tab.
void showBuyPopup(BuyPopupView& view, const PopupContent& content, StoreTab tab, int quantity, int cost);
/// The quantity and the cost after an arrow.
void showBuyQuantity(BuyPopupView& view, int quantity, int cost);

} // namespace marlovex
