#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace marlovex {

/// The two moments of a selection in a list view.
enum class ListEvent { SelectionStart, SelectionEnd };

/// A scroll view that stacks widgets one after another: from the top down (vertical) or from the left (horizontal),
/// with an optional gap between them.
///
/// A touch taken by a widget inside an item selects that item: the start of the selection is reported when the touch
/// begins, its end when it is released without the list having scrolled. A touch on an item without any widget that
/// takes touches selects nothing.
class ListView : public ScrollView {
public:
    using SelectionHandler = std::function<void(ListView& list, ListEvent event, int index)>;

    bool init() override;
    bool init(Size view, ScrollDirection direction = ScrollDirection::Vertical);

    void pushBackItem(Ptr<Widget> item);
    /// Inserts before the item at `index`; an index past the end appends.
    void insertItem(Ptr<Widget> item, int index);
    /// Removes the item at `index` (with clean-up); an index out of range does nothing.
    void removeItem(int index);
    void removeAllItems();
    Widget* item(int index) const;
    int itemCount() const { return static_cast<int>(items_.size()); }
    /// The position of an item in the list, or -1.
    int indexOf(const Node& item) const;

    /// The gap between neighbouring items.
    ListView& itemsMargin(float margin);
    ListView& onSelect(SelectionHandler handler);
    /// The item of the latest selection, or -1.
    int selectedIndex() const { return selected_; }

    Node& contentSize(Size size) override;
    using Node::contentSize;
    /// Lays the items out again, after an item changed its size.
    void refresh();

protected:
    void childTouched(TouchPhase phase, Widget& sender, const Touch& touch) override;

private:
    /// The item that holds `node`, or -1.
    int itemHolding(const Node& node) const;
    void notify(ListEvent event);

    std::vector<Ptr<Widget>> items_;
    float margin_ = 0;
    int selected_ = -1;
    SelectionHandler handler_;
};

} // namespace marlovex
