#pragma once

#include "data/records.h"

#include <string>
#include <vector>

// The ward's way into the save file: the nine beds' blanket levels. Each operation opens the file, runs its
// statements as one transaction and closes it again, and tells its caller whether it was stored.

namespace marlovex {

class bed_dbrw {
public:
    /// The save file in the writable directory.
    bed_dbrw();
    explicit bed_dbrw(std::string path);

    /// Every bed whose numbers the ward can use, in bed-number order; damaged rows are logged and left out.
    std::vector<bed_item> selectBed() const;
    /// A bought blanket level: the bed's best level one up and the price off the stored gold, together, with the
    /// line of beds stepped too when `stepQuest`. Refused when the stored gold is short of the price.
    bool updateLimit(int i_no, int price, bool stepQuest = false);
    /// The blanket the bed shows.
    bool updateNow(int i_no, int i_now);

private:
    std::string dbPath;
};

/// The nine beds as the ward lays them out: a bed without a usable row counts as a straw bed bought at level 1.
std::vector<bed_item> nineBeds(const std::vector<bed_item>& stored);

} // namespace marlovex
