#include "data/firstinput.h"

#include "data/Database.h"
#include "data/seed.h"
#include "data/seedHerbs.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

namespace marlovex {
namespace {

// Gold has always been held to eight digits. Medical skill above that is taken for damage and put back to a
// level that a long-playing physician can reach.
constexpr std::int64_t kGoldCeiling = 99999999;
constexpr std::int64_t kMedicalCeiling = 99999999;
constexpr std::int64_t kMedicalAfterDamage = 2000;

/// The skill goals that main quests 0, 2, 5, 8 and 11 received when the medical-skill texts were settled.
struct SkillGoal {
    int quest;
    std::string_view content;
    int limit;
};
constexpr std::array<SkillGoal, 5> kSkillGoals{{
    {0, "의술 100을 달성하세요!", 100},
    {2, "의술 400을 달성하세요!", 400},
    {5, "의술 700을 달성하세요!", 700},
    {8, "의술 2000을 달성하세요!", 2000},
    {11, "의술 3500을 달성하세요!", 3500},
}};

enum class Contents { NoPlayer, Player, Unreadable };

std::string createStatement(const TableDefinition& table) {
    return fmt::format("CREATE TABLE IF NOT EXISTS {} ({});", table.name, table.columns);
}

/// A file counts as begun only once its player row is there; until then it is made afresh.
Contents readContents(Database& db) {
    Statement hasUser = db.prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'UserTable';");
    if (!hasUser.step())
        return Contents::Unreadable;
    if (hasUser.integer(0) == 0)
        return Contents::NoPlayer;
    Statement players = db.prepare("SELECT count(*) FROM UserTable;");
    if (!players.step())
        return Contents::Unreadable;
    return players.integer(0) > 0 ? Contents::Player : Contents::NoPlayer;
}

/// The last value of a one-column query over the player rows; empty when there is no row. False when the query
/// fails, which is not the same as finding nothing.
bool readLast(Database& db, std::string_view sql, std::optional<std::int64_t>& value) {
    Statement query = db.prepare(sql);
    value.reset();
    while (query.step())
        value = query.int64(0);
    return !query.failed();
}

bool writeUserValue(Database& db, std::string_view column, std::int64_t value) {
    return db.prepare(fmt::format("UPDATE UserTable SET {} = ?1;", column)).bind(1, value).run();
}

/// A value outside its bounds is set to the lower bound or to what stands for the upper one; a value inside
/// them, and a file without the value, are left alone.
bool bound(Database& db, std::string_view column, std::int64_t ceiling, std::int64_t aboveCeiling) {
    std::optional<std::int64_t> value;
    if (!readLast(db, fmt::format("SELECT {} FROM UserTable;", column), value))
        return false;
    if (value && *value < 0)
        return writeUserValue(db, column, 0);
    if (value && *value > ceiling)
        return writeUserValue(db, column, aboveCeiling);
    return true;
}

bool boundGold(Database& db) {
    return bound(db, "u_gold", kGoldCeiling, kGoldCeiling);
}

bool boundMedical(Database& db) {
    return bound(db, "u_medical", kMedicalCeiling, kMedicalAfterDamage);
}

// The upgrade steps, each named for the version that it starts from.

bool fromVersion1(Database& db) {
    logDebug("있다가 업데이트 할거야");
    const seed::MainQuestRow& houseCalls = seed::kMainQuests[10];
    return db.prepare("UPDATE MainQuest SET _title = ?1, _content = ?2, _limit = ?3 WHERE _no = ?4;")
        .bind(1, houseCalls.title)
        .bind(2, houseCalls.content)
        .bind(3, houseCalls.limit)
        .bind(4, houseCalls.no)
        .run();
}

bool fromVersion2(Database& db) {
    if (!boundGold(db))
        return false;
    Statement update = db.prepare("UPDATE MainQuest SET _content = ?1, _limit = ?2 WHERE _no = ?3;");
    for (const SkillGoal& goal : kSkillGoals) {
        update.reset();
        if (!update.bind(1, goal.content).bind(2, goal.limit).bind(3, goal.quest).run())
            return false;
    }
    return true;
}

bool fromVersion3(Database& db) {
    return boundGold(db) && boundMedical(db);
}

bool fromVersion4(Database& db) {
    logDebug("first Table Create!");
    if (!db.execute(createStatement(saveTable("FirstTable"))))
        return false;
    logDebug("first CollectTable Create!");
    if (!db.execute(createStatement(saveTable("CollectTable"))))
        return false;
    logDebug("UPDATE TitleTable!");
    const seed::TitleRow& inspector = seed::kTitles[6];
    if (!db.prepare("UPDATE TitleTable SET t_name = ?1 WHERE t_no = ?2;")
             .bind(1, inspector.name)
             .bind(2, inspector.no)
             .run())
        return false;
    return seed::writeHintsAndCurios(db);
}

bool fromVersion5(Database& db) {
    constexpr const seed::HerbRow& oddHerb = seed::herb(83);
    return db.prepare("UPDATE HerbTable SET i_content = ?1 WHERE i_no = ?2;")
        .bind(1, oddHerb.content)
        .bind(2, oddHerb.no)
        .run();
}

using Step = bool (*)(Database&);
constexpr std::array<Step, 5> kSteps{fromVersion1, fromVersion2, fromVersion3, fromVersion4, fromVersion5};
static_assert(kSteps.size() + 1 == seed::kCurrentVersion, "the last step leads to the version that new files carry");

SaveFileReport failure(SaveFileProblem problem, const Database& db, std::string detail) {
    logError("save file {}: {}", db.path(), detail);
    return SaveFileReport{problem, db.path(), std::move(detail)};
}

SaveFileReport unreadable(const Database& db) {
    switch (db.lastFailure()) {
    case DatabaseFailure::NotADatabase:
        return failure(SaveFileProblem::NotADatabase, db, "the file is not a save file: " + db.errorMessage());
    default:
        return failure(SaveFileProblem::CannotOpen, db, "cannot be read: " + db.errorMessage());
    }
}

/// Every table and every seed row in one transaction, so that a start cut off on the way leaves a file that the
/// next start still takes for new.
SaveFileReport create(Database& db) {
    Transaction tx = db.transaction();
    bool written = tx.active();
    for (const TableDefinition& definition : kSaveTables)
        written = written && db.execute(createStatement(definition));
    written = written && seed::writeAll(db) && tx.commit();
    logDebug("error message : {}", db.errorMessage());
    if (!written)
        return failure(SaveFileProblem::CannotCreate, db, "cannot be created: " + db.errorMessage());
    return SaveFileReport{SaveFileProblem::None, db.path(), {}};
}

/// Runs the steps from the file's version on, each together with its new version number, stopping at the first
/// that fails so that the next start takes it up again.
SaveFileReport upgrade(Database& db) {
    std::optional<std::int64_t> version;
    if (!readLast(db, "SELECT u_version FROM UserTable;", version) || !version)
        return failure(SaveFileProblem::CannotUpgrade, db, "its version cannot be read: " + db.errorMessage());
    logDebug("row1 : {}", *version);
    if (*version < 1 || *version > static_cast<std::int64_t>(kSteps.size()))
        return SaveFileReport{SaveFileProblem::None, db.path(), {}};
    for (auto from = static_cast<int>(*version); from <= static_cast<int>(kSteps.size()); ++from) {
        Transaction tx = db.transaction();
        const bool stepped =
            tx.active() && kSteps[from - 1](db) && writeUserValue(db, "u_version", from + 1) && tx.commit();
        if (!stepped)
            return failure(SaveFileProblem::CannotUpgrade, db,
                           fmt::format("cannot be upgraded from version {}: {}", from, db.errorMessage()));
    }
    return SaveFileReport{SaveFileProblem::None, db.path(), {}};
}

} // namespace

SaveFileReport firstinput::makeDB() const {
    return makeDB(saveFilePath());
}

SaveFileReport firstinput::makeDB(const std::string& path) const {
    logDebug("START TO OKAY");
    Database db(path, OpenMode::CreateIfMissing);
    logDebug("result {}", db.isOpen() ? 0 : db.errorCode());
    logDebug("{}", path);
    if (!db.isOpen())
        return SaveFileReport{SaveFileProblem::CannotOpen, path, "cannot be opened: " + db.errorMessage()};

    switch (readContents(db)) {
    case Contents::Unreadable:
        return unreadable(db);
    case Contents::NoPlayer:
        return create(db);
    case Contents::Player:
        logDebug("CREATE ERROR!!");
        return upgrade(db);
    }
    return SaveFileReport{SaveFileProblem::None, path, {}};
}

} // namespace marlovex
