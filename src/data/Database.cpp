/*
 * Runs SQL on one SQLite connection and turns its error codes into booleans, empty values and log
 * entries. SQL enters through prepare(), which hands back a Statement to bind and step, or through
 * execute(), which cuts a script into statements and runs them in turn; Transaction sends its
 * BEGIN, COMMIT and ROLLBACK through execute(). Both entries ask one process-wide predicate
 * whether to refuse a statement. Statement and Transaction keep a bare pointer to their Database,
 * so they must end before it does.
 */
#include "data/Database.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <sqlite3.h>

#include <mutex>

namespace marlovex {
namespace {

// Held while the predicate itself runs, so a predicate must not prepare or execute SQL here, nor
// replace itself: the mutex is not recursive.
std::mutex faultMutex;
std::function<bool(std::string_view)> statementFault;

bool faultRefuses(std::string_view sql) {
    const std::lock_guard lock(faultMutex);
    return statementFault && statementFault(sql);
}

// The result is a view into the same text. " COMMIT;" has first 1 and last 7, giving the 7
// characters "COMMIT;". Blank text gives an empty view, which is what ends the loop in execute().
std::string_view trimmed(std::string_view sql) {
    const auto first = sql.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = sql.find_last_not_of(" \t\r\n");
    return sql.substr(first, last - first + 1);
}

} // namespace

std::string saveFilePath() {
    return writableDirectory() + std::string(kSaveFileName);
}

// Database

Database::Database(std::string path, OpenMode mode) : filePath(std::move(path)) {
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(filePath.c_str(), &opened, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite leaves the handle null when it cannot allocate one; the message then has to come
        // from the code alone.
        lastError = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(code);
        logError("save file {}: cannot open: {} ({})", filePath, lastError, code);
        // A failed open usually still yields a handle that must be closed. `connection` stays
        // null, and the other methods test for that.
        sqlite3_close(opened);
        return;
    }
    sqlite3_extended_result_codes(opened, 1);
    connection = opened;
}

Database::~Database() {
    if (connection == nullptr)
        return;
    // The _v2 form accepts statements that are not yet finalized and frees the connection after
    // the last of them.
    const int code = sqlite3_close_v2(connection);
    if (code != SQLITE_OK)
        logFailure(code, "close");
}

void Database::setStatementFault(std::function<bool(std::string_view sql)> shouldFail) {
    const std::lock_guard lock(faultMutex);
    statementFault = std::move(shouldFail);
}

void Database::logFailure(int code, std::string_view what) const {
    lastError = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    logError("save file {}: {} failed: {} ({})", filePath, what, lastError, code);
}

// Raises no SQLite error, so the refusal shows in errorMessage() and the log but not in
// errorCode() or lastFailure().
void Database::refuse(std::string_view sql) const {
    lastError = fmt::format("refused: {}", trimmed(sql));
    logError("save file {}: {}", filePath, lastError);
}

// Compiles only the first statement of the text. On failure the Statement holds a null handle:
// binds do nothing, step() returns false and columns read as zero or empty, so a caller can chain
// calls and check once at the end.
Statement Database::prepare(std::string_view sql) {
    if (connection == nullptr)
        return Statement(this, nullptr, true);
    if (faultRefuses(sql)) {
        refuse(sql);
        return Statement(this, nullptr, true);
    }
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    if (code != SQLITE_OK) {
        logFailure(code, fmt::format("preparing \"{}\"", trimmed(sql)));
        sqlite3_finalize(prepared);
        return Statement(this, nullptr, true);
    }
    return Statement(this, prepared, false);
}

// Stops at the first failure; statements already run keep their effect unless a surrounding
// transaction is rolled back.
bool Database::execute(std::string_view sql) {
    if (connection == nullptr)
        return false;
    // One statement at a time, so that a fault set by a test can pick out any of them.
    while (!trimmed(sql).empty()) {
        const char* tail = nullptr;
        sqlite3_stmt* prepared = nullptr;
        const int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, &tail);
        // `tail` points just past the compiled statement: "BEGIN; COMMIT;" gives "BEGIN;" here and
        // leaves " COMMIT;" for the next round.
        const std::string_view one = sql.substr(0, static_cast<std::size_t>(tail - sql.data()));
        sql.remove_prefix(one.size());
        if (code != SQLITE_OK) {
            logFailure(code, fmt::format("preparing \"{}\"", trimmed(one)));
            sqlite3_finalize(prepared);
            return false;
        }
        if (prepared == nullptr) // only a comment or a lone semicolon
            continue;
        // Takes ownership before the refusal check, so that every return below finalizes the
        // handle.
        Statement statement(this, prepared, false);
        if (faultRefuses(one)) {
            refuse(one);
            return false;
        }
        if (!statement.run())
            return false;
    }
    return true;
}

std::int64_t Database::lastInsertId() const {
    return connection ? sqlite3_last_insert_rowid(connection) : 0;
}

int Database::changes() const {
    return connection ? sqlite3_changes(connection) : 0;
}

int Database::errorCode() const {
    return connection ? sqlite3_extended_errcode(connection) : SQLITE_CANTOPEN;
}

DatabaseFailure Database::lastFailure() const {
    if (connection == nullptr)
        return DatabaseFailure::Other;
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, masks to
    // 5, SQLITE_BUSY.
    switch (sqlite3_errcode(connection) & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return DatabaseFailure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFailure::Locked;
    case SQLITE_NOTADB:
        return DatabaseFailure::NotADatabase;
    default:
        return DatabaseFailure::Other;
    }
}

// Statement

Statement::Statement(Database* owner, sqlite3_stmt* statement, bool failed)
    : owner(owner), statement(statement), hasFailed(failed) {}

Statement::Statement(Statement&& other) noexcept
    : owner(other.owner), statement(other.statement), hasFailed(other.hasFailed) {
    // Two owners would finalize the handle twice; the source is left inert.
    other.statement = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement);
        owner = other.owner;
        statement = other.statement;
        hasFailed = other.hasFailed;
        other.statement = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(statement);
}

// Needs a non-null statement, whose SQL it quotes. The flag it sets keeps step() from running
// until reset().
void Statement::fail(int code, std::string_view what) {
    hasFailed = true;
    if (owner != nullptr)
        owner->logFailure(code, fmt::format("{} \"{}\"", what, trimmed(sqlite3_sql(statement))));
}

Statement& Statement::bind(int index, int value) {
    return bind(index, static_cast<std::int64_t>(value));
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (statement != nullptr) {
        if (const int code = sqlite3_bind_int64(statement, index, value); code != SQLITE_OK)
            fail(code, "binding");
    }
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (statement != nullptr) {
        if (const int code = sqlite3_bind_double(statement, index, value); code != SQLITE_OK)
            fail(code, "binding");
    }
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    if (statement != nullptr) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may be a temporary.
        const int code =
            sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (code != SQLITE_OK)
            fail(code, "binding");
    }
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (statement != nullptr) {
        if (const int code = sqlite3_bind_null(statement, index); code != SQLITE_OK)
            fail(code, "binding");
    }
    return *this;
}

// An earlier failed bind also stops it, so a statement never runs with a value missing.
bool Statement::step() {
    if (statement == nullptr || hasFailed)
        return false;
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        fail(code, "running");
    return false;
}

bool Statement::run() {
    while (step()) {
    }
    return !hasFailed;
}

// Needed before rebinding a statement that has been stepped, since SQLite refuses binds until
// then. Clears an earlier failure, except for a statement that was never prepared.
void Statement::reset() {
    if (statement != nullptr)
        sqlite3_reset(statement);
    hasFailed = statement == nullptr;
}

int Statement::integer(int column) const {
    return statement ? sqlite3_column_int(statement, column) : 0;
}

std::int64_t Statement::int64(int column) const {
    return statement ? sqlite3_column_int64(statement, column) : 0;
}

double Statement::real(int column) const {
    return statement ? sqlite3_column_double(statement, column) : 0.0;
}

std::string Statement::text(int column) const {
    if (statement == nullptr)
        return {};
    // The text must be fetched before its byte count, because fetching may convert the value. The
    // count keeps embedded zero bytes.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (bytes == nullptr)
        return {};
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool Statement::isNull(int column) const {
    return statement == nullptr || sqlite3_column_type(statement, column) == SQLITE_NULL;
}

int Statement::columnCount() const {
    return statement ? sqlite3_column_count(statement) : 0;
}

// Transaction

Transaction::Transaction(Database* owner) {
    // `owner` stays null when BEGIN fails, as it does inside an open transaction, so an inner
    // Transaction cannot commit or roll back the outer one.
    if (owner->execute("BEGIN;"))
        this->owner = owner;
}

Transaction::Transaction(Transaction&& other) noexcept : owner(other.owner) {
    other.owner = nullptr;
}

Transaction::~Transaction() {
    rollback();
}

bool Transaction::commit() {
    if (owner == nullptr)
        return false;
    Database* database = owner;
    // A COMMIT that fails, for instance on a busy file, can leave the transaction open, hence the
    // rollback.
    if (!database->execute("COMMIT;")) {
        rollback();
        return false;
    }
    owner = nullptr;
    return true;
}

void Transaction::rollback() {
    if (owner == nullptr)
        return;
    Database* database = owner;
    // Cleared first, so the destructor does not try again even if ROLLBACK fails.
    owner = nullptr;
    // After a failed COMMIT the library may already have rolled back by itself.
    if (!sqlite3_get_autocommit(database->connection))
        database->execute("ROLLBACK;");
}

} // namespace marlovex
