#pragma once
// A whole bake: read every source under the assets folder, run it, and write what the game loads.

#include <filesystem>
#include <map>
#include <string>

namespace bake {

struct Options {
    std::filesystem::path assets;  // sources: palette.gpl, *.pic pictures, *.snd sounds
    std::filesystem::path output;  // where the game's files go
    std::filesystem::path contact; // empty: no contact sheets
    std::string regularFont, boldFont;
    std::string smallRegularFont, smallBoldFont;         // optional, for lettering of 12 px or less
    std::map<std::string, std::filesystem::path> copies; // "copy NAME KEY" takes the file named by KEY
};

/// Throws SourceError for a fault in a source, std::runtime_error for anything else.
void bakeAll(const Options& options);

} // namespace bake
