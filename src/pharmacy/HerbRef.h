#pragma once

#include "data/PharmacyRecords.h"

#include <vector>

namespace marlovex {

/// The herbs as values, for the rules that take them so.
std::vector<herbItem> herbValues(const std::vector<HerbRef>& herbs);

/// The herbs of the list under the colour filter, in list order.
std::vector<HerbRef> filterHerbs(const std::vector<HerbRef>& herbList, int colorFilter);

} // namespace marlovex
