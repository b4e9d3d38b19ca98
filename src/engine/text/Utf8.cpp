/*
 * Turns UTF-8 bytes into code points in one forward walk: next() decodes one character and moves
 * the position, and decodeUtf8 and characterCount both loop on it until the text ends. Sharing
 * that step keeps the count equal to the length of the decoded string, damaged bytes included.
 */
#include "engine/text/Utf8.h"

namespace marlovex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Reads one character at `at`, moving past it.
char32_t next(std::string_view text, std::size_t& at) {
    // The lead byte is consumed before any check, so a failed read still moves on by one byte and
    // the callers' loops end. `at` must be below text.size() on entry.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        // `smallest` is the least value that needs this length: C0 80 decodes to 0, below 0x80,
        // and is refused.
        length = 1, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, value = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    if (at + static_cast<std::size_t>(length) > text.size())
        return kReplacement;
    for (int i = 0; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)])))
            return kReplacement;
    // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (int i = 0; i < length; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3F);
    // Overlong forms, surrogates and values past the last plane are not characters; their bytes count one by one.
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return kReplacement;
    at += static_cast<std::size_t>(length);
    return value;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        characters.push_back(next(text, at));
    return characters;
}

int characterCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        next(text, at);
    return count;
}

} // namespace marlovex
