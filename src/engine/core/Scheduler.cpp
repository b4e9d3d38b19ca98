#include "engine/core/Scheduler.h"

#include "engine/core/Node.h"

#include <algorithm>

namespace marlovex {

namespace {

/// Removes `node` from a list, or only blanks its place while the list is being walked.
void strike(std::vector<Node*>& list, const Node& node, bool walking) {
    for (auto& entry : list)
        if (entry == &node)
            entry = nullptr;
    if (!walking)
        std::erase(list, nullptr);
}

/// Keeps a node alive while its own callbacks run, when it is shared at all.
Ptr<Node> holdOn(Node& node) {
    return node.weak_from_this().lock();
}

} // namespace

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::~Scheduler() {
    // What is still scheduled as the program ends may hold the last handle on its node; the node's end comes back
    // here, so the lists are emptied before the timers die.
    const std::vector<std::shared_ptr<Timer>> leaving = std::move(timers_);
    timers_.clear();
    actionNodes_.clear();
    updateNodes_.clear();
}

void Scheduler::stepActions(float seconds) {
    steppingActions_ = true;
    const std::size_t count = actionNodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = actionNodes_[i];
        if (!node || !node->isRunning())
            continue;
        const Ptr<Node> held = holdOn(*node);
        node->stepActions(seconds);
    }
    steppingActions_ = false;
    dropEmptyEntries();
}

void Scheduler::dropEmptyEntries() {
    for (auto& node : actionNodes_) {
        if (node && node->actions_.empty()) {
            node->listedForActions_ = false;
            node = nullptr;
        }
    }
    std::erase(actionNodes_, nullptr);
}

void Scheduler::stepUpdates(float seconds) {
    steppingUpdates_ = true;
    const std::size_t updates = updateNodes_.size();
    for (std::size_t i = 0; i < updates; ++i) {
        Node* node = updateNodes_[i];
        if (!node || !node->isRunning())
            continue;
        const Ptr<Node> held = holdOn(*node);
        node->update(seconds);
    }
    const std::size_t timers = timers_.size();
    for (std::size_t i = 0; i < timers; ++i) {
        const std::shared_ptr<Timer> timer = timers_[i];
        if (timer->cancelled || !timer->node->isRunning())
            continue;
        timer->elapsed += seconds;
        if (timer->elapsed < timer->interval)
            continue;
        const float passed = timer->interval > 0 ? timer->interval : timer->elapsed;
        // One call a frame: a long frame does not fire a burst of catch-up calls.
        timer->elapsed = timer->interval > 0 ? std::min(timer->elapsed - timer->interval, timer->interval) : 0;
        if (timer->once)
            timer->cancelled = true;
        const Ptr<Node> held = holdOn(*timer->node);
        timer->callback(timer->once ? passed + timer->elapsed : passed);
    }
    steppingUpdates_ = false;
    std::erase(updateNodes_, nullptr);
    dropCancelledTimers();
}

void Scheduler::dropCancelledTimers() {
    // Taken out before they die: a callback may hold the last handle on a node, whose end comes back here.
    std::vector<std::shared_ptr<Timer>> cancelled;
    for (auto& timer : timers_)
        if (timer->cancelled)
            cancelled.push_back(std::move(timer));
    std::erase(timers_, nullptr);
}

void Scheduler::listForActions(Node& node) {
    if (node.listedForActions_)
        return;
    node.listedForActions_ = true;
    actionNodes_.push_back(&node);
}

void Scheduler::addUpdate(Node& node) {
    if (std::find(updateNodes_.begin(), updateNodes_.end(), &node) == updateNodes_.end())
        updateNodes_.push_back(&node);
}

void Scheduler::removeUpdate(Node& node) {
    strike(updateNodes_, node, steppingUpdates_);
}

void Scheduler::addTimer(Node& node, std::function<void(float)> callback, float interval, bool once, std::string key) {
    removeTimer(node, key);
    timers_.push_back(std::make_shared<Timer>(
        Timer{&node, std::move(key), std::move(callback), std::max(interval, 0.0f), 0, once, false}));
}

void Scheduler::removeTimer(const Node& node, std::string_view key) {
    for (auto& timer : timers_)
        if (timer->node == &node && timer->key == key)
            timer->cancelled = true;
    if (!steppingUpdates_)
        dropCancelledTimers();
}

void Scheduler::removeTimers(const Node& node) {
    for (auto& timer : timers_)
        if (timer->node == &node)
            timer->cancelled = true;
    if (!steppingUpdates_)
        dropCancelledTimers();
}

void Scheduler::forget(Node& node) {
    if (node.listedForActions_)
        strike(actionNodes_, node, steppingActions_);
    node.listedForActions_ = false;
    removeUpdate(node);
    removeTimers(node);
}

} // namespace marlovex
