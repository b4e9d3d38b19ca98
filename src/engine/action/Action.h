#pragma once

#include "engine/core/Node.h"

namespace marlovex {

/// Something that changes a node over time: a tween, an instant step, or a composition of others.
///
/// An action is made by one of the functions in Actions.h and run by `Node::run`; it belongs to that node until it
/// ends or is stopped. Nothing of it happens inside `run`: it starts at the node's next action step once the node is
/// in the running scene, and its first step takes no time, so instant steps run then.
class Action {
public:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    int tag() const { return tag_; }
    Action& tag(int tag) {
        tag_ = tag;
        return *this;
    }
    /// Seconds from start to end; 0 for instant steps and for anything asked to take 0 or less.
    float duration() const { return duration_; }
    Node* target() const { return target_; }
    /// Seconds run so far.
    float elapsed() const { return elapsed_; }

    /// Binds the action to its node and resets it, so that it can run again (inside a repeat).
    virtual void start(Node& target);
    /// Moves on by `seconds` of the frame.
    virtual void step(float seconds);
    /// Shows the action at `progress`, 0 at the start to 1 at the end.
    virtual void update(float progress) = 0;
    virtual bool isDone() const;
    /// Ends the action where it stands.
    virtual void stop() { target_ = nullptr; }

private:
    friend class Node;
    Node* target_ = nullptr;
    /// Ended or stopped; the node lets go of it after its current action step.
    bool over_ = false;
    float duration_;
    float elapsed_ = 0;
    bool firstStep_ = true;
    int tag_ = kNoTag;
};

} // namespace marlovex
