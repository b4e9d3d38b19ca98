#include "BenchSupport.h"
#include "Ratios.h"

#include "clinic/GameScene.h"
#include "clinic/Patient.h"
#include "clinic/SpawnSpeed.h"
#include "consult/Patientpopup.h"
#include "engine/ui/TableView.h"
#include "ui/TabBar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

// The frames of play that do the most at once, against the 8 ms that leaves a frame on time: a tab switch, the
// consultation popup opening, the pharmacy's table of 101 herbs reloaded, a payment with its coins. Then the lists
// that grow with play, opened and scrolled with 1,000 entries against 10; and the start-up's own work.

namespace marlovex::bench {
namespace {

constexpr double kWorstFrameMs = 8;
constexpr double kLongListOverShort = 2;
constexpr double kLoadingMs = 200;
/// Frames that an opening or a change may take to settle.
constexpr int kSettleFrames = 60;

using Clock = std::chrono::steady_clock;

/// The played clinic with a full queue, its desk patient waiting to be examined.
std::unique_ptr<GameRun> busyClinic(const std::string& more = "") {
    auto run = std::make_unique<GameRun>(playedClinic() + nineInPatients() + more);
    if (!run->reach("TMENU") || run->clinic() == nullptr)
        return run;
    GameScene& clinic = *run->clinic();
    clinic.spawnSpeed = SpawnSpeed::Fast;
    clinic.spawnInterval = 500;
    for (int step = 0; step < 240 && clinic.patientCount < kMaxQueue; ++step)
        run->harness().wait(0.25);
    return run;
}

/// The busy clinic, or null with the benchmark skipped when the clinic was not reached.
std::unique_ptr<GameRun> busyClinicOrSkip(benchmark::State& state, const std::string& more = "") {
    std::unique_ptr<GameRun> run = busyClinic(more);
    if (run->ready())
        return run;
    state.SkipWithError("the clinic was not reached");
    return nullptr;
}

/// The desk patient who may be examined now, after waiting up to a minute for one.
Patient* examinable(GameRun& run) {
    for (int step = 0; step < 240; ++step) {
        for (const Ptr<Patient>& patient : run.clinic()->waitPatients)
            if (patient->walkState == PatientWalkState::AtDesk && patient->examinable && !patient->selfTreat &&
                patient->item)
                return patient.get();
        run.harness().wait(0.25);
    }
    return nullptr;
}

/// The first shown table under `node`.
TableView* shownTable(Node& node) {
    for (const Ptr<Node>& child : node.children()) {
        if (!child->isVisible())
            continue;
        if (auto* table = dynamic_cast<TableView*>(child.get()))
            return table;
        if (TableView* table = shownTable(*child))
            return table;
    }
    return nullptr;
}

void reportWorst(benchmark::State& state, double worst) {
    state.counters["worst_ms"] = worst * 1000;
}

void tabSwitch(benchmark::State& state) {
    const std::unique_ptr<GameRun> run = busyClinicOrSkip(state);
    if (!run)
        return;
    double worst = 0;
    for (auto _ : state)
        for (const Tab tab : {Tab::Pharmacy, Tab::Store, Tab::RecordBook, Tab::HerbField, Tab::Ward})
            worst = std::max({worst, run->timedTap(run->tabPoint(tab)), run->worstOf(kSettleFrames)});
    reportWorst(state, worst);
}
BENCHMARK(tabSwitch)->Iterations(3);

/// The clinic's first two seconds on screen, while the letters of the rooms behind the tabs are made ahead.
void clinicOpening(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        GameRun run(playedClinic() + nineInPatients());
        if (!run.reach("TMENU") || run.clinic() == nullptr) {
            state.SkipWithError("the clinic was not reached");
            return;
        }
        worst = std::max(worst, run.worstOf(2 * kSettleFrames));
    }
    reportWorst(state, worst);
}
BENCHMARK(clinicOpening)->Iterations(1);

void consultationOpens(benchmark::State& state) {
    const std::unique_ptr<GameRun> run = busyClinicOrSkip(state);
    if (!run)
        return;
    double worst = 0;
    for (auto _ : state) {
        Patient* patient = examinable(*run);
        if (patient == nullptr) {
            state.SkipWithError("no patient came to the desk");
            return;
        }
        worst = std::max({worst, run->timedTap(patient->worldBox().centre()), run->worstOf(kSettleFrames)});
        const auto* popup = dynamic_cast<Patientpopup*>(run->clinic()->patientPopup);
        if (popup == nullptr || !popup->isOpen) {
            state.SkipWithError("the consultation did not open");
            return;
        }
        run->harness().back();
        run->harness().wait(1);
    }
    reportWorst(state, worst);
}
BENCHMARK(consultationOpens)->Iterations(3);

void herbTableReload(benchmark::State& state) {
    const std::unique_ptr<GameRun> run = busyClinicOrSkip(state);
    if (!run)
        return;
    run->harness().tap(run->tabPoint(Tab::Pharmacy));
    run->harness().wait(1);
    double worst = 0;
    int herb = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // A herb bought or gathered comes first in the table, which is loaded again with all 101.
        run->clinic()->herbRestting(herb++);
        run->issueDraws();
        worst = std::max({worst, secondsSince(start), run->worstOf(kSettleFrames)});
    }
    reportWorst(state, worst);
}
BENCHMARK(herbTableReload)->Iterations(5);

void payment(benchmark::State& state) {
    const std::unique_ptr<GameRun> run = busyClinicOrSkip(state);
    if (!run)
        return;
    double worst = 0;
    for (auto _ : state) {
        Patient* patient = examinable(*run);
        if (patient == nullptr) {
            state.SkipWithError("no patient came to the desk");
            return;
        }
        const patient_item paid = *patient->item;
        const auto start = Clock::now();
        // The desk patient's pay: stored with its fame, then its coins fly to the purse.
        run->clinic()->getMoney(paid, paid.p_pay, patient->worldBox().centre(), 10, [] {});
        run->issueDraws();
        worst = std::max({worst, secondsSince(start), run->worstOf(3 * kSettleFrames)});
    }
    reportWorst(state, worst);
}
BENCHMARK(payment)->Iterations(5);

/// Opens a list with a tap, lets it settle and drags it a screen's height, timing the frames of own work.
double openAndScroll(GameRun& run, Vec2 tap, Node& list) {
    double spent = run.timedTap(tap);
    auto start = Clock::now();
    run.worstOf(kSettleFrames);
    spent += secondsSince(start);
    TableView* table = shownTable(list);
    if (table == nullptr)
        return -1;
    const Vec2 centre = table->worldBox().centre();
    start = Clock::now();
    run.harness().press(centre);
    for (int step = 1; step <= 20; ++step)
        run.harness().move(centre + Vec2(0, 30.f * static_cast<float>(step)));
    run.harness().release();
    run.worstOf(kSettleFrames);
    return spent + secondsSince(start);
}

/// The record book of death records, opened from its tab and scrolled.
void recordBook(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::unique_ptr<GameRun> run = busyClinicOrSkip(state, madeMedicinesAndRecords(count));
    if (!run)
        return;
    for (auto _ : state) {
        const double spent = openAndScroll(*run, run->tabPoint(Tab::RecordBook), *run->clinic()->resultLayer);
        if (spent < 0) {
            state.SkipWithError("the record book shows no table");
            return;
        }
        state.SetIterationTime(spent);
        run->harness().tap(run->tabPoint(Tab::Ward));
        run->harness().wait(1);
    }
}
BENCHMARK(recordBook)->Arg(10)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The consultation with the player's own medicines in its first tab, opened on the desk patient and scrolled.
void madeMedicines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::unique_ptr<GameRun> run = busyClinicOrSkip(state, madeMedicinesAndRecords(count));
    if (!run)
        return;
    for (auto _ : state) {
        Patient* patient = examinable(*run);
        if (patient == nullptr) {
            state.SkipWithError("no patient came to the desk");
            return;
        }
        const double spent = openAndScroll(*run, patient->worldBox().centre(), *run->clinic()->patientPopup);
        if (spent < 0) {
            state.SkipWithError("the consultation shows no table");
            return;
        }
        state.SetIterationTime(spent);
        run->harness().back();
        run->harness().wait(1);
    }
}
BENCHMARK(madeMedicines)->Arg(10)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A first start: the launch, the logo and the loading screen that makes the save file, up to the consent screen.
/// Only the game's own work is timed; the logo's animation takes its seconds on the virtual clock.
void firstStart(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        GameRun run("");
        if (!run.reach("AGREE4")) {
            state.SkipWithError("the consent screen was not reached");
            return;
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(firstStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool limits = [] {
    for (const char* frame : {"clinicOpening", "tabSwitch", "consultationOpens", "herbTableReload", "payment"})
        addCeiling({frame, "worst_ms", kWorstFrameMs});
    addRatio({"recordBook/1000", "recordBook/10", kLongListOverShort});
    addRatio({"madeMedicines/1000", "madeMedicines/10", kLongListOverShort});
    addCeiling({"firstStart", "", kLoadingMs});
    return true;
}();

} // namespace
} // namespace marlovex::bench
