/*
 * Exercises the recipe, herb, death record and saved attempt calls of db against a save file, and
 * compares the results with the seed tables and with the cells then stored. A test usually calls
 * db and reads the file back through number or text. Unusual and damaged rows are put in with run,
 * past db, so that the reading calls meet them. An ErrorRecorder has to exist before the call
 * whose log lines are counted, and a ScopedStatementFault makes the statements its predicate picks
 * fail while it is in scope.
 */
#include "DbrwFixture.h"

#include "data/IdList.h"
#include "data/seedHerbs.h"
#include "data/seedMedicines.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marlovex {
namespace {

using DbrwMedicineTest = testing::DbrwFixture;

// The disease must have a recipe in the seed table, because the search result is dereferenced with
// no test for the end. With two recipes for one disease, the first is returned.
const seed::MedicineRow& recipeFor(int disease) {
    return *std::ranges::find(seed::kMedicines, disease, &seed::MedicineRow::medicine);
}

// A recipe counts as known once its i_perfect is 1, which both finding and buying bring about; a
// bought one has i_buy set as well. selectM lists the known ones, so recipes 0 and 2 end up at
// positions 0 and 1.
TEST_F(DbrwMedicineTest, FindingAndBuyingRecipesMakesThemKnown) {
    EXPECT_TRUE(db.selectM().empty());
    EXPECT_EQ(db.selectPerfect(40), 0);

    const std::optional<medicine_item> found = db.updateMedicine(0);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->i_name, seed::kMedicines[0].name);
    EXPECT_EQ(found->i_mixherb, parseIdList(seed::kMedicines[0].mixherb));
    EXPECT_EQ(found->i_symptom, parseIdList(seed::kMedicines[0].symptom));
    EXPECT_EQ(found->i_adverse, parseIdList(seed::kMedicines[0].adverse));
    EXPECT_EQ(found->i_medicine, 40);
    EXPECT_EQ(found->i_perfect, 1);
    EXPECT_EQ(db.selectPerfect(40), 1);

    const std::optional<medicine_item> bought = db.updateBuyMedicine(2);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->i_perfect, 1);
    EXPECT_EQ(number("SELECT i_buy FROM MedicineTable WHERE i_no = 2;"), 1);

    const std::vector<medicine_item> known = db.selectM();
    ASSERT_EQ(known.size(), 2u);
    EXPECT_EQ(known[0].i_no, 0);
    EXPECT_EQ(known[1].i_no, 2);

    EXPECT_EQ(db.updateMedicine(51), std::nullopt);
    EXPECT_EQ(db.updateBuyMedicine(-1), std::nullopt);

    // deleteMedicine uses up one piece, 3 to 2, and the recipe stays known.
    ASSERT_TRUE(run("UPDATE MedicineTable SET i_have = 3 WHERE i_no = 2;"));
    EXPECT_TRUE(db.deleteMedicine(2));
    EXPECT_EQ(db.selectM()[1].i_have, 2);
}

TEST_F(DbrwMedicineTest, ARecipeForNoSuchDiseaseIsLeftOut) {
    // Three recipes are known, but disease 51 and the 53 in '28/53' are out of range. Recipes 2
    // and 3 are therefore left out with one log line each, and only recipe 0 is listed.
    ASSERT_TRUE(run("UPDATE MedicineTable SET i_perfect = 1 WHERE i_no IN (0, 2, 3);"
                    "UPDATE MedicineTable SET i_medicine = 51 WHERE i_no = 2;"
                    "UPDATE MedicineTable SET i_symptom = '28/53' WHERE i_no = 3;"));
    ErrorRecorder errors;
    const std::vector<medicine_item> known = db.selectM();
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ(known[0].i_no, 0);
    EXPECT_EQ(errors.take().size(), 2u);
    // The damaged recipe is refused here too, although its row exists.
    EXPECT_EQ(db.updateMedicine(2), std::nullopt);
}

TEST_F(DbrwMedicineTest, AnUnknownDiseaseOfTheStepIsPickedByAWalkOverItsRecipes) {
    SeededRandom seeded(7);
    ScriptedRandom chance(seeded);
    // Step 1 holds several recipes; with every one known but one, that one is always the pick.
    std::vector<int> stepOne;
    for (const seed::MedicineRow& row : seed::kMedicines)
        if (row.level == 1)
            stepOne.push_back(row.no);
    // The scripts below expect the recipe at position 2, so the step needs three or more.
    ASSERT_GE(stepOne.size(), 3u);
    ASSERT_TRUE(run("UPDATE MedicineTable SET i_perfect = 1 WHERE i_level = 1 AND i_no <> " +
                    std::to_string(stepOne[1]) + ";"));
    // These draws are not scripted: whatever comes up, the single unknown recipe has to be the
    // answer.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(db.selectMedicine(1, chance), seed::kMedicines[static_cast<std::size_t>(stepOne[1])].medicine);

    ASSERT_TRUE(run("UPDATE MedicineTable SET i_perfect = 1 WHERE i_level = 1;"));
    EXPECT_EQ(db.selectMedicine(1, chance), kNone);

    ASSERT_TRUE(run("UPDATE MedicineTable SET i_perfect = 0 WHERE i_level = 1;"));
    // Uses the recipe number as a position in kMedicines, which holds as long as the seed rows are
    // numbered from 0 in order.
    const auto diseaseOf = [&](std::size_t k) {
        return seed::kMedicines[static_cast<std::size_t>(stepOne[k])].medicine;
    };
    // Draws run from 0 to 2, and a 2 stops the walk at the recipe it has reached. So {2} gives the
    // first recipe, and {0, 1, 2} passes two and gives the third. For the lone 0 the expected
    // answer is the step's last recipe.
    ASSERT_TRUE(chance.script(0, 2, {2}));
    EXPECT_EQ(db.selectMedicine(1, chance), diseaseOf(0));
    ASSERT_TRUE(chance.script(0, 2, {0, 1, 2}));
    EXPECT_EQ(db.selectMedicine(1, chance), diseaseOf(2));
    ASSERT_TRUE(chance.script(0, 2, {0}));
    EXPECT_EQ(db.selectMedicine(1, chance), diseaseOf(stepOne.size() - 1));
}

TEST_F(DbrwMedicineTest, TheAnswerHerbsAreEveryRecipesHerbsEndToEnd) {
    EXPECT_EQ(db.getAnswerHerb(4), parseIdList(recipeFor(4).mixherb));
    EXPECT_TRUE(db.getAnswerHerb(77).empty());
    // Recipe 7 is moved to disease 4, which recipe 2 already treats. The expected list is the
    // herbs of 2 followed by those of 7, with repeated herbs kept.
    ASSERT_TRUE(run("UPDATE MedicineTable SET i_medicine = 4 WHERE i_no = 7;"));
    std::vector<int> both = parseIdList(seed::kMedicines[2].mixherb);
    const std::vector<int> second = parseIdList(seed::kMedicines[7].mixherb);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(db.getAnswerHerb(4), both);
}

TEST_F(DbrwMedicineTest, PlayerMadeMedicines) {
    // The NULL in the first column lets SQLite number the rows 1 to 5. Row 3 has the adverse
    // effect 98 and row 4 the disease 60, so both are logged and left out, and made holds rows 1,
    // 2 and 5.
    ASSERT_TRUE(run("INSERT INTO DKMedicineTable VALUES (NULL, '', '', '', '', -1, 0, -1);"
                    "INSERT INTO DKMedicineTable VALUES (NULL, '6/14', '9/99', '3/6', '0/1', 4, 0, 2);"
                    "INSERT INTO DKMedicineTable VALUES (NULL, '6', '98', '3', '0', 4, 0, 2);"
                    "INSERT INTO DKMedicineTable VALUES (NULL, '6', '9', '3', '0', 60, 0, 2);"
                    "INSERT INTO DKMedicineTable VALUES (NULL, NULL, NULL, NULL, NULL, 7, 0, 3);"));
    ErrorRecorder errors;
    const std::vector<dkmedicine_item> made = db.selectDK();
    EXPECT_EQ(errors.take().size(), 2u);
    ASSERT_EQ(made.size(), 3u);
    // NULL lists read as empty ones, just like the empty texts of row 1.
    EXPECT_TRUE(made[2].i_symptom.empty() && made[2].i_know.empty());
    EXPECT_EQ(made[2].i_medicine, 7);
    EXPECT_TRUE(made[0].i_symptom.empty() && made[0].i_adverse.empty() && made[0].i_makeherb.empty() &&
                made[0].i_know.empty());
    EXPECT_EQ(made[0].i_medicine, kNone);
    EXPECT_EQ(made[0].i_count, kNone);
    EXPECT_EQ(made[1].i_no, 2);
    // The stored 99 is kNoAdverse, which is accepted in a list next to a real effect.
    EXPECT_EQ(made[1].i_adverse, (std::vector<int>{9, kNoAdverse}));
    EXPECT_EQ(made[1].i_know, (std::vector<int>{0, 1}));
    EXPECT_EQ(made[1].i_count, 2);

    // The whole row goes although its count is 2. The two rows that selectDK left out are still in
    // the file, so 5 less 1 leaves 4.
    EXPECT_TRUE(db.deleteDK(2));
    EXPECT_EQ(number("SELECT count(*) FROM DKMedicineTable;"), 4);
}

TEST_F(DbrwMedicineTest, Herbs) {
    std::vector<int> plain;
    for (const seed::HerbRow& herb : seed::kHerbs)
        if (herb.rare <= 1)
            plain.push_back(herb.no);
    // The argument is the highest rarity wanted: 1 gives the herbs with rare up to 1, 6 the whole
    // table, and 0 none.
    EXPECT_EQ(db.getHerb(1), plain);
    EXPECT_EQ(db.getHerb(6).size(), seed::kHerbs.size());
    EXPECT_TRUE(db.getHerb(0).empty());

    const std::optional<bed_item> strawberry = db.selectHerb(6);
    ASSERT_TRUE(strawberry);
    EXPECT_EQ(strawberry->i_no, 39);
    EXPECT_EQ(strawberry->i_now, kNoAdverse);
    EXPECT_EQ(strawberry->i_limit, 0);
    EXPECT_EQ(db.selectHerb(37), std::nullopt);
    // With i_adverse at 0 the same herb gives no result, so nullopt does not have to mean that the
    // herb is absent from the table.
    ASSERT_TRUE(run("UPDATE HerbTable SET i_adverse = 0 WHERE i_no = 6;"));
    EXPECT_EQ(db.selectHerb(6), std::nullopt);

    EXPECT_TRUE(db.updateHerb({}));
    // Herb 37 is passed over without failing the call; of the three numbers just 3 and 72 get
    // marked.
    EXPECT_TRUE(db.updateHerb({3, 72, 37}));
    EXPECT_EQ(text("SELECT group_concat(i_no, '/') FROM (SELECT i_no FROM HerbTable WHERE i_knowadverse = 1 "
                   "ORDER BY i_no);"),
              "3/72");
}

// A valid record that differs between calls in the name alone; i_no is left to insertResult. The
// quote and the DROP TABLE in the medicine name have to come back as plain text, which a statement
// with the value pasted in could not manage.
result_item death(int name) {
    return {
        .i_name = name,
        .i_job = 5,
        .i_sickname = kUnidentifiedDisease,
        .i_knows = 1,
        .m_no = kPlayerMadeMedicine,
        .i_medicine = std::string(kPlayerMadeMedicineName) + "'; DROP TABLE ResultTable; --",
        .i_symptom = {4, 17, 30},
        .m_symptom = {6, 14},
        .m_adverse = {9, 99},
        .m_know = {0, 1},
        .m_herb = {3, 72},
    };
}

TEST_F(DbrwMedicineTest, DeathRecordsGetTheirOwnNumbersAndComeBackWhole) {
    const std::optional<int> first = db.insertResult(death(3));
    const std::optional<int> second = db.insertResult(death(4));
    ASSERT_TRUE(first && second);
    EXPECT_LT(*first, *second);

    const std::vector<result_item> records = db.selectR();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].i_no, *first);
    EXPECT_EQ(records[0].i_name, 3);
    EXPECT_EQ(records[1].i_no, *second);
    const result_item expected = death(4);
    EXPECT_EQ(records[1].i_medicine, expected.i_medicine);
    EXPECT_EQ(records[1].i_sickname, kUnidentifiedDisease);
    EXPECT_EQ(records[1].m_no, kPlayerMadeMedicine);
    EXPECT_EQ(records[1].i_symptom, expected.i_symptom);
    EXPECT_EQ(records[1].m_adverse, expected.m_adverse);
    EXPECT_EQ(records[1].m_herb, expected.m_herb);
    EXPECT_EQ(text("SELECT m_know FROM ResultTable WHERE i_no = " + std::to_string(*second) + ";"), "0/1");

    // A failed insert gives no number, not the last record's.
    {
        ScopedStatementFault fault([](std::string_view sql) { return sql.starts_with("INSERT INTO ResultTable"); });
        EXPECT_EQ(db.insertResult(death(5)), std::nullopt);
    }
    EXPECT_EQ(number("SELECT count(*) FROM ResultTable;"), 2);

    // The record book's search removes the record; 567 after a failed search is no herb.
    const std::string herbsBefore = text("SELECT group_concat(i_knowadverse, '') FROM HerbTable;");
    EXPECT_TRUE(db.updatesResult(*first, 567));
    EXPECT_EQ(text("SELECT group_concat(i_knowadverse, '') FROM HerbTable;"), herbsBefore);
    // 3 is a real herb, so this one call both removes the record and marks the herb's adverse
    // effect as known.
    EXPECT_TRUE(db.updatesResult(*second, 3));
    EXPECT_EQ(number("SELECT i_knowadverse FROM HerbTable WHERE i_no = 3;"), 1);
    EXPECT_TRUE(db.selectR().empty());
}

TEST_F(DbrwMedicineTest, DeathRecordsOfNoSuchPatientAreLeftOut) {
    for (const char* damage :
         {"i_job = 22", "i_name = 16", "i_sickname = 51", "i_symptom = '0/4'", "m_adverse = '9/100'"}) {
        // Each round damages one value of the first record and keeps the second as a control. In
        // '0/4' the 0 is what gets refused, and in '9/100' the 100, since 4, 9 and 99 are accepted
        // elsewhere.
        ASSERT_TRUE(run("DELETE FROM ResultTable;"));
        ASSERT_TRUE(db.insertResult(death(1)) && db.insertResult(death(2)));
        ASSERT_TRUE(run(std::string("UPDATE ResultTable SET ") + damage + " WHERE i_name = 1;"));
        ErrorRecorder errors;
        const std::vector<result_item> records = db.selectR();
        ASSERT_EQ(records.size(), 1u) << damage;
        EXPECT_EQ(records[0].i_name, 2) << damage;
        EXPECT_EQ(errors.take().size(), 1u) << damage;
        // Leaving a record out is a matter of reading; both rows stay in the file.
        EXPECT_EQ(number("SELECT count(*) FROM ResultTable;"), 2) << damage;
    }
}

TEST_F(DbrwMedicineTest, OneSavedAttemptForEachMixAndDisease) {
    const saveItem attempt{
        .s_medicine = 4, .s_mix = {3, 72}, .s_sympotm = {6, 14}, .s_adverse = {9, 99}, .s_know = {0, 0}};
    EXPECT_EQ(attempt.s_no, kUnsavedAttempt);
    EXPECT_TRUE(db.insertSave(attempt));
    saveItem sameHerbs = attempt;
    sameHerbs.s_know = {1, 1};
    // Same herbs and same disease: the call succeeds but adds no row. The first attempt is kept,
    // so s_know is still {0, 0} when it is read below.
    EXPECT_TRUE(db.insertSave(sameHerbs));
    EXPECT_EQ(number("SELECT count(*) FROM SaveMix;"), 1);
    saveItem otherDisease = attempt;
    otherDisease.s_medicine = 8;
    EXPECT_TRUE(db.insertSave(otherDisease));
    saveItem later = attempt;
    later.s_mix = {3, 42};
    EXPECT_TRUE(db.insertSave(later));

    const std::vector<saveItem> forFour = db.selectS(4);
    ASSERT_EQ(forFour.size(), 2u);
    // Newest first, so the mix saved last is at the front.
    EXPECT_GT(forFour[0].s_no, forFour[1].s_no);
    EXPECT_EQ(forFour[0].s_mix, later.s_mix);
    EXPECT_EQ(forFour[1].s_mix, attempt.s_mix);
    EXPECT_EQ(forFour[1].s_know, attempt.s_know);
    EXPECT_EQ(forFour[1].s_adverse, attempt.s_adverse);
    EXPECT_EQ(forFour[1].correct, 0);
    EXPECT_EQ(db.selectS(8).size(), 1u);
    EXPECT_TRUE(db.selectS(9).empty());

    {
        ScopedStatementFault fault([](std::string_view sql) { return sql.starts_with("INSERT INTO SaveMix"); });
        saveItem refused = attempt;
        // A mix not yet saved, so that there is a row to insert and the fault is met.
        refused.s_mix = {5};
        EXPECT_FALSE(db.insertSave(refused));
    }
    EXPECT_EQ(number("SELECT count(*) FROM SaveMix;"), 3);
}

} // namespace
} // namespace marlovex
