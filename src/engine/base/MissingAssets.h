#pragma once

#include <string>
#include <string_view>
#include <vector>

// The assets that the game asked for and could not find, for the test harness and the playtest driver's `events`.
// Pictures, sheets, fonts, sounds and the logo's skeleton all report here; each loader logs its own error line.

namespace marlovex::missingAssets {

/// Notes a name that was asked for and not found (or could not be read). Safe from any thread.
void report(std::string_view name);
/// The names reported since the last call, in the order they were reported.
std::vector<std::string> take();

} // namespace marlovex::missingAssets
