/*
 * Three benchmarks work on a save file that makeDB writes, each under its own BenchDirectory. The
 * two update benchmarks make the file once before timing, while newFile makes it anew in every
 * iteration. bareUpdate is the baseline of both ratios, so a filter that leaves it out drops both
 * limits.
 */
#include "BenchSupport.h"
#include "Ratios.h"

#include "data/Database.h"
#include "data/firstinput.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

// What the game pays for its one-connection-per-operation save file: a stored operation of the game against the
// plainest open, update and close that the library allows, and the first start's making of the whole file.

namespace marlovex::bench {
namespace {

void bareUpdate(benchmark::State& state) {
    const BenchDirectory directory;
    const std::string path = directory.savePath();
    if (!firstinput().makeDB(path).ok()) {
        state.SkipWithError("no save file");
        return;
    }
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "UPDATE UserTable SET u_gold = u_gold + 1 WHERE u_no = 0;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}
BENCHMARK(bareUpdate);

void storedOperation(benchmark::State& state) {
    const BenchDirectory directory;
    const std::string path = directory.savePath();
    if (!firstinput().makeDB(path).ok()) {
        state.SkipWithError("no save file");
        return;
    }
    int gold = 5000;
    for (auto _ : state) {
        // Opening and closing the connection belong to the measured cost, so db and tx live inside
        // the loop, tx being destroyed first.
        Database db(path);
        Transaction tx = db.transaction();
        // The commit is attempted only when the update ran.
        const bool stored =
            db.prepare("UPDATE UserTable SET u_gold = ?1 WHERE u_no = ?2;").bind(1, ++gold).bind(2, 0).run() &&
            tx.commit();
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(storedOperation);

void newFile(benchmark::State& state) {
    const BenchDirectory directory;
    const std::string path = directory.savePath();
    for (auto _ : state) {
        // Removing the previous file is not timed; without it makeDB would meet an existing file
        // from the second iteration on.
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
        const SaveFileReport report = firstinput().makeDB(path);
        benchmark::DoNotOptimize(report.problem);
    }
}
BENCHMARK(newFile);

// With bareUpdate at 2 ms, storedOperation may take 2.5 ms and newFile 40 ms.
const bool storedRatio = addRatio({"storedOperation", "bareUpdate", 1.25});
const bool newFileRatio = addRatio({"newFile", "bareUpdate", 20});

} // namespace
} // namespace marlovex::bench
