/*
 * Builds actions out of other actions, in order, side by side or repeated. The node steps the
 * composition, which in turn starts, advances and stops its children. Sequence, Spawn and Repeat
 * turn their own progress into a child's progress, using lengths fixed when they are built, and so
 * call only update on the children; RepeatForever has no end to measure against and passes seconds
 * on through step. The factories at the bottom replace missing children before a constructor reads
 * their durations.
 */
#include "engine/action/Actions.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

namespace marlovex {

namespace {

float totalLength(const std::vector<Ptr<Action>>& steps) {
    float total = 0;
    for (const auto& step : steps)
        total += step->duration();
    return total;
}

float longest(const std::vector<Ptr<Action>>& actions) {
    float length = 0;
    for (const auto& action : actions)
        length = std::max(length, action->duration());
    return length;
}

/// Steps one after another. Every step whose time has come runs in the same action step, so the instant steps after
/// a finished tween run at once, even when one of them removed the node or stopped its actions.
class Sequence : public Action {
public:
    // The base class is initialised first, so totalLength still sees the full list before it is
    // moved into steps_.
    explicit Sequence(std::vector<Ptr<Action>> steps) : Action(totalLength(steps)), steps_(std::move(steps)) {}

    void start(Node& target) override {
        Action::start(target);
        // Action::stop clears target_ but not node_, so the loop in update can still start the
        // later steps after one of them has stopped this sequence.
        node_ = &target;
        current_ = 0;
        currentStarted_ = false;
        currentStart_ = 0;
    }

    void update(float progress) override {
        // For steps of 1, 0 and 2 seconds, progress 0.5 gives now = 1.5. The first step ends at 1,
        // the instant one also ends at 1 and runs in the same pass, and the third is shown at (1.5
        // - 1) / 2 = 0.25.
        const float now = progress * duration();
        while (current_ < steps_.size()) {
            Action& step = *steps_[current_];
            if (!currentStarted_) {
                step.start(*node_);
                currentStarted_ = true;
            }
            const float end = currentStart_ + step.duration();
            // Progress 1 finishes all the remaining steps, whatever rounding has done to the
            // summed end times.
            if (progress >= 1 || now >= end) {
                step.update(1);
                step.stop();
                // The next step counts from the planned end, not from now, so time past the end of
                // this step goes to the next one.
                currentStart_ = end;
                currentStarted_ = false;
                ++current_;
                continue;
            }
            step.update(step.duration() > 0 ? (now - currentStart_) / step.duration() : 1);
            break;
        }
    }

    void stop() override {
        // Only the step under way is stopped: earlier ones were stopped as they finished, and
        // later ones haven't started.
        if (currentStarted_ && current_ < steps_.size())
            steps_[current_]->stop();
        currentStarted_ = false;
        Action::stop();
    }

private:
    std::vector<Ptr<Action>> steps_;
    Node* node_ = nullptr;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    float currentStart_ = 0;
};

// Runs its actions over a shared clock. Each one ends and is stopped at its own time, and running_
// remembers which still need updates and a stop.
class Spawn : public Action {
public:
    // running_ takes its size from the member actions_, not from the emptied parameter, so
    // actions_ must stay declared before running_.
    explicit Spawn(std::vector<Ptr<Action>> actions)
        : Action(longest(actions)), actions_(std::move(actions)), running_(actions_.size(), false) {}

    void start(Node& target) override {
        Action::start(target);
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            actions_[i]->start(target);
            running_[i] = true;
        }
    }

    void update(float progress) override {
        const float now = progress * duration();
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (!running_[i])
                continue;
            Action& action = *actions_[i];
            // With actions of 1 and 4 seconds, progress 0.5 gives now = 2: the first is capped at
            // 1 and ends, the second stands at 0.5. An instant action gets 1 at the first update.
            const float own = action.duration() > 0 && progress < 1 ? std::min(now / action.duration(), 1.0f) : 1;
            action.update(own);
            if (own >= 1) {
                // Cleared before the action is stopped, so neither a later update nor stop reaches
                // it again.
                running_[i] = false;
                action.stop();
            }
        }
    }

    void stop() override {
        for (std::size_t i = 0; i < actions_.size(); ++i)
            if (running_[i])
                actions_[i]->stop();
        std::fill(running_.begin(), running_.end(), false);
        Action::stop();
    }

private:
    std::vector<Ptr<Action>> actions_;
    std::vector<bool> running_;
};

// Plays one action object several times, calling start on it anew for each round, so the action
// must reset itself fully in start.
class Repeat : public Action {
public:
    Repeat(Ptr<Action> action, int times)
        : Action(action->duration() * static_cast<float>(times)), action_(std::move(action)), times_(times) {}

    void start(Node& target) override {
        Action::start(target);
        node_ = &target;
        done_ = 0;
        action_->start(target);
    }

    void update(float progress) override {
        // For 3 times, progress 0.5 gives 1.5 rounds: one is finished and the second is shown at
        // 0.5. A long frame can finish several rounds in one update, and an instant action runs
        // all of them at once.
        const float rounds = progress >= 1 ? static_cast<float>(times_) : progress * static_cast<float>(times_);
        while (done_ < times_ && rounds >= static_cast<float>(done_ + 1)) {
            action_->update(1);
            action_->stop();
            if (++done_ < times_)
                action_->start(*node_);
        }
        if (done_ < times_)
            action_->update(rounds - static_cast<float>(done_));
    }

    void stop() override {
        if (done_ < times_)
            action_->stop();
        // Marks all rounds as done, so a round that stops this repeat from within its own update
        // isn't followed by another.
        done_ = times_;
        Action::stop();
    }

private:
    Ptr<Action> action_;
    int times_;
    int done_ = 0;
    Node* node_ = nullptr;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(Ptr<Action> action)
        : Action(std::numeric_limits<float>::infinity()), action_(std::move(action)) {}

    void start(Node& target) override {
        Action::start(target);
        node_ = &target;
        action_->start(target);
    }

    // The action is driven by step, so its own elapsed() counts and tells how far it ran past its
    // end.
    void step(float seconds) override {
        action_->step(seconds);
        if (!action_->isDone())
            return;
        // The time past the end of a round counts towards the next, so a looping animation keeps its pace.
        const float over = std::max(action_->elapsed() - action_->duration(), 0.0f);
        // The excess has to be read before this point, because start sets elapsed() back to 0.
        action_->stop();
        action_->start(*node_);
        // The first step after a start takes no time, so this one uses it up and the next counts
        // in full: a 1-second action that reached 1.3 goes on at 0.3. At most one new round starts
        // per call; a longer excess stays in elapsed() for the next call.
        action_->step(0);
        if (over > 0)
            action_->step(over);
    }

    void update(float) override {}
    bool isDone() const override { return false; }

    void stop() override {
        action_->stop();
        Action::stop();
    }

private:
    Ptr<Action> action_;
    Node* node_ = nullptr;
};

/// Stands in for a missing step, so that one bad step spoils nothing else.
Ptr<Action> orNothing(Ptr<Action> action) {
    if (action)
        return action;
    logError("An action was built from a missing step");
    return delay(0);
}

// Keeps the number and order of the actions; a filled gap has length 0 and so doesn't shift the
// timing of the others.
std::vector<Ptr<Action>> withoutGaps(std::vector<Ptr<Action>> actions) {
    for (auto& action : actions)
        action = orNothing(std::move(action));
    return actions;
}

} // namespace

Ptr<Action> sequence(std::vector<Ptr<Action>> steps) {
    return std::make_shared<Sequence>(withoutGaps(std::move(steps)));
}

Ptr<Action> spawn(std::vector<Ptr<Action>> actions) {
    return std::make_shared<Spawn>(withoutGaps(std::move(actions)));
}

Ptr<Action> repeat(Ptr<Action> action, int times) {
    // A negative count becomes 0, which gives an action of length 0 that never updates its child.
    return std::make_shared<Repeat>(orNothing(std::move(action)), std::max(times, 0));
}

Ptr<Action> repeatForever(Ptr<Action> action) {
    return std::make_shared<RepeatForever>(orNothing(std::move(action)));
}

} // namespace marlovex
