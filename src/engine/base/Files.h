#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the game's files live. Pictures, sounds and fonts are read from the asset root beside the program, by
// names such as "res/btn_01.wav"; the save file is written in the player's own data directory.

namespace marlovex {

/// The directory for the player's files, ending in a slash. Set once at launch.
const std::string& writableDirectory();
void setWritableDirectory(std::string directory);

/// The player's data directory by the desktop's convention: "$XDG_DATA_HOME/marlovex/", else
/// "$HOME/.local/share/marlovex/". Either variable may be null; an empty or relative XDG_DATA_HOME does not count.
std::string dataDirectoryFor(const char* xdgDataHome, const char* home);

/// Makes the player's data directory from the environment, creating it when missing, and sets it as the
/// writable directory. False, with an error line, when it cannot be made.
bool useDefaultWritableDirectory();

/// The directory that asset names are read from, ending in a slash: "assets/" beside the running program,
/// unless a test has set another.
const std::string& assetRoot();
/// Reads assets from elsewhere; an empty text goes back to the directory beside the program.
void setAssetRoot(std::string directory);

/// The file that an asset name stands for.
std::string assetPath(std::string_view name);
bool assetExists(std::string_view name);

/// The whole of a file, byte for byte; nothing when it cannot be opened or read to its end.
std::optional<std::string> readWholeFile(const std::string& path);

} // namespace marlovex
