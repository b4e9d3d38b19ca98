/*
 * Turns touches on a menu into selection and activation of its items. touched() finds the item
 * under the finger with itemAt() and hands it to choose(), which deselects the previous item and
 * remembers the new one in chosen_; a release runs activate() if the finger is still on that item.
 * Items redraw themselves in showLook() from their enabled and selected flags.
 */
#include "engine/ui/Menu.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace marlovex {

MenuItem::MenuItem() = default;
MenuItem::~MenuItem() = default;

bool MenuItem::init() {
    anchor(0.5f, 0.5f);
    sprite_ = add<Sprite>().self<Sprite>();
    sprite_->anchor(0.5f, 0.5f);
    return true;
}

bool MenuItem::init(Face normal, Face selected, Face disabled, Callback callback) {
    if (!init())
        return false;
    normal_ = std::move(normal);
    selectedFace_ = std::move(selected);
    disabled_ = std::move(disabled);
    callback_ = std::move(callback);
    // wear() sizes the item by its normal face; showLook() then picks the face for the current
    // flags.
    normal_.wear(*this, *sprite_);
    showLook();
    return true;
}

bool MenuItem::init(Face normal, Face selected, Callback callback) {
    return init(std::move(normal), std::move(selected), {}, std::move(callback));
}

MenuItem& MenuItem::enabled(bool enabled) {
    enabled_ = enabled;
    // Clearing the flag keeps the item from showing its selected look when it is enabled again.
    if (!enabled)
        selected_ = false;
    showLook();
    return *this;
}

MenuItem& MenuItem::callback(Callback callback) {
    callback_ = std::move(callback);
    return *this;
}

bool MenuItem::hitTest(Vec2 world) const {
    return boxHolds(*this, world);
}

void MenuItem::select(bool selected) {
    selected_ = selected;
    showLook();
}

void MenuItem::activate() {
    if (!callback_)
        return;
    // The callback may remove this item, or the whole menu.
    const auto keep = self<MenuItem>();
    // A copy is called, because the callback may replace callback_ and so destroy the function
    // while it runs.
    const Callback callback = callback_;
    callback(*this);
}

void MenuItem::showLook() {
    const Face* face = &normal_;
    if (!enabled_ && !disabled_.empty())
        face = &disabled_;
    else if (selected_ && !selectedFace_.empty())
        face = &selectedFace_;
    if (!face->empty())
        face->showOn(*sprite_);
}

void MenuItem::lookChanged() {
    if (sprite_)
        sprite_->colour(colour());
}

bool Menu::init() {
    if (!Widget::init())
        return false;
    touchEnabled(true);
    swallowTouches(true);
    return true;
}

MenuItem& Menu::addItem(Ptr<MenuItem> item) {
    MenuItem& added = *item;
    addChild(std::move(item));
    return added;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Topmost first: the last drawn of the children that hold the point.
    const auto& items = children();
    // Disabled and hidden items are passed over, so an enabled item drawn beneath one can still be
    // hit.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [world](const Ptr<Node>& child) {
        const auto* item = dynamic_cast<const MenuItem*>(child.get());
        return item != nullptr && item->isEnabled() && item->isVisible() && item->hitTest(world);
    });
    return hit == items.rend() ? nullptr : static_cast<MenuItem*>(hit->get());
}

bool Menu::hitTest(Vec2 world) const {
    // The menu's own box plays no part: a point between items does not hit it.
    return itemAt(world) != nullptr;
}

void Menu::choose(MenuItem* item) {
    // The lock gives null when nothing is chosen or the item is gone, so choosing null again
    // returns early too.
    const auto previous = chosen_.lock();
    if (previous.get() == item)
        return;
    if (previous)
        previous->select(false);
    chosen_ = item ? item->self<MenuItem>() : nullptr;
    if (item)
        item->select(true);
}

void Menu::touched(TouchPhase phase, const Touch& touch) {
    // The callback run below may remove the menu, and report() still needs it afterwards.
    const auto keep = self<Menu>();
    switch (phase) {
    case TouchPhase::Began:
    case TouchPhase::Moved:
        choose(itemAt(touch.location));
        break;
    case TouchPhase::Ended: {
        // Locked before choose(nullptr) forgets it. The item is deselected before activate(), so
        // its callback finds it no longer selected.
        const auto item = chosen_.lock();
        choose(nullptr);
        // Tested again at the release point, which may differ from that of the last move.
        if (item && item.get() == itemAt(touch.location))
            item->activate();
        break;
    }
    case TouchPhase::Cancelled:
        choose(nullptr);
        break;
    }
    report(phase);
}

} // namespace marlovex
