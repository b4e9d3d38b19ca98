#pragma once

// The death counter and the dark title that a hundred deaths earn.

namespace marlovex {

/// The title earned by losing kDeathsForDarkTitle patients.
inline constexpr int kDarkTitle = 9;
inline constexpr int kDeathsForDarkTitle = 100;

struct DeathCount {
    int deaths = 0;
    /// The dark title is won with this death; it is won once.
    bool earnsDarkTitle = false;
};

/// One more death, at the desk or in a bed.
constexpr DeathCount countDeath(int deaths, bool darkTitleOwned) {
    const int now = deaths + 1;
    return {now, !darkTitleOwned && now >= kDeathsForDarkTitle};
}

} // namespace marlovex
