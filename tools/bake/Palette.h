#pragma once
// The shared palette: every colour a picture may use, named by one typed letter and grouped in ramps
// that run from dark to light. Shading moves a pixel along its own ramp instead of mixing colours.

#include "Error.h"

#include <array>
#include <cstdint>
#include <string>

namespace bake {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

class Palette {
public:
    /// Reads a GIMP palette whose colour names end in "[letter]", with "#@ ramp" lines for ramp ends and outlines.
    static Palette load(const std::string& path);

    bool has(char letter) const { return known(letter); }
    Rgb rgb(char letter) const { return colour_[index(letter)]; }
    /// One step lighter (n > 0) or darker (n < 0) along the letter's ramp, running off into the ramp's foot or head.
    char step(char letter, int n) const;
    /// The outline colour for a pixel of this letter's material.
    char edge(char letter) const { return edge_[index(letter)]; }
    int brightness(char letter) const;
    /// Every letter of the ramp holding this one, dark to light.
    const std::string& rampOf(char letter) const { return ramp_[index(letter)]; }

private:
    bool known(char letter) const { return static_cast<unsigned char>(letter) < 128 && known_[index(letter)]; }
    static std::size_t index(char letter) { return static_cast<unsigned char>(letter) & 127; }

    std::array<bool, 128> known_{};
    std::array<Rgb, 128> colour_{};
    std::array<std::string, 128> ramp_{};
    std::array<char, 128> foot_{}, head_{}, edge_{};
};

} // namespace bake
