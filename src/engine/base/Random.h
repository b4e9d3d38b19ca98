#pragma once

#include <cstdint>
#include <vector>

// Chance. Every roll of the game goes through a Random that is handed in: seeded anew at each launch when
// played, fixed by a seed in tests, and with chosen rolls scripted when a case must be reached on purpose.

namespace marlovex {

/// The source of all chance. Rules take one, so that tests can script it.
class Random {
public:
    virtual ~Random() = default;
    /// A whole number from `low` to `high`, both included; bounds given the wrong way round are swapped.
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

/// A seed that differs from one launch of the game to the next, so that no two days at the clinic are alike.
std::uint64_t launchSeed();

/// Chance with some rolls fixed in advance, to steer play into a case worth looking at. Rolls whose bounds match
/// a script give its values in turn and then its last value from then on; all other rolls go to the wrapped source.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(Random& chance) : chance(chance) {}

    /// Replaces the script for rolls with exactly these bounds; an empty list gives them back to chance.
    /// Refuses, and keeps the earlier script, when a value lies outside the bounds, since no roll could give it.
    bool script(int low, int high, std::vector<int> values);
    int roll(int low, int high) override;

private:
    struct Script {
        int low = 0;
        int high = 0;
        std::vector<int> values;
        std::size_t next = 0;

        bool covers(int from, int to) const { return low == from && high == to; }
    };

    Random& chance;
    std::vector<Script> scripts;
};

} // namespace marlovex
