/*
 * Shows a long list through a few cells, created or refilled as rows scroll into view.
 * reloadData() asks the data source for count and sizes and turns them into running start
 * positions; layCells() compares these with the offset, moves cells that left from used_ to free_,
 * and requests the missing ones. scrolled() repeats that on every offset change, while laying_
 * blocks nested passes. Taps are matched to rows by the same start positions.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <utility>

namespace marlovex {

bool TableView::init() {
    return init(Size(), ScrollDirection::Vertical);
}

bool TableView::init(Size view, ScrollDirection direction) {
    if (!ScrollView::init(view, direction))
        return false;
    ignoreAnchor(true);
    return true;
}

TableView& TableView::dataSource(WeakPtr<TableViewDataSource> source) {
    source_ = std::move(source);
    return *this;
}

TableView& TableView::delegate(WeakPtr<TableViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    return *this;
}

void TableView::reloadData() {
    // The data source may drop the screen that holds this table while it answers.
    const auto keep = self<TableView>();
    for (const auto& cell : std::exchange(used_, {}))
        recycle(cell);
    const auto source = source_.lock();
    // A missing source or a negative count gives an empty table, and the loop below then never
    // touches the null source.
    count_ = source ? std::max(0, source->numberOfCellsInTableView(*this)) : 0;
    const bool vertical = scrollDirection() == ScrollDirection::Vertical;
    sizes_.clear();
    starts_.assign(1, 0);
    for (int index = 0; index < count_; ++index) {
        const Size size = source->tableCellSizeForIndex(*this, index);
        sizes_.push_back(size);
        // Row heights of 40, 60 and 50 give starts of 0, 40, 100 and 150; the extra last entry
        // lets startOf(index + 1) serve as the end of any row.
        starts_.push_back(starts_.back() + (vertical ? size.height : size.width));
    }
    const bool first = !loaded_;
    loaded_ = true;
    // innerSize() and jumpToStart() can both call scrolled(). Blocking layCells() until the offset
    // is final avoids asking for cells that would leave again at once.
    laying_ = true;
    const Size view = contentSize();
    innerSize(vertical ? Size(view.width, starts_.back()) : Size(starts_.back(), view.height));
    // Only the first load goes to the start; later ones keep the distance scrolled from it, as far
    // as the new bounds allow.
    if (first)
        jumpToStart();
    laying_ = false;
    layCells();
}

Ptr<TableViewCell> TableView::dequeueCell() {
    if (free_.empty())
        return nullptr;
    // The table gives up its reference here, so a cell comes back to it only when the data source
    // returns it for a row.
    Ptr<TableViewCell> cell = std::move(free_.back());
    free_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found =
        std::ranges::find_if(used_, [&](const Ptr<TableViewCell>& cell) { return cell->index_ == index; });
    return found == used_.end() ? nullptr : found->get();
}

void TableView::scrolled() {
    layCells();
}

void TableView::recycle(const Ptr<TableViewCell>& cell) {
    // Kept whole, without clean-up, so that its buttons and their listeners come back with it.
    cell->removeFromParent(false);
    cell->index_ = -1;
    free_.push_back(cell);
}

void TableView::placeCell(TableViewCell& cell, int index) const {
    const Size size = sizes_[static_cast<std::size_t>(index)];
    cell.contentSize(size);
    cell.ignoreAnchor(true);
    if (scrollDirection() == ScrollDirection::Vertical)
        cell.at(0, innerSize().height - startOf(index + 1));
    else
        cell.at(startOf(index), 0);
}

void TableView::layCells() {
    // Before the first load there are no sizes to lay out, and a scroll caused by the data source
    // while it answers must not start a second pass over the same lists.
    if (!loaded_ || laying_)
        return;
    const auto source = source_.lock();
    if (!source)
        return;
    const auto keep = self<TableView>();
    laying_ = true;
    // The stretch of the inner area that is in view, measured from its start edge like the rows.
    const Size view = contentSize();
    const bool vertical = scrollDirection() == ScrollDirection::Vertical;
    // An inner height of 150, a view of 60 and an offset of -50 give the stretch 40 to 100. Only
    // row 1 (40 to 100) is in view, since rows that merely touch an edge do not count.
    const float from = vertical ? innerSize().height + offset().y - view.height : -offset().x;
    const float to = from + (vertical ? view.height : view.width);
    const auto inView = [&](int index) {
        return index >= 0 && index < count_ && startOf(index) < to && startOf(index + 1) > from;
    };

    std::vector<Ptr<TableViewCell>> staying;
    // Leaving cells are recycled before any new one is requested, so the source can reuse them in
    // this same pass.
    for (const auto& cell : std::exchange(used_, {})) {
        if (inView(cell->index_))
            staying.push_back(cell);
        else
            recycle(cell);
    }
    used_ = std::move(staying);
    for (int index = 0; index < count_; ++index) {
        // Rows that stayed in view keep their cell, and the source is not asked for them again.
        if (!inView(index) || cellAtIndex(index))
            continue;
        Ptr<TableViewCell> cell = source->tableCellAtIndex(*this, index);
        if (!cell)
            continue;
        // A returned cell that still waits in free_ must leave it, or it could be handed out for a
        // second row while it shows this one.
        std::erase(free_, cell);
        cell->index_ = index;
        placeCell(*cell, index);
        if (cell->parent() != &inner()) {
            cell->removeFromParent(false);
            inner().addChild(cell);
        }
        used_.push_back(std::move(cell));
    }
    laying_ = false;
}

int TableView::rowAt(Vec2 world) const {
    const Vec2 local = inner().toLocal(world);
    const float along = scrollDirection() == ScrollDirection::Vertical ? innerSize().height - local.y : local.x;
    for (int index = 0; index < count_; ++index)
        if (along >= startOf(index) && along < startOf(index + 1))
            return index;
    return -1;
}

void TableView::touched(TouchPhase phase, const Touch& touch) {
    const auto keep = self<TableView>();
    // The base class goes first: it stops a glide before the pressed row is looked up, and brings
    // draggedThisTouch() up to date before the tap test.
    ScrollView::touched(phase, touch);
    if (phase == TouchPhase::Began) {
        pressedRow_ = rowAt(touch.location);
        return;
    }
    if (phase != TouchPhase::Ended || draggedThisTouch() || pressedRow_ < 0 || rowAt(touch.location) != pressedRow_)
        return;
    const auto delegate = delegate_.lock();
    TableViewCell* cell = cellAtIndex(pressedRow_);
    if (!delegate || !cell)
        return;
    // The delegate may reload the table or drop the cell, so the cell is held until the call
    // returns.
    const Ptr<TableViewCell> held = cell->self<TableViewCell>();
    delegate->tableCellTouched(*this, *held);
}

} // namespace marlovex
