/*
 * Tests the database wrapper against a real file. SetUp creates the file and its Note table
 * through a connection that closes again, and each test then opens its own by path. Failures come
 * back as return values and as logged lines, which an ErrorRecorder collects.
 */
#include "SaveFileFixture.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace marlovex {
namespace {

struct DatabaseTest : ::testing::Test, testing::SaveFileFixture {
    void SetUp() override {
        Database db(path, OpenMode::CreateIfMissing);
        ASSERT_TRUE(db.execute("CREATE TABLE Note (id INTEGER PRIMARY KEY AUTOINCREMENT, count INTEGER, "
                               "weight FLOAT, words TEXT);"));
    }
};

TEST_F(DatabaseTest, BoundValuesComeBackAsTheyWentIn) {
    // The largest 64-bit value would be changed by a detour through int or double.
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
    Database db(path);
    ASSERT_TRUE(db.prepare("INSERT INTO Note (count, weight, words) VALUES (?1, ?2, ?3);")
                    .bind(1, big)
                    .bind(2, 37.25)
                    .bind(3, "할아버지's '약' \"탕\"; DROP TABLE Note;")
                    .run());
    EXPECT_EQ(db.lastInsertId(), 1);
    // weight is left out and words is bound to null, so both columns are NULL in the second row.
    ASSERT_TRUE(db.prepare("INSERT INTO Note (count, words) VALUES (?1, ?2);").bind(1, -3).bindNull(2).run());

    Statement rows = db.prepare("SELECT count, weight, words FROM Note ORDER BY id;");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.int64(0), big);
    EXPECT_DOUBLE_EQ(rows.real(1), 37.25);
    EXPECT_EQ(rows.text(2), "할아버지's '약' \"탕\"; DROP TABLE Note;");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), -3);
    EXPECT_TRUE(rows.isNull(2));
    // A NULL reads as empty text, so isNull() is what tells the two apart.
    EXPECT_EQ(rows.text(2), "");
    EXPECT_FALSE(rows.step());
    // step() returns false at the end of the rows as well as on an error; failed() separates the
    // two.
    EXPECT_FALSE(rows.failed());
}

TEST_F(DatabaseTest, ATransactionStoresOnlyWhenCommitted) {
    {
        Database db(path);
        // Leaving the block without commit() rolls back. The transaction is declared after the
        // connection and so is destroyed first, while the connection is still open.
        Transaction tx = db.transaction();
        ASSERT_TRUE(db.execute("INSERT INTO Note (count) VALUES (1);"));
    }
    EXPECT_EQ(number("SELECT count(*) FROM Note;"), 0);
    {
        Database db(path);
        Transaction tx = db.transaction();
        ASSERT_TRUE(db.execute("INSERT INTO Note (count) VALUES (1); INSERT INTO Note (count) VALUES (2);"));
        EXPECT_TRUE(tx.commit());
        EXPECT_FALSE(tx.active());
        // The first commit ended the transaction, so a second one has nothing to store and reports
        // false.
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(number("SELECT count(*) FROM Note;"), 2);
}

TEST_F(DatabaseTest, FailuresAreLoggedWithThePathAndReturned) {
    ErrorRecorder errors;
    Database db(path);
    Statement broken = db.prepare("SELECT nothing FROM Nowhere;");
    EXPECT_TRUE(broken.failed());
    // A statement that failed to prepare can still be used: stepping and running return false, and
    // columns read as empty text or 0.
    EXPECT_FALSE(broken.step());
    EXPECT_EQ(broken.text(0), "");
    EXPECT_EQ(broken.integer(0), 0);
    EXPECT_FALSE(broken.bind(1, 5).run());

    // The second row repeats the primary key, and the whole statement is undone, so the first row
    // is gone too.
    EXPECT_FALSE(db.prepare("INSERT INTO Note (id) VALUES (1), (1);").run());
    EXPECT_EQ(number("SELECT count(*) FROM Note;"), 0);

    const std::vector<std::string> lines = errors.take();
    // One line for the failed prepare and one for the failed insert; the calls on the broken
    // statement add none.
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find(path), std::string::npos) << line;
}

TEST_F(DatabaseTest, AFailedCommitRollsBack) {
    Database db(path);
    Transaction tx = db.transaction();
    ASSERT_TRUE(db.execute("INSERT INTO Note (count) VALUES (1);"));
    {
        // Only statements beginning with COMMIT fail, so a rollback can still go through, and the
        // fault ends with this block.
        const ScopedStatementFault fault([](std::string_view sql) { return sql.starts_with("COMMIT"); });
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_FALSE(tx.active());
    EXPECT_EQ(number("SELECT count(*) FROM Note;"), 0);
}

TEST_F(DatabaseTest, TheGamesOperationsNeverMakeAMissingFile) {
    const std::string missing = (directory.path / "other.sqlite").string();
    ErrorRecorder errors;
    Database db(missing);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.execute("CREATE TABLE Note (id INTEGER);"));
    EXPECT_TRUE(db.prepare("SELECT 1;").failed());
    EXPECT_FALSE(db.transaction().active());
    // Checked after all the attempts above, since any one of them might have created the file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(errors.take().empty());
}

} // namespace
} // namespace marlovex
