#pragma once

#include <chrono>

namespace marlovex {

/// A length of time, written either as a plain number of seconds or as a chrono literal (`0.3s`, `500ms`).
struct Seconds {
    float value = 0;

    constexpr Seconds() = default;
    constexpr Seconds(float seconds) : value(seconds) {}
    constexpr Seconds(double seconds) : value(static_cast<float>(seconds)) {}
    constexpr Seconds(int seconds) : value(static_cast<float>(seconds)) {}
    template <class Rep, class Period>
    constexpr Seconds(std::chrono::duration<Rep, Period> length)
        : value(std::chrono::duration<float>(length).count()) {}

    constexpr operator float() const { return value; }
};

} // namespace marlovex
