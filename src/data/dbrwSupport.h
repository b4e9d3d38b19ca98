#pragma once

#include "data/Database.h"
#include "data/rowChecks.h"
#include "engine/base/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How every operation of the shared accessor meets the save file: its own connection, its statements in one
// transaction, values bound and never pasted into the text, and a failed write logged and reported.

namespace marlovex::dbrwSupport {

/// Prepares a statement and binds the values to its parameters ?1, ?2, ... in order.
template <class... Values>
Statement bound(Database& db, std::string_view sql, const Values&... values) {
    Statement statement = db.prepare(sql);
    int index = 1;
    (statement.bind(index++, values), ...);
    return statement;
}

template <class... Values>
bool run(Database& db, std::string_view sql, const Values&... values) {
    return bound(db, sql, values...).run();
}

inline void logNotStored(const std::string& path, std::string_view what) {
    logError("save file {}: {} was not stored", path, what);
}

/// Runs the body's statements as one transaction; true once they all ran and were committed.
template <class Body>
bool storeAll(const std::string& path, std::string_view what, Body&& body) {
    Database db(path);
    Transaction tx = db.transaction();
    const bool stored = tx.active() && body(db) && tx.commit();
    if (!stored)
        logNotStored(path, what);
    return stored;
}

/// As storeAll for a body that gives a result: committed and given back only when the body gives one.
template <class Body>
auto storeWith(const std::string& path, std::string_view what, Body&& body)
    -> decltype(body(std::declval<Database&>())) {
    Database db(path);
    Transaction tx = db.transaction();
    if (tx.active()) {
        auto result = body(db);
        if (result && tx.commit())
            return result;
    }
    logNotStored(path, what);
    return std::nullopt;
}

/// One statement as one operation.
template <class... Values>
bool storeOne(const std::string& path, std::string_view what, std::string_view sql, const Values&... values) {
    return storeAll(path, what, [&](Database& db) { return run(db, sql, values...); });
}

/// A read of several statements sees the file as it stood when it began.
template <class Body>
auto readAll(const std::string& path, Body&& body) {
    Database db(path);
    Transaction tx = db.transaction();
    return body(db);
}

/// Every row of a query as a record, leaving out, with a log line, the rows whose numbers the game cannot use.
template <class Record, class Read, class... Values>
std::vector<Record> soundRows(const std::string& path, std::string_view table, Read read, std::string_view sql,
                              const Values&... values) {
    return readAll(path, [&](Database& db) {
        std::vector<Record> rows;
        Statement query = bound(db, sql, values...);
        while (query.step()) {
            Record record = read(query);
            if (const std::string_view problem = problemOf(record); !problem.empty())
                logSkippedRow(path, table, query.integer(0), problem);
            else
                rows.push_back(std::move(record));
        }
        return rows;
    });
}

/// The first column of every row.
template <class... Values>
std::vector<int> firstColumn(const std::string& path, std::string_view sql, const Values&... values) {
    return readAll(path, [&](Database& db) {
        std::vector<int> numbers;
        Statement query = bound(db, sql, values...);
        while (query.step())
            numbers.push_back(query.integer(0));
        return numbers;
    });
}

} // namespace marlovex::dbrwSupport
