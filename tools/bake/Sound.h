#pragma once
// Sound effects and music made from small written descriptions: tones with slides and envelopes, plucked
// strings, noise bursts, and a score of parts. The same description always gives the same samples.

#include "Script.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Renders an effect's description to mono samples in -1..1.
std::vector<float> renderEffect(const SoundSource& source, int rate);
/// Renders a score; what rings past the end wraps round to the start, so the piece loops without a seam.
std::vector<float> renderMusic(const SoundSource& source, int rate);

std::string encodeWav(const std::vector<float>& samples, int rate);
std::string encodeMp3(const std::vector<float>& samples, int rate);

void writeSounds(const Script& script, const std::filesystem::path& root);

} // namespace bake
