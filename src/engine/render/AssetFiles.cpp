/*
 * Puts the root directory in front of asset names, using the chosen root unless it is empty.
 */
#include "engine/render/AssetFiles.h"

#include <SDL.h>

#include <utility>

namespace marlovex {
namespace {

std::string chosenRoot;

std::string besideProgram() {
    // SDL can return null here, which leaves a path relative to the working directory; SDL_free
    // accepts that null.
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "assets/" : std::string("assets/");
    SDL_free(base);
    return root;
}

} // namespace

const std::string& assetRoot() {
    static const std::string beside = besideProgram();
    return chosenRoot.empty() ? beside : chosenRoot;
}

void setAssetRoot(std::string directory) {
    chosenRoot = std::move(directory);
    // An empty root must stay empty, since "/" would hide the fallback.
    if (!chosenRoot.empty() && !chosenRoot.ends_with('/'))
        chosenRoot += '/';
}

std::string assetPath(std::string_view name) {
    return assetRoot() + std::string(name);
}

} // namespace marlovex
