#pragma once

#include <optional>
#include <string_view>

// The clinic's numbered effects, so that every screen plays the same file for the same event.

namespace marlovex {

/// The effect file of number `n`, none for a number without one.
std::optional<std::string_view> effectFile(int n);

/// The fanfare under a perfect cure's banner, at the desk and in the ward.
inline constexpr int kPerfectBannerSound = 9;

inline constexpr std::string_view kHitEffect = "res/jjuggu.wav";
inline constexpr std::string_view kPerfectEffect = "res/perfect.wav";
inline constexpr std::string_view kCoinDropEffect = "res/coindrop.wav";
inline constexpr std::string_view kCoinGetEffect = "res/coinget.wav";

/// The bedding shop's sound: an item got, or the till after a purchase.
constexpr std::string_view bedEffect(bool gotItem) {
    return gotItem ? "res/getitem.wav" : "res/cashreg.wav";
}

} // namespace marlovex
