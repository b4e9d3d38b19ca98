#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists of numbers travel through the save file as one text each: symptoms, herbs, adverse effects and flags
// written in decimal and joined by "/" ("28/2/16/17"). Reading is forgiving, so that a list written by hand or
// by an older build still comes back: empty pieces add nothing and a piece that is not a number reads as 0.

namespace marlovex {

/// The non-empty pieces of a text cut at every delimiter, in text order.
std::vector<std::string_view> splitParts(std::string_view text, char delimiter = '/');

/// How many non-empty pieces the text holds: "3//5/" holds two, "" none. A patient's symptom list is counted so,
/// and its states are as many.
int strSplit(std::string_view text, char delimiter = '/');

/// One piece as a number: leading blanks skipped, an optional sign, then the digits up to the first other
/// character. A piece with no leading digits, or one too large for an int, reads as 0.
int parsePart(std::string_view piece);

/// "3//5/" gives 3, 5; "3/x/5" gives 3, 0, 5; "" gives an empty list.
std::vector<int> parseIdList(std::string_view text);

/// The numbers in decimal with "/" between neighbours; an empty list gives an empty text.
std::string joinIdList(const std::vector<int>& ids);

} // namespace marlovex
