#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace marlovex {

void RecordingAudio::check(const std::string& path) {
    if (assetExists(path))
        return;
    if (std::ranges::find(missing, path) == missing.end())
        missing.push_back(path);
    // Named once, as the real device names it.
    if (reported.insert(path).second)
        logError("missing sound {}", path);
}

void RecordingAudio::preloadEffect(const std::string& path) {
    check(path);
}

int RecordingAudio::startEffect(const std::string& path, bool loop, float /*pitch*/, float /*pan*/, float /*gain*/) {
    check(path);
    played.push_back(path);
    ++lastId;
    if (loop)
        loops.push_back({lastId, path});
    return lastId;
}

void RecordingAudio::stopEffect(int id) {
    std::erase_if(loops, [id](const Loop& loop) { return loop.id == id; });
}

void RecordingAudio::stopAllEffects() {
    loops.clear();
}

void RecordingAudio::preloadMusic(const std::string& path) {
    check(path);
}

void RecordingAudio::playMusic(const std::string& path, bool /*loop*/) {
    // Music that is not looped never ends here either: there is no time in which it could run out.
    check(path);
    music = path;
    ++starts;
}

void RecordingAudio::stopMusic(bool /*release*/) {
    music.reset();
}

std::vector<std::string> RecordingAudio::takePlayed() {
    return std::exchange(played, {});
}

std::vector<std::string> RecordingAudio::takeMissing() {
    return std::exchange(missing, {});
}

std::vector<std::string> RecordingAudio::loopsPlaying() const {
    std::vector<std::string> names;
    for (const Loop& loop : loops)
        names.push_back(loop.path);
    return names;
}

} // namespace marlovex
