#pragma once

#include "data/Database.h"
#include "data/firstinput.h"
#include "engine/ServicesFixture.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace marlovex::testing {

/// A save file path in a fresh directory of its own.
struct SaveFileFixture {
    TempDirectory directory;
    std::string path = (directory.path / "tovrel.sqlite").string();

    SaveFileReport start() const { return firstinput().makeDB(path); }

    /// The first column of the first row of a query, or -1 when there is none.
    std::int64_t number(const std::string& sql) const {
        Database db(path);
        Statement query = db.prepare(sql);
        return query.step() ? query.int64(0) : -1;
    }
    std::string text(const std::string& sql) const {
        Database db(path);
        Statement query = db.prepare(sql);
        return query.step() ? query.text(0) : "(no row)";
    }
    /// Runs statements on the file, making it when it is not there yet.
    bool run(const std::string& sql) const { return Database(path, OpenMode::CreateIfMissing).execute(sql); }

    std::string bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Every row of every table of the save file, each cell marked with its stored type, tables in creation order
    /// and rows in key order.
    std::string dump() const {
        std::string out;
        for (const TableDefinition& table : kSaveTables) {
            out += std::string(table.name) + "\n";
            appendRows(out, "SELECT * FROM " + std::string(table.name) + " ORDER BY 1;");
        }
        return out;
    }

    static std::uint64_t fnv1a(const std::string& bytes) {
        std::uint64_t hash = 0xcbf29ce484222325u;
        for (const unsigned char byte : bytes) {
            hash ^= byte;
            hash *= 0x100000001b3u;
        }
        return hash;
    }

private:
    // The wrapper reads by the caller's expected type; the dump wants the stored type of each cell as well.
    void appendRows(std::string& out, const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            out += "(missing)\n";
        while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(st); ++column) {
                if (column > 0)
                    out += '\x1f';
                switch (sqlite3_column_type(st, column)) {
                case SQLITE_INTEGER:
                    out += "i:" + std::to_string(sqlite3_column_int64(st, column));
                    break;
                case SQLITE_TEXT:
                    out += "t:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
                    break;
                case SQLITE_FLOAT:
                    out += "r:" + std::to_string(sqlite3_column_double(st, column));
                    break;
                default:
                    out += "n";
                }
            }
            out += '\n';
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
};

} // namespace marlovex::testing
