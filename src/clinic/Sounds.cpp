/*
 * Looks up an effect's file in a fixed table by its number.
 */
#include "clinic/Sounds.h"

#include <array>

namespace marlovex {
namespace {

// The position is the effect's number, so a reordering changes sounds elsewhere:
// kPerfectBannerSound, 9, picks successe.wav.
constexpr std::array<std::string_view, 11> kEffects{
    "res/btn_01.wav",      "res/tabclick.wav", "res/getitem.wav", "res/wake.wav",
    "res/eatmedicine.wav", "res/error.wav",    "res/cashreg.wav", "res/chance.wav",
    "res/exclaming.wav",   "res/successe.wav", "res/levelup.wav",
};

} // namespace

std::optional<std::string_view> effectFile(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= kEffects.size())
        return std::nullopt;
    return kEffects[static_cast<std::size_t>(n)];
}

} // namespace marlovex
