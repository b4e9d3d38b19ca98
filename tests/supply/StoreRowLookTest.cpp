#include "SupplyFixture.h"
#include "supply/StoreRow.h"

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

} // namespace
} // namespace marlovex::testing
