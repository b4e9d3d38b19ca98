#include "SupplyFixture.h"
#include "supply/StoreRow.h"
#include "support/DrawnBox.h"

namespace marlovex::testing {
namespace {

class StoreRowLookTest : public SupplyTest {
protected:
    /// Every description, set in a row of its tab, stays readable and inside its place: at most two lines, right
    /// of the row's pictures, left of the buy button and between the price's coin and the name.
    void expectFits(const StoreRowContent& content, StoreTab tab) {
        Ptr<TableViewCell> row = makeStoreRow([](Widget&, TouchPhase) {});
        fillStoreRow(*row, content, tab);
        const auto& description = *row->child<Label>(101);
        const Rect box = description.boundingBox();
        const Rect buy = row->child("BUY")->boundingBox();
        const Rect coin = row->child(1)->boundingBox();
        SCOPED_TRACE(content.description);
        EXPECT_LE(description.lineCount(), 2);
        EXPECT_GE(description.fontSize() * description.scale(), 19) << "letters shown too small";
        EXPECT_LE(box.right(), buy.left);
        EXPECT_GE(box.bottom, coin.top() - 4);
        // The name's letters stand on the upper half of its line.
        EXPECT_LE(box.top(), row->child(100)->boundingBox().centre().y);
    }
};

TEST_F(StoreRowLookTest, EveryDescriptionFitsItsRow) {
    open();
    StoreLayer& shop = storeRoom();
    for (const storetab1& herb : shop.herbItems)
        expectFits(herbRow(herb), StoreTab::Herbs);
    for (const storetab2& book : shop.bookItems)
        expectFits(bookRow(book), StoreTab::Books);
    for (const wearItem& needle : shop.needleItems)
        expectFits(needleRow(needle, 0), StoreTab::Needles);
}

// A book or a needle stands at the row's left; the name, the description and the price's coin follow it, so
// what the picture draws ends before them wherever it is as high as they are.
TEST_F(StoreRowLookTest, BooksAndNeedlesStandLeftOfTheirWords) {
    open();
    StoreLayer& shop = storeRoom();
    std::vector<std::pair<StoreRowContent, StoreTab>> rows;
    for (const storetab2& book : shop.bookItems)
        rows.emplace_back(bookRow(book), StoreTab::Books);
    for (const wearItem& needle : shop.needleItems)
        rows.emplace_back(needleRow(needle, 0), StoreTab::Needles);
    for (const auto& [content, tab] : rows) {
        Ptr<TableViewCell> row = makeStoreRow([](Widget&, TouchPhase) {});
        fillStoreRow(*row, content, tab);
        const std::optional<Rect> drawn = drawnBox(graphics->renderer(), *row->child(0));
        ASSERT_TRUE(drawn.has_value()) << content.name;
        for (const int beside : {1, 100, 101}) {
            const Rect words = row->child(beside)->boundingBox();
            const bool alongside = drawn->bottom < words.top() && words.bottom < drawn->top();
            EXPECT_TRUE(!alongside || drawn->right() <= words.left) << content.name << " reaches into child " << beside;
        }
    }
}

} // namespace
} // namespace marlovex::testing
