/*
 * Reads the beds' blanket levels and writes purchases and switches, with the limits placed in the
 * SQL conditions so that a forbidden change matches no row.
 */
#include "ward/BedStore.h"

#include "data/Database.h"
#include "data/Numbering.h"
#include "data/dbrwSupport.h"

#include <utility>

namespace marlovex {

using namespace dbrwSupport;

bed_dbrw::bed_dbrw() : dbPath(saveFilePath()) {}

bed_dbrw::bed_dbrw(std::string path) : dbPath(std::move(path)) {}

std::vector<bed_item> bed_dbrw::selectBed() const {
    return soundRows<bed_item>(
        dbPath, "BedTable",
        [](Statement& row) {
            // The column numbers follow the SELECT list: bed number, level shown, best level
            // bought.
            return bed_item{row.integer(0), row.integer(1), row.integer(2)};
        },
        "SELECT i_no, i_now, i_limit FROM BedTable ORDER BY i_no;");
}

bool bed_dbrw::updateLimit(int i_no, int price, bool stepQuest) {
    return storeAll(dbPath, "a bought blanket", [&](Database& db) {
        // The gold is checked in the same transaction, so a purchase never leaves the stored gold below zero.
        Statement paid = bound(db, "UPDATE UserTable SET u_gold = u_gold - ?1 WHERE u_gold >= ?1;", price);
        // With 500 gold and a price of 600 no row matches, so the count of changed rows is 0 and
        // the purchase is refused.
        if (!paid.run() || db.changes() != 1)
            return false;
        // The condition keeps the best level from rising past the top one.
        Statement bed = bound(db, "UPDATE BedTable SET i_limit = i_limit + 1 WHERE i_no = ?1 AND i_limit < ?2;", i_no,
                              kBlankets.high);
        if (!bed.run() || db.changes() != 1)
            return false;
        // Row 3 is the line of beds that the shop reads as Player::Quest[2].
        return !stepQuest || run(db, "UPDATE QuestTable SET q_now = q_now + 1 WHERE q_no = 3;");
    });
}

bool bed_dbrw::updateNow(int i_no, int i_now) {
    return storeAll(dbPath, "the blanket shown", [&](Database& db) {
        // A blanket above the best one bought matches no row, so it cannot be stored as shown.
        return run(db, "UPDATE BedTable SET i_now = ?1 WHERE i_no = ?2 AND i_limit >= ?1;", i_now, i_no) &&
               db.changes() == 1;
    });
}

std::vector<bed_item> nineBeds(const std::vector<bed_item>& stored) {
    std::vector<bed_item> beds;
    for (int n = kBeds.low; n <= kBeds.high; ++n)
        beds.push_back(bed_item{n, kBlankets.low, kBlankets.low});
    // Stored rows replace the defaults by bed number; among duplicates the last one wins.
    for (const bed_item& bed : stored)
        if (kBeds.contains(bed.i_no))
            beds[static_cast<std::size_t>(bed.i_no)] = bed;
    return beds;
}

} // namespace marlovex
