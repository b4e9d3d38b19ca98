#include "BenchSupport.h"
#include "Ratios.h"

#include "data/Database.h"
#include "data/firstinput.h"
#include "support/Shell.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The game as a player starts it: the program beside this one, in processes of its own with software drawing. How
// soon its first frame is shown, how much memory it holds in play, and how much of a core it takes when its window
// is out of sight (on a virtual display of its own, where the window is taken off the screen).

extern char** environ;

namespace marlovex::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::firstLineOf;

constexpr double kFirstFrameMs = 300;
constexpr double kResidentMegabytes = 64;
constexpr double kHiddenCpuPercent = 1;

std::filesystem::path besideThis(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

/// A program run with these variables added to the environment, in `directory`, its output discarded.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& variables,
            const std::filesystem::path& directory) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string line = *entry;
            if (!variables.contains(line.substr(0, line.find('='))))
                environment.push_back(line);
        }
        for (const auto& [name, value] : variables)
            environment.push_back(fmt::format("{}={}", name, value));
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& line : environment)
            envp.push_back(line.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    int pid() const { return pid_; }

    /// Asks the program to end as closing its window does, and waits for it; kills it when it will not go.
    void stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int wait = 0; wait < 300 && waitpid(pid_, nullptr, WNOHANG) == 0; ++wait)
            std::this_thread::sleep_for(10ms);
        if (kill(pid_, 0) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }

    /// Processor time used so far, in seconds.
    double cpuSeconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
        std::string line;
        std::getline(stat, line);
        // The fields after the program's name, which is in parentheses; user and system time are the 12th and 13th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int index = 0; index < 13 && fields >> field; ++index)
            if (index >= 11)
                ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = 0;
};

/// What every start of the game here shares: software drawing, no sound device, and the save file in `data`.
std::map<std::string, std::string> gameVariables(const std::filesystem::path& data) {
    return {{"SDL_RENDER_DRIVER", "software"}, {"SDL_AUDIODRIVER", "dummy"}, {"XDG_DATA_HOME", data.string()}};
}

/// A save file of a player in the middle of play, where the game keeps it under `data`.
bool playedSave(const std::filesystem::path& data) {
    const std::filesystem::path folder = data / "marlovex";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "tovrel.sqlite").string();
    return firstinput().makeDB(path).ok() &&
           Database(path).execute(playedClinic() + nineInPatients() + madeMedicinesAndRecords(200));
}

/// A first start, from launch to the first frame shown; the display driver that shows nothing writes each frame
/// shown to a file, whose appearance is timed.
void firstFrameShown(benchmark::State& state) {
    for (auto _ : state) {
        const BenchDirectory directory;
        auto variables = gameVariables(directory.path);
        variables["SDL_VIDEODRIVER"] = "dummy";
        variables["SDL_VIDEO_DUMMY_SAVE_FRAMES"] = "1";
        const auto start = Clock::now();
        Process game({besideThis("marlovex").string()}, variables, directory.path);
        if (!game.started()) {
            state.SkipWithError("the game could not be started");
            return;
        }
        bool shown = false;
        while (!shown && game.running() && secondsSince(start) < 10) {
            for (const auto& entry : std::filesystem::directory_iterator(directory.path))
                shown = shown || entry.path().filename().string().starts_with("SDL_window");
            if (!shown)
                std::this_thread::sleep_for(200us);
        }
        state.SetIterationTime(secondsSince(start));
        if (!shown) {
            state.SkipWithError("the game showed no frame");
            return;
        }
    }
}
BENCHMARK(firstFrameShown)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The memory of the game in play with software drawing: a played clinic with its in-patients, records and
/// medicines, after ten seconds in the front room, and twenty seconds later.
void residentInPlay(benchmark::State& state) {
    for (auto _ : state) {
        const BenchDirectory directory;
        if (!playedSave(directory.path)) {
            state.SkipWithError("no save file");
            return;
        }
        auto variables = gameVariables(directory.path);
        variables["SDL_VIDEODRIVER"] = "dummy";
        Process game({besideThis("marlovex").string()}, variables, directory.path);
        std::this_thread::sleep_for(10s);
        const double early = residentMegabytes(game.pid());
        std::this_thread::sleep_for(20s);
        const double late = residentMegabytes(game.pid());
        if (!game.running() || late <= 0) {
            state.SkipWithError("the game did not keep running");
            return;
        }
        state.counters["resident_MB"] = late;
        state.counters["growth_MB"] = late - early;
    }
}
BENCHMARK(residentInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The share of one core that the game takes while its window is off the screen, on a virtual display of its own.
void hiddenWindowCpu(benchmark::State& state) {
    if (firstLineOf("command -v Xvfb").empty() || firstLineOf("command -v xdotool").empty()) {
        state.SkipWithError("Xvfb and xdotool are needed to take the window off a screen");
        return;
    }
    for (auto _ : state) {
        const BenchDirectory directory;
        if (!playedSave(directory.path)) {
            state.SkipWithError("no save file");
            return;
        }
        // A display number that no other server holds.
        int number = 100 + getpid() % 800;
        while (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number)))
            ++number;
        const std::string display = fmt::format(":{}", number);
        Process screen({firstLineOf("command -v Xvfb"), display, "-screen", "0", "800x1000x24", "-nolisten", "tcp"}, {},
                       directory.path);
        for (int wait = 0; wait < 500 && !std::filesystem::exists("/tmp/.X11-unix/X" + display.substr(1)); ++wait)
            std::this_thread::sleep_for(10ms);
        auto variables = gameVariables(directory.path);
        variables["DISPLAY"] = display;
        variables["SDL_VIDEODRIVER"] = "x11";
        Process game({besideThis("marlovex").string()}, variables, directory.path);
        std::this_thread::sleep_for(4s);
        const std::string window =
            firstLineOf(fmt::format("DISPLAY={} xdotool search --sync --pid {} 2>/dev/null", display, game.pid()));
        if (window.empty() || !game.running()) {
            state.SkipWithError("the game's window did not open");
            return;
        }
        const double shownFrom = game.cpuSeconds();
        std::this_thread::sleep_for(2s);
        state.counters["shown_cpu_percent"] = (game.cpuSeconds() - shownFrom) / 2 * 100;
        firstLineOf(fmt::format("DISPLAY={} xdotool windowunmap {}", display, window));
        std::this_thread::sleep_for(1s);
        const double from = game.cpuSeconds();
        std::this_thread::sleep_for(10s);
        state.counters["hidden_cpu_percent"] = (game.cpuSeconds() - from) / 10 * 100;
        game.stop();
        screen.stop();
    }
}
BENCHMARK(hiddenWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool limits = [] {
    addCeiling({"firstFrameShown", "", kFirstFrameMs});
    addCeiling({"residentInPlay", "resident_MB", kResidentMegabytes});
    addCeiling({"hiddenWindowCpu", "hidden_cpu_percent", kHiddenCpuPercent});
    return true;
}();

} // namespace
} // namespace marlovex::bench
