// Rough play: seeded random taps, drags, back keys, pauses and trips into the background, from no save file and
// from an early, a middle and a late one. After each run the file is sound and a patient can still be cured.
//
// The fixed seeds below run with every test run. The long mode runs far more:
//
//     MARLOVEX_ROUGH_INPUTS=1000000 [MARLOVEX_ROUGH_SEED=1] build/sanitize/tests/rough_tests --gtest_filter='*Long*'
//
// spreads that many inputs over runs of kLongRun inputs, seeds counted up from MARLOVEX_ROUGH_SEED, each run
// from the start that its seed picks (seed % 4: none, early, middle, late), and prints what it played and which screens
// it saw. Without the variable it is skipped.

#include "RoughFixture.h"

#include <cstdio>
#include <string>

namespace marlovex::testing {
namespace {

constexpr std::uint64_t kShortRun = 400;
constexpr std::uint64_t kLongRun = 5000;

class RoughPlayTest : public RoughTest, public ::testing::WithParamInterface<Start> {};

TEST_P(RoughPlayTest, RandomHandlingLeavesASoundFileAndAClinicThatCures) {
    for (const std::uint64_t seed : {11u, 12u}) {
        RoughTally tally;
        roughRun(GetParam(), seed, kShortRun, tally);
        if (HasFailure())
            return;
        folder = std::make_unique<TempDirectory>();
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, RoughPlayTest,
                         ::testing::Values(Start::Nothing, Start::Early, Start::Middle, Start::Late),
                         [](const auto& info) { return std::string(startName(info.param)); });

TEST_F(RoughTest, LongRoughPlay) {
    const char* wanted = std::getenv("MARLOVEX_ROUGH_INPUTS");
    if (wanted == nullptr)
        GTEST_SKIP() << "set MARLOVEX_ROUGH_INPUTS to run the long mode";
    const std::uint64_t total = std::stoull(wanted);
    const char* first = std::getenv("MARLOVEX_ROUGH_SEED");
    std::uint64_t seed = first ? std::stoull(first) : 1;
    constexpr Start kStarts[] = {Start::Nothing, Start::Early, Start::Middle, Start::Late};
    RoughTally tally;
    for (int run = 0; tally.inputs < total; ++run, ++seed) {
        folder = std::make_unique<TempDirectory>();
        // The start follows from the seed, so that one failing seed replays alone.
        const Start start = kStarts[seed % 4];
        roughRun(start, seed, std::min(kLongRun, total - tally.inputs), tally);
        if (HasFailure())
            break;
        if (run % 5 == 0) {
            std::printf("run %d: %llu inputs, %llu frames, %d restarts, %d cures\n", run,
                        static_cast<unsigned long long>(tally.inputs), static_cast<unsigned long long>(tally.frames),
                        tally.restarts, tally.cures);
            std::fflush(stdout);
        }
    }
    std::printf("in all: %llu inputs, %llu frames (%.1f hours of play), %d restarts, %d cures\nscreens seen:",
                static_cast<unsigned long long>(tally.inputs), static_cast<unsigned long long>(tally.frames),
                static_cast<double>(tally.frames) / 60 / 3600, tally.restarts, tally.cures);
    for (const std::string& screen : tally.screens)
        std::printf(" %s", screen.c_str());
    std::printf("\n");
}

} // namespace
} // namespace marlovex::testing
