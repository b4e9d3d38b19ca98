#pragma once

#include <string>
#include <string_view>

// Where pictures are read from, until the shared file helpers provide it.

namespace marlovex {

/// The directory that asset names are read from, ending in a slash: "assets/" beside the running program, unless a
/// test has set another.
const std::string& assetRoot();
/// Reads assets from elsewhere; an empty text goes back to the directory beside the program.
void setAssetRoot(std::string directory);
/// The file that an asset name stands for.
std::string assetPath(std::string_view name);

} // namespace marlovex
