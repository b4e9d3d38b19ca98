#pragma once

#include "support/Harness.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The playtest driver: one command a line on its input, one line of JSON a command on its output. A developer's tool
// for looking at screens and reproducing faults, run on the harness.

namespace marlovex::testing {

/// Reads `--data-dir DIR [--seed N] [--size WIDTHxHEIGHT]`; an error text instead when the line is wrong.
struct PlaytestArguments {
    std::optional<HarnessOptions> options;
    std::string error;
};
PlaytestArguments parsePlaytestArguments(const std::vector<std::string_view>& arguments);

class PlaytestDriver {
public:
    explicit PlaytestDriver(Harness& harness) : harness_(harness) {}

    /// The reply to one line, as one line of JSON; nothing for a blank line.
    std::optional<std::string> reply(std::string_view line);
    /// Answers every line of `in` on `out`, each reply flushed at once; the exit status of the run.
    int run(std::istream& in, std::ostream& out);
    /// True once the game threw out of a command; every command fails from then on.
    bool crashed() const { return crashed_; }

private:
    Harness& harness_;
    bool crashed_ = false;
};

/// The whole driver: reads the command line, launches the game that `factory` makes and answers `in` on `out`.
/// The exit status: 0 unless the game crashed, 2 for a wrong command line.
int playtestMain(const std::vector<std::string_view>& arguments, const ApplicationFactory& factory, std::istream& in,
                 std::ostream& out);

} // namespace marlovex::testing
