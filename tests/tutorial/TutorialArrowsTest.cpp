#include "TutorialPlayer.h"

#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace marlovex::testing {
namespace {

/// The guide's arrow over the tab that its line asks for, on the phone's screen and on a wider 3:4 one, where the
/// tab bar stands against the right edge and the rooms in the middle.
class TutorialArrowsTest : public TutorialPlayer, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override { frame = GetParam(); }
};

TEST_P(TutorialArrowsTest, EachTabTheGuideAsksForHasTheArrowOverIt) {
    struct Ask {
        int step;
        Tab tab;
    };
    constexpr std::array<Ask, 5> kAsks{
        {{18, Tab::Store}, {24, Tab::Pharmacy}, {40, Tab::Ward}, {46, Tab::Pharmacy}, {53, Tab::RecordBook}}};
    startFirstRun();
    ASSERT_NE(tutorial(), nullptr);
    for (const Ask& ask : kAsks) {
        playUntil(ask.step);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const Node* bar = harness->findShown("TMENU");
        ASSERT_NE(bar, nullptr);
        const Node* tab = bar->child(static_cast<int>(ask.tab));
        ASSERT_NE(tab, nullptr);
        const Rect box = tab->worldBox();
        const Sprite& arrow = *tutorial()->arrow;
        ASSERT_TRUE(arrow.isVisible()) << "step " << ask.step;
        const Vec2 tip = arrow.worldBox().centre();
        EXPECT_GT(tip.x, box.left) << "step " << ask.step;
        EXPECT_LT(tip.x, box.left + box.width) << "step " << ask.step;
        // The arrow stands just above the tab, pointing down at it.
        EXPECT_GT(tip.y, box.bottom + box.height / 2) << "step " << ask.step;
        EXPECT_LT(tip.y, box.bottom + box.height + 150) << "step " << ask.step;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialArrowsTest, ::testing::Values(Size{1080, 1920}, Size{1440, 1920}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return fmt::format("W{:.0f}x{:.0f}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace marlovex::testing
