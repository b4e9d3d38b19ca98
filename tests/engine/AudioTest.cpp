/*
 * Checks two implementations of the audio interface against one small asset folder: the first only
 * records what it is asked to play, the second opens an SDL device. Each test gets a fresh
 * temporary asset root and a recorder for logged errors, then plays sounds and reads back what was
 * started, missing or logged. The take calls hand over what has gathered and start again from
 * nothing, so a second take shows only what is new. The SDL tests pick the driver through an
 * environment variable, which has to be set before the audio object is built.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include "ServicesFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace marlovex {
namespace {

/// A tenth of a second of silence as 16-bit mono PCM.
std::string silentWave() {
    constexpr std::uint32_t rate = 22050;
    // Dividing first gives 2205 whole samples, and two bytes for each make 4410.
    constexpr std::uint32_t dataBytes = rate / 10 * 2;
    std::string bytes;
    // Appends the low `size` bytes of a number, lowest first, as RIFF requires: 4446 is 0x115E and
    // goes out as 5E 11 00 00.
    const auto word = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    bytes += "RIFF";
    // The size field leaves out itself and the four letters before it: 36 bytes of header and 4410
    // of samples make 4446.
    word(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    word(16, 4);
    word(1, 2); // PCM
    word(1, 2); // mono
    word(rate, 4);
    word(rate * 2, 4);
    word(2, 2);
    word(16, 2);
    bytes += "data";
    word(dataBytes, 4);
    bytes.append(dataBytes, '\0');
    return bytes;
}

/// An asset root with one good effect, one damaged effect and one damaged tune.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        assets.write("res/btn_01.wav", silentWave());
        assets.write("res/keyboard.wav", silentWave());
        assets.write("res/damaged.wav", "RIFF but nothing after it");
        assets.write("res/backmusic.mp3", "not a tune at all");
        setAssetRoot(assets.path.string());
    }
    // The asset root is shared by the whole process, so it is reset here, before the folder it
    // names goes away with the members.
    ~AudioTest() override { setAssetRoot(""); }

    testing::TempDirectory assets;
    ErrorRecorder errors;
};

TEST_F(AudioTest, RecordedMusicRestartsAndOutlivesStoppedEffects) {
    RecordingAudio audio;
    // The file's bytes are no tune, yet the recorder plays it without logging anything.
    audio.playMusic("res/backmusic.mp3", true);
    const int typing = audio.playEffect("res/keyboard.wav", true);
    audio.playEffect("res/btn_01.wav");
    // Asking for the tune that is already playing counts as a second start.
    audio.playMusic("res/backmusic.mp3", true);
    EXPECT_EQ(audio.musicStarts(), 2);
    EXPECT_EQ(audio.loopsPlaying(), std::vector<std::string>{"res/keyboard.wav"});

    audio.stopAllEffects();
    EXPECT_TRUE(audio.loopsPlaying().empty());
    EXPECT_EQ(audio.musicPlaying(), "res/backmusic.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopEffect(typing); // already over: nothing happens

    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    // Only effects are listed here, looped or not, in the order they were asked for.
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"res/keyboard.wav", "res/btn_01.wav"}));
    EXPECT_TRUE(audio.takePlayed().empty());
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(AudioTest, StoppingOneLoopLeavesTheOthers) {
    RecordingAudio audio;
    const int first = audio.playEffect("res/keyboard.wav", true);
    const int second = audio.playEffect("res/btn_01.wav", true);
    EXPECT_NE(first, second);
    EXPECT_NE(first, Audio::kNoEffect);
    audio.stopEffect(first);
    EXPECT_EQ(audio.loopsPlaying(), std::vector<std::string>{"res/btn_01.wav"});
}

TEST_F(AudioTest, RecordedMissingSoundsAreListedOnceAndNamedOnce) {
    RecordingAudio audio;
    audio.preloadEffect("res/coindrop.wav");
    audio.playEffect("res/coindrop.wav");
    audio.playEffect("res/btn_01.wav");
    audio.playMusic("res/gone.mp3", true);
    EXPECT_EQ(audio.takeMissing(), (std::vector<std::string>{"res/coindrop.wav", "res/gone.mp3"}));
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"res/coindrop.wav", "res/btn_01.wav"}));

    // Taking the list lets the same name be listed again, but not logged again: `errors` still
    // holds two lines for the whole test.
    audio.playEffect("res/coindrop.wav");
    EXPECT_EQ(audio.takeMissing(), std::vector<std::string>{"res/coindrop.wav"});
    const std::vector<std::string> lines = errors.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("res/coindrop.wav"), std::string::npos);
    EXPECT_NE(lines[1].find("res/gone.mp3"), std::string::npos);
}

TEST_F(AudioTest, DeviceNamesEachBadSoundOnceAndGoesOn) {
    const testing::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    const int click = audio.playEffect("res/btn_01.wav");
    EXPECT_NE(click, Audio::kNoEffect);
    const int typing = audio.playEffect("res/keyboard.wav", true, 1, -1, 0.5f);
    EXPECT_NE(typing, click);
    audio.stopEffect(typing);
    struct Case {
        const char* name;
        bool music;
    };
    for (const Case bad : {Case{"res/coindrop.wav", false}, Case{"res/damaged.wav", false},
                           Case{"res/backmusic.mp3", true}, Case{"res/gone.mp3", true}}) {
        SCOPED_TRACE(bad.name);
        // Preloading and playing, both done twice, make four requests for each bad sound and must
        // leave a single line.
        for (int twice = 0; twice < 2; ++twice) {
            if (bad.music) {
                audio.preloadMusic(bad.name);
                audio.playMusic(bad.name, true);
            } else {
                audio.preloadEffect(bad.name);
                EXPECT_EQ(audio.playEffect(bad.name), Audio::kNoEffect);
            }
        }
        const std::vector<std::string> lines = errors.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(bad.name), std::string::npos);
    }
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopAllEffects();
    audio.stopMusic(true);
}

TEST_F(AudioTest, WithoutDeviceTheGamePlaysSilently) {
    const testing::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-device");
    SdlAudio audio;
    EXPECT_FALSE(audio.hasDevice());
    audio.preloadEffect("res/btn_01.wav");
    EXPECT_EQ(audio.playEffect("res/btn_01.wav", true), Audio::kNoEffect);
    // This file is damaged, but without a device that goes unreported.
    audio.playMusic("res/backmusic.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopAllEffects();
    audio.stopMusic();
    EXPECT_TRUE(errors.take().empty());
    // A sound that is not there at all is still worth a line.
    audio.playEffect("res/coindrop.wav");
    EXPECT_EQ(errors.take().size(), 1u);
}

} // namespace
} // namespace marlovex
