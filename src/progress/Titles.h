#pragma once

#include "data/records.h"

#include <optional>
#include <string_view>

// Titles won by curing many patients of one kind: each cure counts one, and the count the title asks for wins it.

namespace marlovex {

/// A title's progress after one more cure.
struct TitleStep {
    int count = 0;
    /// The count reaches what the title asks for: it is won with this cure.
    bool earned = false;
};

/// One more cure towards the title; none once it is owned, since an owned title counts nothing more.
std::optional<TitleStep> countTitle(const titleItem& title);

/// The name that the popup of a title won by cures or deaths shows; empty for the titles won in the profile.
std::string_view rareTitleName(int title);

} // namespace marlovex
