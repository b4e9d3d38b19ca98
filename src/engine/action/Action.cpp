#include "engine/action/Action.h"

#include <algorithm>

namespace marlovex {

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
    update(duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f);
}

bool Action::isDone() const {
    return !firstStep_ && elapsed_ >= duration_;
}

} // namespace marlovex
