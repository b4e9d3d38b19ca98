/*
 * Checks the static Player: its starting values, its costume and needle tables against the seed
 * rows, and how applyRow bounds the positions it loads. A stored row goes through applyRow into
 * the static fields, while InitData resets the quest stages and flags. Both run before each test,
 * because the fields are shared by the whole program.
 */
#include "data/Player.h"
#include "data/seed.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marlovex {
namespace {

// Without this a test would see the values left by the one before it.
struct PlayerTest : ::testing::Test {
    void SetUp() override {
        Player::applyRow(kLoadTimePlayer);
        Player::InitData();
    }
};

TEST_F(PlayerTest, InitDataPutsEveryLineAtItsFirstStageAndClearsTheMainQuests) {
    Player::Quest = {2, 3, 4, 5, 6, 1, 2, 3, 4};
    Player::mainQuest = {1, 1, 0};
    Player::InitData();
    EXPECT_TRUE(std::ranges::all_of(Player::Quest, [](int stage) { return stage == 1; }));
    EXPECT_TRUE(std::ranges::all_of(Player::mainQuest, [](int flag) { return flag == 0; }));
}

TEST_F(PlayerTest, LoadTimeValuesAreTheFirstTutorialsNotTheNewFiles) {
    EXPECT_EQ(Player::u_gold, 1000);
    EXPECT_NE(Player::u_gold, seed::kUser.gold);
    EXPECT_EQ(Player::u_version, 1);
    EXPECT_EQ(Player::u_wear, 1);
    EXPECT_EQ(Player::u_sound, 1);
    EXPECT_EQ(Player::u_tear, 1);
}

TEST_F(PlayerTest, CostumeAndNeedleTablesAgreeWithTheSeedRows) {
    for (std::size_t i = 0; i < seed::kWears.size(); ++i) {
        const seed::WearRow& row = seed::kWears[i];
        EXPECT_EQ(Player::wearName[i], row.name) << i;
        EXPECT_EQ(Player::wearCount[i], row.value2) << i;
        // The dark costume's popup shows no skill bonus, but the game applies 150.
        EXPECT_EQ(Player::wearMedicine[i], i == 16 ? 150 : row.value1) << i;
    }
    EXPECT_EQ(Player::wearName.back(), seed::kLastCostumeName);
    for (std::size_t i = 0; i < seed::kChims.size(); ++i) {
        EXPECT_EQ(Player::weaponName[i], seed::kChims[i].name) << i;
        EXPECT_EQ(Player::chimCount[i], seed::kChims[i].value1) << i;
        EXPECT_EQ(Player::chimHp[i], seed::kChims[i].value2) << i;
    }
    // The income bonus is the worn costume's plus the worn title's.
    EXPECT_EQ(Player::wearCount[1 - 1] + seed::kTitles[0].gold, 0);
    EXPECT_EQ(Player::wearCount[17 - 1] + seed::kTitles[7].gold, 250);
}

TEST_F(PlayerTest, ARowsPositionsAreBoundedToTheirTablesAndLogged) {
    const struct {
        // A pointer to member names the column to change, and loaded points to the static field it
        // ends up in. Both edges of a range are tried, such as 21 becoming 20 and 20 staying as it
        // is.
        int PlayerRow::*field;
        int stored;
        int* loaded;
        int expected;
    } cases[] = {
        {&PlayerRow::u_wear, 0, &Player::u_wear, 1},     {&PlayerRow::u_wear, 19, &Player::u_wear, 18},
        {&PlayerRow::u_weapon, 9, &Player::u_weapon, 8}, {&PlayerRow::u_back, 7, &Player::u_back, 6},
        {&PlayerRow::u_back, -2, &Player::u_back, 1},    {&PlayerRow::u_title, -1, &Player::u_title, 0},
        {&PlayerRow::u_title, 11, &Player::u_title, 10}, {&PlayerRow::u_tear, 21, &Player::u_tear, 20},
        {&PlayerRow::u_tear, 20, &Player::u_tear, 20},   {&PlayerRow::u_wear, 18, &Player::u_wear, 18},
    };
    for (const auto& c : cases) {
        ErrorRecorder errors;
        PlayerRow row = kLoadTimePlayer;
        row.*c.field = c.stored;
        Player::applyRow(row);
        EXPECT_EQ(*c.loaded, c.expected) << c.stored;
        // A value already in range must not be logged; one that was moved gives exactly one line.
        EXPECT_EQ(errors.take().size(), c.stored == c.expected ? 0u : 1u) << c.stored;
    }
    // Values that are no position are taken as stored.
    PlayerRow rich = kLoadTimePlayer;
    rich.u_gold = -70;
    rich.u_medical = 123456789;
    Player::applyRow(rich);
    EXPECT_EQ(Player::u_gold, -70);
    EXPECT_EQ(Player::u_medical, 123456789);
}

} // namespace
} // namespace marlovex
