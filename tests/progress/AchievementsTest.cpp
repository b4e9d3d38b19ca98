#include "progress/Achievements.h"
#include "progress/ProgressFixture.h"

#include "data/Player.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

using Stages = std::array<int, kQuestLineCount>;

Stages at(std::initializer_list<std::pair<int, int>> lines) {
    Stages stages{1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const auto& [line, stage] : lines)
        stages[static_cast<std::size_t>(line - 1)] = stage;
    return stages;
}

TEST(AchievementsTest, EachEventCountsOnItsLines) {
    constexpr std::nullopt_t saved = std::nullopt;
    const struct {
        int code;
        bool perfect;
        Stages stages;
        std::vector<LineCount> lines;
    } cases[] = {
        // A peasant counts on the commoners' line at its first stage only, and always on the patients' line.
        {0, false, at({}), {{1, 1}, {4, saved}}},
        {0, false, at({{1, 2}}), {{4, saved}}},
        {2, false, at({{1, 2}}), {{1, 2}, {4, saved}}},
        {7, false, at({{1, 4}}), {{1, 4}, {4, saved}}},
        {1, false, at({{1, 6}, {4, 6}}), {}},
        // At its second stage the patients' line wants perfect cures; bandits count on their own line.
        {10, true, at({{4, 2}}), {{5, saved}, {4, 2}}},
        {10, false, at({{4, 2}}), {{5, saved}}},
        {19, false, at({{5, 3}}), {{4, saved}}},
        {19, false, at({{5, 4}}), {{5, 4}, {4, saved}}},
        {10, false, at({{5, 4}}), {{4, saved}}},
        // Codes of single lines.
        {899, false, at({}), {{7, saved}}},
        {777, true, at({}), {{2, saved}}},
        {666, false, at({}), {{8, saved}}},
        // A won house call and a first blanket match no job but count as patients, outside the perfect stage.
        {665, false, at({}), {{9, saved}, {4, saved}}},
        {665, false, at({{4, 2}}), {{9, saved}}},
        {990, false, at({{4, 3}}), {{4, saved}}},
        {999, false, at({}), {}},
        {888, false, at({}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesCounted(c.code, c.perfect, c.stages), c.lines) << "code " << c.code;
}

TEST(AchievementsTest, OnlyAStageWithAGoalIsReached) {
    const struct {
        int line, stage, progress;
        bool reached;
    } cases[] = {{7, 1, 10, true},   {7, 1, 9, false},   {5, 4, 1, true}, {2, 5, 900, false},
                 {1, 6, 500, false}, {4, 0, 500, false}, {3, 2, 9, true}, {10, 1, 99, false}};
    for (const auto& c : cases)
        EXPECT_EQ(goalReached(c.line, c.stage, c.progress), c.reached) << c.line << "/" << c.stage;
}

TEST_F(ProgressTest, AnEventIsStoredAndRaisesOneMarkAtItsGoal) {
    store("UPDATE QuestTable SET q_now = 8 WHERE q_no = 7;");
    GameScene& scene = open();
    scene.QuestAlgorysm(899, false);
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 7;"), 9);
    EXPECT_FALSE(scene.questMarkOn);
    scene.QuestAlgorysm(899, false);
    EXPECT_TRUE(scene.questMarkOn);
    scene.QuestAlgorysm(899, false);
    int marks = 0;
    for (const auto& child : scene.children())
        marks += child->name() == "Exclamation" ? 1 : 0;
    EXPECT_EQ(marks, 1);

    // A cured peasant counts on the commoners' and the patients' lines alike.
    scene.QuestAlgorysm(0, true);
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 1;"), 1);
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 4;"), 1);
    EXPECT_EQ(storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 5;"), 0);
}

} // namespace
} // namespace marlovex::testing
