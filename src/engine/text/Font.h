#pragma once

#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace marlovex {

/// The asset the system font is read from unless another is set.
inline constexpr const char* kDefaultSystemFont = "fonts/nanumgothic.ttf";

/// The file that system-font labels use: an asset name, or an absolute path.
const std::string& systemFontFile();
void setSystemFontFile(std::string file);

/// A face at one size, as a label lays out its text in design units. A face whose file is missing or damaged logs
/// one error line naming the file (once for the run), is listed among the missing assets, and measures with a
/// stand-in so that its labels keep a sensible size; it draws nothing.
class FontFace {
public:
    /// `file` is an asset name or an absolute path; `size` is in design units.
    static std::shared_ptr<const FontFace> get(const std::string& file, int size);

    FontFace(std::string file, int size, bool loaded, float lineHeight);

    const std::string& file() const { return file_; }
    int size() const { return size_; }
    bool isLoaded() const { return loaded_; }
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t c) const;
    TextMetrics metrics() const;

private:
    std::string file_;
    int size_;
    bool loaded_;
    float lineHeight_;
    mutable std::unordered_map<char32_t, float> advances_;
};

} // namespace marlovex
