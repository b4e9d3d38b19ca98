#pragma once

#include <string>
#include <string_view>

namespace marlovex {

/// The characters of a UTF-8 text, one code point each. A byte that starts no valid character becomes U+FFFD on its
/// own, so damaged text still counts and shows every letter it can.
std::u32string decodeUtf8(std::string_view text);

/// The number of characters (not bytes) in a UTF-8 text, counted as `decodeUtf8` does.
int characterCount(std::string_view text);

} // namespace marlovex
