/*
 * Turns rows about recipes, player-made medicines, herbs, death records and mixing attempts into
 * records and back. Lists of numbers are held in text columns, so the row readers use parseIdList
 * and the inserts use joinIdList. Each reader takes columns by position and therefore belongs to
 * the SELECT whose order it follows. Recipes turn on i_perfect: updateMedicine and
 * updateBuyMedicine set it to 1, selectM and selectPerfect look for 1, and selectMedicine looks
 * for 0.
 */
#include "data/IdList.h"
#include "data/dbrw.h"
#include "data/dbrwSupport.h"
#include "engine/base/Random.h"

// The shared accessor's operations on recipes, player-made medicines, herbs, death records and saved attempts.

namespace marlovex {

using namespace dbrwSupport;

namespace {

// Shared by selectM and markRecipe so that both match the positions in readRecipe; a change in
// this order has to be made there as well.
constexpr std::string_view kRecipeColumns = "i_no, i_name, i_mixherb, i_symptom, i_adverse, i_content, i_medicine, "
                                            "i_perfect, i_have, i_gold";

medicine_item readRecipe(const Statement& row) {
    // Designated initialisers must follow the order in which the members are declared, not the
    // column order, so the positions jump: i_mixherb is column 2 but comes after i_symptom, column
    // 3.
    return {
        .i_symptom = parseIdList(row.text(3)),
        .i_adverse = parseIdList(row.text(4)),
        .i_mixherb = parseIdList(row.text(2)),
        .i_name = row.text(1),
        .i_content = row.text(5),
        .i_no = row.integer(0),
        .i_medicine = row.integer(6),
        .i_have = row.integer(8),
        .i_perfect = row.integer(7),
        .i_gold = row.integer(9),
    };
}

dkmedicine_item readPlayerMade(const Statement& row) {
    // The positions follow the SELECT in selectDK.
    return {
        .i_symptom = parseIdList(row.text(1)),
        .i_adverse = parseIdList(row.text(2)),
        .i_makeherb = parseIdList(row.text(3)),
        .i_know = parseIdList(row.text(4)),
        .i_no = row.integer(0),
        .i_medicine = row.integer(5),
        .i_perfect = row.integer(6),
        .i_count = row.integer(7),
    };
}

result_item readDeath(const Statement& row) {
    // The positions follow the SELECT in selectR. There m_no is column 10 and i_knows column 11,
    // the reverse of their order here, and i_medicine stays text while the lists around it are
    // parsed.
    return {
        .i_no = row.integer(0),
        .i_name = row.integer(1),
        .i_job = row.integer(2),
        .i_sickname = row.integer(3),
        .i_knows = row.integer(11),
        .m_no = row.integer(10),
        .i_medicine = row.text(5),
        .i_symptom = parseIdList(row.text(4)),
        .m_symptom = parseIdList(row.text(6)),
        .m_adverse = parseIdList(row.text(7)),
        .m_know = parseIdList(row.text(8)),
        .m_herb = parseIdList(row.text(9)),
    };
}

saveItem readAttempt(const Statement& row) {
    logDebug("row1 : {}", row.text(2));
    // The query has no column for correct, so every attempt is loaded with 0 there.
    return {
        .s_no = row.integer(0),
        .s_medicine = row.integer(1),
        .correct = 0,
        .s_mix = parseIdList(row.text(2)),
        .s_sympotm = parseIdList(row.text(3)),
        .s_adverse = parseIdList(row.text(4)),
        .s_know = parseIdList(row.text(5)),
    };
}

/// Marks a recipe and gives it back as stored, in one transaction; none when there is no such recipe.
std::optional<medicine_item> markRecipe(const std::string& path, std::string_view what, std::string_view update,
                                        int i_no) {
    return storeWith(path, what, [&](Database& db) -> std::optional<medicine_item> {
        // Updating first means the record read back below already carries the new mark, so the
        // caller need not patch it.
        if (!run(db, update, i_no))
            return std::nullopt;
        Statement row = bound(db, fmt::format("SELECT {} FROM MedicineTable WHERE i_no = ?1;", kRecipeColumns), i_no);
        if (!row.step())
            return std::nullopt;
        medicine_item recipe = readRecipe(row);
        // A recipe that problemOf objects to is logged and then reported like a missing one, so a
        // caller cannot tell the two apart by the result.
        if (const std::string_view problem = problemOf(recipe); !problem.empty()) {
            logSkippedRow(path, "MedicineTable", i_no, problem);
            return std::nullopt;
        }
        return recipe;
    });
}

} // namespace

// Recipes

std::vector<medicine_item> dbrw::selectM() const {
    // Only i_perfect decides. The doses in i_have are not looked at, so a known recipe with none
    // left is still listed.
    return soundRows<medicine_item>(
        dbPath, "MedicineTable", readRecipe,
        fmt::format("SELECT {} FROM MedicineTable WHERE i_perfect = 1 ORDER BY i_no;", kRecipeColumns));
}

int dbrw::selectPerfect(int i_medicine) const {
    const std::vector<int> count =
        firstColumn(dbPath, "SELECT count(*) FROM MedicineTable WHERE i_medicine = ?1 AND i_perfect = 1;", i_medicine);
    // count(*) gives one row even when nothing matches, so an empty list means that the read
    // failed, not that no recipe is known.
    return count.empty() ? 0 : count.front();
}

int dbrw::selectMedicine(int level, Random& chance) const {
    // A disease appears once for each of its unknown recipes in the step, so one with two such
    // recipes gets two chances.
    const std::vector<int> diseases = firstColumn(
        dbPath, "SELECT i_medicine FROM MedicineTable WHERE i_level = ?1 AND i_perfect = 0 ORDER BY i_no;", level);
    int picked = kNone;
    for (const int disease : diseases) {
        // Skipped before picked is set, so an invalid number uses up no roll and cannot become the
        // fallback either.
        if (!kDiseases.contains(disease)) {
            logError("save file {}: a recipe for disease {} left out: no such disease", dbPath, disease);
            continue;
        }
        // Set before the roll, so the last valid disease remains when no roll succeeds. That
        // favours the end of the list: with three diseases the chances are 3/9, 2/9 and 4/9.
        picked = disease;
        if (chance.roll(0, 2) == 2)
            break;
    }
    return picked;
}

std::vector<int> dbrw::getAnswerHerb(int i_medicine) const {
    return readAll(dbPath, [&](Database& db) {
        std::vector<int> herbs;
        // i_perfect is not tested, so unknown recipes contribute as well. Herbs that recurs are
        // kept: lists 3, 5 and 5, 8 give 3, 5, 5, 8.
        Statement rows =
            bound(db, "SELECT i_mixherb FROM MedicineTable WHERE i_medicine = ?1 ORDER BY i_no;", i_medicine);
        while (rows.step()) {
            const std::string text = rows.text(0);
            logDebug("row1 : {}", text);
            const std::vector<int> recipe = parseIdList(text);
            herbs.insert(herbs.end(), recipe.begin(), recipe.end());
        }
        return herbs;
    });
}

bool dbrw::deleteMedicine(int i_no) {
    return storeOne(dbPath, "dose used", "UPDATE MedicineTable SET i_have = i_have - 1 WHERE i_no = ?1;", i_no);
}

std::optional<medicine_item> dbrw::updateMedicine(int i_no) {
    return markRecipe(dbPath, "recipe found", "UPDATE MedicineTable SET i_perfect = 1 WHERE i_no = ?1;", i_no);
}

std::optional<medicine_item> dbrw::updateBuyMedicine(int i_no) {
    // Both marks are set by one statement, while updateMedicine leaves i_buy alone. No gold is
    // taken here; i_gold only comes back in the record.
    return markRecipe(dbPath, "prescription book bought",
                      "UPDATE MedicineTable SET i_buy = 1, i_perfect = 1 WHERE i_no = ?1;", i_no);
}

// Player-made medicines

std::vector<dkmedicine_item> dbrw::selectDK() const {
    // readPlayerMade reads these columns by position, so their order is fixed by it.
    return soundRows<dkmedicine_item>(dbPath, "DKMedicineTable", readPlayerMade,
                                      "SELECT i_no, i_symptom, i_adverse, i_makeherb, i_know, i_medicine, i_perfect, "
                                      "i_count FROM DKMedicineTable ORDER BY i_no;");
}

bool dbrw::deleteDK(int i_no) {
    return storeOne(dbPath, "player-made medicine given", "DELETE FROM DKMedicineTable WHERE i_no = ?1;", i_no);
}

// Herbs

std::vector<int> dbrw::getHerb(int i_rare) const {
    return firstColumn(dbPath, "SELECT i_no FROM HerbTable WHERE i_rare <= ?1 ORDER BY i_no;", i_rare);
}

std::optional<bed_item> dbrw::selectHerb(int i_no) const {
    return readAll(dbPath, [&](Database& db) -> std::optional<bed_item> {
        Statement row = bound(db, "SELECT i_symptom, i_adverse FROM HerbTable WHERE i_no = ?1;", i_no);
        if (!row.step())
            return std::nullopt;
        const int symptom = row.integer(0);
        const int adverse = row.integer(1);
        // Both numbers are checked before they leave as a bed_item. When both are out of range the
        // log names only the symptom, since that is tested first.
        if (!kSymptoms.contains(symptom) || !isAdverse(adverse)) {
            logSkippedRow(dbPath, "HerbTable", i_no, kSymptoms.contains(symptom) ? "adverse effect" : "symptom");
            return std::nullopt;
        }
        return bed_item{symptom, adverse, 0};
    });
}

bool dbrw::updateHerb(const std::vector<int>& herbs) {
    return storeAll(dbPath, "adverse effects known", [&](Database& db) {
        // Prepared once and run again for each herb.
        Statement mark = db.prepare("UPDATE HerbTable SET i_knowadverse = 1 WHERE i_no = ?1;");
        for (const int herb : herbs) {
            // SQLite refuses new values on a statement that has run until it is reset, so this has
            // to come before bind.
            mark.reset();
            if (!mark.bind(1, herb).run())
                return false;
        }
        // With an empty list the loop never runs, and this is the only check that the statement
        // could be prepared.
        return !mark.failed();
    });
}

// Death records

std::vector<result_item> dbrw::selectR() const {
    return soundRows<result_item>(dbPath, "ResultTable", readDeath,
                                  "SELECT i_no, i_name, i_job, i_sickname, i_symptom, i_medicine, m_symptom, "
                                  "m_adverse, m_know, m_herb, m_no, i_knows FROM ResultTable ORDER BY i_no;");
}

std::optional<int> dbrw::insertResult(const result_item& item) {
    return storeWith(dbPath, "death record", [&](Database& db) -> std::optional<int> {
        // The INSERT names no columns, so the values must follow the table's own order. NULL in
        // first place lets SQLite assign the row number.
        const bool stored =
            run(db, "INSERT INTO ResultTable VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11);", item.i_name,
                item.i_job, item.i_sickname, joinIdList(item.i_symptom), item.i_medicine, joinIdList(item.m_symptom),
                joinIdList(item.m_adverse), joinIdList(item.m_know), joinIdList(item.m_herb), item.m_no, item.i_knows);
        if (!stored)
            return std::nullopt;
        // Has to be asked on the same connection that did the insert, so it is read inside the
        // lambda.
        return static_cast<int>(db.lastInsertId());
    });
}

bool dbrw::updatesResult(int i_no, int herb) {
    return storeAll(dbPath, "record search", [&](Database& db) {
        // Both changes stand or fall together: if the delete fails, the herb is not marked, and if
        // the mark fails, the record is kept.
        return run(db, "DELETE FROM ResultTable WHERE i_no = ?1;", i_no) &&
               run(db, "UPDATE HerbTable SET i_knowadverse = 1 WHERE i_no = ?1;", herb);
    });
}

// Saved mixing attempts

std::vector<saveItem> dbrw::selectS(int s_medicine) const {
    return soundRows<saveItem>(dbPath, "SaveMix", readAttempt,
                               "SELECT s_no, s_medicine, s_mix, s_sympotm, s_adverse, s_know FROM SaveMix "
                               "WHERE s_medicine = ?1 ORDER BY s_no DESC;",
                               s_medicine);
}

bool dbrw::insertSave(const saveItem& item) {
    // Joined once and used for both the search and the insert, because copies are recognised by
    // comparing this text with s_mix.
    const std::string mix = joinIdList(item.s_mix);
    return storeAll(dbPath, "mixing attempt", [&](Database& db) {
        Statement copies =
            bound(db, "SELECT count(*) FROM SaveMix WHERE s_mix = ?1 AND s_medicine = ?2;", mix, item.s_medicine);
        // count(*) gives a row even when there are no copies, so a missing row can only be an
        // error.
        if (!copies.step())
            return false;
        const int count = copies.integer(0);
        logDebug("{} !!!! counts : {}", mix, count);
        // A count above 0 ends the expression as true without inserting, so an attempt stored
        // earlier is reported as success.
        return count > 0 || run(db, "INSERT INTO SaveMix VALUES (NULL, ?1, ?2, ?3, ?4, ?5);", item.s_medicine, mix,
                                joinIdList(item.s_sympotm), joinIdList(item.s_adverse), joinIdList(item.s_know));
    });
}

} // namespace marlovex
