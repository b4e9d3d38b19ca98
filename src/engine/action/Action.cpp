#include "engine/action/Action.h"

#include <algorithm>

namespace marlovex {

namespace {

/// Frame lengths summed in floats fall a hair short of round lengths; this much short counts as the end.
constexpr float kSlack = 1e-5f;

} // namespace

void Action::start(Node& target) {
    target_ = &target;
    elapsed_ = 0;
    firstStep_ = true;
}

void Action::step(float seconds) {
    // The first step takes no time, so that what a node runs starts from where it stands when it starts.
    if (firstStep_)
        firstStep_ = false;
    else
        elapsed_ += std::max(seconds, 0.0f);
    update(elapsed_ + kSlack >= duration_ ? 1.0f : elapsed_ / duration_);
}

bool Action::isDone() const {
    return !firstStep_ && elapsed_ + kSlack >= duration_;
}

} // namespace marlovex
