#include "TutorialFixture.h"

#include "engine/base/Log.h"

namespace marlovex::testing {
namespace {

TEST_F(TutorialTest, FirstRunExplore) {
    startFirstRun();
    ASSERT_NE(tutorial(), nullptr);
    shoot("step00");
    for (int i = 0; i < 7; ++i) {
        tapOn();
        shoot(fmt::format("step{:02d}", step()));
    }
    EXPECT_EQ(step(), 7);
}

} // namespace
} // namespace marlovex::testing
