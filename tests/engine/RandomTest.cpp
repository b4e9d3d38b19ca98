/*
 * Tests the two sources of chance: SeededRandom for its bounds, spread and repeatability, and
 * ScriptedRandom for the values it is told to give. A ScriptedRandom is built over another Random
 * and passes on the rolls that no script covers. MarkedChance plays that other source with
 * impossible values, so a passed-on roll shows itself in the result.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace marlovex {
namespace {

TEST(SeededRandomTest, RollsCoverBothBoundsAndNothingElse) {
    struct Case {
        int low;
        int high;
    };
    // The game's own ranges, a negative one, a single value and bounds the wrong way round.
    for (const Case bounds : {Case{0, 20}, Case{25, 35}, Case{-10, 10}, Case{-5, -1}, Case{7, 7}, Case{5, 1}}) {
        SCOPED_TRACE(::testing::Message() << bounds.low << ".." << bounds.high);
        // std::minmax returns references, which hold here because `bounds` lives for the whole
        // loop pass.
        const auto [least, most] = std::minmax(bounds.low, bounds.high);
        SeededRandom random(42);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(random.roll(bounds.low, bounds.high));
        EXPECT_EQ(*seen.begin(), least);
        EXPECT_EQ(*seen.rbegin(), most);
        // With both ends matched, a full count rules out gaps: -10 to 10 must give 10 + 10 + 1 =
        // 21 different values. The fixed seed makes the outcome repeatable.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(most - least + 1));
    }
}

TEST(SeededRandomTest, WidestRangeStaysInsideAndVaries) {
    // The width of this range doesn't fit an int, so working out high - low in int would overflow.
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(random.roll(INT_MIN, INT_MAX));
    EXPECT_GT(seen.size(), 90u);
    EXPECT_LT(*seen.begin(), 0);
    EXPECT_GT(*seen.rbegin(), 0);
}

// Advances the generator it is given, so comparing two generators needs equal counts from equal
// starting points.
std::vector<int> rolls(Random& random, int count) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(random.roll(0, 1000));
    return values;
}

TEST(SeededRandomTest, SameSeedRepeatsAndLaunchSeedsDiffer) {
    SeededRandom first(launchSeed());
    SeededRandom again(1);
    SeededRandom same(1);
    EXPECT_EQ(rolls(again, 20), rolls(same, 20));
    SeededRandom other(launchSeed());
    // Two launch seeds taken in the same run must already differ.
    EXPECT_NE(rolls(first, 20), rolls(other, 20));
}

/// Chance that betrays itself: every roll it gives is far below its bounds.
class MarkedChance : public Random {
public:
    // Depends on the low bound alone, so it also shows which bounds were passed on: 0 gives -1000
    // and 1 gives -999.
    int roll(int low, int /*high*/) override { return low - 1000; }
};

TEST(ScriptedRandomTest, ScriptsApplyToExactBoundsInTurnThenLastStays) {
    struct Script {
        int low;
        int high;
        std::vector<int> values;
        // What script() should return. A script with one bad value is refused whole, and the one
        // before it stays: after {1}, the refused {1, 3} still leaves 1 to be rolled.
        bool accepted = true;
    };
    struct Case {
        const char* what;
        std::vector<Script> scripts;
        int low;
        int high;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"in turn, then the last", {{0, 20, {17, 3}}}, 0, 20, {17, 3, 3, 3}},
        {"other bounds go to chance", {{0, 20, {17}}}, 0, 21, {-1000, -1000}},
        {"a new script replaces the old", {{25, 35, {30, 31}}, {25, 35, {35}}}, 25, 35, {35, 35}},
        {"an empty script restores chance", {{0, 500, {5}}, {0, 500, {}}}, 0, 500, {-1000}},
        {"negative values", {{-10, 10, {-10, 10}}}, -10, 10, {-10, 10}},
        {"reversed bounds are their own script", {{5, 1, {3}}}, 5, 1, {3, 3}},
        {"reversed bounds leave the upright ones", {{5, 1, {3}}}, 1, 5, {-999}},
        {"a value out of bounds is refused", {{0, 2, {1}}, {0, 2, {1, 3}, false}}, 0, 2, {1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        MarkedChance chance;
        ScriptedRandom random(chance);
        // Scripts are given in sequence before any roll, so a later one for the same bounds
        // replaces the earlier or, if empty, removes it.
        for (const Script& script : test.scripts)
            EXPECT_EQ(random.script(script.low, script.high, script.values), script.accepted);
        std::vector<int> got;
        for (std::size_t i = 0; i < test.expected.size(); ++i)
            got.push_back(random.roll(test.low, test.high));
        EXPECT_EQ(got, test.expected);
    }
}

TEST(ScriptedRandomTest, ScriptsForDifferentBoundsKeepTheirOwnPlace) {
    MarkedChance chance;
    ScriptedRandom random(chance);
    random.script(0, 20, {17, 2});
    random.script(0, 20 + 1, {9});
    EXPECT_EQ(random.roll(0, 20), 17);
    EXPECT_EQ(random.roll(0, 21), 9);
    // The roll for 0 to 21 in between didn't use up a value here, so the second one, 2, comes
    // next.
    EXPECT_EQ(random.roll(0, 20), 2);
}

} // namespace
} // namespace marlovex
