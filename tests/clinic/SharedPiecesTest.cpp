/*
 * Puts speech bubbles and the tab bar on a running scene and checks their geometry and touch
 * handling. The fixture runs an empty Scene for one frame, the tests attach their pieces to it,
 * and touches enter through the director at the world position of a tab.
 */
#include "clinic/ClinicFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "ui/SpeechBubble.h"
#include "ui/TabBar.h"

#include <vector>

namespace marlovex::testing {
namespace {

class SharedPiecesTest : public ClinicTest {
protected:
    void SetUp() override {
        ClinicTest::SetUp();
        stage = create<Scene>();
        director->runWithScene(stage);
        frames(1);
    }
    void TearDown() override {
        // The pieces' pictures go before the renderer that made their textures.
        stage.reset();
        ClinicTest::TearDown();
    }
    Ptr<Scene> stage;
};

TEST_F(SharedPiecesTest, BubbleFitsItsTextAndPointsItsTail) {
    for (const BubbleTail tail : {BubbleTail::Down, BubbleTail::Up}) {
        // Children are found by position: the label comes first and the tail second, and the casts
        // to Label and Sprite fail the test if that order changes.
        NineSlice& bubble = addSpeechBubble(*stage, "입원하고 싶어요ㅠㅠ 너무아파요!", tail);
        const auto* label = dynamic_cast<const Label*>(bubble.children().at(0).get());
        const auto* tailPicture = dynamic_cast<const Sprite*>(bubble.children().at(1).get());
        ASSERT_NE(label, nullptr);
        ASSERT_NE(tailPicture, nullptr);
        EXPECT_GT(label->contentSize().width, 0);
        // The width follows the measured text plus 50 while the height is fixed, which is why an
        // upward tail sits at 80 whatever the text.
        EXPECT_FLOAT_EQ(bubble.contentSize().width, label->contentSize().width + 50);
        EXPECT_FLOAT_EQ(bubble.contentSize().height, 80);
        EXPECT_EQ(label->textColour(), kBlack);
        EXPECT_FLOAT_EQ(tailPicture->position().x, bubble.contentSize().width / 2);
        // Hanging from the bottom edge, or flipped to stand on the top edge.
        EXPECT_FLOAT_EQ(tailPicture->position().y, tail == BubbleTail::Down ? 0 : 80);
        EXPECT_FLOAT_EQ(tailPicture->scaleY(), tail == BubbleTail::Down ? 1 : -1);
    }
}

TEST_F(SharedPiecesTest, TabBarReportsPressesAndRefusesTheTabOnScreen) {
    std::vector<Tab> pressed;
    Menu& bar = addTabBar(*stage, 1080, 1920, 4, [&](Tab tab) { pressed.push_back(tab); });
    selectTab(bar, Tab::Store);
    frames(1);
    auto centreOf = [&](Tab tab) { return bar.child(static_cast<int>(tab))->worldBox().centre(); };
    for (const Tab tab : {Tab::Ward, Tab::Store, Tab::HerbField}) {
        director->touchBegan(0, centreOf(tab));
        director->touchEnded(0, centreOf(tab));
        frames(1);
    }
    // Store stays disabled through the loop although Ward was pressed before it, so a press just
    // reports its tab and does not move the selection. selectTab moves it, without calling the
    // handler.
    EXPECT_EQ(pressed, (std::vector<Tab>{Tab::Ward, Tab::HerbField}));

    selectTab(bar, Tab::Ward);
    for (const TabEntry& entry : kTabs)
        EXPECT_EQ(bar.child<MenuItem>(static_cast<int>(entry.tab))->isEnabled(), entry.tab != Tab::Ward);
}

} // namespace
} // namespace marlovex::testing
