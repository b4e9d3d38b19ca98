/*
 * Checks the slash-separated id lists in both directions, from text to numbers and back, along
 * with the splitting functions for other delimiters. strSplit must agree with parseIdList on the
 * number of pieces.
 */
#include "data/IdList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marlovex {
namespace {

TEST(IdListTest, ParsingAndCountingSkipEmptyPiecesAndParsingReadsOddPiecesAsZero) {
    const struct {
        std::string text;
        std::vector<int> ids;
    } cases[] = {
        {"", {}},
        {"/", {}},
        {"28/2/16/17", {28, 2, 16, 17}},
        {"3//5/", {3, 5}},
        {"3/", {3}},
        {"1/2/3/4/5/6/7/8/9/10/11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"/7", {7}},
        {"3/x/5", {3, 0, 5}},
        {"-1/2", {-1, 2}},
        {" 8/+9/12abc", {8, 9, 12}},
        {"+-4/99999999999", {0, 0}},
        {"999/99", {999, 99}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseIdList(c.text), c.ids) << '"' << c.text << '"';
        EXPECT_EQ(strSplit(c.text), static_cast<int>(c.ids.size())) << '"' << c.text << '"';
    }
}

TEST(IdListTest, JoiningPutsOneSlashBetweenNeighboursAndReadsBackTheSame) {
    const struct {
        std::vector<int> ids;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{15}, "15"},
        {{28, 2, 16, 17}, "28/2/16/17"},
        {{-1, 0, 999}, "-1/0/999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinIdList(c.ids), c.text);
        EXPECT_EQ(parseIdList(joinIdList(c.ids)), c.ids);
    }
}

TEST(IdListTest, OtherDelimitersCountTheirOwnPieces) {
    EXPECT_EQ(strSplit("a,,b,", ','), 2);
    EXPECT_EQ(strSplit("15/33", ','), 1);
    // The parts are string_views, so the text they point into has to outlive them; a literal does.
    const std::vector<std::string_view> parts = splitParts("herb_3|herb_5||", '|');
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], "herb_3");
    EXPECT_EQ(parts[1], "herb_5");
}

} // namespace
} // namespace marlovex
