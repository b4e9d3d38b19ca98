/*
 * Lays out table, list and scroll views on a headless stage and checks where their contents land,
 * what a table asks of its data source and how dragging moves the view. Offsets are the position
 * of the inner area's bottom-left corner, so a vertical view shows its top at view height minus
 * inner height, a negative number, and its bottom at 0. The table tests read a log kept by their
 * data source, while the scroll tests send presses, drags and swipes and then let frames pass
 * until the view has settled.
 */
#include "WidgetStage.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace marlovex {
namespace {

using testing::WidgetStage;

/// A data source of `count` rows of `rowSize`, writing down what the table asks of it. Each new cell carries a
/// child named "mark".
class Source : public Node, public TableViewDataSource {
public:
    using Node::init;
    // An overload like this would hide Node::init() without the using-declaration above.
    bool init(int count, Size rowSize) {
        count_ = count;
        rowSize_ = rowSize;
        return true;
    }
    // The table is not told of the change; it learns the new count at its next reloadData.
    void setCount(int count) { count_ = count; }

    Size tableCellSizeForIndex(TableView&, int index) override {
        asked.emplace_back(fmt::format("size {}", index));
        return rowSize_;
    }
    int numberOfCellsInTableView(TableView&) override {
        asked.emplace_back("count");
        return count_;
    }
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override {
        asked.emplace_back(fmt::format("cell {}", index));
        // A reused cell goes back as it is, without a new "mark" and without raising made. A mark
        // found on a recycled cell therefore proves that its children were kept, and made counts
        // freshly built cells alone.
        if (auto reused = table.dequeueCell())
            return reused;
        ++made;
        auto cell = create<TableViewCell>();
        cell->add<Node>().name("mark");
        return cell;
    }

    std::vector<std::string> asked;
    int made = 0;

private:
    int count_ = 0;
    Size rowSize_;
};

// A 300 x 300 table at the origin over rows of 100 x 100, so three rows fill the view. The data
// source is set before reloadData, which queries it straight away.
struct TableStage : WidgetStage {
    TableStage(int count, ScrollDirection direction = ScrollDirection::Vertical) {
        source = create<Source>(count, Size(100, 100));
        scene->addChild(source);
        table = &scene->add<TableView>(Size(300, 300), direction);
        table->dataSource(source);
        table->reloadData();
        frames(1);
    }
    Rect rowBox(int index) const {
        auto* cell = table->cellAtIndex(index);
        // A row out of view has no cell and yields an empty box.
        return cell ? cell->worldBox() : Rect();
    }

    Ptr<Source> source;
    TableView* table = nullptr;
};

TEST(TableViewTest, FillsFromTheStartEvenWhenShort) {
    {
        TableStage vertical(2);
        // Two rows need 200 of the 300 units; row 0 still touches the top edge at 300 and the gap
        // is left at the bottom.
        EXPECT_EQ(vertical.rowBox(0), Rect(0, 200, 100, 100));
        EXPECT_EQ(vertical.rowBox(1), Rect(0, 100, 100, 100));
    }
    TableStage horizontal(2, ScrollDirection::Horizontal);
    EXPECT_EQ(horizontal.rowBox(0), Rect(0, 0, 100, 100));
    EXPECT_EQ(horizontal.rowBox(1), Rect(100, 0, 100, 100));
}

TEST(TableViewTest, ReloadsAtOnceCountFirstThenCellsInView) {
    TableStage stage(5);
    // Building the stage has already filled the log, so it is emptied to leave just the second
    // reload.
    stage.source->asked.clear();
    stage.source->setCount(4);
    stage.table->reloadData();
    // Sizes are asked for all four rows, as they determine the inner height, but cells for just
    // the three in view. No frame runs in between, so the reload is complete when the call
    // returns.
    EXPECT_EQ(stage.source->asked, (std::vector<std::string>{"count", "size 0", "size 1", "size 2", "size 3", "cell 0",
                                                             "cell 1", "cell 2"}));
    EXPECT_EQ(stage.table->numberOfCells(), 4);
}

TEST(TableViewTest, RecyclesCellsWithTheirChildrenAndKnowsOnlyRowsInView) {
    TableStage stage(10);
    EXPECT_EQ(stage.source->made, 3);
    EXPECT_EQ(stage.table->cellAtIndex(5), nullptr);
    stage.table->offset(Vec2(0, 0)); // the bottom rows 7 to 9
    // Still 3: the cells of rows 0 to 2 were handed out again for rows 7 to 9.
    EXPECT_EQ(stage.source->made, 3);
    EXPECT_EQ(stage.table->cellAtIndex(0), nullptr);
    for (int row = 7; row < 10; ++row) {
        TableViewCell* cell = stage.table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->index(), row);
        EXPECT_NE(cell->child("mark"), nullptr) << row;
    }
    EXPECT_EQ(stage.rowBox(9), Rect(0, 0, 100, 100));
}

TEST(TableViewTest, KeepsItsOffsetWithinTheNewBounds) {
    TableStage stage(10);
    // The inner area is 1000 high, so the top is at 300 - 1000 = -700, and -400 is 300 below it,
    // which is three rows.
    stage.table->offset(Vec2(0, -400)); // rows 3 to 5 in view
    stage.table->reloadData();
    EXPECT_EQ(stage.rowBox(3), Rect(0, 200, 100, 100));

    stage.source->setCount(4);
    stage.table->reloadData(); // the end is now row 3
    // The distance from the top is what a reload keeps. With four rows the top is at 300 - 400 =
    // -100, and 300 below that would be 200, which is cut back to 0. Limiting the old -400
    // directly would give -100 and show row 0 again.
    EXPECT_EQ(stage.table->offset(), Vec2(0, 0));
    EXPECT_EQ(stage.rowBox(3), Rect(0, 0, 100, 100));
    EXPECT_EQ(stage.table->cellAtIndex(0), nullptr);

    stage.source->setCount(0);
    stage.table->reloadData();
    EXPECT_EQ(stage.table->cellAtIndex(0), nullptr);
    EXPECT_EQ(stage.table->offset(), Vec2(0, 0));
}

TEST(TableViewTest, StandsOnItsBottomLeftCornerWhateverItsAnchor) {
    TableStage stage(3);
    stage.table->anchor(0.5f, 0.5f).at(100, 400);
    // If the anchor counted, the box would start at (-50, 250).
    EXPECT_EQ(stage.table->worldBox(), Rect(100, 400, 300, 300));
    EXPECT_EQ(stage.rowBox(0), Rect(100, 600, 100, 100));
}

// ---- list views --------------------------------------------------------------------------------------------------

TEST(ListViewTest, StacksItemsFromTheTopAndInsertsAndRemovesAtAnIndex) {
    WidgetStage stage;
    auto& list = stage.scene->add<ListView>(Size(300, 500));
    const auto row = [](float height, const char* name) {
        auto item = create<Layout>(Size(300, height));
        item->name(name);
        return item;
    };
    list.pushBackItem(row(100, "a"));
    list.pushBackItem(row(50, "b"));
    list.insertItem(row(200, "new"), 0);
    // An index past the end appends the item.
    list.insertItem(row(10, "last"), 99);
    // The list is new, a, b, last at this point, so index 2 removes b; the 7 on the next line is
    // out of range and changes nothing.
    list.removeItem(2);
    list.removeItem(7);
    stage.frames(1);

    std::vector<std::string> order;
    order.reserve(static_cast<std::size_t>(list.itemCount()));
    for (int index = 0; index < list.itemCount(); ++index)
        order.push_back(list.item(index)->name());
    EXPECT_EQ(order, (std::vector<std::string>{"new", "a", "last"}));
    // Heights are taken off the top edge at 500 one after the other: 500 - 200 = 300, then 200,
    // then 190.
    EXPECT_EQ(list.item(0)->worldBox(), Rect(0, 300, 300, 200));
    EXPECT_EQ(list.item(1)->worldBox(), Rect(0, 200, 300, 100));
    EXPECT_EQ(list.item(2)->worldBox(), Rect(0, 190, 300, 10));
    EXPECT_EQ(list.indexOf(*list.item(2)), 2);

    list.itemsMargin(20);
    // Two gaps of 20 lie above the third item, so it drops from 190 to 150, without a frame having
    // to run.
    EXPECT_EQ(list.item(2)->worldBox(), Rect(0, 150, 300, 10));
}

// ---- scrolling ---------------------------------------------------------------------------------------------------

/// A 300 x 300 vertical view at the origin over an inner area 900 high, starting at its top (offset -600).
struct ViewStage : WidgetStage {
    ViewStage() {
        view = &scene->add<ScrollView>(Size(300, 300));
        view->innerSize(Size(300, 900));
        frames(1);
    }
    float offset() const { return view->offset().y; }
    ScrollView* view = nullptr;
};

TEST(ScrollViewTest, StartsAtTheTopAndKeepsItWhenTheInnerAreaGrows) {
    ViewStage stage;
    EXPECT_EQ(stage.offset(), -600);
    stage.view->innerSize(Size(300, 1000));
    // The top moves to 300 - 1000 = -700 and the view follows it; staying at -600 would leave it
    // 100 below the top.
    EXPECT_EQ(stage.offset(), -700);
}

TEST(ScrollViewTest, DragIsHeldWithinBoundsUnlessItBounces) {
    struct Case {
        bool bounce;
        float to;
        float whileHeld;
        float afterwards;
    };
    // Dragging down from the top pulls past the start edge.
    const Case cases[] = {{false, -200, -600, -600}, {true, -200, -800, -600}, {false, 200, -400, -400}};
    for (const Case& test : cases) {
        ViewStage stage;
        // Inertia is off so that a glide after release cannot shift the final offset.
        stage.view->bounce(test.bounce).inertia(false);
        stage.press({150, 150});
        stage.drag({150, 160});
        stage.drag({150, 170}); // still within the threshold: a press, not yet a drag
        // The scroll is counted from 170 and not from the press at 150: the 20 units spent within
        // the threshold are not made up for.
        stage.drag({150, 170 + test.to});
        EXPECT_FLOAT_EQ(stage.offset(), test.whileHeld) << test.bounce << " " << test.to;
        stage.release({150, 170 + test.to});
        stage.frames(60);
        EXPECT_FLOAT_EQ(stage.offset(), test.afterwards) << test.bounce << " " << test.to;
    }
}

TEST(ScrollViewTest, GlidesOnAfterAQuickSwipeAndStopsWithinBounds) {
    for (const bool inertia : {true, false}) {
        ViewStage stage;
        stage.view->inertia(inertia);
        stage.swipe({150, 50}, {150, 250}, 4);
        const float released = stage.offset();
        // The swipe covers 250 - 50 = 200, so the view stands at -600 + 200 = -400 on release,
        // with or without inertia.
        EXPECT_FLOAT_EQ(released, -400) << inertia;
        stage.frames(5);
        if (inertia)
            EXPECT_GT(stage.offset(), released);
        else
            EXPECT_FLOAT_EQ(stage.offset(), released);
        stage.frames(300);
        EXPECT_FALSE(stage.view->isMoving()) << inertia;
        // 0 is the bottom end, and a glide must not come to rest beyond it.
        EXPECT_LE(stage.offset(), 0);
    }
}

TEST(ScrollViewTest, NoGlideAfterTheFingerRests) {
    ViewStage stage;
    stage.press({150, 50});
    stage.frames(1);
    stage.drag({150, 150});
    // The finger stays down and still for these frames, so the speed of the earlier drag must no
    // longer count at release.
    stage.frames(30);
    stage.release({150, 150});
    const float released = stage.offset();
    stage.frames(10);
    EXPECT_FLOAT_EQ(stage.offset(), released);
}

TEST(ScrollViewTest, ClipsToItsBoxAndShowsItsBarWhileMoving) {
    ViewStage stage;
    stage.view->scrollBarColour(kYellow).at(100, 50);
    // Gives the bar time to disappear after the view was set up, so that the first drawing shows
    // the view at rest.
    stage.frames(60);
    auto& still = stage.draw();
    EXPECT_EQ(still.clips, (std::vector<Rect>{Rect(100, 50, 300, 300)}));
    EXPECT_TRUE(still.fills.empty());

    // Setting the offset from code counts as movement too and brings the bar back.
    stage.view->offset(Vec2(0, -300));
    auto& moving = stage.draw();
    ASSERT_EQ(moving.fills.size(), 1u);
    EXPECT_EQ(moving.fills[0].colour.r, kYellow.r);
    // The bar must follow the view to (100, 50) and lie wholly inside its box.
    for (const Vec2 corner : moving.fills[0].points)
        EXPECT_TRUE(Rect(100, 50, 300, 300).contains(corner));
    stage.frames(60);
    EXPECT_TRUE(stage.draw().fills.empty());
}

} // namespace
} // namespace marlovex
