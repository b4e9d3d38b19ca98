#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Effects and music. Sounds are named as assets ("res/btn_01.wav", "res/backmusic.mp3") and read from the asset
// root. Effects are short and many may sound at once, each under its own id; one piece of music plays at a time.
// Stopping all effects ends looped ones too but leaves the music, so the typing sound can stop under the tune.

namespace marlovex {

class Audio {
public:
    /// The id of an effect that did not start; stopping it does nothing.
    static constexpr int kNoEffect = 0;

    virtual ~Audio() = default;

    /// Reads an effect ahead of its first use, so that it sounds without delay.
    virtual void preloadEffect(const std::string& path) = 0;
    /// Starts an effect and returns its id. Pan runs from -1 (left) to 1 (right); gain from 0 to 1.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1) {
        return startEffect(path, loop, pitch, pan, gain);
    }
    virtual void stopEffect(int id) = 0;
    /// Ends every effect, looped ones included; the music plays on.
    virtual void stopAllEffects() = 0;

    virtual void preloadMusic(const std::string& path) = 0;
    /// Starts the music from its beginning, also when it is playing already.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    /// Stops the music; it stays loaded for the next start unless `release` is set.
    virtual void stopMusic(bool release = false) = 0;
    virtual bool isMusicPlaying() const = 0;

private:
    virtual int startEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
};

/// Sound through the desktop's audio device. Without a device it runs silently. A missing or damaged sound
/// is named once in an error line and then stays silent.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// False when no device could be opened and all sound is skipped.
    bool hasDevice() const;

    void preloadEffect(const std::string& path) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release = false) override;
    bool isMusicPlaying() const override;

private:
    struct Device;

    int startEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;

    std::unique_ptr<Device> device;
};

/// Sound that goes nowhere but is written down: which effects the game played, which music is on, and which
/// sound files it asked for that do not exist. For tests and scripted play. Played effects count as over at
/// once, except looped ones, which go on until they are stopped.
class RecordingAudio : public Audio {
public:
    void preloadEffect(const std::string& path) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release = false) override;
    bool isMusicPlaying() const override { return music.has_value(); }

    /// The effects played since the last call, by name, in order; a missing file is listed too, as asked for.
    std::vector<std::string> takePlayed();
    /// The sound names asked for since the last call that have no file, each once.
    std::vector<std::string> takeMissing();
    /// The music playing now, if any.
    const std::optional<std::string>& musicPlaying() const { return music; }
    /// How often the music was started from its beginning.
    int musicStarts() const { return starts; }
    /// The looped effects still sounding, by name, in the order they started.
    std::vector<std::string> loopsPlaying() const;

private:
    struct Loop {
        int id;
        std::string path;
    };

    int startEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void check(const std::string& path);

    std::vector<std::string> played;
    std::vector<std::string> missing;
    std::set<std::string> reported;
    std::vector<Loop> loops;
    std::optional<std::string> music;
    int starts = 0;
    int lastId = kNoEffect;
};

} // namespace marlovex
