/*
 * Plays one clinic through two lying curios and two rare-item popups, and after each stage demands
 * that no picture was reported missing and that a screenshot could be written to the working
 * directory.
 */
#include "progress/DropsFixture.h"

#include "engine/base/MissingAssets.h"

#include <filesystem>

namespace marlovex::testing {
namespace {

TEST_F(PlayedClinicTest, TheRareItemPopupAndTheLyingCuriosFindEveryPicture) {
    const std::filesystem::path folder = std::filesystem::current_path();
    recording.random.script(1, 100, {1});
    recording.random.script(0, 1, {0});
    open();
    // Empties the record left by opening the clinic, so that the checks below see just the
    // pictures asked for by the drops.
    missingAssets::take();
    clinic->dropItemCollect(20, {300, 1500}, 0);
    clinic->dropItemCollect(7, {540, 700}, 1);
    wait(1);
    tap(*clinic->dropSprites.front());
    wait(0.5);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((folder / "drops_curios.png").string()));

    clinic->giveRareItem(16, true, 20);
    wait(1);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((folder / "drops_reaper_costume.png").string()));
    clinic->closeItemPopup();

    clinic->giveRareItem(6, false, 7);
    wait(1);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((folder / "drops_gisaeng_needle.png").string()));
}

} // namespace
} // namespace marlovex::testing
