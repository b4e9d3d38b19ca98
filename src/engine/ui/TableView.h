#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace marlovex {

class TableView;

/// A row (or column) of a table view. The table hands it out again once it has left the view, children and all, so
/// that the data source refills it instead of building a new one.
class TableViewCell : public Node {
public:
    /// The row this cell shows, or -1 while it waits for reuse.
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

/// What a table view shows: how many rows, how big each is, and the cell of a row.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
    /// The cell for a row: one from `dequeueCell`, refilled, or a new one.
    virtual Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) = 0;
    virtual int numberOfCellsInTableView(TableView& table) = 0;
};

/// Hears taps on the rows of a table view.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void tableCellTouched(TableView& table, TableViewCell& cell) = 0;
};

/// A scroll view of many like rows, of which only those in view exist as cells.
///
/// Row 0 is at the top (vertical) or the left (horizontal), also when the rows do not fill the view. A tap on a row
/// (not on a button inside it, and not a drag) tells the delegate. Its position is its bottom-left corner, whatever its
/// anchor. With its touch switched off it does not scroll, but the buttons in its cells still work.
class TableView : public ScrollView {
public:
    bool init() override;
    bool init(Size view, ScrollDirection direction = ScrollDirection::Vertical);

    /// The data source and the delegate are held weakly: a screen owns its table, not the other way round.
    TableView& dataSource(WeakPtr<TableViewDataSource> source);
    TableView& delegate(WeakPtr<TableViewDelegate> delegate);

    /// Asks the data source at once for the number of rows, then for the cells in view. The offset stays where it
    /// was, brought within the new bounds.
    void reloadData();
    /// A cell that has left the view, for reuse, or null.
    Ptr<TableViewCell> dequeueCell();
    template <class T>
    Ptr<T> dequeueCell() {
        return std::dynamic_pointer_cast<T>(dequeueCell());
    }
    /// The cell of a row that is in view, or null.
    TableViewCell* cellAtIndex(int index) const;
    int numberOfCells() const { return count_; }

protected:
    void scrolled() override;
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    /// Where row `index` starts along the inner area, from its start edge.
    float startOf(int index) const { return starts_[static_cast<std::size_t>(index)]; }
    /// The row under a point of the screen, or -1.
    int rowAt(Vec2 world) const;
    void recycle(const Ptr<TableViewCell>& cell);
    /// Brings the cells in line with the rows that are in view.
    void layCells();
    void placeCell(TableViewCell& cell, int index) const;

    WeakPtr<TableViewDataSource> source_;
    WeakPtr<TableViewDelegate> delegate_;
    int count_ = 0;
    bool loaded_ = false;
    bool laying_ = false;
    /// starts_[i] is where row i starts; starts_[count] is the length of all rows.
    std::vector<float> starts_{0};
    std::vector<Size> sizes_;
    std::vector<Ptr<TableViewCell>> used_;
    std::vector<Ptr<TableViewCell>> free_;
    int pressedRow_ = -1;
};

} // namespace marlovex
