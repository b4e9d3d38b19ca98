/*
 * Calls velmun_dbrw directly on a fresh save file and reads the results back with plain queries.
 * Its claims join the stage or finished mark, the gold and the title in one step, so a refused
 * claim pays nothing. The quest and recipe lists tell a failed read from an empty result, which
 * the quest panel relies on to keep its upgrade shut.
 */
#include "data/SaveFileFixture.h"
#include "profile/velmun_dbrw.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

struct VelmunDbrwTest : ::testing::Test, SaveFileFixture {
    // Base classes are built before members, so path is ready when db takes it.
    velmun_dbrw db{path};
    void SetUp() override { ASSERT_TRUE(start().ok()); }
    std::int64_t gold() const { return number("SELECT u_gold FROM UserTable;"); }
};

TEST_F(VelmunDbrwTest, TheListsHoldWhatIsOwnedAndWhatTheStepHas) {
    ASSERT_TRUE(run("UPDATE WearTable SET i_have = 1 WHERE i_no = 3; UPDATE ChimTable SET i_have = 1 WHERE i_no = 3;"));
    const std::vector<wearItem> costumes = db.selectWearItem();
    ASSERT_EQ(costumes.size(), 2u);
    EXPECT_EQ(costumes[1].i_no, 3);
    EXPECT_EQ(costumes[1].i_value1, 50);
    // Costumes leave the third value at kNone, while needles fill it.
    EXPECT_EQ(costumes[1].i_value3, kNone);
    const std::vector<wearItem> needles = db.selectChimItem();
    ASSERT_EQ(needles.size(), 2u);
    EXPECT_EQ(needles[1].i_value1, 200);
    EXPECT_EQ(needles[1].i_value3, 100);

    EXPECT_EQ(db.selectquestItem()->size(), 9u);
    EXPECT_EQ(db.selectquestItem()->front().q_name, "서민의 아버지");
    EXPECT_EQ(db.selectMainItem(1)->size(), 2u);
    EXPECT_EQ(db.selectMainItem(2)->at(2)._limit, 1);
    // Step 6 gives a list that is present but empty; only a failed read gives no list at all.
    EXPECT_TRUE(db.selectMainItem(6)->empty());
    EXPECT_FALSE(db.selectMainMItem(1)->empty());
    EXPECT_TRUE(db.selectMainMItem(9)->empty());
}

TEST_F(VelmunDbrwTest, AClaimMovesTheStoredStageOnAndPaysInOne) {
    ASSERT_TRUE(run("UPDATE QuestTable SET q_lv = 3, q_now = 40 WHERE q_no = 2;"));
    const std::int64_t before = gold();
    // The stage rises from what the file holds, whatever the caller believes.
    ASSERT_TRUE(db.levelup(2, 0, 40, std::nullopt));
    EXPECT_EQ(number("SELECT q_lv FROM QuestTable WHERE q_no = 2;"), 4);
    EXPECT_EQ(number("SELECT q_now FROM QuestTable WHERE q_no = 2;"), 40);
    EXPECT_EQ(gold(), before);
    ASSERT_TRUE(db.levelup(2, 10000, 0, 3));
    EXPECT_EQ(gold(), before + 10000);
    EXPECT_EQ(number("SELECT t_have FROM TitleTable WHERE t_no = 3;"), 1);
    // A line that is not there pays nothing.
    EXPECT_FALSE(db.levelup(12, 500, 0, std::nullopt));
    EXPECT_EQ(gold(), before + 10000);
}

TEST_F(VelmunDbrwTest, AMainQuestIsStoredAsClaimedOnlyOnce) {
    const std::int64_t before = gold();
    ASSERT_TRUE(db.clearMainQuest(0, 2000, 1));
    EXPECT_EQ(number("SELECT _clear FROM MainQuest WHERE _no = 0;"), 1);
    EXPECT_EQ(number("SELECT t_have FROM TitleTable WHERE t_no = 1;"), 1);
    EXPECT_EQ(gold(), before + 2000);
    // The finished mark in the file refuses the second claim, so the gold stays at before + 2000.
    EXPECT_FALSE(db.clearMainQuest(0, 2000, 1));
    EXPECT_EQ(gold(), before + 2000);
}

TEST_F(VelmunDbrwTest, AFileThatCannotBeReadGivesNoListsAndStoresNothing) {
    ASSERT_TRUE(run("UPDATE QuestTable SET q_now = 3 WHERE q_no = 1;"));
    {
        Database holder(path);
        // The exclusive transaction of a second connection keeps db from reading or writing until
        // the block ends.
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        EXPECT_FALSE(db.selectquestItem());
        EXPECT_FALSE(db.selectMainItem(1));
        EXPECT_FALSE(db.selectMainMItem(1));
        // This list has no way to report a failure, so an unreadable file looks the same as owning
        // nothing.
        EXPECT_TRUE(db.selectWearItem().empty());
        EXPECT_FALSE(db.levelup(1, 1000, 0, std::nullopt));
        EXPECT_FALSE(db.updateItem(3, true));
        EXPECT_FALSE(db.updateNowQuest(2));
    }
    EXPECT_EQ(number("SELECT q_lv FROM QuestTable WHERE q_no = 1;"), 1);
    EXPECT_EQ(number("SELECT u_wear FROM UserTable;"), 1);
    // The same call that failed above succeeds once the holder is gone, so the failure leaves db
    // usable.
    EXPECT_TRUE(db.updateNowQuest(2));
    EXPECT_EQ(number("SELECT q_now FROM QuestTable WHERE q_no = 6;"), 2);
}

} // namespace
} // namespace marlovex::testing
