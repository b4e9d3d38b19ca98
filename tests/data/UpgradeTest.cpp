/*
 * Tests the chain of upgrades by ageing a new file with ageTo(), starting it, and comparing its
 * dump with what upgradedDump() expects for that starting version. Steps run in order from the
 * file's version up to 6, and each commits its own changes together with the new version. The
 * tests therefore look at u_version to see how far a chain came, and start the file again to see
 * that it goes on from there.
 */
#include "SaveFileFixture.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace marlovex {
namespace {

using testing::SaveFileFixture;

/// Turns a new file back into the shape that the game gave it at an older version: what each upgrade step
/// changes is put back the way it was before that step.
void ageTo(const SaveFileFixture& file, int version) {
    // The conditions overlap on purpose: version 1 meets all of them and loses the changes of each
    // step, while version 5 loses just the last one. Nothing is undone for the step from 3, which
    // bounds gold and skill and finds nothing to alter in a new file.
    std::string sql;
    if (version <= 5)
        sql += "UPDATE HerbTable SET i_content = '이상하게 생겼다' WHERE i_no = 83;";
    if (version <= 4)
        sql += "DROP TABLE FirstTable; DROP TABLE CollectTable; UPDATE TitleTable SET t_name = '어사의 보호' "
               "WHERE t_no = 6;";
    if (version <= 2)
        sql += "UPDATE MainQuest SET _content = '의술 50을 달성하세요', _limit = 50 WHERE _no = 0;"
               "UPDATE MainQuest SET _content = '의술 200을 달성하세요', _limit = 200 WHERE _no = 2;"
               "UPDATE MainQuest SET _content = '의술 500을 달성하세요', _limit = 500 WHERE _no = 5;"
               "UPDATE MainQuest SET _content = '의술 1000을 달성하세요', _limit = 1000 WHERE _no = 8;"
               "UPDATE MainQuest SET _content = '의술 3000을 달성하세요', _limit = 3000 WHERE _no = 11;";
    if (version <= 1)
        sql += "UPDATE MainQuest SET _title = '출장 달인', _content = '출장 퀘스트를 10회 완료하세요', "
               "_limit = 10 WHERE _no = 10;";
    sql += "UPDATE UserTable SET u_version = " + std::to_string(version) + ";";
    // A failed ASSERT returns from this function alone; the calling test goes on, though it is
    // marked as failed.
    ASSERT_TRUE(file.run(sql));
}

/// A new file as an upgraded one ends up: the skill goals carry the "!" that the upgrade from version 2 gives them.
std::string upgradedDump(int fromVersion) {
    // A file of its own, so that the expected dump never comes from the file under test.
    SaveFileFixture fresh;
    EXPECT_TRUE(fresh.start().ok());
    if (fromVersion <= 2) {
        // Goal 0 is not in the list, because its upgraded text already equals the new file's.
        // EXPECT is used since ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(fresh.run("UPDATE MainQuest SET _content = _content || '!' WHERE _no IN (2, 5, 8, 11);"));
    }
    return fresh.dump();
}

struct UpgradeTest : ::testing::Test, SaveFileFixture {
    // Starts the inherited file for the tests that use it directly. The loops below make a
    // separate file for each case.
    void SetUp() override { ASSERT_TRUE(start().ok()); }
};

TEST_F(UpgradeTest, EveryOlderVersionComesOutAtTheCurrentOne) {
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        SaveFileFixture file;
        ASSERT_TRUE(file.start().ok());
        ageTo(file, version);
        // Guards the test itself: if ageing changed nothing, the comparison after the start would
        // pass without any upgrade.
        ASSERT_NE(file.dump(), upgradedDump(version));

        const SaveFileReport report = file.start();
        EXPECT_TRUE(report.ok()) << report.detail;
        EXPECT_EQ(file.dump(), upgradedDump(version));

        // A second start has to find the chain finished and write nothing, hence bytes and not a
        // dump.
        const std::string upgraded = file.bytes();
        EXPECT_TRUE(file.start().ok());
        EXPECT_EQ(file.bytes(), upgraded);
    }
}

TEST_F(UpgradeTest, GoldAndSkillAreBoundedOnlyByTheirSteps) {
    struct Case {
        int version;
        std::int64_t gold;
        std::int64_t medical;
        std::int64_t goldAfter;
        std::int64_t medicalAfter;
    };
    // Bounds come from the step that leaves version 3, so versions 1 to 3 pass through it and 4 to
    // 6 keep even negative values. Gold of 100000000 is cut to 99999999, but skill of 100000000
    // becomes 2000, not the limit. 99999999 itself is still allowed for both.
    const std::vector<Case> cases = {
        {3, -5, 100000000, 0, 2000},
        {3, 99999999, 99999999, 99999999, 99999999},
        {2, 100000000, -1, 99999999, 0},
        {1, 123456, 500, 123456, 500},
        {4, 100000000, 100000000, 100000000, 100000000},
        {5, -7, -7, -7, -7},
        {6, -7, 100000000, -7, 100000000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << test.version << ", gold " << test.gold);
        SaveFileFixture file;
        ASSERT_TRUE(file.start().ok());
        ageTo(file, test.version);
        // Set after ageing and before the start, so these are the values that the chain meets.
        ASSERT_TRUE(file.run("UPDATE UserTable SET u_gold = " + std::to_string(test.gold) +
                             ", u_medical = " + std::to_string(test.medical) + ";"));
        EXPECT_TRUE(file.start().ok());
        EXPECT_EQ(file.number("SELECT u_gold FROM UserTable;"), test.goldAfter);
        EXPECT_EQ(file.number("SELECT u_medical FROM UserTable;"), test.medicalAfter);
        EXPECT_EQ(file.number("SELECT u_version FROM UserTable;"), 6);
    }
}

TEST_F(UpgradeTest, VersionsOutsideTheChainAreLeftAlone) {
    for (int version : {0, 7, -1}) {
        SCOPED_TRACE(version);
        SaveFileFixture file;
        ASSERT_TRUE(file.start().ok());
        // The content is aged to version 1 first, so a step that ran by mistake would have old
        // texts and missing tables to change, and the bytes would show it.
        ageTo(file, 1);
        ASSERT_TRUE(file.run("UPDATE UserTable SET u_version = " + std::to_string(version) + ";"));
        const std::string before = file.bytes();
        EXPECT_TRUE(file.start().ok());
        EXPECT_EQ(file.bytes(), before);
    }
}

// The step that makes the collection book's tables may find them already there, and their rows with them.
TEST_F(UpgradeTest, TablesAndRowsAlreadyThereAreNoFailure) {
    // Version 4 on a file that already has both tables. Book entry 5 differs from the seed and
    // must keep its 2, entry 9 is missing and must come back to make 30, and FirstTable must not
    // gain a second row.
    ASSERT_TRUE(run("UPDATE CollectTable SET c_have = 2 WHERE c_no = 5; DELETE FROM CollectTable WHERE c_no = 9;"
                    "UPDATE UserTable SET u_version = 4;"));
    const SaveFileReport report = start();
    EXPECT_TRUE(report.ok()) << report.detail;
    EXPECT_EQ(number("SELECT u_version FROM UserTable;"), 6);
    EXPECT_EQ(number("SELECT c_have FROM CollectTable WHERE c_no = 5;"), 2);
    EXPECT_EQ(number("SELECT count(*) FROM CollectTable;"), 30);
    EXPECT_EQ(number("SELECT count(*) FROM FirstTable;"), 1);
}

TEST_F(UpgradeTest, AFailedStepKeepsItsVersionAndIsTriedAgain) {
    struct Case {
        const char* failing;
        int versionLeft;
    };
    // Each text belongs to one step, and the version left is the one which that step started from,
    // because the steps before it have committed. The last two occur in each step, so they already
    // stop the first one and leave version 1.
    const std::vector<Case> cases = {
        {"UPDATE MainQuest SET _title", 1},
        {"UPDATE MainQuest SET _content", 2},
        {"SELECT u_medical", 3},
        {"INSERT OR IGNORE INTO CollectTable", 4},
        {"UPDATE HerbTable", 5},
        {"UPDATE UserTable SET u_version", 1},
        {"COMMIT", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.failing);
        SaveFileFixture file;
        ASSERT_TRUE(file.start().ok());
        // Ageing comes before the fault, since it runs statements containing some of the same
        // texts.
        ageTo(file, 1);
        {
            const ScopedStatementFault fault(
                [&test](std::string_view sql) { return sql.find(test.failing) != std::string_view::npos; });
            ErrorRecorder errors;
            const SaveFileReport report = file.start();
            EXPECT_EQ(report.problem, SaveFileProblem::CannotUpgrade);
            EXPECT_FALSE(errors.take().empty());
        }
        EXPECT_EQ(file.number("SELECT u_version FROM UserTable;"), test.versionLeft);
        // Ageing dropped this table and the step from 4 makes it. If that step fails while filling
        // it, the table must be gone again along with the rows.
        if (test.versionLeft <= 4) {
            EXPECT_EQ(file.number("SELECT count(*) FROM sqlite_master WHERE name = 'CollectTable';"), 0);
        }

        EXPECT_TRUE(file.start().ok());
        // Resuming gives the same file as an unbroken upgrade, so no finished step is applied
        // twice; a second "!" on a goal, for instance, would show here.
        EXPECT_EQ(file.dump(), upgradedDump(1));
    }
}

} // namespace
} // namespace marlovex
