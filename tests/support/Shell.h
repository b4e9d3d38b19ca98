#pragma once

#include <string>

// The window test and the launch benchmark drive the game from outside through a shell (the X server, xdotool).

namespace marlovex::testing {

/// Runs a shell command and gives the first line of what it prints, without its line end.
std::string firstLineOf(const std::string& command);

} // namespace marlovex::testing
