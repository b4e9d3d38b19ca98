/*
 * Reads the store's and the herb field's lists out of the save file and writes purchases, hires,
 * raises and collected herbs back. The lists all go through allRows, which builds one record per
 * row from numbered columns. A write passes storeAll or storeWith a body that gives up, with false
 * or an empty optional, at the first statement that fails or misses its row. The two classes hold
 * only a path, so nothing read is kept between calls.
 */
#include "supply/SupplyData.h"

#include "data/Database.h"
#include "data/IdList.h"
#include "data/dbrwSupport.h"

#include <utility>

namespace marlovex {

using namespace dbrwSupport;

namespace {

// Subtracts from the stored gold instead of writing a total, so the result does not depend on the
// figure held in memory. There is no WHERE: the statement applies to the whole of UserTable.
bool pay(Database& db, int gold) {
    return run(db, "UPDATE UserTable SET u_gold = u_gold - ?1;", gold);
}

/// An update that must reach a row: one that matches none stores nothing.
bool changesOne(Database& db, std::string_view sql, int value, int row) {
    // The value is bound to ?1 and the row number to ?2, so the SQL passed in must number its
    // placeholders that way round.
    if (!run(db, sql, value, row))
        return false;
    // SQLite's changes() covers only the latest finished write on this connection, so nothing may
    // be run between the update and this question. A matched row counts even if its new value
    // equals the old one; a number without a row gives 0.
    Statement changed = db.prepare("SELECT changes();");
    return changed.step() && changed.integer(0) == 1;
}

/// Every row of a query as a record, in result order.
template <class Record, class Read>
std::vector<Record> allRows(const std::string& path, std::string_view sql, Read read) {
    return readAll(path, [&](Database& db) {
        std::vector<Record> records;
        Statement rows = db.prepare(sql);
        // The reader sees one row at a time and must take its values before the next step. A query
        // without rows gives an empty vector.
        while (rows.step())
            records.push_back(read(rows));
        return records;
    });
}

} // namespace

store_dbrw::store_dbrw() : dbPath(saveFilePath()) {}
store_dbrw::store_dbrw(std::string path) : dbPath(std::move(path)) {}

std::vector<storetab1> store_dbrw::selectTab1() const {
    return allRows<storetab1>(dbPath,
                              "SELECT i_no, i_gold, i_name, i_tag, i_content, i_symptom, i_adverse, "
                              "i_knowadverse FROM HerbTable ORDER BY i_gold ASC, i_symptom ASC;",
                              [](const Statement& rows) {
                                  // The numbers are positions in the SELECT list, while designated
                                  // initialisers must follow the struct's member order. That is
                                  // why colourTag takes column 3 before name takes column 2; a
                                  // change to the SELECT means renumbering here.
                                  return storetab1{.number = rows.integer(0),
                                                   .price = rows.integer(1),
                                                   .colourTag = rows.integer(3),
                                                   .name = rows.text(2),
                                                   .description = rows.text(4),
                                                   .symptom = rows.integer(5),
                                                   .adverse = rows.integer(6),
                                                   .adverseKnown = rows.integer(7)};
                              });
}

std::vector<storetab2> store_dbrw::selectTab2() const {
    // buyMedicine sets i_buy to 1, which drops the book from this list at the next read.
    return allRows<storetab2>(dbPath,
                              "SELECT i_no, i_gold, i_name, i_content, i_mixherb, i_symptom, i_adverse, "
                              "i_medicine, i_level FROM MedicineTable WHERE i_buy = 0 ORDER BY i_level ASC;",
                              [](const Statement& rows) {
                                  // Columns 4, 5 and 6 are texts that parseIdList splits into
                                  // numbers. The recipe's herbs are column 4 although they are
                                  // filled in after the symptoms and adverse effects.
                                  return storetab2{.number = rows.integer(0),
                                                   .price = rows.integer(1),
                                                   .level = rows.integer(8),
                                                   .name = rows.text(2),
                                                   .description = rows.text(3),
                                                   .symptoms = parseIdList(rows.text(5)),
                                                   .adverses = parseIdList(rows.text(6)),
                                                   .herbs = parseIdList(rows.text(4)),
                                                   .diseaseCode = rows.integer(7)};
                              });
}

std::vector<wearItem> store_dbrw::selectWeapon() const {
    return allRows<wearItem>(dbPath,
                             "SELECT i_no, i_gold, i_name, i_content, i_value1, i_value2, i_rare, i_value3 "
                             "FROM ChimTable WHERE i_have = 0 ORDER BY i_no;",
                             [](const Statement& rows) {
                                 // i_rare is column 6 and i_value3 column 7, the reverse of their
                                 // order in the record. Both are integers, so a mix-up would
                                 // compile without complaint.
                                 return wearItem{.i_no = rows.integer(0),
                                                 .i_gold = rows.integer(1),
                                                 .i_name = rows.text(2),
                                                 .i_content = rows.text(3),
                                                 .i_value1 = rows.integer(4),
                                                 .i_value2 = rows.integer(5),
                                                 .i_value3 = rows.integer(7),
                                                 .i_rare = rows.integer(6)};
                             });
}

bool store_dbrw::buyHerb(int herb, int count, int gold) const {
    return storeAll(dbPath, "herb purchase", [&](Database& db) {
        // The gold is the amount for the whole purchase, not a unit price: count 3 with gold 60
        // takes 60 and adds 3 to the stock. A herb number without a row turns the result false
        // after the payment has run, and the payment is then not kept.
        return pay(db, gold) &&
               changesOne(db, "UPDATE HerbTable SET i_have = i_have + ?1 WHERE i_no = ?2;", count, herb);
    });
}

bool store_dbrw::buyMedicine(int book, const std::vector<int>& herbs, int gold) const {
    return storeAll(dbPath, "book purchase", [&](Database& db) {
        if (!pay(db, gold) ||
            !changesOne(db, "UPDATE MedicineTable SET i_buy = ?1, i_perfect = 1 WHERE i_no = ?2;", 1, book))
            return false;
        // A plain run, unlike the book's own update: a herb number that matches no row does not
        // fail the purchase, and a herb already known is just set to 1 again.
        for (const int herb : herbs)
            if (!run(db, "UPDATE HerbTable SET i_knowadverse = 1 WHERE i_no = ?1;", herb))
                return false;
        return true;
    });
}

bool store_dbrw::buyWeapon(int needle, int gold) const {
    return storeAll(dbPath, "needle purchase", [&](Database& db) {
        // Here i_have is set to 1, not added to as for herbs, and selectWeapon lists only the
        // needles where it is 0.
        return pay(db, gold) && changesOne(db, "UPDATE ChimTable SET i_have = ?1 WHERE i_no = ?2;", 1, needle);
    });
}

getItem_dbrw::getItem_dbrw() : dbPath(saveFilePath()) {}
getItem_dbrw::getItem_dbrw(std::string path) : dbPath(std::move(path)) {}

std::vector<manItem> getItem_dbrw::selectManItem() const {
    return allRows<manItem>(
        dbPath, "SELECT i_no, i_name, i_lv FROM ManTable ORDER BY i_no;", [](const Statement& rows) {
            return manItem{.i_no = rows.integer(0), .i_name = rows.integer(1), .i_lv = rows.integer(2)};
        });
}

std::optional<int> getItem_dbrw::hireMan(int cost) const {
    return storeWith(dbPath, "gatherer hire", [&](Database& db) -> std::optional<int> {
        if (!pay(db, cost) || !run(db, "INSERT INTO ManTable VALUES (NULL, ?1, ?2);", 1, 1))
            return std::nullopt;
        // The row number belongs to the connection that did the insert, so it is read inside the
        // same body. It is the number updateMan later expects as manNo.
        Statement added = db.prepare("SELECT last_insert_rowid();");
        if (!added.step())
            return std::nullopt;
        return added.integer(0);
    });
}

bool getItem_dbrw::updateMan(int manNo, int cost) const {
    return storeAll(dbPath, "gatherer raise", [&](Database& db) {
        // The level goes up before the payment, the other way round from the purchases. The order
        // does not matter to the outcome, since a failure of either makes the whole body false.
        return changesOne(db, "UPDATE ManTable SET i_lv = i_lv + ?1 WHERE i_no = ?2;", 1, manNo) && pay(db, cost);
    });
}

bool getItem_dbrw::buyHerb(int herbNo, int count) const {
    return storeAll(dbPath, "collected herb", [&](Database& db) {
        return changesOne(db, "UPDATE HerbTable SET i_have = i_have + ?1 WHERE i_no = ?2;", count, herbNo);
    });
}

} // namespace marlovex
