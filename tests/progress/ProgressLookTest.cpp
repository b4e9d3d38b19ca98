/*
 * Opens two level-up dialogs and the title popup in one running clinic and expects no picture to
 * be reported missing, saving a screenshot of each. The steps build on one another: the stored
 * fame and deaths stand one short of their limits, and each dialog is closed before the next is
 * raised. Sheets and animations are loaded by hand in SetUp, before the scene opens.
 */
#include "progress/ProgressFixture.h"

#include "data/Player.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GraphicsSet.h"
#include "ui/Looks.h"

#include <array>
#include <filesystem>

namespace marlovex::testing {
namespace {

/// The level-up dialog and the title popup, drawn from the sheets and shared animations the game loads.
class ProgressLookTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        for (const char* sheet :
             {"ui/storeimg.plist", "ui/jejosil_img.plist", "ui/herb_img.plist", "ui/symptom_img.plist",
              "ui/foundpopup.plist", "ui/effects/effect_img.plist", "character/characterlist.plist"})
            graphics->frames().addSheet(sheet);
        // Numbering starts at 01, so "level02_num_{:02d}.png" with 8 frames runs from
        // level02_num_01.png to level02_num_08.png. The frames must be in the sheets added above.
        const struct {
            const char* name;
            const char* pattern;
            int frames;
        } looks[] = {
            {"perfect_shine", "perfect_shine_{:02d}.png", 6},      {"sengdan", "leveluppop_text_{:02d}.png", 29},
            {"levelnumber_2", "level02_num_{:02d}.png", 8},        {"levelnumber_3", "level03_num_{:02d}.png", 8},
            {"spinanim", "symptom_unnone_switch_{:02d}.png", 16},  {"Exclamation", "imo_wantdiagnosis_{:02d}.png", 12},
            {"makepopup", "medicine_make_popupbase_{:02d}.png", 9}};
        for (const auto& look : looks)
            graphics->animations().add(look.name, numberedFrames(look.pattern, 1, look.frames, 0.06f));
    }

    // The pictures go to the folder the tests are run from, so they outlast the test.
    std::filesystem::path folder = std::filesystem::current_path();
};

TEST_F(ProgressLookTest, TheLevelUpDialogAndTheTitlePopupFindEveryPicture) {
    store("UPDATE UserTable SET u_fame = 29, u_death = 99;");
    // Empties the list, so that reports from before the scene opened do not count against it.
    missingAssets::take();
    GameScene& scene = open();
    // 29 + 1 reaches the 30 that level 1 needs, and that level gives a costume.
    scene.updateFame(1, true, 0);
    wait(2.5);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((folder / "levelup_costume.png").string()));

    scene.closeLevelUp();
    // Fame restarted at 0 and level 2 needs 40, so this gain brings the next level-up, the one
    // that gives gold.
    scene.updateFame(40, true, 0);
    wait(2.5);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((folder / "levelup_gold.png").string()));

    scene.closeLevelUp();
    // The stored 99 deaths become 100, the count that earns the dark title.
    scene.updateDeaths();
    scene.questClearSetting();
    wait(1);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((folder / "dark_title.png").string()));
}

} // namespace
} // namespace marlovex::testing
