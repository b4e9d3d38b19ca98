#include "engine/app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace marlovex {
namespace {

/// A frame interval that is zero, negative or undefined would spin the loop; such a request keeps 60 a second.
double sensibleInterval(double interval) {
    return std::isfinite(interval) && interval > 0 ? interval : 1.0 / 60;
}

} // namespace

FramePacer::FramePacer(double interval, double now) : interval_(sensibleInterval(interval)), next_(now) {}

void FramePacer::restart(double now) {
    next_ = now + interval_;
}

void FramePacer::setInterval(double interval) {
    interval_ = sensibleInterval(interval);
}

int FramePacer::takeDue(double now) {
    if (now < next_)
        return 0;
    const double behind = std::floor((now - next_) / interval_) + 1;
    if (behind > kMostFramesAtOnce) {
        restart(now);
        return kMostFramesAtOnce;
    }
    next_ += behind * interval_;
    return static_cast<int>(behind);
}

double FramePacer::untilNext(double now) const {
    return std::max(0.0, next_ - now);
}

} // namespace marlovex
