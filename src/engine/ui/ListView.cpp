/*
 * Stacks widgets inside a scroll view and reports which one a touch selects. items_ holds the
 * order while inner() holds the same widgets as children, so insertion and removal change both and
 * then call refresh(), which measures the items, sizes the inner node and places them. Touches
 * arrive in childTouched(), which climbs from the touched widget to its item, records the index
 * and calls the handler.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace marlovex {

bool ListView::init() {
    return init(Size(), ScrollDirection::Vertical);
}

bool ListView::init(Size view, ScrollDirection direction) {
    return ScrollView::init(view, direction);
}

void ListView::pushBackItem(Ptr<Widget> item) {
    insertItem(std::move(item), itemCount());
}

void ListView::insertItem(Ptr<Widget> item, int index) {
    if (!item)
        return;
    index = std::clamp(index, 0, itemCount());
    // Has to come before the next line, which moves `item` away and leaves it empty.
    inner().addChild(item);
    items_.insert(items_.begin() + index, std::move(item));
    refresh();
}

void ListView::removeItem(int index) {
    if (index < 0 || index >= itemCount())
        return;
    // This reference keeps the item alive after the erase, until it has left its parent.
    const Ptr<Widget> item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    item->removeFromParent();
    refresh();
}

void ListView::removeAllItems() {
    const auto items = std::move(items_);
    items_.clear();
    for (const auto& item : items)
        item->removeFromParent();
    refresh();
}

Widget* ListView::item(int index) const {
    if (index < 0 || index >= itemCount())
        return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

int ListView::indexOf(const Node& item) const {
    const auto found = std::ranges::find_if(items_, [&](const Ptr<Widget>& each) { return each.get() == &item; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

ListView& ListView::itemsMargin(float margin) {
    margin_ = margin;
    refresh();
    return *this;
}

ListView& ListView::onSelect(SelectionHandler handler) {
    handler_ = std::move(handler);
    return *this;
}

Node& ListView::contentSize(Size size) {
    // The base takes the new size first, because refresh() reads it back.
    ScrollView::contentSize(size);
    refresh();
    return *this;
}

void ListView::refresh() {
    const bool vertical = scrollDirection() == ScrollDirection::Vertical;
    float length = 0;
    for (const auto& item : items_) {
        const Rect box = item->boundingBox();
        length += (vertical ? box.height : box.width) + margin_;
    }
    // Each item added a margin after itself, so the last one comes off: heights 30 and 50 with a
    // margin of 10 give 40 + 60 - 10 = 90.
    if (!items_.empty())
        length -= margin_;
    const Size view = contentSize();
    innerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    // Items stand one after another from the top (or the left); each is placed by its bounding box, so any anchor
    // and scale lay out alike.
    float next = vertical ? innerSize().height : 0;
    for (const auto& item : items_) {
        const Rect box = item->boundingBox();
        const Vec2 corner = vertical ? Vec2(0, next - box.height) : Vec2(next, 0);
        // Moves the item by the gap between its box corner and the wanted corner: at y 100 with
        // its box bottom at 85 and a corner of 60, it goes to 75.
        item->at(item->position() + (corner - Vec2(box.left, box.bottom)));
        next += vertical ? -(box.height + margin_) : box.width + margin_;
    }
}

int ListView::itemHolding(const Node& node) const {
    // Climbs to the direct child of inner(); a node outside it runs out of parents and gives -1.
    for (const Node* each = &node; each; each = each->parent())
        if (each->parent() == &inner())
            return indexOf(*each);
    return -1;
}

void ListView::notify(ListEvent event) {
    if (handler_) {
        // The handler may release the list or set another handler, so the list and a copy of the
        // function are held during the call.
        const auto keep = self<ListView>();
        const SelectionHandler handler = handler_;
        handler(*this, event, selected_);
    }
}

void ListView::childTouched(TouchPhase phase, Widget& sender, const Touch& touch) {
    ScrollView::childTouched(phase, sender, touch);
    const int index = itemHolding(sender);
    if (index < 0)
        return;
    if (phase == TouchPhase::Began) {
        selected_ = index;
        notify(ListEvent::SelectionStart);
    } else if (phase == TouchPhase::Ended && !draggedThisTouch()) {
        // A release after a drag reports no end, so a SelectionStart can stand alone; selected_
        // still keeps its index.
        selected_ = index;
        notify(ListEvent::SelectionEnd);
    }
}

} // namespace marlovex
