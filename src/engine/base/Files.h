#pragma once

#include <string>

namespace marlovex {

/// The directory for the player's files, ending in a slash. Set once at launch.
const std::string& writableDirectory();
void setWritableDirectory(std::string directory);

} // namespace marlovex
