#pragma once

#include <cstdint>

namespace marlovex {

/// The source of all chance. Rules take one, so that tests can script it.
class Random {
public:
    virtual ~Random() = default;
    /// A whole number from `low` to `high`, both included.
    virtual int roll(int low, int high) = 0;
};

/// The same seed gives the same rolls on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}
    int roll(int low, int high) override;

private:
    std::uint64_t state;
};

} // namespace marlovex
