#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The one doorway to the save file. Every operation of the game opens a Database on the save file's path, runs
// its statements inside one Transaction and lets the connection close when it goes out of scope. Failures never
// throw: they are logged with the file's path and come back as false, an empty read or a failed statement.
//
//     Database db(saveFilePath());
//     Transaction tx = db.transaction();
//     Statement st = db.prepare("UPDATE UserTable SET u_gold = ?1 WHERE u_no = ?2;");
//     st.bind(1, gold).bind(2, 0);
//     bool stored = st.run() && tx.commit();
//
//     Statement rows = db.prepare("SELECT i_no, i_name FROM HerbTable;");
//     while (rows.step())
//         herbs.push_back({rows.integer(0), rows.text(1)});
//     if (rows.failed()) ...

struct sqlite3;
struct sqlite3_stmt;

namespace marlovex {

/// The save file's name inside the writable directory.
inline constexpr std::string_view kSaveFileName = "tovrel.sqlite";

/// The save file: the writable directory followed directly by its name.
std::string saveFilePath();

class Database;

/// One prepared statement with its bound values. Parameters count from 1, columns from 0. A statement belongs to
/// the Database that prepared it and does not outlive it.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, int value);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bindNull(int index);

    /// Moves to the next row: true while a row is there to read, false at the end and on failure.
    bool step();
    /// Runs a statement that returns no rows to its end; true when it succeeded.
    bool run();
    /// Makes the statement ready to run again with new values; bound values are kept until rebound.
    void reset();

    /// True once preparing, binding or stepping has failed; the failure was logged.
    bool failed() const { return hasFailed; }

    int integer(int column) const;
    std::int64_t int64(int column) const;
    double real(int column) const;
    /// The column as text; NULL reads as empty.
    std::string text(int column) const;
    bool isNull(int column) const;
    int columnCount() const;

private:
    friend class Database;
    Statement(Database* owner, sqlite3_stmt* statement, bool failed);
    void fail(int code, std::string_view what);

    Database* owner = nullptr;
    sqlite3_stmt* statement = nullptr;
    bool hasFailed = false;
};

/// Begins on creation and rolls back when it goes out of scope without a commit.
class Transaction {
public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&& other) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// True while begun and neither committed nor rolled back.
    bool active() const { return owner != nullptr; }
    /// Stores everything since the beginning; false, and rolled back, when that fails or it never began.
    bool commit();
    void rollback();

private:
    friend class Database;
    explicit Transaction(Database* owner);

    Database* owner = nullptr;
};

/// How a connection treats a file that is not there yet.
enum class OpenMode {
    /// The game's operations: a missing save file stays missing and the operation fails.
    Existing,
    /// Start-up only: a missing save file is created empty.
    CreateIfMissing,
};

/// What stood in the way of the connection's last statement, as far as start-up needs to tell the player.
enum class DatabaseFailure {
    None,
    /// Another program holds the file.
    Locked,
    /// The file holds something other than a database.
    NotADatabase,
    Other,
};

/// One connection to a database file, closed when it goes out of scope.
class Database {
public:
    explicit Database(std::string path, OpenMode mode = OpenMode::Existing);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// True when the file could be opened. A file that is no database opens, and fails at its first statement.
    bool isOpen() const { return connection != nullptr; }
    const std::string& path() const { return filePath; }

    Statement prepare(std::string_view sql);
    /// Runs one or more statements that return no rows; true when all succeeded.
    bool execute(std::string_view sql);
    Transaction transaction() { return Transaction(this); }

    /// The key of the row that the last successful INSERT made.
    std::int64_t lastInsertId() const;
    /// Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;
    /// The last failure's code as the library gives it.
    int errorCode() const;
    /// What the last failure on this connection was; empty when nothing has failed.
    std::string errorMessage() const { return lastError; }
    DatabaseFailure lastFailure() const;

    /// For tests: while set, every statement whose text the predicate accepts fails as if the disk had refused it.
    /// The test that sets it clears it with an empty function.
    static void setStatementFault(std::function<bool(std::string_view sql)> shouldFail);

private:
    friend class Statement;
    friend class Transaction;
    void logFailure(int code, std::string_view what) const;
    void refuse(std::string_view sql) const;

    std::string filePath;
    sqlite3* connection = nullptr;
    /// The text of the last failure logged, including the ones that a test's fault made.
    mutable std::string lastError;
};

/// Makes every statement that the predicate picks fail while it lives.
class ScopedStatementFault {
public:
    explicit ScopedStatementFault(std::function<bool(std::string_view sql)> shouldFail) {
        Database::setStatementFault(std::move(shouldFail));
    }
    ~ScopedStatementFault() { Database::setStatementFault({}); }
    ScopedStatementFault(const ScopedStatementFault&) = delete;
    ScopedStatementFault& operator=(const ScopedStatementFault&) = delete;
};

} // namespace marlovex
