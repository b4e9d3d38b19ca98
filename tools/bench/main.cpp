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

std::vector<Ceiling>& ceilings() {
    static std::vector<Ceiling> all;
    return all;
}

/// A benchmark's name as its figures give it: without the fixed iteration count or the manual timing it runs with.
std::string figureName(const benchmark::BenchmarkReporter::Run& run) {
    benchmark::BenchmarkName name = run.run_name;
    name.iterations.clear();
    name.time_type.clear();
    return name.str();
}

/// Shows the timings as usual and keeps, for each benchmark that ran without an error, its mean real time per
/// iteration, in seconds whatever unit it is shown in, and its counters.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.error_occurred)
                failed[figureName(run)] = run.error_message;
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[figureName(run)] = run.real_accumulated_time / static_cast<double>(run.iterations);
                for (const auto& [name, counter] : run.counters)
                    counters[figureName(run)][name] = counter.value;
            }
    }

    std::map<std::string, double> times;
    std::map<std::string, std::map<std::string, double>> counters;
    /// Why a benchmark that ran gave no figures.
    std::map<std::string, std::string> failed;
};

/// Says why a figure is missing when its benchmark ran and failed; a benchmark left out by the filter says nothing.
void reportMissing(const KeepingReporter& reporter, const std::string& benchmark) {
    if (const auto found = reporter.failed.find(benchmark); found != reporter.failed.end())
        fmt::print("{}: not measured ({})\n", benchmark, found->second);
}

/// Prints the ratios; false when one is over its limit. A ratio whose benchmarks did not run is left out, and
/// one whose benchmark failed says why.
bool printRatios(const KeepingReporter& reporter) {
    bool withinLimits = true;
    for (const Ratio& ratio : ratios()) {
        const auto measured = reporter.times.find(ratio.measured);
        const auto baseline = reporter.times.find(ratio.baseline);
        if (measured == reporter.times.end() || baseline == reporter.times.end() || baseline->second <= 0) {
            reportMissing(reporter, ratio.measured);
            reportMissing(reporter, ratio.baseline);
            continue;
        }
        const double value = measured->second / baseline->second;
        const bool within = value <= ratio.limit;
        withinLimits = withinLimits && within;
        fmt::print("{} / {} = {:.3g} (at most {:.3g}){}\n", ratio.measured, ratio.baseline, value, ratio.limit,
                   within ? "" : "  TOO SLOW");
    }
    return withinLimits;
}

/// Prints the ceilings; false when a figure is over its limit.
bool printCeilings(const KeepingReporter& reporter) {
    bool withinLimits = true;
    for (const Ceiling& ceiling : ceilings()) {
        double value = 0;
        if (ceiling.counter.empty()) {
            const auto time = reporter.times.find(ceiling.measured);
            if (time == reporter.times.end()) {
                reportMissing(reporter, ceiling.measured);
                continue;
            }
            value = time->second * 1000;
        } else {
            const auto counters = reporter.counters.find(ceiling.measured);
            if (counters == reporter.counters.end() || !counters->second.contains(ceiling.counter)) {
                reportMissing(reporter, ceiling.measured);
                continue;
            }
            value = counters->second.at(ceiling.counter);
        }
        const bool within = ceiling.floor ? value >= ceiling.limit : value <= ceiling.limit;
        withinLimits = withinLimits && within;
        const std::string what = ceiling.counter.empty() ? "ms" : ceiling.counter;
        fmt::print("{} {} = {:.3f} ({} {:.3f}){}\n", ceiling.measured, what, value,
                   ceiling.floor ? "at least" : "at most", ceiling.limit,
                   within          ? ""
                   : ceiling.floor ? "  UNDER"
                                   : "  OVER");
    }
    return withinLimits;
}

} // namespace

bool addRatio(Ratio ratio) {
    ratios().push_back(std::move(ratio));
    return true;
}

bool addCeiling(Ceiling ceiling) {
    ceilings().push_back(std::move(ceiling));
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

    const bool ratiosWithin = printRatios(reporter);
    const bool ceilingsWithin = printCeilings(reporter);
    return ratiosWithin && ceilingsWithin ? 0 : 2;
}
