#pragma once

#include "pharmacy/PharmacyRecords.h"

#include <memory>

namespace marlovex {

/// A herb record shared by the pharmacy's list, its shown rows, the pot and the tokens on the screen: a herb used
/// up in a mix leaves the list, but its record lives on for as long as a row, a token or a pot icon still holds it.
using HerbRef = std::shared_ptr<herbItem>;

/// The herbs as values, for the rules that take them so.
std::vector<herbItem> herbValues(const std::vector<HerbRef>& herbs);

/// The herbs of the list under the colour filter, in list order.
std::vector<HerbRef> filterHerbs(const std::vector<HerbRef>& herbList, int colorFilter);

} // namespace marlovex
