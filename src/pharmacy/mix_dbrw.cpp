/*
 * Reads herbs and recipes from the save file and writes back what a mix changed. The object keeps
 * only the file's path, and each method hands its work, as a function on the open database, to a
 * shared helper. The reading methods turn rows into records in memory. The storing methods chain
 * the same small updates, herbs used and dose added, and stop at the first that fails, so a mix is
 * never half recorded.
 */
#include "pharmacy/mix_dbrw.h"

#include "data/IdList.h"
#include "data/dbrwSupport.h"
#include "pharmacy/AutoMake.h"

namespace marlovex {

using namespace dbrwSupport;

namespace {

// readHerb takes these columns by position, so the order here and the indexes there must change
// together. The text ends without a condition; each query adds its own, beginning with a space.
constexpr const char* kHerbColumns = "SELECT i_no, i_gold, i_name, i_tag, i_content, i_hint, i_have, i_rare, "
                                     "i_symptom, i_adverse, i_knowadverse, i_damage FROM HerbTable";

// i_use has no column: each herb read starts as Listed, whatever an earlier record of the same
// herb said.
HerbRef readHerb(const Statement& row) {
    auto herb = std::make_shared<herbItem>();
    herb->i_no = row.integer(0);
    herb->i_gold = row.integer(1);
    herb->i_name = row.text(2);
    herb->i_tag = row.integer(3);
    herb->i_content = row.text(4);
    herb->i_hint = row.text(5);
    herb->i_have = row.integer(6);
    herb->i_rare = row.integer(7);
    herb->i_symptom = row.integer(8);
    herb->i_adverse = row.integer(9);
    herb->i_knowadverse = row.integer(10);
    herb->i_damage = row.integer(11);
    return herb;
}

// The stock is lowered in the table itself, not overwritten from memory. A number given twice uses
// two units.
bool useHerbs(Database& db, const std::vector<int>& herbs) {
    for (const int herbNo : herbs)
        if (!run(db, "UPDATE HerbTable SET i_have = i_have - 1 WHERE i_no = ?1;", herbNo))
            return false;
    return true;
}

bool addDose(Database& db, int recipeNo) {
    return run(db, "UPDATE MedicineTable SET i_have = i_have + 1 WHERE i_no = ?1;", recipeNo);
}

} // namespace

mix_dbrw::mix_dbrw() : dbPath(saveFilePath()) {}

std::vector<HerbRef> mix_dbrw::selectHerbItem() const {
    return readAll(dbPath, [&](Database& db) {
        std::vector<HerbRef> herbs;
        Statement query = db.prepare(std::string(kHerbColumns) + " WHERE i_have >= 1 ORDER BY i_no;");
        while (query.step())
            herbs.push_back(readHerb(query));
        return herbs;
    });
}

int mix_dbrw::selectHerbGold(const std::vector<int>& herbs) const {
    return readAll(dbPath, [&](Database& db) {
        Statement query = db.prepare("SELECT i_gold FROM HerbTable WHERE i_no = ?1;");
        return missingHerbsCost(herbs, [&query](int herbNo) {
            // The one prepared statement serves every herb; after a step it has to be reset before
            // the next number is bound.
            query.reset();
            query.bind(1, herbNo);
            return query.step() ? query.integer(0) : 0;
        });
    });
}

HerbRef mix_dbrw::selectItem(int herbNo) const {
    return readAll(dbPath, [&](Database& db) -> HerbRef {
        Statement query = bound(db, std::string(kHerbColumns) + " WHERE i_no = ?1;", herbNo);
        return query.step() ? readHerb(query) : nullptr;
    });
}

// A result of 0 does not tell an unknown herb from one that has run out.
int mix_dbrw::selectItemCount(int herbNo) const {
    const std::vector<int> stock = firstColumn(dbPath, "SELECT i_have FROM HerbTable WHERE i_no = ?1;", herbNo);
    return stock.empty() ? 0 : stock.front();
}

std::vector<mixItem> mix_dbrw::selectMixItem() const {
    return readAll(dbPath, [&](Database& db) {
        std::vector<mixItem> recipes;
        Statement query = db.prepare("SELECT i_no, i_mixherb, i_medicine, i_perfect FROM MedicineTable ORDER BY i_no;");
        while (query.step())
            recipes.push_back({.i_no = query.integer(0),
                               .i_mixherb = parseIdList(query.text(1)),
                               .i_perfect = query.integer(3),
                               .i_medicine = query.integer(2)});
        return recipes;
    });
}

void mix_dbrw::selectNameImg(int recipeNo, std::string& name) const {
    readAll(dbPath, [&](Database& db) {
        Statement query = bound(db, "SELECT i_name FROM MedicineTable WHERE i_no = ?1;", recipeNo);
        if (query.step())
            name = query.text(0);
        // The name goes out through the reference; this value only gives the helper something to
        // return and is dropped.
        return 0;
    });
}

bool mix_dbrw::storeKnownMix(const std::vector<int>& herbs, int recipeNo) {
    return storeAll(dbPath, "mix", [&](Database& db) { return useHerbs(db, herbs) && addDose(db, recipeNo); });
}

std::optional<int> mix_dbrw::storePlayerMade(const std::vector<int>& herbs, const dkmedicine_item& made) {
    // The return type is spelled out because the function returns both nullopt and an int.
    return storeWith(dbPath, "player-made medicine", [&](Database& db) -> std::optional<int> {
        // The four joined lists run in parallel: the same position in each describes the same
        // herb, so they must be stored in the order they were built.
        const bool stored = useHerbs(db, herbs) &&
                            run(db,
                                "INSERT INTO DKMedicineTable (i_symptom, i_adverse, i_makeherb, i_know, i_medicine, "
                                "i_perfect, i_count) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7);",
                                joinIdList(made.i_symptom), joinIdList(made.i_adverse), joinIdList(made.i_makeherb),
                                joinIdList(made.i_know), made.i_medicine, made.i_perfect, made.i_count);
        if (!stored)
            return std::nullopt;
        // Read straight after the insert, before another insert could change it.
        return static_cast<int>(db.lastInsertId());
    });
}

bool mix_dbrw::storeAutoMake(const std::vector<int>& heldHerbs, int recipeNo, int cost) {
    return storeAll(dbPath, "medicine made in one step", [&](Database& db) {
        // Only the held herbs lose stock. The missing ones are never added to the table; they
        // appear solely as the cost, which the caller has worked out beforehand.
        return useHerbs(db, heldHerbs) && addDose(db, recipeNo) &&
               run(db, "UPDATE UserTable SET u_gold = u_gold - ?1;", cost);
    });
}

} // namespace marlovex
