#include "engine/input/InputDispatcher.h"

#include "engine/core/Node.h"

#include <algorithm>

namespace marlovex {

template <class Listener, class Own>
void InputDispatcher::collect(Node& node, std::vector<WeakPtr<Listener>>& out, Own own) {
    // Hidden nodes count: raw listeners fire even when hidden. Widgets check their own visibility.
    if (!node.isRunning())
        return;
    node.sortChildren();
    const auto& children = node.children();
    std::size_t beneath = 0;
    while (beneath < children.size() && children[beneath]->order() < 0)
        ++beneath;
    // Children drawn above the node come first, the last drawn first, then the node, then those drawn beneath.
    for (std::size_t i = children.size(); i > beneath; --i)
        collect(*children[i - 1], out, own);
    for (const auto& listener : own(node))
        out.push_back(listener);
    for (std::size_t i = beneath; i > 0; --i)
        collect(*children[i - 1], out, own);
}

void InputDispatcher::collectTouchListeners(Node& node, std::vector<WeakPtr<TouchListener>>& out) {
    collect(
        node, out, [](const Node& n) -> const auto& { return n.touchListeners(); });
}

void InputDispatcher::collectKeyListeners(Node& node, std::vector<WeakPtr<KeyListener>>& out) {
    collect(
        node, out, [](const Node& n) -> const auto& { return n.keyListeners(); });
}

void InputDispatcher::touchBegan(Node& scene, int id, Vec2 location) {
    // A finger that is already down again means its end was lost: close the old touch first.
    if (isTracking(id))
        deliver(id, location, Phase::Cancelled);
    std::vector<WeakPtr<TouchListener>> listeners;
    collectTouchListeners(scene, listeners);
    Claim claim{Touch{id, location, location, location}, {}};
    for (const auto& weak : listeners) {
        const Ptr<TouchListener> listener = weak.lock();
        // An earlier listener may have removed this one's node, or switched it off.
        if (!listener || !listener->isEnabled() || !listener->began || !listener->owner().isRunning())
            continue;
        if (!listener->began(claim.touch))
            continue;
        claim.listeners.push_back(listener);
        if (listener->swallows())
            break;
    }
    if (!claim.listeners.empty())
        claims_.push_back(std::move(claim));
}

void InputDispatcher::touchMoved(int id, Vec2 location) {
    deliver(id, location, Phase::Moved);
}

void InputDispatcher::touchEnded(int id, Vec2 location) {
    deliver(id, location, Phase::Ended);
}

void InputDispatcher::touchCancelled(int id, Vec2 location) {
    deliver(id, location, Phase::Cancelled);
}

void InputDispatcher::deliver(int id, Vec2 location, Phase phase) {
    const auto found = std::find_if(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.touch.id == id; });
    if (found == claims_.end())
        return;
    const bool last = phase != Phase::Moved;
    // Taken out of the list before any callback runs, so that callbacks may begin or end other touches.
    Claim claim = last ? std::move(*found) : *found;
    if (last)
        claims_.erase(found);
    claim.touch.previous = claim.touch.location;
    claim.touch.location = location;
    std::vector<WeakPtr<TouchListener>> keep;
    for (const auto& weak : claim.listeners) {
        const Ptr<TouchListener> listener = weak.lock();
        if (!listener)
            continue;
        // A covered or removed node hears only that its touch is over.
        const bool present = listener->owner().isRunning();
        const Phase own = present ? phase : Phase::Cancelled;
        const auto& callback = own == Phase::Moved   ? listener->moved
                               : own == Phase::Ended ? listener->ended
                                                     : listener->cancelled;
        if (callback)
            callback(claim.touch);
        if (present)
            keep.push_back(weak);
    }
    if (last)
        return;
    const auto still = std::find_if(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.touch.id == id; });
    if (still == claims_.end())
        return;
    still->touch = claim.touch;
    still->listeners = std::move(keep);
    if (still->listeners.empty())
        claims_.erase(still);
}

void InputDispatcher::forgetTouches() {
    claims_.clear();
}

bool InputDispatcher::isTracking(int id) const {
    return std::any_of(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.touch.id == id; });
}

void InputDispatcher::keyPressed(Node& scene, KeyCode key) {
    tellKeyListeners(scene, key, &KeyListener::pressed);
}

void InputDispatcher::keyReleased(Node& scene, KeyCode key) {
    tellKeyListeners(scene, key, &KeyListener::released);
}

void InputDispatcher::tellKeyListeners(Node& scene, KeyCode key, std::function<void(KeyCode)> KeyListener::*phase) {
    // Gathered first, so that a listener may remove nodes (its own too) while the key is handed round.
    std::vector<WeakPtr<KeyListener>> listeners;
    collectKeyListeners(scene, listeners);
    for (const auto& weak : listeners)
        if (const Ptr<KeyListener> listener = weak.lock();
            listener && (*listener).*phase && listener->owner().isRunning())
            ((*listener).*phase)(key);
}

} // namespace marlovex
