#include "Ratios.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <vector>

namespace marlovex::bench {
namespace {

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

/// Shows the timings as usual and keeps each benchmark's mean real time per iteration.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> times;
};

} // namespace

bool addRatio(Ratio ratio) {
    ratios().push_back(std::move(ratio));
    return true;
}

} // namespace marlovex::bench

int main(int argc, char** argv) {
    using namespace marlovex::bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool withinLimits = true;
    for (const Ratio& ratio : ratios()) {
        const auto measured = reporter.times.find(ratio.measured);
        const auto baseline = reporter.times.find(ratio.baseline);
        if (measured == reporter.times.end() || baseline == reporter.times.end() || baseline->second <= 0)
            continue;
        const double value = measured->second / baseline->second;
        const bool within = value <= ratio.limit;
        withinLimits = withinLimits && within;
        fmt::print("{} / {} = {:.2f} (at most {:.2f}){}\n", ratio.measured, ratio.baseline, value, ratio.limit,
                   within ? "" : "  TOO SLOW");
    }
    return withinLimits ? 0 : 2;
}
