/*
 * Keeps the player row, quest progress, titles, costumes, needles, hints and curios in the save
 * file. A single statement goes through storeOne; statements that belong together share a lambda
 * under storeAll or storeWith, which reports failure by false or nullopt. Reads go through readAll
 * or firstColumn and hand their values back, except that selectUser and selectMainItem fill
 * Player's static fields. Most counters are raised inside the SQL from the stored value, so they
 * do not depend on what Player holds at that moment.
 */
#include "data/dbrw.h"

#include "data/Player.h"
#include "data/dbrwSupport.h"

#include <algorithm>

namespace marlovex {

using namespace dbrwSupport;

dbrw::dbrw() : dbPath(saveFilePath()) {}

dbrw::dbrw(std::string path) : dbPath(std::move(path)) {}

// The player row

bool dbrw::updateDb(int first) {
    // No WHERE clause here or in the other updates of UserTable: the table is treated as holding
    // one player, and a second row would be changed too.
    return storeOne(dbPath, "first-run state", "UPDATE UserTable SET u_first = ?1;", first);
}

int dbrw::selectDb() const {
    const std::vector<int> states = firstColumn(dbPath, "SELECT u_first FROM UserTable ORDER BY u_no;");
    // The last row by u_no counts, the same choice selectUser makes, so both read the same player.
    return states.empty() ? 0 : states.back();
}

bool dbrw::selectUser() const {
    return readAll(dbPath, [&](Database& db) {
        // The numbers given to integer() below are positions in this list. A column inserted in
        // the middle shifts the ones after it, so both places have to change together.
        Statement user = db.prepare("SELECT u_version, u_gem, u_gold, u_fame, u_wear, u_weapon, u_back, u_goldup, "
                                    "u_title, u_death, u_medical, u_sound, u_tear FROM UserTable ORDER BY u_no;");
        // Stays empty until a row is seen, which keeps a missing row apart from a row that happens
        // to hold the default values.
        std::optional<PlayerRow> row;
        while (user.step()) {
            row = PlayerRow{
                .u_version = user.integer(0),
                .u_gem = user.integer(1),
                .u_gold = user.integer(2),
                .u_fame = user.integer(3),
                .u_wear = user.integer(4),
                .u_weapon = user.integer(5),
                .u_back = user.integer(6),
                .u_goldup = user.integer(7),
                .u_title = user.integer(8),
                .u_death = user.integer(9),
                .u_medical = user.integer(10),
                .u_sound = user.integer(11),
                .u_tear = user.integer(12),
            };
        }
        // Leaving before applyRow and before the stages are read is what keeps Player untouched
        // when there is no row.
        if (!row)
            return false;
        Player::applyRow(*row);

        Statement stages = db.prepare("SELECT q_lv FROM QuestTable ORDER BY q_no;");
        for (std::size_t line = 0; line < Player::Quest.size() && stages.step(); ++line) {
            Player::Quest[line] = boundedIndex(stages.integer(0), kQuestStages, "achievement stage");
            logDebug("Player::Quest[{}] : {}", line, Player::Quest[line]);
        }
        return true;
    });
}

bool dbrw::updateDeath() {
    return storeOne(dbPath, "death count", "UPDATE UserTable SET u_death = u_death + 1;");
}

bool dbrw::updateBack() {
    return storeOne(dbPath, "clinic step", "UPDATE UserTable SET u_back = u_back + 1;");
}

bool dbrw::updatePlayer(int medical, int /*unused*/) {
    return storeOne(dbPath, "medical skill", "UPDATE UserTable SET u_medical = u_medical + ?1;", medical);
}

bool dbrw::updateFame(int fame, int gold) {
    // Clamped before the lambda, so a negative amount becomes 0 and the gold statement below is
    // skipped.
    gold = std::max(gold, 0);
    return storeAll(dbPath, "fame", [&](Database& db) {
        // The fame value doubles as a signal. With 1000 and 300 gold, a stored level 3 becomes 4,
        // gold rises by 300 and fame goes to 0. With 999, fame rises by 999 and the level stays;
        // the stored sum is not compared with the limit here, so the caller decides when a level
        // is reached.
        const bool levelUp = fame == kLevelUpFame;
        if (levelUp && !run(db, "UPDATE UserTable SET u_tear = u_tear + 1;"))
            return false;
        if (gold != 0 && !run(db, "UPDATE UserTable SET u_gold = u_gold + ?1;", gold))
            return false;
        return levelUp ? run(db, "UPDATE UserTable SET u_fame = 0;")
                       : run(db, "UPDATE UserTable SET u_fame = u_fame + ?1;", fame);
    });
}

bool dbrw::updateGold(int amount, int /*unused*/) {
    // The upper limit itself is still accepted: 100000 is added, 100001 counts as 0. The update
    // runs even with 0, so the result tells whether the store worked, not whether gold was added.
    if (amount < 0 || amount > kMostGoldAtOnce)
        amount = 0;
    return storeOne(dbPath, "gold", "UPDATE UserTable SET u_gold = u_gold + ?1;", amount);
}

bool dbrw::updateResetGold() {
    return storeOne(dbPath, "gold", "UPDATE UserTable SET u_gold = ?1;", kResetGold);
}

bool dbrw::updateGetMoney(int fame, int gold, int medical, int now, int no) {
    return storeAll(dbPath, "discharge pay", [&](Database& db) {
        // The three amounts are added, but now replaces the quest's progress, so the caller passes
        // the new total. A failed first update stops the second.
        return run(db, "UPDATE UserTable SET u_medical = u_medical + ?1, u_fame = u_fame + ?2, u_gold = u_gold + ?3;",
                   medical, fame, gold) &&
               run(db, "UPDATE MainQuest SET _now = ?1 WHERE _no = ?2;", now, no);
    });
}

// Main quests and achievement lines

bool dbrw::updateHouseCallWin(int gold, std::optional<int> mainQuest) {
    return storeAll(dbPath, "house-call reward", [&](Database& db) {
        // Without a main quest the second half counts as success and the gold alone is stored. The
        // number is read from the optional only after that test.
        return run(db, "UPDATE UserTable SET u_gold = u_gold + ?1;", gold) &&
               (!mainQuest || run(db, "UPDATE MainQuest SET _now = _now + 1 WHERE _no = ?1;", *mainQuest));
    });
}

bool dbrw::updateMainQ(int now, int no, bool set) {
    // Both statements take the same two values in the same order, so one call serves either. With
    // 3 stored and now at 2, the progress becomes 2 when set is true and 5 when it is false.
    return storeOne(dbPath, "main quest progress",
                    set ? "UPDATE MainQuest SET _now = ?1 WHERE _no = ?2;"
                        : "UPDATE MainQuest SET _now = _now + ?1 WHERE _no = ?2;",
                    now, no);
}

bool dbrw::selectMainItem(int level) const {
    return readAll(dbPath, [&](Database& db) {
        Statement cleared = bound(db, "SELECT _clear FROM MainQuest WHERE _level = ?1 ORDER BY _no;", level);
        // The size test comes before step(), so rows beyond the array are never read into it.
        for (std::size_t quest = 0; quest < Player::mainQuest.size() && cleared.step(); ++quest)
            Player::mainQuest[quest] = cleared.integer(0);
        // Only an error makes this false; a step without any quest rows is not a failure in
        // itself.
        return !cleared.failed();
    });
}

std::optional<QuestProgress> dbrw::updqteQuest(int q_no) {
    return storeWith(dbPath, "achievement progress", [&](Database& db) -> std::optional<QuestProgress> {
        // Counted up before it is read, in the same transaction, so the progress returned includes
        // this event: a stored 4 comes back as 5.
        if (!run(db, "UPDATE QuestTable SET q_now = q_now + 1 WHERE q_no = ?1;", q_no))
            return std::nullopt;
        Statement line = bound(db, "SELECT q_lv, q_now FROM QuestTable WHERE q_no = ?1;", q_no);
        // An UPDATE that matches no row is not an SQL error, so an unknown q_no shows up only
        // here.
        if (!line.step())
            return std::nullopt;
        return QuestProgress{line.integer(0), line.integer(1)};
    });
}

bool dbrw::updateBedQuest(int q_now) {
    // The bedding line is fixed as number 3, which is entry 2 of Player::Quest. The value replaces
    // the progress, unlike the counting in updqteQuest.
    return storeOne(dbPath, "bedding progress", "UPDATE QuestTable SET q_now = ?1 WHERE q_no = 3;", q_now);
}

// Titles, costumes and needles

std::vector<titleItem> dbrw::selectTitle() const {
    return readAll(dbPath, [&](Database& db) {
        std::vector<titleItem> titles;
        Statement rows = db.prepare("SELECT t_no, t_name, t_medical, t_gold, t_content, t_have, t_count, t_limit "
                                    "FROM TitleTable ORDER BY t_no;");
        while (rows.step())
            titles.push_back({
                .t_no = rows.integer(0),
                .t_name = rows.text(1),
                .t_medical = rows.integer(2),
                .t_gold = rows.integer(3),
                .t_content = rows.text(4),
                .t_have = rows.integer(5),
                .t_count = rows.integer(6),
                .t_limit = rows.integer(7),
            });
        return titles;
    });
}

bool dbrw::updateTitleNow(int t_no) {
    // Only counts. Neither t_limit nor t_have is looked at, so granting the title takes a separate
    // call to updateTitleHave.
    return storeOne(dbPath, "title progress", "UPDATE TitleTable SET t_count = t_count + 1 WHERE t_no = ?1;", t_no);
}

bool dbrw::updateTitleHave(int t_no) {
    return storeOne(dbPath, "title obtained", "UPDATE TitleTable SET t_have = 1 WHERE t_no = ?1;", t_no);
}

std::vector<int> dbrw::selectWear() const {
    // The flags come without their i_no, so a caller can match them to costumes only by position.
    return firstColumn(dbPath, "SELECT i_have FROM WearTable ORDER BY i_no;");
}

std::vector<int> dbrw::selectChim() const {
    return firstColumn(dbPath, "SELECT i_have FROM ChimTable ORDER BY i_no;");
}

std::optional<wearItem> dbrw::selectWearItem(int i_no, bool costume) const {
    return readAll(dbPath, [&](Database& db) -> std::optional<wearItem> {
        // A table name cannot be bound as a parameter, hence two complete statements. Their column
        // lists must stay alike because one mapping below reads both.
        Statement row = bound(db,
                              costume ? "SELECT i_no, i_gold, i_name, i_content, i_value1, i_value2, i_rare "
                                        "FROM WearTable WHERE i_no = ?1;"
                                      : "SELECT i_no, i_gold, i_name, i_content, i_value1, i_value2, i_rare "
                                        "FROM ChimTable WHERE i_no = ?1;",
                              i_no);
        if (!row.step())
            return std::nullopt;
        // The third value has no column in the query, so position 6 is already i_rare.
        return wearItem{
            .i_no = row.integer(0),
            .i_gold = row.integer(1),
            .i_name = row.text(2),
            .i_content = row.text(3),
            .i_value1 = row.integer(4),
            .i_value2 = row.integer(5),
            .i_value3 = kNone,
            .i_rare = row.integer(6),
        };
    });
}

bool dbrw::updateItem(int i_no, int needle) {
    // needle only selects the table; the number of the costume or needle is i_no in both cases.
    return needle == 0 ? storeOne(dbPath, "costume owned", "UPDATE WearTable SET i_have = 1 WHERE i_no = ?1;", i_no)
                       : storeOne(dbPath, "needle owned", "UPDATE ChimTable SET i_have = 1 WHERE i_no = ?1;", i_no);
}

// First-time hints and curios

std::optional<std::array<int, kHintCount>> dbrw::selectFirstArg() const {
    return readAll(dbPath, [&](Database& db) {
        // Empty means no row, which a caller can tell from a row whose eight flags are all 0. If
        // there were several rows, the last one read would count.
        std::optional<std::array<int, kHintCount>> flags;
        Statement row = db.prepare("SELECT arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8 FROM FirstTable;");
        while (row.step()) {
            flags.emplace();
            for (int hint = 0; hint < kHintCount; ++hint)
                (*flags)[static_cast<std::size_t>(hint)] = row.integer(hint);
        }
        return flags;
    });
}

bool dbrw::updateFirstArg(int index) {
    // The flag's column is picked from the table's own names, never written from the number.
    static constexpr std::array<std::string_view, kHintCount> marks{
        "UPDATE FirstTable SET arg1 = 1;", "UPDATE FirstTable SET arg2 = 1;", "UPDATE FirstTable SET arg3 = 1;",
        "UPDATE FirstTable SET arg4 = 1;", "UPDATE FirstTable SET arg5 = 1;", "UPDATE FirstTable SET arg6 = 1;",
        "UPDATE FirstTable SET arg7 = 1;", "UPDATE FirstTable SET arg8 = 1;"};
    // Hints count from 0 but the columns from 1: hint 0 sets arg1 and hint 7 sets arg8. An index
    // of 8 is logged and refused before it can reach the array.
    if (index < 0 || index >= kHintCount) {
        logError("save file {}: there is no hint {}", dbPath, index);
        return false;
    }
    return storeOne(dbPath, "hint shown", marks[static_cast<std::size_t>(index)]);
}

std::optional<int> dbrw::updateCollect(int c_no) {
    return storeWith(dbPath, "curio found", [&](Database& db) -> std::optional<int> {
        Statement have = bound(db, "SELECT c_have FROM CollectTable WHERE c_no = ?1;", c_no);
        if (!have.step())
            return std::nullopt;
        // Read ahead of the update because the caller needs the old count. The first find returns
        // 0 and leaves c_have at 1 with c_value1 set; the next returns 1 and does not touch
        // c_value1.
        const int before = have.integer(0);
        if (!run(db, "UPDATE CollectTable SET c_have = c_have + 1 WHERE c_no = ?1;", c_no))
            return std::nullopt;
        if (before == 0 && !run(db, "UPDATE CollectTable SET c_value1 = 1 WHERE c_no = ?1;", c_no))
            return std::nullopt;
        return before;
    });
}

} // namespace marlovex
