#pragma once

#include <array>
#include <optional>
#include <string_view>

// The game's sounds. A screen asks its host for one of the clinic's numbered effects, so that every screen plays
// the same file for the same event; the few effects outside that list, and the music, are played by file name.

namespace marlovex {

// ---- the numbered effects ------------------------------------------------------------------------------------

inline constexpr int kButtonSound = 0;
inline constexpr int kTabSound = 1;
inline constexpr int kGetItemSound = 2;
inline constexpr int kWakeSound = 3;
inline constexpr int kDrinkSound = 4;
inline constexpr int kErrorSound = 5;
inline constexpr int kTillSound = 6;
inline constexpr int kChanceSound = 7;
inline constexpr int kExclamationSound = 8;
/// Also the fanfare under a perfect cure's banner, at the desk and in the ward.
inline constexpr int kSuccessSound = 9;
inline constexpr int kLevelUpSound = 10;

inline constexpr std::array<std::string_view, 11> kNumberedEffects{
    "res/btn_01.wav",      "res/tabclick.wav", "res/getitem.wav", "res/wake.wav",
    "res/eatmedicine.wav", "res/error.wav",    "res/cashreg.wav", "res/chance.wav",
    "res/exclaming.wav",   "res/successe.wav", "res/levelup.wav",
};

/// The effect file of number `n`, none for a number without one.
std::optional<std::string_view> effectFile(int n);

// ---- effects and music by file -------------------------------------------------------------------------------

inline constexpr std::string_view kButtonEffect = kNumberedEffects[kButtonSound];
inline constexpr std::string_view kGetItemEffect = kNumberedEffects[kGetItemSound];
inline constexpr std::string_view kWakeEffect = kNumberedEffects[kWakeSound];
inline constexpr std::string_view kTillEffect = kNumberedEffects[kTillSound];
inline constexpr std::string_view kChanceEffect = kNumberedEffects[kChanceSound];
inline constexpr std::string_view kHitEffect = "res/jjuggu.wav";
inline constexpr std::string_view kHitsEffect = "res/hits.wav";
inline constexpr std::string_view kPerfectEffect = "res/perfect.wav";
inline constexpr std::string_view kInPotEffect = "res/inspot.wav";
inline constexpr std::string_view kCoinDropEffect = "res/coindrop.wav";
inline constexpr std::string_view kCoinGetEffect = "res/coinget.wav";
inline constexpr std::string_view kBackgroundMusic = "res/backmusic.mp3";

/// The bedding shop's sound: an item got, or the till after a purchase.
constexpr std::string_view bedEffect(bool gotItem) {
    return gotItem ? kGetItemEffect : kTillEffect;
}

/// Read ahead when the clinic or the first tutorial starts, so the first press already sounds.
inline constexpr std::array<std::string_view, 17> kPreloadedEffects{
    "res/btn_01.wav",      "res/coindrop.wav", "res/coinget.wav", "res/cashreg.wav",   "res/error.wav",
    "res/eatmedicine.wav", "res/wake.wav",     "res/getitem.wav", "res/tabclick.wav",  "res/jjuggu.wav",
    "res/perfect.wav",     "res/hits.wav",     "res/chance.wav",  "res/exclaming.wav", "res/inspot.wav",
    "res/levelup.wav",     "res/successe.wav"};

/// Plays the effect when the player has sound on.
void playEffectIfOn(std::string_view path, bool loop = false);

} // namespace marlovex
