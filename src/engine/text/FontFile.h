#pragma once

#include <SDL_ttf.h>

#include <string>

namespace marlovex {

// The open fonts of the text module, shared by the layout and the glyph pictures. Kept out of Font.h so that only
// the text module's sources see SDL_ttf.

/// The face of `file` with an outline of `outline` pixels, opened once and kept, set to `pixels` high until the
/// next call; null (after one error line for the file and its listing as missing) when the file cannot be read as
/// a font.
TTF_Font* openFont(const std::string& file, int pixels, int outline = 0);

} // namespace marlovex
