#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace marlovex {
namespace {

/// Enough for every coin of a big pay-out to ring at once.
constexpr int kChannels = 32;

template <class Sound>
using Loaded = std::map<std::string, Sound*, std::less<>>;

} // namespace

struct SdlAudio::Device {
    bool open = false;
    /// A null entry is a sound that could not be read; it was named once and stays silent.
    Loaded<Mix_Chunk> effects;
    Loaded<Mix_Music> tunes;
    std::string tunePlaying;
    /// The id of the effect last started on each channel.
    std::vector<int> channelIds = std::vector<int>(kChannels, kNoEffect);
    int lastId = kNoEffect;

    template <class Sound, class Load>
    Sound* load(Loaded<Sound>& loaded, const std::string& path, Load read) {
        if (const auto found = loaded.find(path); found != loaded.end())
            return found->second;
        Sound* sound = nullptr;
        if (!assetExists(path))
            logError("missing sound {}", path);
        else if (!open)
            return nullptr; // The file is there; without a device it is simply not read.
        else if ((sound = read(assetPath(path).c_str())) == nullptr)
            logError("cannot read the sound {}: {}", path, Mix_GetError());
        loaded.emplace(path, sound);
        return sound;
    }

    Mix_Chunk* effect(const std::string& path) {
        return load(effects, path, [](const char* file) { return fitted(Mix_LoadWAV(file)); });
    }

    /// The mixer converts an effect into a buffer sized for the widest conversion it might need, several times
    /// what the converted sound fills; the rest is given back so the effects held all game cost what they hold.
    static Mix_Chunk* fitted(Mix_Chunk* chunk) {
        if (chunk != nullptr && chunk->allocated != 0 && chunk->alen > 0)
            if (auto* kept = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen)))
                chunk->abuf = kept;
        return chunk;
    }
    Mix_Music* tune(const std::string& path) { return load(tunes, path, Mix_LoadMUS); }
};

SdlAudio::SdlAudio() : device(std::make_unique<Device>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logDebug("no audio device ({}); the game plays silently", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logDebug("no audio device ({}); the game plays silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    device->open = true;
}

SdlAudio::~SdlAudio() {
    if (!device->open) {
        // Sounds found missing were never read, so there is nothing to free.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : device->effects)
        Mix_FreeChunk(chunk);
    for (auto& [path, music] : device->tunes)
        Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::hasDevice() const {
    return device->open;
}

void SdlAudio::preloadEffect(const std::string& path) {
    device->effect(path);
}

int SdlAudio::startEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain) {
    // The mixer cannot change pitch; the game plays every effect at its own pitch anyway.
    Mix_Chunk* chunk = device->effect(path);
    if (chunk == nullptr)
        return kNoEffect;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        logDebug("no free channel for {}", path);
        return kNoEffect;
    }
    // A channel keeps its panning from its last effect, so it is set every time; full on both sides clears it.
    const float right = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - right)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1 + right)));
    Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    device->channelIds[channel] = ++device->lastId;
    return device->lastId;
}

void SdlAudio::stopEffect(int id) {
    if (!device->open || id == kNoEffect)
        return;
    const auto channel = std::ranges::find(device->channelIds, id);
    if (channel != device->channelIds.end())
        Mix_HaltChannel(static_cast<int>(channel - device->channelIds.begin()));
}

void SdlAudio::stopAllEffects() {
    if (device->open)
        Mix_HaltChannel(-1);
}

void SdlAudio::preloadMusic(const std::string& path) {
    device->tune(path);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    Mix_Music* music = device->tune(path);
    if (music == nullptr)
        return;
    // Starting halts whatever plays, so playing the same tune again begins it anew.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        logError("cannot play the music {}: {}", path, Mix_GetError());
        return;
    }
    device->tunePlaying = path;
}

void SdlAudio::stopMusic(bool release) {
    if (!device->open)
        return;
    Mix_HaltMusic();
    if (!release)
        return;
    if (const auto found = device->tunes.find(device->tunePlaying); found != device->tunes.end()) {
        Mix_FreeMusic(found->second);
        device->tunes.erase(found);
    }
    device->tunePlaying.clear();
}

bool SdlAudio::isMusicPlaying() const {
    return device->open && Mix_PlayingMusic() != 0;
}

} // namespace marlovex
