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
    /// The frame before its clear border was cut off: where the picture's top-left corner lay in it, and its size
    /// (0 for a frame that was not trimmed).
    int left = 0, top = 0, fullWidth = 0, fullHeight = 0;
};

/// A frame cut down to the box round its filled pixels, and where that box lay in the whole frame.
struct Trimmed {
    Picture picture;
    int left = 0, top = 0, fullWidth = 0, fullHeight = 0;
};
/// The picture without its clear border; a wholly clear picture stays as it is.
Trimmed trimmed(const Picture& frame);

/// Packs frames into the smallest sheet it finds, with 1 px of clear space between them, never turned.
std::vector<Placed> packSheet(const std::vector<const Picture*>& frames, int& width, int& height);
/// The frame list that the engine reads beside the sheet's texture; a trimmed frame keeps its whole size there.
std::string frameList(const std::vector<Placed>& placed, const std::string& textureName, int width, int height);

/// Writes every file and sheet under `root`; with a contact folder, also one sheet to look at per subject.
void writeAll(const Script& script, const Palette& palette, const std::filesystem::path& root,
              const std::filesystem::path& contactFolder);

} // namespace bake
