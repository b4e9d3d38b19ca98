#pragma once

#include "engine/core/Ptr.h"
#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace marlovex {

class Node;

/// Hands touches and keys to the listeners of one scene.
///
/// A new touch goes to the listeners topmost drawn first (a node's own listener after those of the children drawn
/// above it, and before those drawn beneath it) until one that swallows takes it. The listeners whose `began` took it
/// then get every later phase of that touch, wherever their node has moved in the meantime and whether or not it is
/// still shown or enabled: closing the touch is theirs. A listener whose node has left the running scene gets
/// "cancelled" and nothing more.
class InputDispatcher {
public:
    void touchBegan(Node& scene, int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    /// Forgets every touch in progress without a word to its listeners (a transition has begun).
    void forgetTouches();
    bool isTracking(int id) const;

    void keyPressed(Node& scene, KeyCode key);
    void keyReleased(Node& scene, KeyCode key);

private:
    struct Claim {
        Touch touch;
        std::vector<WeakPtr<TouchListener>> listeners;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void deliver(int id, Vec2 location, Phase phase);
    /// The touch or key listeners of a subtree, topmost drawn first.
    static void collectTouchListeners(Node& node, std::vector<WeakPtr<TouchListener>>& out);
    static void collectKeyListeners(Node& node, std::vector<WeakPtr<KeyListener>>& out);
    template <class Listener, class Own>
    static void collect(Node& node, std::vector<WeakPtr<Listener>>& out, Own own);
    /// Hands a key to the `phase` handler of every key listener in the running part of the subtree.
    static void tellKeyListeners(Node& scene, KeyCode key, std::function<void(KeyCode)> KeyListener::*phase);

    std::vector<Claim> claims_;
};

} // namespace marlovex
