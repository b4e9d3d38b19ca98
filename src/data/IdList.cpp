/*
 * Converts between delimited text and integers: parseIdList() cuts with splitParts() and reads
 * each piece with parsePart(), and joinIdList() writes a list that parses back to the same
 * numbers. The pieces are views, so the caller's text must outlive them.
 */
#include "data/IdList.h"

#include <charconv>

namespace marlovex {

std::vector<std::string_view> splitParts(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(delimiter);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty())
            parts.push_back(piece);
        // Must come before the line below: npos + 1 wraps to 0, which would remove nothing and
        // loop forever.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

int strSplit(std::string_view text, char delimiter) {
    return static_cast<int>(splitParts(text, delimiter).size());
}

// "+7" loses its plus and gives 7; "+-7" keeps it, so from_chars rejects the piece and the result
// is 0.
int parsePart(std::string_view piece) {
    const std::size_t first = piece.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos)
        return 0;
    piece.remove_prefix(first);
    // from_chars takes a minus sign but not a plus sign.
    if (piece.starts_with('+') && !piece.substr(1).starts_with('-'))
        piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

std::vector<int> parseIdList(std::string_view text) {
    std::vector<int> ids;
    for (const std::string_view piece : splitParts(text))
        ids.push_back(parsePart(piece));
    return ids;
}

std::string joinIdList(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += '/';
        text += std::to_string(ids[i]);
    }
    return text;
}

} // namespace marlovex
