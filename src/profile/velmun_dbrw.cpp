/*
 * Reads and writes the profile's records in the save file by SQL. The reads go through readRows,
 * which turns a query into a list of records or into nothing on failure. Single values are written
 * with storeOne, while the two claims use storeAll to join several updates that succeed or fail
 * together. Within a claim, reachesRow shows whether the named row was really there, and
 * payAndGrant adds the gold and the title. The object keeps nothing but the path, so results are
 * fresh from the file on every call.
 */
#include "profile/velmun_dbrw.h"

#include "data/Database.h"
#include "data/dbrwSupport.h"

#include <utility>

namespace marlovex {

using namespace dbrwSupport;

namespace {

/// Every row of a query as a record; none when the query failed on the way.
template <class Record, class Read, class... Values>
std::optional<std::vector<Record>> readRows(const std::string& path, std::string_view sql, Read read,
                                            const Values&... values) {
    return readAll(path, [&](Database& db) -> std::optional<std::vector<Record>> {
        std::vector<Record> records;
        Statement rows = bound(db, sql, values...);
        while (rows.step())
            records.push_back(read(rows));
        // step() ends the loop both at the last row and on an error, so the error has to be asked
        // for afterwards; the rows read until then are dropped, not returned as a short list.
        if (rows.failed())
            return std::nullopt;
        return records;
    });
}

// Columns are read by position, so both item queries must keep the same first eight. Column 6,
// i_have, is skipped because the queries select owned items only. Column 8 exists in the needle
// query alone, hence readsThird.
wearItem wearRow(const Statement& row, bool readsThird) {
    return wearItem{.i_no = row.integer(0),
                    .i_gold = row.integer(1),
                    .i_name = row.text(2),
                    .i_content = row.text(3),
                    .i_value1 = row.integer(4),
                    .i_value2 = row.integer(5),
                    .i_value3 = readsThird ? row.integer(8) : kNone,
                    .i_rare = row.integer(7)};
}

/// An update that reaches exactly the row it names; one that reaches none stores nothing.
template <class... Values>
bool reachesRow(Database& db, std::string_view sql, const Values&... values) {
    // Works only with a RETURNING clause: the update then yields a row if it changed one, and
    // step() is true. Without the clause a successful update would yield no row and count as a
    // failure.
    Statement changed = bound(db, sql, values...);
    return changed.step() && !changed.failed();
}

bool payAndGrant(Database& db, int gold, std::optional<int> title) {
    // Adds to the amount in the file instead of writing a total, so the caller passes the reward
    // and not the new balance.
    if (!run(db, "UPDATE UserTable SET u_gold = u_gold + ?1;", gold))
        return false;
    // No title to grant counts as success. A title already owned still reaches its row and passes,
    // while a number missing from TitleTable fails the whole claim.
    return !title || reachesRow(db, "UPDATE TitleTable SET t_have = 1 WHERE t_no = ?1 RETURNING t_no;", *title);
}

} // namespace

velmun_dbrw::velmun_dbrw() : dbPath(saveFilePath()) {}
velmun_dbrw::velmun_dbrw(std::string path) : dbPath(std::move(path)) {}

std::vector<wearItem> velmun_dbrw::selectWearItem() const {
    return readRows<wearItem>(
               dbPath,
               "SELECT i_no, i_gold, i_name, i_content, i_value1, i_value2, i_have, i_rare FROM WearTable "
               "WHERE i_have = 1 ORDER BY i_no;",
               [](const Statement& row) { return wearRow(row, false); })
        .value_or(std::vector<wearItem>{});
}

std::vector<wearItem> velmun_dbrw::selectChimItem() const {
    return readRows<wearItem>(
               dbPath,
               "SELECT i_no, i_gold, i_name, i_content, i_value1, i_value2, i_have, i_rare, i_value3 FROM ChimTable "
               "WHERE i_have = 1 ORDER BY i_no;",
               [](const Statement& row) { return wearRow(row, true); })
        .value_or(std::vector<wearItem>{});
}

std::optional<std::vector<questItem>> velmun_dbrw::selectquestItem() const {
    return readRows<questItem>(
        dbPath, "SELECT q_no, q_name, q_lv, q_now FROM QuestTable ORDER BY q_no;", [](const Statement& row) {
            return questItem{
                .q_no = row.integer(0), .q_name = row.text(1), .q_lv = row.integer(2), .q_now = row.integer(3)};
        });
}

std::optional<std::vector<mainItem>> velmun_dbrw::selectMainItem(int level) const {
    return readRows<mainItem>(
        dbPath,
        "SELECT _no, _level, _title, _content, _now, _limit, _reward, _clear FROM MainQuest WHERE _level = ?1 "
        "ORDER BY _no;",
        [](const Statement& row) {
            return mainItem{._no = row.integer(0),
                            ._level = row.integer(1),
                            ._title = row.text(2),
                            ._content = row.text(3),
                            ._now = row.integer(4),
                            ._limit = row.integer(5),
                            ._reward = row.integer(6),
                            ._clear = row.integer(7)};
        },
        level);
}

std::optional<std::vector<mainMItem>> velmun_dbrw::selectMainMItem(int level) const {
    return readRows<mainMItem>(
        dbPath, "SELECT i_no, i_name, i_medicine, i_perfect FROM MedicineTable WHERE i_level = ?1 ORDER BY i_no;",
        [](const Statement& row) {
            return mainMItem{.i_no = row.integer(0),
                             .i_name = row.text(1),
                             .i_medicine = row.integer(2),
                             .i_perfect = row.integer(3)};
        },
        level);
}

bool velmun_dbrw::updatePlayerTitle(int title) const {
    return storeOne(dbPath, "title worn", "UPDATE UserTable SET u_title = ?1;", title);
}

bool velmun_dbrw::updateItem(int number, bool wear) const {
    // The number is stored as given, so the caller must use the file's own count: costume row 2
    // arrives here as 3, needle 2 as 2.
    return wear ? storeOne(dbPath, "costume worn", "UPDATE UserTable SET u_wear = ?1;", number)
                : storeOne(dbPath, "needle in use", "UPDATE UserTable SET u_weapon = ?1;", number);
}

bool velmun_dbrw::updateNowQuest(int value) const {
    // Sets the count instead of adding to it, so storing the same value again after a later
    // failure does no harm.
    return storeOne(dbPath, "clinic upgrades", "UPDATE QuestTable SET q_now = ?1 WHERE q_no = 6;", value);
}

bool velmun_dbrw::levelup(int q_no, int gold, int q_now, std::optional<int> title) const {
    return storeAll(dbPath, "achievement claim", [&](Database& db) {
        // The stage goes up from what the file holds, 2 to 3 for instance, and the caller raises
        // its own copies by one. If the line is not found, && stops before any gold is paid.
        return reachesRow(db, "UPDATE QuestTable SET q_lv = q_lv + 1, q_now = ?1 WHERE q_no = ?2 RETURNING q_no;",
                          q_now, q_no) &&
               payAndGrant(db, gold, title);
    });
}

bool velmun_dbrw::clearMainQuest(int _no, int gold, std::optional<int> title) const {
    return storeAll(dbPath, "main quest claim", [&](Database& db) {
        // The _clear = 0 condition makes a second claim reach no row, so it returns false before
        // the gold is added again.
        return reachesRow(db, "UPDATE MainQuest SET _clear = 1 WHERE _no = ?1 AND _clear = 0 RETURNING _no;", _no) &&
               payAndGrant(db, gold, title);
    });
}

} // namespace marlovex
