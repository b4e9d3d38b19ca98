/*
 * Checks the clinic's list of stored deaths, the sheet that a row opens, and the search on that
 * sheet which can reveal a hidden adverse effect. Records are put in the save file before the
 * clinic opens, and taps are handed straight to the layer. Results are then compared in the layer,
 * in clinic->results and in the save file. Rolls are scripted through recording.random, so that
 * each search has a known end. The last test replaces the clinic with a small ResultHost, to show
 * what the layer asks of its host.
 */
#include "RecordsFixture.h"

#include "data/Numbering.h"
#include "data/dbrw.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "records/ResultLayer.h"
#include "records/SearchOdds.h"

namespace marlovex::testing {
namespace {

/// A farmer who died of a known recipe; the first herb's adverse effect is still hidden, the second's known.
result_item death(std::vector<int> know) {
    // m_adverse, m_know and m_herb belong together by index: herb 3 has effect 9 and is hidden
    // while know[0] is 0, herb 7 has effect 99 and follows know[1]. i_no is left out, since the
    // stored record gets its number on insertion.
    return {.i_name = 2,
            .i_job = 0,
            .i_sickname = 3,
            .i_knows = 0,
            .m_no = 4,
            .i_medicine = "감기약",
            .i_symptom = {4, 17},
            .m_symptom = {6, 14},
            .m_adverse = {9, 99},
            .m_know = std::move(know),
            .m_herb = {3, 7}};
}

class ResultLayerTest : public RecordsTest {
protected:
    ResultLayer& book() {
        auto* layer = dynamic_cast<ResultLayer*>(clinic->resultLayer);
        EXPECT_NE(layer, nullptr);
        return *layer;
    }

    // The button is looked up under `parent`, a row or the popup, but the touch goes to the layer,
    // which handles both. A missing button ends only this helper; the calling test runs on.
    void press(ResultLayer& layer, Node& parent, std::string_view name) {
        auto* button = parent.child<Widget>(name);
        ASSERT_NE(button, nullptr) << name;
        layer.touchEvent(*button, TouchPhase::Ended);
    }

    // Counts in the file itself, so a record dropped from clinic->results alone would still show
    // up here.
    int storedRecords() {
        Database db(savePath());
        Statement count = db.prepare("SELECT COUNT(*) FROM ResultTable;");
        return count.step() ? count.integer(0) : -1;
    }

    int adverseKnown(int herb) {
        Database db(savePath());
        Statement known = db.prepare("SELECT i_knowadverse FROM HerbTable WHERE i_no = ?1;");
        known.bind(1, herb);
        return known.step() ? known.integer(0) : -1;
    }

    /// Opens the clinic with these records stored and the records tab built.
    ResultLayer& openWith(const std::vector<result_item>& records) {
        // The inserts must come before open(): the clinic takes its results from the file as it
        // opens, and the rows are built from them.
        dbrw db;
        for (const result_item& record : records)
            EXPECT_TRUE(db.insertResult(record).has_value());
        open();
        return book();
    }
};

TEST_F(ResultLayerTest, ListsEveryStoredRecordWithItsTexts) {
    result_item hidden = death({0, 1});
    // The flag works the other way round from its name: 0 shows the disease in child4, 1 shows the
    // text for an unknown one.
    hidden.i_knows = 1;
    ResultLayer& layer = openWith({death({0, 1}), hidden});
    EXPECT_EQ(clinic->child("RESULT_LAYER"), &layer);
    EXPECT_FALSE(layer.isVisible());
    ASSERT_EQ(layer.tableView->numberOfCells(), 2);
    TableViewCell* first = layer.tableView->cellAtIndex(0);
    TableViewCell* second = layer.tableView->cellAtIndex(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->child<Label>("child5")->text(), "처방   감기약");
    EXPECT_NE(first->child<Label>("child4")->text(), "알수없음");
    EXPECT_EQ(second->child<Label>("child4")->text(), "알수없음");
    EXPECT_EQ(first->child("TitleButton")->tag(), clinic->results[0].i_no);

    // A tap on a row's button opens that record's sheet.
    press(layer, *second, "TitleButton");
    // nowItem is the row's index counted from 0, not the record's i_no.
    EXPECT_EQ(layer.nowItem, 1);
    EXPECT_FALSE(layer.tableView->isVisible());
}

TEST_F(ResultLayerTest, SuccessfulSearchRevealsTheFirstHiddenHerbAndStoresIt) {
    ResultLayer& layer = openWith({death({0, 0})});
    layer.visible(true);
    layer.setpopup(0);
    ASSERT_TRUE(layer.searchable);
    // With know {0, 0} both herbs qualify, and index 0 wins: the icon's tag is m_herb[0] = 3 and
    // searchAdverse is m_adverse[0] = 9.
    EXPECT_EQ(layer.searchIcon->tag(), 3) << "the first undiscovered herb is the target";
    EXPECT_EQ(layer.searchAdverse, 9);
    ASSERT_EQ(adverseKnown(3), 0);

    // The highest roll that still finds at the lowest threshold: 29 is below 30. The test of the
    // failed search scripts 30, the first roll that misses.
    recording.random.script(0, kSearchRollMax, {29});
    press(layer, *layer.popupLayer, "SEARCH");
    EXPECT_TRUE(layer.searching);
    // The back arrow waits for the search to end.
    press(layer, *layer.popupLayer, "CLOSE");
    EXPECT_NE(layer.popupLayer, nullptr);
    ASSERT_TRUE(shot(shotPath("searching.png")));
    // Enough frames for the search to run to its end; the result is applied there, not at the tap.
    frames(130);
    EXPECT_FALSE(layer.searching);
    // A successful search uses up the record too, in memory and in the file, while its sheet stays
    // open until CLOSE.
    EXPECT_TRUE(clinic->results.empty());
    EXPECT_EQ(storedRecords(), 0);
    EXPECT_EQ(adverseKnown(3), 1);
    EXPECT_EQ(adverseKnown(7), 0) << "the other hidden herb stays hidden";
    ASSERT_TRUE(shot(shotPath("found.png")));
    press(layer, *layer.popupLayer, "CLOSE");
    EXPECT_EQ(layer.popupLayer, nullptr);
    EXPECT_EQ(layer.tableView->numberOfCells(), 0);
}

TEST_F(ResultLayerTest, FailedSearchSpendsTheRecord) {
    ResultLayer& layer = openWith({death({0, 1}), death({0, 1})});
    // Opens the second of two records, so the checks below also show that the other one is left
    // alone.
    layer.setpopup(1);
    recording.random.script(0, kSearchRollMax, {30});
    press(layer, *layer.popupLayer, "SEARCH");
    frames(130);
    // The search has ended and cost a record, but herb 3 stays hidden. The table already has one
    // row less while the sheet is still open.
    EXPECT_TRUE(layer.searched);
    EXPECT_EQ(clinic->results.size(), 1U);
    EXPECT_EQ(storedRecords(), 1);
    EXPECT_EQ(adverseKnown(3), 0);
    EXPECT_EQ(layer.tableView->numberOfCells(), 1);
}

TEST_F(ResultLayerTest, RecordWithNothingToDiscoverLeavesWhenClosed) {
    ResultLayer& layer = openWith({death({1, 1})});
    // Both effects are known, so the sheet has no SEARCH button, and closing it is what removes
    // the record.
    layer.setpopup(0);
    EXPECT_FALSE(layer.searchable);
    EXPECT_EQ(layer.popupLayer->child("SEARCH"), nullptr);
    press(layer, *layer.popupLayer, "CLOSE");
    EXPECT_TRUE(clinic->results.empty());
    EXPECT_EQ(storedRecords(), 0);
    EXPECT_TRUE(layer.tableView->isVisible());
}

TEST_F(ResultLayerTest, UnevenListsAndAnUnknownDiseaseOpenSafely) {
    // An older record: more adverse entries than herbs, fewer symptoms, and no disease.
    result_item odd = death({0, 0, 0});
    // -1 stands for no disease. child4 must then stay empty, although i_knows is 0 and would
    // otherwise show a name.
    odd.i_sickname = -1;
    odd.m_symptom = {6};
    odd.m_herb = {};
    odd.m_no = kPlayerMadeMedicine;
    ResultLayer& layer = openWith({odd});
    EXPECT_EQ(layer.tableView->cellAtIndex(0)->child<Label>("child4")->text(), "");
    layer.setpopup(0);
    EXPECT_FALSE(layer.searchable) << "a hidden effect with no herb beside it offers no search";
    press(layer, *layer.popupLayer, "CLOSE");
    EXPECT_TRUE(clinic->results.empty());
}

TEST_F(ResultLayerTest, ScreenshotOfListAndSheet) {
    ResultLayer& layer = openWith({death({0, 1}), death({1, 1})});
    layer.visible(true);
    // The list is captured before setpopup, because an open sheet hides the table.
    frames(2);
    ASSERT_TRUE(shot(shotPath("records.png")));
    layer.setpopup(0);
    frames(2);
    ASSERT_TRUE(shot(shotPath("sheet.png")));
}

} // namespace
} // namespace marlovex::testing

namespace marlovex::testing {
namespace {

/// A tutorial-like host: it lets rows open only when told, and counts what the book asks of it.
class TutorialHost : public Layer, public ResultHost {
public:
    void soundPlay(int n) override { sounds.push_back(n); }
    // Only counted, so the test can tell whether the layer asked for a herb to be stored.
    void updateHerbKnow(int, int) override { ++stores; }
    void resultToast(std::string) override { ++toasts; }
    bool resultreturn() override { return rowsOpen; }
    void positionChange() override { ++advances; }
    void mix_message() override { ++messages; }

    // The answer resultreturn() gives; while it is false, a tap on a row must open nothing.
    bool rowsOpen = false;
    std::vector<int> sounds;
    int stores = 0;
    int toasts = 0;
    int advances = 0;
    int messages = 0;
};

// Built on RecordsTest, with no clinic opened: the layer has only this host to talk to.
TEST_F(RecordsTest, TutorialSearchAlwaysFindsAndStoresNothing) {
    auto scene = create<Scene>();
    auto host = create<TutorialHost>();
    scene->addChild(host);
    director->runWithScene(scene);
    std::vector<result_item> records{death({0, 0})};
    // This record never passes through the database, so it gets its number by hand.
    records[0].i_no = 1;
    Ptr<ResultLayer> layer = ResultLayer::create();
    host->addChild(layer);
    // The layer works on this very vector, not on a copy: the search empties it, as checked at the
    // end. It has to stay alive while the layer uses it.
    layer->setArray(records);
    layer->tutorialMode = true;
    frames(1);

    auto* open = layer->tableView->cellAtIndex(0)->child<Widget>("TitleButton");
    layer->touchEvent(*open, TouchPhase::Ended);
    EXPECT_EQ(layer->popupLayer, nullptr) << "rows open only when the tutorial lets them";
    host->rowsOpen = true;
    layer->touchEvent(*open, TouchPhase::Ended);
    ASSERT_NE(layer->popupLayer, nullptr);
    // The refused tap did not advance the tutorial; only the one that opened the sheet did.
    EXPECT_EQ(host->advances, 1);
    EXPECT_FALSE(layer->searchable) << "the tutorial arms the search itself";

    // Plays the tutorial's part. Without this the SEARCH tap would come while the search is not
    // armed.
    layer->searchable = true;
    // 100 is the worst roll and would miss at any threshold up to 100, so finding the herb here
    // cannot be due to luck.
    recording.random.script(0, kSearchRollMax, {100});
    layer->touchEvent(*layer->popupLayer->child<Widget>("SEARCH"), TouchPhase::Ended);
    frames(130);
    EXPECT_EQ(host->messages, 1);
    // The find is reported through mix_message alone: no herb is stored and no toast shown, yet
    // the record is still used up.
    EXPECT_EQ(host->stores, 0);
    EXPECT_EQ(host->toasts, 0);
    EXPECT_TRUE(records.empty());
    // Comparing the whole list fixes the order as well: sound 7 has to come last.
    EXPECT_EQ(host->sounds, (std::vector<int>{0, 0, 0, 7}));
}

} // namespace
} // namespace marlovex::testing
