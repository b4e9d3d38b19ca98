#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace marlovex {

class Node;

/// One finger on the screen (the mouse on the desktop). Points are in the design space of the screen.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// Listens to touches one at a time, for the node that made it. A `began` that returns false gets no later phases
/// of that touch. A listener fires even when its node is hidden; it stops with its node's clean-up.
class TouchListener {
public:
    explicit TouchListener(Node& owner, bool swallow) : owner_(&owner), swallow_(swallow) {}

    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;

    Node& owner() const { return *owner_; }
    /// A swallowing listener that takes a touch keeps it from every listener after it.
    bool swallows() const { return swallow_; }
    void setSwallows(bool swallow) { swallow_ = swallow; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    Node* owner_;
    bool swallow_;
    bool enabled_ = true;
};

/// The keys the game acts on, by the numbers it knows them by.
enum class KeyCode { None = 0, Back = 6, Menu = 126, Other = 1000 };

class KeyListener {
public:
    explicit KeyListener(Node& owner) : owner_(&owner) {}

    std::function<void(KeyCode)> pressed;
    /// The back key acts on release.
    std::function<void(KeyCode)> released;

    Node& owner() const { return *owner_; }

private:
    Node* owner_;
};

} // namespace marlovex
