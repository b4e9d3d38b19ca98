/*
 * Exercises the start of a save file from outside: each test puts a file into some state, calls
 * start(), and then reads the result back through SQL, through a checksum of dump(), or as raw
 * bytes. The first group covers files that count as new, where tables and seed rows have to appear
 * whole or not at all. The second covers files that cannot be used, where the report must carry
 * the right problem and the bytes on disk must stay as they were. Faults and locks are held just
 * for the start under test, so that a later start can show that the file still works.
 */
#include "SaveFileFixture.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace marlovex {
namespace {

using testing::SaveFileFixture;

// Every cell of a new file: the seed as the game's content sets it out, with our own remarks on the herbs and
// curios and our name for the last costume. Any change to a seed row changes it.
constexpr std::uint64_t kSeedChecksum = 0xfb74e3ae270a74fcu;

// GoogleTest builds a new object for each TEST_F. The save file helpers come in by inheritance,
// which is why the tests use start(), path and number() unqualified.
struct NewFileTest : ::testing::Test, SaveFileFixture {};

TEST_F(NewFileTest, HoldsTheEighteenTablesAndEverySeedRow) {
    ASSERT_TRUE(start().ok());

    std::vector<std::string> tables;
    {
        Database db(path);
        // The filter leaves out SQLite's own bookkeeping tables. Ordering by rowid lists the
        // tables as they were created, so the comparison below checks the order of kSaveTables as
        // well as the names.
        Statement names = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                     "'sqlite_%' ORDER BY rowid;");
        while (names.step())
            tables.push_back(names.text(0));
    }
    std::vector<std::string> expected;
    expected.reserve(kSaveTables.size());
    for (const TableDefinition& table : kSaveTables)
        expected.emplace_back(table.name);
    EXPECT_EQ(tables, expected);

    // Tables that start empty are listed with 0, so a stray seed row in one of them fails here
    // under the table's name.
    const std::map<std::string, int> rows = {
        {"UserTable", 1},  {"FirstTable", 1},      {"BedTable", 9},     {"TitleTable", 11},    {"CollectTable", 30},
        {"QuestTable", 9}, {"MainQuest", 13},      {"HerbTable", 101},  {"MedicineTable", 51}, {"WearTable", 18},
        {"ChimTable", 8},  {"DKMedicineTable", 0}, {"ResultTable", 0},  {"HMedicineTable", 0}, {"ItemTable", 0},
        {"ManTable", 0},   {"SaveMix", 0},         {"PatientTable", 0},
    };
    int total = 0;
    for (const auto& [table, count] : rows) {
        EXPECT_EQ(number("SELECT count(*) FROM " + table + ";"), count) << table;
        total += count;
    }
    // 1 + 1 + 9 + 11 + 30 + 9 + 13 + 101 + 51 + 18 + 8 = 252, the other seven tables being empty.
    // A changed row count has to be entered in the map and here.
    EXPECT_EQ(total, 252);
    // The counts say nothing about cell values; the checksum does, but it cannot tell which cell
    // differs. The sample rows in the next test help to find it.
    EXPECT_EQ(fnv1a(dump()), kSeedChecksum);
}

TEST_F(NewFileTest, SampleRowsReadExactly) {
    ASSERT_TRUE(start().ok());
    struct Case {
        const char* query;
        const char* row;
    };
    // Cells are joined with "|" in column order, so an empty text shows as two bars in a row, as
    // in title 1 between 10 and 0.
    const std::vector<Case> cases = {
        {"SELECT * FROM UserTable", "0|asdf|6|5|5000|0|1|1|1|0|0|0|0|0|1|0|1"},
        {"SELECT * FROM FirstTable", "0|0|0|0|0|0|0|0"},
        {"SELECT * FROM BedTable WHERE i_no = 8", "8|1|1"},
        {"SELECT * FROM TitleTable WHERE t_no = 6", "6|암행어사의 보호|10|10|왕을 만날 수 있음|0|0|20"},
        {"SELECT * FROM TitleTable WHERE t_no = 1", "1|초심자의 축복|20|10||0|0|1"},
        {"SELECT * FROM QuestTable WHERE q_no = 3", "3|침대는 과학입니다.|1|0"},
        {"SELECT * FROM MainQuest WHERE _no = 1", "1|1|유명세가 있어야지|명성 3단계를 달성하세요!|1|3|2000|0"},
        {"SELECT * FROM MainQuest WHERE _no = 2", "2|2|이제 초보가 아니에요|의술 400을 달성하세요|0|400|5000|0"},
        {"SELECT * FROM MainQuest WHERE _no = 10",
         "10|4|출장 전문가가 됐어요!|출장 퀘스트를 15회 완료하세요!|0|15|15000|0"},
        {"SELECT * FROM HerbTable WHERE i_no = 0",
         "0|5000|감초|5|약방의 감초라더니, 값도 감초답게 귀하다.|힌트임|0|6|1|4|0|20"},
        {"SELECT * FROM HerbTable WHERE i_no = 1", "1|200|귤|0|귤이 감기에 좋다던데!?|힌트임|0|1|1|26|0|30"},
        {"SELECT * FROM HerbTable WHERE i_no = 83", "83|700|만활|1|희한하게 생겼다.|힌트임|0|3|16|12|0|40"},
        {"SELECT * FROM HerbTable WHERE i_no = 95",
         "95|1500|물|5|그냥 물이다. 이걸 1500냥이나 주고 샀다니...|힌트임|0|5|49|99|0|40"},
        {"SELECT * FROM MedicineTable WHERE i_no = 0",
         "0|폐사환생탕|10/29/83/101|28/2/16/17|8/20/12/10|이것은 어쩌면 이런 약을 치울수록|40|0|0|120000|0|5"},
        {"SELECT * FROM MedicineTable WHERE i_no = 15",
         "15|소갈파왕|6/30|39/41|49|이것은 어쩌면 이런 약을 치울수록|23|0|0|80000|0|3"},
        {"SELECT * FROM WearTable WHERE i_no = 0", "0|0|너덜한 의복|누가 만들었는지 모르지만 허름하다.|10|0|1|-1|1"},
        {"SELECT * FROM WearTable WHERE i_no = 16",
         "16|0|어둠의 의복|저승사자에게 0.5%확률로 얻을 수 있음|0|150|0|1|10"},
        {"SELECT * FROM WearTable WHERE i_no = 17", "17|0|어의의 의복|왕 퀘스트를 깨면 5%확률로 얻음|500|50|0|1|15"},
        {"SELECT * FROM ChimTable WHERE i_no = 5",
         "5|300000|장인의 침|조선 최고의 침구류 장인이 만든 침|1500|30|0|0|1000"},
        {"SELECT * FROM CollectTable WHERE c_no = 3",
         "3|꽹과리|꽹~꽹~ 의원에서 쓸만한 물건은 아닌듯 하다. 너무 시끄럽다.|0|0|0|0"},
    };
    Database db(path);
    for (const Case& test : cases) {
        Statement query = db.prepare(test.query);
        // One step reads one row, which is enough because each query names a key or reads a table
        // with a single row. A query that finds nothing ends the test here, before its columns are
        // read.
        ASSERT_TRUE(query.step()) << test.query;
        std::string row;
        for (int column = 0; column < query.columnCount(); ++column)
            row += (column > 0 ? "|" : "") + query.text(column);
        EXPECT_EQ(row, test.row) << test.query;
    }
}

TEST_F(NewFileTest, ASecondStartChangesNothing) {
    ASSERT_TRUE(start().ok());
    // Raw bytes are stricter than dump(): a start that wrote something without altering a single
    // cell could still show up here.
    const std::string before = bytes();
    ErrorRecorder errors;
    EXPECT_TRUE(start().ok());
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(errors.take().empty());
}

// A start cut off by a failed write leaves the file without tables, and the next start makes it whole.
TEST_F(NewFileTest, ACutOffCreationIsCompletedByTheNextStart) {
    // The four texts stop the creation at different depths: while tables are made, during the seed
    // rows of two tables, and at the very end, when all the work is done but not yet committed.
    for (const char* failing : {"CREATE TABLE IF NOT EXISTS PatientTable", "INSERT OR IGNORE INTO HerbTable",
                                "INSERT OR IGNORE INTO ChimTable", "COMMIT"}) {
        SCOPED_TRACE(failing);
        // Each case needs a file that has never been started, so it uses its own fixture instead
        // of the inherited one.
        SaveFileFixture file;
        {
            // The inner scope lifts the fault before the checks and the second start, which would
            // otherwise run into it again.
            const ScopedStatementFault fault(
                [failing](std::string_view sql) { return sql.find(failing) != std::string_view::npos; });
            const SaveFileReport report = file.start();
            EXPECT_EQ(report.problem, SaveFileProblem::CannotCreate);
            EXPECT_EQ(report.path, file.path);
        }
        // Zero entries means that tables made before the failing statement are gone too, so the
        // creation is one transaction and not a series of separate writes.
        EXPECT_EQ(file.number("SELECT count(*) FROM sqlite_master;"), 0);
        EXPECT_TRUE(file.start().ok());
        EXPECT_EQ(fnv1a(file.dump()), kSeedChecksum);
    }
}

// An earlier build wrote a new file statement by statement, so a start cut off there left some tables and
// rows but no player. Such a file is new and is completed.
TEST_F(NewFileTest, AFileWithoutAPlayerRowIsCompleted) {
    // The column lists are taken by position, so UserTable and BedTable have to stay the first two
    // entries of kSaveTables. UserTable is left empty, and that is what marks the file as new. The
    // two beds must equal the seed's rows, since the checksum afterwards covers them.
    ASSERT_TRUE(run("CREATE TABLE UserTable (" + std::string(kSaveTables[0].columns) + "); CREATE TABLE BedTable (" +
                    std::string(kSaveTables[1].columns) +
                    "); INSERT INTO BedTable VALUES (0, 1, 1); INSERT INTO BedTable VALUES (1, 1, 1);"));
    EXPECT_TRUE(start().ok());
    EXPECT_EQ(fnv1a(dump()), kSeedChecksum);
}

TEST_F(NewFileTest, AFileWithAPlayerIsNeverReseeded) {
    ASSERT_TRUE(start().ok());
    // Emptying a seeded table while keeping the player shows that the player row decides, not the
    // number of rows elsewhere: the herbs must stay gone.
    ASSERT_TRUE(run("DELETE FROM HerbTable; UPDATE UserTable SET u_gold = 1;"));
    EXPECT_TRUE(start().ok());
    EXPECT_EQ(number("SELECT count(*) FROM HerbTable;"), 0);
    EXPECT_EQ(number("SELECT u_gold FROM UserTable;"), 1);
}

} // namespace
} // namespace marlovex

namespace marlovex {
namespace {

using testing::SaveFileFixture;

struct UnusableFileTest : ::testing::Test, SaveFileFixture {};

TEST_F(UnusableFileTest, AFileThatIsNoDatabaseIsReportedAndKept) {
    std::string notes;
    // The text is far longer than SQLite's 100-byte header, so the file is rejected for its
    // contents. An empty file would not do, because SQLite accepts that as a new database.
    for (int line = 0; line < 200; ++line)
        notes += "진료 기록은 종이에 적어 두었다.\n";
    directory.write("tovrel.sqlite", notes);
    ErrorRecorder errors;

    const SaveFileReport report = start();

    EXPECT_EQ(report.problem, SaveFileProblem::NotADatabase);
    EXPECT_EQ(report.path, path);
    EXPECT_EQ(bytes(), notes);
    const std::vector<std::string> lines = errors.take();
    ASSERT_FALSE(lines.empty());
    // The last logged line has to name the file, so that a reader of the log can find it.
    EXPECT_NE(lines.back().find(path), std::string::npos);
}

TEST_F(UnusableFileTest, AFileHeldByAnotherProgramIsReportedAndKept) {
    ASSERT_TRUE(start().ok());
    // Version 3 with negative gold gives the next start something to change. On a current file,
    // unchanged bytes would prove little about the lock.
    ASSERT_TRUE(run("UPDATE UserTable SET u_version = 3, u_gold = -5;"));
    const std::string before = bytes();

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write, so the start below meets a
    // file that is already held.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const SaveFileReport report = start();
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_EQ(report.problem, SaveFileProblem::CannotOpen);
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(start().ok());
    // Gold went from -5 to 0, so the upgrade that the lock held up was carried out once the file
    // was free.
    EXPECT_EQ(number("SELECT u_gold FROM UserTable;"), 0);
}

TEST_F(UnusableFileTest, AMissingDirectoryIsReportedAndNothingIsMade) {
    // SQLite creates a missing file but not a missing directory, so opening fails. The last check
    // makes sure that makeDB does not create the directory itself.
    const std::string inMissing = (directory.path / "gone" / "tovrel.sqlite").string();
    const SaveFileReport report = firstinput().makeDB(inMissing);
    EXPECT_EQ(report.problem, SaveFileProblem::CannotOpen);
    EXPECT_EQ(report.path, inMissing);
    EXPECT_FALSE(std::filesystem::exists(directory.path / "gone"));
}

TEST_F(UnusableFileTest, AFileWithoutAVersionIsReportedAndKept) {
    // The player row keeps this file from counting as new, and without a u_version column there is
    // no version to upgrade from. Seeding it instead would mix new tables into a player's file.
    ASSERT_TRUE(run("CREATE TABLE UserTable (u_no INTEGER PRIMARY KEY, u_udid TEXT); INSERT INTO UserTable "
                    "VALUES (0, 'asdf');"));
    const std::string before = bytes();
    EXPECT_EQ(start().problem, SaveFileProblem::CannotUpgrade);
    EXPECT_EQ(bytes(), before);
}

} // namespace
} // namespace marlovex
