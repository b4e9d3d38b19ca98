#pragma once
// Writing what the game loads: PNG files, sheets with their frame lists, and contact sheets for looking at art.

#include "Script.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

void writePng(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgba);
/// Writes a file only when its bytes differ, so an unchanged picture keeps its date.
void writeIfChanged(const std::filesystem::path& path, const std::string& bytes);

struct Placed {
    const Picture* picture;
    int x, y;
};

/// Packs frames into rows with 1 px of clear space between them, never trimmed or turned.
std::vector<Placed> packSheet(const std::vector<const Picture*>& frames, int& width, int& height);
/// The frame list that the engine reads beside the sheet's texture.
std::string frameList(const std::vector<Placed>& placed, const std::string& textureName, int width, int height);

/// Writes every file and sheet under `root`; with a contact folder, also one sheet to look at per subject.
void writeAll(const Script& script, const Palette& palette, const std::filesystem::path& root,
              const std::filesystem::path& contactFolder);

} // namespace bake
