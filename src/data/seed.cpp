/*
 * Fills a save database with its starting rows: one function per table runs a prepared insert with
 * values from the constant seed tables. The inserts are all INSERT OR IGNORE, so a second run adds
 * the rows that are lacking and doesn't reset what the player has since changed. Each writer
 * returns false on failure, and writeAll and writeHintsAndCurios stop at the first false. No
 * transaction is opened here, so undoing the rows written before a failure is up to the caller.
 */
#include "data/seed.h"

#include "data/Database.h"
#include "data/seedCurios.h"
#include "data/seedHerbs.h"
#include "data/seedMedicines.h"
#include "engine/base/Log.h"

namespace marlovex::seed {
namespace {

/// One prepared insert, run once for each row with the values that bindRow gives it.
template <class Rows, class Bind>
bool insertRows(Database& db, std::string_view sql, const Rows& rows, Bind bindRow) {
    // Prepared once outside the loop, so the SQL is parsed a single time however many rows follow.
    Statement insert = db.prepare(sql);
    for (const auto& row : rows) {
        // SQLite refuses new values on a statement that has run and not been reset, so this comes
        // before bindRow. Each bindRow must set all the parameters of its SQL, so that nothing
        // depends on what the previous row left behind.
        insert.reset();
        bindRow(insert, row);
        if (!insert.run())
            return false;
    }
    // With no rows the loop body never runs, and the result rests on the statement's own failure
    // state alone.
    return !insert.failed();
}

// The repeated ?1 puts the single bound 0 into all eight columns, the key among them, so a file
// holds at most one such row from here.
bool writeHintRow(Database& db) {
    Statement insert = db.prepare("INSERT OR IGNORE INTO FirstTable VALUES (?1, ?1, ?1, ?1, ?1, ?1, ?1, ?1);");
    return insert.bind(1, 0).run();
}

bool writeBeds(Database& db) {
    // ?2 stands twice, so the current blanket and the best one bought start at the same level.
    // Beds are numbered from 0, which gives 0 to 8 for nine beds.
    Statement insert = db.prepare("INSERT OR IGNORE INTO BedTable VALUES (?1, ?2, ?2);");
    for (int bed = 0; bed < kBedCount; ++bed) {
        insert.reset();
        if (!insert.bind(1, bed).bind(2, kStartingBlanket).run())
            return false;
    }
    return !insert.failed();
}

bool writeTitles(Database& db) {
    // The SQL names no columns, so the values go in by position: a change to the table's column
    // count or order needs the same change in the placeholders and the bind numbers. The same
    // holds for the other inserts.
    return insertRows(db, "INSERT OR IGNORE INTO TitleTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);", kTitles,
                      [](Statement& st, const TitleRow& row) {
                          st.bind(1, row.no).bind(2, row.name).bind(3, row.medical).bind(4, row.gold);
                          st.bind(5, row.content).bind(6, row.have).bind(7, row.count).bind(8, row.limit);
                      });
}

bool writeCurios(Database& db) {
    // Six values fill seven columns, because ?6 is used for the last two. Only the first three
    // come from the row; the rest are the same for each curio.
    return insertRows(db, "INSERT OR IGNORE INTO CollectTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6);", kCurios,
                      [](Statement& st, const CurioRow& row) {
                          st.bind(1, row.no).bind(2, row.name).bind(3, row.content);
                          st.bind(4, kCurioFound).bind(5, kCurioNewMark).bind(6, kCurioUnused);
                      });
}

bool writeQuestLines(Database& db) {
    return insertRows(db, "INSERT OR IGNORE INTO QuestTable VALUES (?1, ?2, ?3, ?4);", kQuestLines,
                      [](Statement& st, const QuestLineRow& row) {
                          st.bind(1, row.no).bind(2, row.name).bind(3, kQuestStartStage).bind(4, kQuestStartProgress);
                      });
}

bool writeUser(Database& db) {
    // Where a player row with this key already exists, the insert is ignored and its gold, gems
    // and version stay as they are. The version is therefore not raised by running the seed again.
    Statement insert = db.prepare("INSERT OR IGNORE INTO UserTable VALUES "
                                  "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17);");
    const UserRow& u = kUser;
    insert.bind(1, u.no).bind(2, u.udid).bind(3, u.version).bind(4, u.gem).bind(5, u.gold).bind(6, u.fame);
    insert.bind(7, u.wear).bind(8, u.weapon).bind(9, u.back).bind(10, u.goldup).bind(11, u.title).bind(12, u.death);
    insert.bind(13, u.medical).bind(14, u.patientCount).bind(15, u.sound).bind(16, u.first).bind(17, u.tear);
    return insert.run();
}

bool writeMainQuests(Database& db) {
    return insertRows(db, "INSERT OR IGNORE INTO MainQuest VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);", kMainQuests,
                      [](Statement& st, const MainQuestRow& row) {
                          st.bind(1, row.no).bind(2, row.level).bind(3, row.title).bind(4, row.content);
                          st.bind(5, row.now).bind(6, row.limit).bind(7, row.reward).bind(8, kMainQuestCleared);
                      });
}

bool writeHerbs(Database& db) {
    return insertRows(db, "INSERT OR IGNORE INTO HerbTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12);",
                      kHerbs, [](Statement& st, const HerbRow& row) {
                          // Parameters 6 and 11 are constants in between the row's fields, so the
                          // bind numbers don't match the positions of the fields in HerbRow.
                          st.bind(1, row.no).bind(2, row.gold).bind(3, row.name).bind(4, row.tag);
                          st.bind(5, row.content).bind(6, kHerbHint).bind(7, row.have).bind(8, row.rare);
                          st.bind(9, row.symptom).bind(10, row.adverse).bind(11, kHerbAdverseKnown);
                          st.bind(12, row.damage);
                      });
}

bool writeMedicines(Database& db) {
    return insertRows(
        db, "INSERT OR IGNORE INTO MedicineTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12);",
        kMedicines, [](Statement& st, const MedicineRow& row) {
            // The constants at 6, 8, 9 and 11 are mixed in with row fields here too; check a new
            // column against the bind numbers, not against the struct.
            st.bind(1, row.no).bind(2, row.name).bind(3, row.mixherb).bind(4, row.symptom).bind(5, row.adverse);
            st.bind(6, kMedicineContent).bind(7, row.medicine).bind(8, kMedicineKnown).bind(9, kMedicineStock);
            st.bind(10, row.gold).bind(11, kMedicineBookBought).bind(12, row.level);
        });
}

bool writeWears(Database& db) {
    return insertRows(db, "INSERT OR IGNORE INTO WearTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9);", kWears,
                      [](Statement& st, const WearRow& row) {
                          // The constant price takes the second column, which the needle table
                          // fills from its rows. value3 comes last, after have and rare.
                          st.bind(1, row.no).bind(2, kWearPrice).bind(3, row.name).bind(4, row.content);
                          st.bind(5, row.value1).bind(6, row.value2).bind(7, row.have).bind(8, row.rare);
                          st.bind(9, row.value3);
                      });
}

bool writeChims(Database& db) {
    return insertRows(db, "INSERT OR IGNORE INTO ChimTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9);", kChims,
                      [](Statement& st, const ChimRow& row) {
                          st.bind(1, row.no).bind(2, row.gold).bind(3, row.name).bind(4, row.content);
                          st.bind(5, row.value1).bind(6, row.value2).bind(7, row.have).bind(8, row.rare);
                          st.bind(9, row.value3);
                      });
}

} // namespace

bool writeAll(Database& db) {
    // The && chain runs the writers from left to right and skips the rest after the first failure.
    if (!(writeHintRow(db) && writeBeds(db) && writeTitles(db) && writeCurios(db) && writeQuestLines(db) &&
          writeUser(db)))
        return false;
    // Each mark is logged after its stage has succeeded, so the last one in the log shows how far
    // a failed run came. The numbers go from 3 to 5, so a missing 4 is no sign of a failure.
    logDebug("dbinput 1");
    if (!writeMainQuests(db))
        return false;
    logDebug("dbinput 2");
    if (!writeHerbs(db))
        return false;
    logDebug("dbinput 3");
    if (!writeMedicines(db))
        return false;
    logDebug("dbinput 5");
    if (!writeWears(db))
        return false;
    logDebug("dbinput 6");
    if (!writeChims(db))
        return false;
    logDebug("dbinput 7");
    return true;
}

bool writeHintsAndCurios(Database& db) {
    // The first two messages come before their step, unlike the marks in writeAll: here the last
    // one names the step that was under way.
    logDebug("INSERT INTO FirstTable!");
    if (!writeHintRow(db))
        return false;
    logDebug("INSERT INTO CollectTable!");
    if (!writeCurios(db))
        return false;
    logDebug("INSERT INTO CollectTable! END");
    return true;
}

} // namespace marlovex::seed
