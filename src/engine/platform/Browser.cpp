/*
 * Opens addresses through SDL, where a return of 0 means success, or keeps them in a list that
 * takeUrls hands over and empties.
 */
#include "engine/platform/Browser.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <utility>

namespace marlovex {

bool SdlBrowser::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    logError("cannot open {}: {}", url, SDL_GetError());
    return false;
}

bool RecordingBrowser::openUrl(const std::string& url) {
    urls.push_back(url);
    return true;
}

std::vector<std::string> RecordingBrowser::takeUrls() {
    return std::exchange(urls, {});
}

} // namespace marlovex
