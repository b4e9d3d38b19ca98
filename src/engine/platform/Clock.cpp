#include "engine/platform/Clock.h"

#include <chrono>

namespace marlovex {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : startSeconds(steadySeconds()) {}

double SystemClock::milliseconds() const {
    return kFirstReading + (steadySeconds() - startSeconds) * 1000.0;
}

void ManualClock::advance(double seconds) {
    // Written so that NaN fails the test too.
    if (seconds > 0)
        now += seconds * 1000.0;
}

} // namespace marlovex
