#include "BenchSupport.h"
#include "Ratios.h"

#include "playthrough/ClinicPlayer.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <vector>

// The whole game played through by the same player as the playthrough test, from the consent to the last level,
// on the virtual clock and without drawing: its game time against the real time and the processor time it took,
// and its resident memory when the clinic is first reached, halfway through and at the end, beside the records the
// save file keeps by then.

namespace marlovex::bench {
namespace {

constexpr double kTimesRealTime = 200;
/// The most that resident memory may grow over either half of the run. The records the player makes on the way
/// are a few dozen rows of under a kilobyte each; the rest is room for the allocator's own rounding.
constexpr double kGrowthMB = 1;

/// The processor time of this process so far, user and system, in seconds.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The memory and the records at one point of the run.
struct Sample {
    double gameSeconds = 0;
    double residentMB = 0;
    int records = 0;
};

class BenchPlayer : public testing::ClinicPlayer {
public:
    void TestBody() override {}

    /// The rows that grow with play: the player's own medicines, the death records, the saved mixes, the gatherers.
    int recordsKept() const {
        Database db(savePath);
        int rows = 0;
        for (const char* table : {"DKMedicineTable", "ResultTable", "SaveMix", "ManTable"}) {
            Statement count = db.prepare(fmt::format("SELECT COUNT(*) FROM {};", table));
            if (count.step())
                rows += count.integer(0);
        }
        return rows;
    }
    bool reachedTheEnd() const {
        return Player::u_tear == testing::kLastLevel && Player::u_back == testing::kLastStep &&
               unclaimedMainQuests() == 0;
    }
};

void reportSample(benchmark::State& state, const char* when, const Sample& sample) {
    state.counters[fmt::format("MB_{}", when)] = sample.residentMB;
    state.counters[fmt::format("records_{}", when)] = sample.records;
    state.counters[fmt::format("min_{}", when)] = sample.gameSeconds / 60;
}

void playthrough(benchmark::State& state) {
    for (auto _ : state) {
        BenchPlayer player;
        std::vector<Sample> samples;
        const double processorBefore = processorSeconds();
        const auto start = std::chrono::steady_clock::now();
        player.playThrough([&](int) {
            samples.push_back({player.gameSeconds(), residentMegabytes(), player.recordsKept()});
        });
        const double wall = secondsSince(start);
        const double processor = processorSeconds() - processorBefore;
        if (::testing::Test::HasFailure() || !player.reachedTheEnd() || samples.size() < 3) {
            state.SkipWithError("the player did not play the game to its end");
            return;
        }
        const double played = player.gameSeconds();
        state.counters["game_min"] = played / 60;
        state.counters["times_real"] = played / wall;
        state.counters["times_cpu"] = played / processor;
        // Halfway is the session end nearest half the game time.
        const Sample* middle = &samples[1];
        for (const Sample& sample : samples)
            if (std::abs(sample.gameSeconds - played / 2) < std::abs(middle->gameSeconds - played / 2))
                middle = &sample;
        reportSample(state, "start", samples.front());
        reportSample(state, "middle", *middle);
        reportSample(state, "end", samples.back());
        state.counters["growth_first_MB"] = middle->residentMB - samples.front().residentMB;
        state.counters["growth_second_MB"] = samples.back().residentMB - middle->residentMB;
    }
}
BENCHMARK(playthrough)->Iterations(1)->Unit(benchmark::kSecond);

const bool limits = [] {
    addCeiling({"playthrough", "times_real", kTimesRealTime, true});
    for (const char* half : {"growth_first_MB", "growth_second_MB"})
        addCeiling({"playthrough", half, kGrowthMB});
    return true;
}();

} // namespace
} // namespace marlovex::bench
