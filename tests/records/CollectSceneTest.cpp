/*
 * Opens the collection book through the clinic's own button and compares what it shows with the
 * save file. One test stores rows in CollectTable, opens the clinic, then goes through the book,
 * its popup and the way back, ending with a second visit. The other test needs no scene: it hands
 * plain lists to collectTotals and checks the count and the percentage.
 */
#include "RecordsFixture.h"

#include "engine/input/Touch.h"
#include "engine/text/CharMapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "records/CollectScene.h"

#include <fmt/format.h>

namespace marlovex::testing {
namespace {

class CollectSceneTest : public RecordsTest {
protected:
    /// Pushes the book over the clinic the way the clinic's button does.
    CollectScene& pushBook() {
        clinic->touchEvent(*clinic->child<Widget>("COLLECT"), TouchPhase::Ended);
        // The tap only asks for the new scene; a frame has to pass before the running scene is
        // looked up.
        frames(1);
        Scene* scene = director->runningScene();
        auto* book =
            scene && !scene->children().empty() ? dynamic_cast<CollectScene*>(scene->children()[0].get()) : nullptr;
        EXPECT_NE(book, nullptr);
        return *book;
    }

    // Reads the mark over a connection of its own, so a change held only in memory cannot pass for
    // a stored one. -1 means that the table has no such row.
    int newMark(int c_no) {
        Database db(savePath());
        Statement mark = db.prepare("SELECT c_value1 FROM CollectTable WHERE c_no = ?1;");
        mark.bind(1, c_no);
        return mark.step() ? mark.integer(0) : -1;
    }

    // Three curios share a row: c_no 4 lies in row 4 / 3 = 1, in LAYER1, and its widgets end in
    // the same column number, as NEW_1 does.
    Node& slot(CollectScene& book, int c_no) {
        TableViewCell* row = book.tableView->cellAtIndex(c_no / 3);
        EXPECT_NE(row, nullptr);
        return *row->child(fmt::format("LAYER{}", c_no % 3));
    }
};

TEST_F(CollectSceneTest, ShowsFoundCuriosAndClearsNewMarks) {
    store("UPDATE CollectTable SET c_have = 2, c_value1 = 1 WHERE c_no = 0;");
    store("UPDATE CollectTable SET c_have = 1, c_value1 = 0 WHERE c_no = 4;");
    open();
    CollectScene& book = pushBook();
    EXPECT_EQ(book.itemArray.size(), 30U);
    EXPECT_EQ(book.tableView->numberOfCells(), 10);
    // Entries are counted, not their c_have values, which would add up to 3. The 6 is 2 * 100 / 30
    // = 6.67 with the fraction dropped.
    EXPECT_EQ(book.child<CharMapLabel>("POPUP_COUNT2")->text(), "2/30");
    EXPECT_EQ(book.child<CharMapLabel>("POPUP_COUNT3")->text(), "6");

    Node& found = slot(book, 0);
    EXPECT_TRUE(found.child<Button>("BOX_0")->isTouchEnabled());
    EXPECT_FALSE(found.child("QUESTION_0")->isVisible());
    EXPECT_TRUE(found.child("NEW_0")->isVisible()) << "this visit still shows the mark";
    Node& missing = slot(book, 1);
    EXPECT_FALSE(missing.child<Button>("BOX_1")->isTouchEnabled());
    EXPECT_TRUE(missing.child("QUESTION_1")->isVisible());
    // An unfound slot shows c_no + 1, so c_no 1 reads 2.
    EXPECT_EQ(missing.child<CharMapLabel>("COUNTING_1")->text(), "2");
    EXPECT_FALSE(slot(book, 4).child("NEW_1")->isVisible());
    EXPECT_EQ(newMark(0), 0) << "the mark is cleared in the save file at once";

    // The detail popup opens on a found curio; the back key closes it, a second back key leaves the book.
    book.clickTable(*found.child<Button>("BOX_0"), TouchPhase::Ended);
    EXPECT_TRUE(book.popupLayer->isVisible());
    EXPECT_EQ(book.popupLayer->child<CharMapLabel>("POPUP_COUNT")->text(), "2");
    frames(30);
    ASSERT_TRUE(shot(shotPath("collect_popup.png")));
    book.onKeyReleased(KeyCode::Back);
    EXPECT_FALSE(book.popupLayer->isVisible());
    // Closing only hides popupLayer, but takes POPUP_SPR out of it.
    EXPECT_EQ(book.popupLayer->child("POPUP_SPR"), nullptr);
    ASSERT_TRUE(shot(shotPath("collect.png")));
    book.onKeyReleased(KeyCode::Back);
    frames(1);
    EXPECT_EQ(director->runningScene(), clinic->scene());

    CollectScene& again = pushBook();
    EXPECT_FALSE(slot(again, 0).child("NEW_0")->isVisible()) << "the next visit has lost the mark";
}

TEST_F(CollectSceneTest, EmptyOrFullCollectionTotals) {
    std::vector<collectItem> items(30);
    EXPECT_EQ(collectTotals(items).found, 0);
    items[7].c_have = 1;
    // 1 * 100 / 30 = 3.33, cut to 3.
    EXPECT_EQ(collectTotals(items).percent, 3);
    for (collectItem& item : items)
        item.c_have = 1;
    EXPECT_EQ(collectTotals(items).found, 30);
    EXPECT_EQ(collectTotals(items).percent, 100);
    // An empty list has nothing to divide by and must give 0.
    EXPECT_EQ(collectTotals({}).percent, 0);
}

} // namespace
} // namespace marlovex::testing
