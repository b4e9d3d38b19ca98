/*
 * Covers the player's side of the save file: loading it into the static Player, and the writes for
 * gold, fame, skill, quests, titles, equipment, hints and curios. Loading is judged by the Player
 * fields, writing by reading the cells back with number or through the matching select call.
 * Several tests cut an operation short, with a statement fault or a lock held on the file, and
 * then check that nothing of it was stored. Player is shared static state, so the expected values
 * rely on the fixture's starting point.
 */
#include "DbrwFixture.h"

#include "data/seed.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

using DbrwPlayerTest = testing::DbrwFixture;

TEST_F(DbrwPlayerTest, LoadingTheNewPlayerFillsPlayerAndTheStages) {
    ASSERT_TRUE(run("UPDATE QuestTable SET q_lv = CASE q_no WHEN 2 THEN 2 WHEN 5 THEN 3 WHEN 9 THEN 4 ELSE 1 END;"));
    ASSERT_TRUE(db.selectUser());
    EXPECT_EQ(Player::u_version, seed::kCurrentVersion);
    EXPECT_EQ(Player::u_gold, 5000);
    EXPECT_EQ(Player::u_gem, 5);
    EXPECT_EQ(Player::u_wear, 1);
    EXPECT_EQ(Player::u_weapon, 1);
    EXPECT_EQ(Player::u_back, 1);
    EXPECT_EQ(Player::u_tear, 1);
    EXPECT_EQ(Player::u_sound, 1);
    EXPECT_EQ(Player::Quest, (std::array<int, 9>{1, 2, 1, 1, 3, 1, 1, 1, 4}));
    EXPECT_EQ(Player::wearCount[0], 0);
}

TEST_F(DbrwPlayerTest, ADamagedPlayerRowIsBoundedInMemoryAndLeftAsItIsInTheFile) {
    // Five positions in the player row and two quest stages are out of range, which makes the
    // seven log lines expected below. Each is moved to the nearest valid value, for example
    // costume 40 to 18 and stage 9 to 6.
    ASSERT_TRUE(run("UPDATE UserTable SET u_wear = 40, u_weapon = 0, u_back = 9, u_title = 12, u_tear = -3;"
                    "UPDATE QuestTable SET q_lv = 9 WHERE q_no = 4; UPDATE QuestTable SET q_lv = 0 WHERE q_no = 1;"));
    const std::string before = dump();
    ErrorRecorder errors;
    ASSERT_TRUE(db.selectUser());
    EXPECT_EQ(Player::u_wear, 18);
    EXPECT_EQ(Player::u_weapon, 1);
    EXPECT_EQ(Player::u_back, 6);
    EXPECT_EQ(Player::u_title, 10);
    EXPECT_EQ(Player::u_tear, 1);
    EXPECT_EQ(Player::Quest[0], 1);
    EXPECT_EQ(Player::Quest[3], 6);
    EXPECT_EQ(errors.take().size(), 7u);
    EXPECT_EQ(dump(), before);
}

TEST_F(DbrwPlayerTest, WithoutAPlayerRowNothingIsLoaded) {
    ASSERT_TRUE(run("DELETE FROM UserTable; UPDATE QuestTable SET q_lv = 3;"));
    EXPECT_FALSE(db.selectUser());
    EXPECT_EQ(Player::u_gold, kLoadTimePlayer.u_gold);
    // The stages in the file say 3, yet Quest stays at 1: without a player row the quest lines are
    // not taken over either.
    EXPECT_EQ(Player::Quest[0], 1);
    // 0 is also the answer for a new file, so it does not tell a missing row from a first run.
    EXPECT_EQ(db.selectDb(), 0);
    EXPECT_EQ(db.patientNo(), std::nullopt);
}

TEST_F(DbrwPlayerTest, FirstRunStateAndPatientCounter) {
    EXPECT_EQ(db.selectDb(), 0);
    EXPECT_TRUE(db.updateDb(2));
    EXPECT_EQ(db.selectDb(), 2);
    // Returns the counter as it was and stores one more, so three calls give 0, 1 and 2 and leave
    // 3 in the file.
    EXPECT_EQ(db.patientNo(), 0);
    EXPECT_EQ(db.patientNo(), 1);
    EXPECT_EQ(db.patientNo(), 2);
    EXPECT_EQ(number("SELECT p_count FROM UserTable;"), 3);
}

TEST_F(DbrwPlayerTest, GoldFameAndSkill) {
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and get db as an
        // argument.
        bool (*write)(dbrw&);
        int gold, fame, tear, medical;
    } cases[] = {
        {"gold -5", [](dbrw& d) { return d.updateGold(-5, 0); }, 5000, 0, 1, 0},
        {"gold 100001", [](dbrw& d) { return d.updateGold(100001, 0); }, 5000, 0, 1, 0},
        {"gold 100000", [](dbrw& d) { return d.updateGold(100000, 7); }, 105000, 0, 1, 0},
        {"fame 1000", [](dbrw& d) { return d.updateFame(1000, 0); }, 5000, 0, 2, 0},
        {"fame 5 gold -3", [](dbrw& d) { return d.updateFame(5, -3); }, 5000, 5, 1, 0},
        {"fame -7 gold 40", [](dbrw& d) { return d.updateFame(-7, 40); }, 5040, -7, 1, 0},
        {"reset", [](dbrw& d) { return d.updateGold(300, 0) && d.updateResetGold(); }, 5000, 0, 1, 0},
        {"skill", [](dbrw& d) { return d.updatePlayer(12, 99); }, 5000, 0, 1, 12},
        {"discharge", [](dbrw& d) { return d.updateGetMoney(3, 600, 4, 77, 2); }, 5600, 3, 1, 4},
    };
    for (const auto& c : cases) {
        // Every case writes to the same row, so its four columns are put back before each one.
        ASSERT_TRUE(run("UPDATE UserTable SET u_gold = 5000, u_fame = 0, u_tear = 1, u_medical = 0;"));
        // An amount that is not accepted still counts as success: -5 and 100001 leave the gold at
        // 5000, while 100000 is added. Fame of 1000 is traded for one step of u_tear, from 1 to 2,
        // and goes back to 0.
        EXPECT_TRUE(c.write(db)) << c.what;
        EXPECT_EQ(number("SELECT u_gold FROM UserTable;"), c.gold) << c.what;
        EXPECT_EQ(number("SELECT u_fame FROM UserTable;"), c.fame) << c.what;
        EXPECT_EQ(number("SELECT u_tear FROM UserTable;"), c.tear) << c.what;
        EXPECT_EQ(number("SELECT u_medical FROM UserTable;"), c.medical) << c.what;
    }
    // Left by the discharge case, the last one; the reset in the loop does not touch MainQuest.
    EXPECT_EQ(number("SELECT _now FROM MainQuest WHERE _no = 2;"), 77);
    EXPECT_TRUE(db.updateDeath() && db.updateDeath() && db.updateBack());
    EXPECT_EQ(number("SELECT u_death FROM UserTable;"), 2);
    EXPECT_EQ(number("SELECT u_back FROM UserTable;"), 2);
}

TEST_F(DbrwPlayerTest, AnOperationCutOffHalfWayStoresNothingAndSaysSo) {
    ErrorRecorder errors;
    {
        // A discharge writes to the player row and to MainQuest. When the second part fails, the
        // gold and skill must be undone as well, which the checks after the faults confirm.
        ScopedStatementFault fault([](std::string_view sql) { return sql.starts_with("UPDATE MainQuest"); });
        EXPECT_FALSE(db.updateGetMoney(3, 600, 4, 77, 2));
        EXPECT_FALSE(db.updateMainQ(5, 1, true));
    }
    {
        // Hits the statements that mention u_fame, so neither the 50 gold nor the step of u_tear
        // may remain.
        ScopedStatementFault fault([](std::string_view sql) { return sql.find("u_fame") != std::string_view::npos; });
        EXPECT_FALSE(db.updateFame(1000, 50));
    }
    EXPECT_EQ(number("SELECT u_gold FROM UserTable;"), 5000);
    EXPECT_EQ(number("SELECT u_tear FROM UserTable;"), 1);
    EXPECT_EQ(number("SELECT u_medical FROM UserTable;"), 0);
    EXPECT_EQ(number("SELECT _now FROM MainQuest WHERE _no = 1;"), 1);
    EXPECT_FALSE(errors.take().empty());
}

TEST_F(DbrwPlayerTest, AFileHeldByAnotherProgramRefusesWritesAndGivesNoRecords) {
    ErrorRecorder errors;
    {
        testing::DbrwFixture::Lock lock(path);
        EXPECT_FALSE(db.updateGold(100, 0));
        EXPECT_FALSE(db.updateDb(3));
        // The same nullopt is given for a quest line that does not exist, so the caller cannot
        // tell the two apart.
        EXPECT_EQ(db.updqteQuest(4), std::nullopt);
        EXPECT_EQ(db.updateCollect(0), std::nullopt);
        EXPECT_EQ(db.patientNo(), std::nullopt);
        EXPECT_FALSE(db.selectUser());
        EXPECT_TRUE(db.selectTitle().empty());
    }
    const std::vector<std::string> lines = errors.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(path), std::string::npos);
    EXPECT_EQ(number("SELECT u_gold FROM UserTable;"), 5000);
    // The same db object works again as soon as the lock is released.
    EXPECT_TRUE(db.updateGold(100, 0));
}

TEST_F(DbrwPlayerTest, AMissingFileIsNotMade) {
    dbrw elsewhere((directory.path / "nothing.sqlite").string());
    ErrorRecorder errors;
    EXPECT_FALSE(elsewhere.updateDb(1));
    EXPECT_EQ(elsewhere.selectDb(), 0);
    EXPECT_FALSE(std::filesystem::exists(directory.path / "nothing.sqlite"));
}

TEST_F(DbrwPlayerTest, MainQuestsAndAchievementLines) {
    EXPECT_TRUE(db.updateMainQ(40, 0, true));
    // With false the 5 is added to the 40 written before, which gives 45.
    EXPECT_TRUE(db.updateMainQ(5, 0, false));
    EXPECT_EQ(number("SELECT _now FROM MainQuest WHERE _no = 0;"), 45);

    ASSERT_TRUE(run("UPDATE MainQuest SET _clear = 1 WHERE _no IN (2, 4);"));
    // Starting from 7s shows that item 2 writes all three flags. After item 1 the third flag is
    // still 1, and item 6 leaves the values as they were.
    Player::mainQuest = {7, 7, 7};
    EXPECT_TRUE(db.selectMainItem(2));
    EXPECT_EQ(Player::mainQuest, (std::array<int, 3>{1, 0, 1}));
    EXPECT_TRUE(db.selectMainItem(1));
    EXPECT_EQ(Player::mainQuest, (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(db.selectMainItem(6));
    EXPECT_EQ(Player::mainQuest, (std::array<int, 3>{0, 0, 1}));

    ASSERT_TRUE(run("UPDATE QuestTable SET q_lv = 2, q_now = 6 WHERE q_no = 4;"));
    // Adds one to the line's count and returns the new state, 6 becoming 7, without moving the
    // stage.
    const std::optional<QuestProgress> line = db.updqteQuest(4);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->q_lv, 2);
    EXPECT_EQ(line->q_now, 7);
    EXPECT_EQ(db.updqteQuest(42), std::nullopt);

    EXPECT_TRUE(db.updateBedQuest(11));
    EXPECT_EQ(number("SELECT q_now FROM QuestTable WHERE q_no = 3;"), 11);
}

TEST_F(DbrwPlayerTest, TitlesCostumesAndNeedles) {
    const std::vector<titleItem> titles = db.selectTitle();
    ASSERT_EQ(titles.size(), seed::kTitles.size());
    EXPECT_EQ(titles[7].t_name, seed::kTitles[7].name);
    EXPECT_EQ(titles[7].t_gold, 100);
    EXPECT_EQ(titles[0].t_have, 1);
    // Each updateTitleNow raises the count by one, while owning the title is a separate flag.
    EXPECT_TRUE(db.updateTitleNow(6) && db.updateTitleNow(6) && db.updateTitleHave(6));
    EXPECT_EQ(db.selectTitle()[6].t_count, 2);
    EXPECT_EQ(db.selectTitle()[6].t_have, 1);
    // NULL texts have to read as empty strings.
    ASSERT_TRUE(run("UPDATE TitleTable SET t_name = NULL, t_content = NULL WHERE t_no = 0;"));
    EXPECT_EQ(db.selectTitle()[0].t_name, "");
    EXPECT_EQ(db.selectTitle()[0].t_content, "");

    std::vector<int> wears = db.selectWear();
    ASSERT_EQ(wears.size(), 18u);
    EXPECT_EQ(wears[0], 1);
    EXPECT_EQ(wears[3], 0);
    // The second argument chooses the table, 0 for costumes and 1 for needles. Costumes are
    // numbered from 0 and needles from 1, so item 3 is position 3 in selectWear but position 2 in
    // selectChim. That is also why needle 0 does not exist at the end of this test, while costume
    // 17 is the last of 18.
    EXPECT_TRUE(db.updateItem(3, 0));
    EXPECT_EQ(db.selectWear()[3], 1);
    EXPECT_EQ(db.selectChim()[2], 0);
    EXPECT_TRUE(db.updateItem(3, 1));
    EXPECT_EQ(db.selectChim(), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0}));

    const std::optional<wearItem> costume = db.selectWearItem(3, true);
    ASSERT_TRUE(costume);
    EXPECT_EQ(costume->i_name, "무명 의복");
    EXPECT_EQ(costume->i_value1, 50);
    EXPECT_EQ(costume->i_value3, kNone);
    const std::optional<wearItem> needle = db.selectWearItem(3, false);
    ASSERT_TRUE(needle);
    EXPECT_EQ(needle->i_name, "고급 침");
    EXPECT_EQ(needle->i_gold, 50000);
    EXPECT_EQ(needle->i_value3, kNone);
    EXPECT_EQ(db.selectWearItem(17, true)->i_name, seed::kLastCostumeName);
    EXPECT_EQ(db.selectWearItem(0, false), std::nullopt);
}

TEST_F(DbrwPlayerTest, HintsAndCurios) {
    EXPECT_EQ(db.selectFirstArg(), (std::array<int, 8>{}));
    EXPECT_TRUE(db.updateFirstArg(0));
    EXPECT_TRUE(db.updateFirstArg(7));
    EXPECT_EQ(db.selectFirstArg(), (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 1}));
    ErrorRecorder errors;
    // Valid hints are 0 to 7; a number outside is refused with a log line.
    EXPECT_FALSE(db.updateFirstArg(8));
    EXPECT_FALSE(db.updateFirstArg(-1));
    EXPECT_EQ(errors.take().size(), 2u);
    ASSERT_TRUE(run("DELETE FROM FirstTable;"));
    // A missing row is told apart from a row of zeros.
    EXPECT_EQ(db.selectFirstArg(), std::nullopt);

    // Returns how many were held before the call, 0 and then 1. The first find sets c_value1;
    // cleared by hand, it stays 0 on the second find while c_have reaches 2.
    EXPECT_EQ(db.updateCollect(4), 0);
    EXPECT_EQ(number("SELECT c_value1 FROM CollectTable WHERE c_no = 4;"), 1);
    ASSERT_TRUE(run("UPDATE CollectTable SET c_value1 = 0 WHERE c_no = 4;"));
    EXPECT_EQ(db.updateCollect(4), 1);
    EXPECT_EQ(number("SELECT c_value1 FROM CollectTable WHERE c_no = 4;"), 0);
    EXPECT_EQ(number("SELECT c_have FROM CollectTable WHERE c_no = 4;"), 2);
    EXPECT_EQ(db.updateCollect(30), std::nullopt);
}

} // namespace
} // namespace marlovex
