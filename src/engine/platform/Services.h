#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Host.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the game takes from the world outside it: time, chance, sound, the host app and the browser. The engine
// hands the game one bundle, so the same game runs on the desktop or, recorded and on a virtual clock, in tests
// and scripted play. Each set below owns its pieces and must outlive the bundle it gives out.

namespace marlovex {

struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Audio* audio = nullptr;
    Host* host = nullptr;
    Browser* browser = nullptr;
};

/// The real thing: the steady clock, chance seeded anew at each launch, the sound device, the desktop host and
/// the system's browser.
class DesktopServices {
public:
    DesktopServices() : chance(launchSeed()) {}
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    Services services() { return {&clock, &chance, &audio, &host, &browser}; }

private:
    SystemClock clock;
    SeededRandom chance;
    SdlAudio audio;
    DesktopHost host;
    SdlBrowser browser;
};

/// What left the game since it was last asked, as scripted play reports it.
struct ServiceEvents {
    std::vector<std::string> sounds;
    std::vector<std::string> host;
    std::vector<std::string> urls;
    std::vector<std::string> missing;
    std::optional<std::string> music;
};

/// A repeatable world: a clock moved by hand, seeded chance that can be scripted, and sound, host and browser
/// that only write down what the game asked of them. The pieces are open so that a test can drive and read them.
struct RecordingServices {
    explicit RecordingServices(std::uint64_t seed) : seeded(seed), random(seeded) {}
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    Services services() { return {&clock, &random, &audio, &host, &browser}; }
    /// Everything recorded since the last call, and the music playing now.
    ServiceEvents takeEvents();

    ManualClock clock;
    SeededRandom seeded;
    ScriptedRandom random;
    RecordingAudio audio;
    RecordingHost host;
    RecordingBrowser browser;
};

} // namespace marlovex
