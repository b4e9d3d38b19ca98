#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex {

class Node;

/// Keeps the nodes that have actions, per-frame updates and timed callbacks, and steps them once a frame.
///
/// Nodes add and remove themselves; a node that is not in the running scene is skipped, so its work waits until it
/// enters. Anything may be added or removed from inside a callback: what is added waits for the next step.
class Scheduler {
public:
    static Scheduler& instance();
    ~Scheduler();

    void stepActions(float seconds);
    void stepUpdates(float seconds);

    void listForActions(Node& node);
    void addUpdate(Node& node);
    void removeUpdate(Node& node);
    void addTimer(Node& node, std::function<void(float)> callback, float interval, bool once, std::string key);
    void removeTimer(const Node& node, std::string_view key);
    void removeTimers(const Node& node);
    /// Called as a node dies.
    void forget(Node& node);

private:
    struct Timer {
        Node* node;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        float elapsed = 0;
        bool once;
        bool cancelled = false;
    };

    void dropEmptyEntries();
    void dropCancelledTimers();

    std::vector<Node*> actionNodes_;
    std::vector<Node*> updateNodes_;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool steppingActions_ = false;
    bool steppingUpdates_ = false;
};

} // namespace marlovex
