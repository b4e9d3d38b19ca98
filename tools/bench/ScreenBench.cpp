#include "BenchSupport.h"
#include "Ratios.h"

#include "clinic/GameScene.h"
#include "clinic/SpawnSpeed.h"
#include "engine/render/SdlRenderer.h"
#include "ui/TabBar.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <memory>
#include <string_view>

// The busiest screens of the real game, launched headless over prepared save files: the front room with a full
// queue over the ward's nine in-patients, the pharmacy with all 101 herbs in stock, the store, and the tutorial.
// For each, the game's own share of a frame (actions, update and issuing the draws) against a fixed limit, and the
// whole frame drawn by the software renderer against the same rectangles drawn by bare SDL calls.

namespace marlovex::bench {
namespace {

enum class Screen { FrontRoom, Pharmacy, Store, Tutorial };

struct ScreenEntry {
    Screen screen;
    std::string_view name;
};

constexpr std::array<ScreenEntry, 4> kScreens{{{Screen::FrontRoom, "frontRoomAndWard"},
                                               {Screen::Pharmacy, "pharmacy"},
                                               {Screen::Store, "store"},
                                               {Screen::Tutorial, "tutorial"}}};

/// The game's own share of a frame on every busy screen, and what drawing may cost over bare SDL.
constexpr double kOwnShareMs = 0.3;
constexpr double kOverBareSdl = 1.5;

/// The clinic's queue fills up with patients coming fast.
void fillQueue(GameRun& run) {
    GameScene* clinic = run.clinic();
    clinic->spawnSpeed = SpawnSpeed::Fast;
    clinic->spawnInterval = 500;
    for (int step = 0; step < 240 && clinic->patientCount < kMaxQueue; ++step)
        run.harness().wait(0.25);
    // The last comer reaches its place.
    run.harness().wait(4);
}

std::unique_ptr<GameRun> startScreen(Screen screen) {
    if (screen == Screen::Tutorial) {
        auto run = std::make_unique<GameRun>("UPDATE UserTable SET u_first = 1;");
        if (run->reach("TutorialScene"))
            run->harness().wait(8);
        return run;
    }
    auto run = std::make_unique<GameRun>(playedClinic() + nineInPatients());
    if (!run->reach("TMENU") || run->clinic() == nullptr)
        return run;
    fillQueue(*run);
    if (screen != Screen::FrontRoom) {
        run->harness().tap(run->tabPoint(screen == Screen::Pharmacy ? Tab::Pharmacy : Tab::Store));
        run->harness().wait(2);
    }
    return run;
}

/// The run on a screen, kept for the benchmarks that follow on the same screen: one game runs at a time.
GameRun* screenRun(benchmark::State& state, Screen screen) {
    static std::unique_ptr<GameRun> run;
    static Screen shown = Screen::FrontRoom;
    if (!run || shown != screen || !run->ready()) {
        run.reset();
        run = startScreen(screen);
        shown = screen;
    }
    if (run->ready())
        return run.get();
    state.SkipWithError("the screen was not reached");
    return nullptr;
}

void ownShare(benchmark::State& state, Screen screen) {
    GameRun* run = screenRun(state, screen);
    if (run == nullptr)
        return;
    const long before = run->draws();
    for (auto _ : state)
        run->ownFrame();
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(run->draws() - before), benchmark::Counter::kAvgIterations);
}

void drawnFrame(benchmark::State& state, Screen screen) {
    GameRun* run = screenRun(state, screen);
    if (run == nullptr)
        return;
    for (auto _ : state)
        run->drawnFrame();
}

/// The frame as it stands, recorded once and drawn again and again by bare SDL calls.
void bareSdlFrame(benchmark::State& state, Screen screen) {
    GameRun* run = screenRun(state, screen);
    if (run == nullptr)
        return;
    SdlRenderer& renderer = run->harness().renderer();
    renderer.beginFrame();
    DrawRecording recording(renderer);
    run->drawWith(recording);
    renderer.endFrame();
    for (auto _ : state)
        recording.replay();
    state.counters["rects"] = static_cast<double>(recording.size());
}

const bool registered = [] {
    for (const ScreenEntry& entry : kScreens) {
        const std::string own = fmt::format("ownShare/{}", entry.name);
        const std::string drawn = fmt::format("drawnFrame/{}", entry.name);
        const std::string bare = fmt::format("bareSdlFrame/{}", entry.name);
        benchmark::RegisterBenchmark(own.c_str(), ownShare, entry.screen)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(600);
        benchmark::RegisterBenchmark(drawn.c_str(), drawnFrame, entry.screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
        benchmark::RegisterBenchmark(bare.c_str(), bareSdlFrame, entry.screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
        addCeiling({own, "", kOwnShareMs});
        addRatio({drawn, bare, kOverBareSdl});
    }
    return true;
}();

} // namespace
} // namespace marlovex::bench
