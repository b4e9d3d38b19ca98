/*
 * Decides where assets are read from and where the player's files are written, and reads files
 * whole. Both directories are kept as text ending in a slash, so a file path is made by plain
 * joining: assetPath() puts a name behind assetRoot(), and assetExists() tests the result. The
 * writable directory stays empty until setWritableDirectory() is called, directly or through
 * useDefaultWritableDirectory().
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace marlovex {
namespace {

std::string writable;
// Holds a value only while setAssetRoot() has named another root; otherwise assetRoot() falls back
// to the directory beside the program. A reference got from assetRoot() must not be kept across a
// change of this.
std::optional<std::string> assets;

std::string withSlash(std::string directory) {
    // "/data" becomes "/data/", while "/data/" stays as it is.
    if (!directory.ends_with('/'))
        directory += '/';
    return directory;
}

/// The directory of the running program, so that the game finds its assets from any working directory.
std::string programDirectory() {
    if (char* base = SDL_GetBasePath()) {
        // SDL hands over ownership of the text, so it is copied before being freed with SDL's own
        // function.
        std::string directory = base;
        SDL_free(base);
        return directory;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path().string();
    logError("cannot tell where the program lies ({}); reading assets from the working directory", error.message());
    return ".";
}

/// Where HOME is unset, the account's own entry still names the home directory.
const char* accountHome() {
    // The entry lies in storage that a later getpwuid() may overwrite, so the result has to be
    // copied soon; dataDirectoryFor() does so.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr ? entry->pw_dir : nullptr;
}

} // namespace

const std::string& writableDirectory() {
    return writable;
}

void setWritableDirectory(std::string directory) {
    writable = withSlash(std::move(directory));
}

std::string dataDirectoryFor(const char* xdgDataHome, const char* home) {
    // The convention ignores relative data directories, which would move with the working directory.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return withSlash(xdgDataHome) + "marlovex/";
    if (home != nullptr && home[0] != '\0')
        return withSlash(home) + ".local/share/marlovex/";
    return {};
}

bool useDefaultWritableDirectory() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset here, so the account's entry is asked in both cases.
    const std::string directory =
        dataDirectoryFor(std::getenv("XDG_DATA_HOME"), home != nullptr && home[0] != '\0' ? home : accountHome());
    if (directory.empty()) {
        logError("no home directory to keep the save in");
        return false;
    }
    std::error_code error;
    // A directory that already exists is no error here.
    std::filesystem::create_directories(directory, error);
    if (error) {
        logError("cannot make the save directory {}: {}", directory, error.message());
        return false;
    }
    // Set only after the directory is there, so a failure leaves the earlier setting alone.
    setWritableDirectory(directory);
    return true;
}

const std::string& assetRoot() {
    if (assets)
        return *assets;
    // Found once, safely also when the texture loader asks first.
    static const std::string beside = withSlash(programDirectory()) + "assets/";
    return beside;
}

void setAssetRoot(std::string directory) {
    if (directory.empty())
        assets.reset();
    else
        assets = withSlash(std::move(directory));
}

std::string assetPath(std::string_view name) {
    return assetRoot() + std::string(name);
}

bool assetExists(std::string_view name) {
    std::error_code error;
    // With the error code passed in, a failed lookup gives false instead of throwing. A directory
    // of that name does not count either.
    return std::filesystem::is_regular_file(assetPath(name), error);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and marks only the text stream as failed, so it still comes
    // back as an empty text, not as nothing.
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return std::move(text).str();
}

} // namespace marlovex
