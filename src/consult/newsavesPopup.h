#pragma once

#include "consult/SavedAttempts.h"
#include "data/records.h"
#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The mixes already tried for a disease, opened from the symptom note: the note's header above a table of the
// attempts, each with its herbs, what each herb treats and harms, and how many of its herbs belong to the recipe.
// The scene keeps at most one open (`SavesPopupSlot`); its buttons go back to the note or close both.

namespace marlovex {

class dbrw;

class newsavesPopup : public ColourLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr Size kRowSize{1010, 150};
    static constexpr int kSlots = 5;

    bool init() override;
    /// Fills and shows the popup over the note, which it hides. `disease` only goes to the debug log.
    void setData(Node& noteWindow, std::vector<saveItem> attempts, const NoteSymptoms& header, const std::string& title,
                 int disease);
    /// The back key: back to the note.
    void removePopup();

    const std::vector<saveItem>& attempts() const { return saves; }

    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    void touchEvent(Widget& sender, TouchPhase phase);
    void addHeader(const NoteSymptoms& header, const std::string& title);
    void addTable();
    /// Frees the attempts and leaves the note shown or hidden.
    void closeWith(bool noteShown);

    Size visibleSize;
    std::vector<saveItem> saves;
    WeakPtr<Node> note;
};

/// The one saved-attempts popup a scene shows at a time.
class SavesPopupSlot {
public:
    /// Opens the attempts of the noted disease over `scene`, first closing one still open, and returns nothing;
    /// or returns the toast that refuses them and opens nothing.
    std::optional<std::string_view> open(Node& scene, const dbrw& db, Node& note, const NoteSymptoms& header,
                                         const std::string& title, int disease);
    /// Removes the open popup; does nothing when none is open.
    void remove();
    newsavesPopup* popup() const { return popup_.lock().get(); }

private:
    WeakPtr<newsavesPopup> popup_;
};

} // namespace marlovex
