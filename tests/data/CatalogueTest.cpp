/*
 * Checks the game's built-in tables for consistency: symptom lists kept as text must parse into
 * known ids, and chosen entries of the job, level and name tables must hold their expected values.
 * No save file is involved.
 */
#include "data/IdList.h"
#include "data/imageController.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace marlovex {
namespace {

TEST(CatalogueTest, EverySymptomListHoldsOnlySymptoms) {
    // Generic because the tables need not share one type. The table name and index go into each
    // message, since the loop would otherwise hide which entry failed.
    const auto check = [](const auto& lists, const char* table) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            const std::vector<int> ids = parseIdList(lists[i]);
            // An empty list would skip the loop below and pass unnoticed.
            EXPECT_FALSE(ids.empty()) << table << ' ' << i;
            // strSplit() returns the number of ids and has to agree with the parser.
            EXPECT_EQ(strSplit(lists[i]), static_cast<int>(ids.size())) << table << ' ' << i;
            for (const int id : ids)
                EXPECT_TRUE(kSymptoms.contains(id)) << table << ' ' << i << ": " << id;
        }
    };
    check(imageController::_symptom, "_symptom");
    check(imageController::_anothersymptom, "_anothersymptom");
    check(imageController::_questsymptom, "_questsymptom");
    EXPECT_EQ(parseIdList(imageController::_symptom[36]), (std::vector<int>{13, 21, 24, 8, 16}));
    EXPECT_EQ(parseIdList(imageController::_anothersymptom[50]), (std::vector<int>{1, 2, 16, 23}));
    EXPECT_EQ(strSplit(imageController::_questsymptom[7]), 8);
}

TEST(CatalogueTest, JobsLevelsAndNames) {
    EXPECT_EQ(imageController::char_img[21], "king01");
    EXPECT_EQ(imageController::_job[14], imageController::_job[16]);
    EXPECT_EQ(imageController::_pay[21], 5000);
    EXPECT_EQ(imageController::_reputation[17], 15);
    EXPECT_EQ(imageController::_condition[48], "감기");

    // A physician at level 1 needs 30 fame; level 20 is the last and needs none.
    EXPECT_EQ(imageController::_exp[1], 30);
    EXPECT_EQ(imageController::_exp[19], 2000);
    EXPECT_EQ(imageController::_exp[kLastLevel], 0);

    // The first argument selects the list, the second the entry: 5 and 1 read _wnames, 0 reads
    // _names. The king's pair leads to the last entry of _names.
    EXPECT_EQ(imageController::nameOf(5, 14), imageController::_wnames[14]);
    EXPECT_EQ(imageController::nameOf(1, 0), imageController::_wnames[0]);
    EXPECT_EQ(imageController::nameOf(0, 3), imageController::_names[3]);
    EXPECT_EQ(imageController::nameOf(imageController::kKingJob, imageController::kKingName),
              imageController::_names.back());
    for (const auto* names : {&imageController::_names, &imageController::_wnames}) {
        // The set drops duplicates, so equal sizes mean that no name occurs twice.
        const std::set<std::string_view> distinct(names->begin(), names->end());
        EXPECT_EQ(distinct.size(), names->size());
        EXPECT_FALSE(distinct.contains(""));
    }
}

} // namespace
} // namespace marlovex
