#include "engine/text/Font.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/text/FontFile.h"

#include <map>
#include <set>
#include <utility>

namespace marlovex {
namespace {

std::string& systemFont() {
    static std::string file = kDefaultSystemFont;
    return file;
}

std::string pathOf(const std::string& file) {
    return !file.empty() && file.front() == '/' ? file : assetPath(file);
}

struct OpenFonts {
    OpenFonts() {
        if (!TTF_WasInit() && TTF_Init() != 0)
            logError("Cannot start the font renderer: {}", TTF_GetError());
    }

    /// One open face per file and outline, set to whatever size it was last asked for: each open face holds its
    /// file open, so a label growing through many sizes must not open one per size.
    struct Face {
        TTF_Font* font = nullptr;
        int pixels = 0;
    };
    std::map<std::pair<std::string, int>, Face> fonts;
    std::set<std::string> broken;
};

OpenFonts& openFonts() {
    // Open for the whole run and never closed: closing a face after the platform has shut the font renderer down
    // at exit would crash the program on its way out.
    static auto* fonts = new OpenFonts;
    return *fonts;
}

/// Where a missing face's letters stand: half a size for narrow scripts, a whole size for Hangul and other wide
/// ones, so a label keeps roughly the shape it would have had.
float standInAdvance(char32_t c, int size) {
    return static_cast<float>(size) * (c < 0x1100 ? 0.5f : 1.0f);
}
constexpr float kStandInLineHeight = 1.15f;

} // namespace

const std::string& systemFontFile() {
    return systemFont();
}

void setSystemFontFile(std::string file) {
    systemFont() = std::move(file);
}

TTF_Font* openFont(const std::string& file, int pixels, int outline) {
    OpenFonts& open = openFonts();
    const auto key = std::make_pair(file, outline);
    auto found = open.fonts.find(key);
    if (found == open.fonts.end()) {
        if (open.broken.contains(file))
            return nullptr;
        TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(pathOf(file).c_str(), pixels) : nullptr;
        if (!font) {
            logError("Cannot read the font {}: {}", file, TTF_GetError());
            missingAssets::report(file);
            open.broken.insert(file);
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font, outline);
        found = open.fonts.emplace(key, OpenFonts::Face{font, pixels}).first;
    }
    OpenFonts::Face& face = found->second;
    if (face.pixels != pixels && TTF_SetFontSize(face.font, pixels) == 0)
        face.pixels = pixels;
    return face.pixels == pixels ? face.font : nullptr;
}

std::shared_ptr<const FontFace> FontFace::get(const std::string& file, int size) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const FontFace>> faces;
    const auto key = std::make_pair(file, size);
    if (auto found = faces.find(key); found != faces.end())
        return found->second;
    TTF_Font* font = openFont(file, size);
    const float lineHeight =
        font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size) * kStandInLineHeight;
    auto face = std::make_shared<const FontFace>(file, size, font != nullptr, lineHeight);
    faces.emplace(key, face);
    return face;
}

FontFace::FontFace(std::string file, int size, bool loaded, float lineHeight)
    : file_(std::move(file)), size_(size), loaded_(loaded), lineHeight_(lineHeight) {}

float FontFace::advance(char32_t c) const {
    if (!loaded_)
        return standInAdvance(c, size_);
    if (auto known = advances_.find(c); known != advances_.end())
        return known->second;
    int advance = 0;
    const bool measured = TTF_GlyphMetrics32(openFont(file_, size_), static_cast<Uint32>(c), nullptr, nullptr, nullptr,
                                             nullptr, &advance) == 0;
    return advances_[c] = measured ? static_cast<float>(advance) : standInAdvance(c, size_);
}

TextMetrics FontFace::metrics() const {
    return {[this](char32_t c) { return advance(c); }, lineHeight_};
}

} // namespace marlovex
