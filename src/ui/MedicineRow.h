#pragma once

#include "data/records.h"
#include "engine/ui/TableView.h"

#include <string_view>

// One row of the consultation's medicine table, which the tutorial's consultation shows too: the medicine's jar,
// its name and stock, the symptoms it treats and its adverse effects. A mix of the player's own shows an unknown
// jar, no stock, a delete button, and a blank for each adverse effect its maker did not know yet.

namespace marlovex {

class Button;
class Sprite;

/// The name a mix of the player's own goes by.
inline constexpr std::string_view kUnknownMedicineName = "알수없는약";
/// The looping highlight of the selected row.
inline constexpr std::string_view kSelectedRowTwinkle = "popup_twingkle";

class MedicineCell : public TableViewCell {
public:
    static constexpr Size kSize{770, 220};
    /// Symptoms and adverse effects beyond these do not fit the row.
    static constexpr int kSlots = 5;

    /// Builds the row's nodes, empty.
    bool init() override;

    /// Shows a known recipe held in stock.
    void show(const medicine_item& medicine, bool selected);
    /// Shows a mix of the player's own; `row` becomes its delete button's tag.
    void show(const dkmedicine_item& medicine, int row, bool selected);
    /// The selected row lights its background and twinkles.
    void select(bool selected);

    Button& deleteButton() const { return *delete_; }

private:
    void showSymptoms(const std::vector<int>& symptoms);
    void showName(const std::string& name);

    Sprite* back_ = nullptr;
    Sprite* jar_ = nullptr;
    Button* delete_ = nullptr;
    Sprite* symptoms_[kSlots]{};
    Sprite* adverse_[kSlots]{};
    class Label* name_ = nullptr;
    class CharMapLabel* count_ = nullptr;
    Sprite* twinkle_ = nullptr;
};

} // namespace marlovex
