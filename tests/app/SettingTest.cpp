/*
 * Opens the settings screen over a bare scene that takes the clinic's place and checks what each
 * of its buttons changes. The sound switch is followed through the player in memory, the save
 * file, the button's picture and the music; the other buttons are judged by the address opened or
 * the scene left on the stack. Values in `Player` have to be set before `openSettings`, since the
 * screen takes its first look from them.
 */
#include "AppFixture.h"

#include "app/Links.h"
#include "app/SettingScene.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <tuple>

namespace marlovex::testing {
namespace {

class SettingTest : public AppFixture {
protected:
    /// The settings pushed over a scene that stands for the clinic, as the clinic's settings button does.
    void openSettings() {
        // This also creates the save file that `storedSound` reads and the sound switch writes.
        saveAtState(2);
        launchScene([] {
            auto clinic = create<Scene>();
            clinic->add<Layer>().name("CLINIC");
            return clinic;
        });
        harness->frame();
        // `launchScene` skips the intro and the loading done there, so the sheets are added here,
        // before the settings build their sprites from them.
        loadSharedSheets();
        Director::get().pushScene(SettingScene::createScene());
        ASSERT_TRUE(harness->runUntil("SOUND", 5));
    }
    int storedSound() const { return storedNumber("SELECT u_sound FROM UserTable;"); }
};

TEST_F(SettingTest, TheSoundSwitchIsStoredAndTheMusicFollowsIt) {
    Player::u_sound = 1;
    openSettings();
    EXPECT_EQ(pictureOf("SOUND"), "ui/setup_soundon_btn.png");

    ASSERT_TRUE(harness->tap("SOUND"));
    EXPECT_EQ(Player::u_sound, 0);
    EXPECT_EQ(storedSound(), 0);
    EXPECT_EQ(pictureOf("SOUND"), "ui/setup_soundoff_btn.png");
    // Switching off must stop the music altogether, leaving no current track.
    EXPECT_EQ(harness->events().music, std::nullopt);

    ASSERT_TRUE(harness->tap("SOUND"));
    EXPECT_EQ(Player::u_sound, 1);
    EXPECT_EQ(storedSound(), 1);
    EXPECT_EQ(pictureOf("SOUND"), "ui/setup_soundon_btn.png");
    EXPECT_EQ(harness->events().music, "res/backmusic.mp3");
}

TEST_F(SettingTest, OpensWithTheSoundOffPictureWhenSoundIsOff) {
    Player::u_sound = 0;
    openSettings();
    EXPECT_EQ(pictureOf("SOUND"), "ui/setup_soundoff_btn.png");
}

TEST_F(SettingTest, ReviewOpensTheStorePageAndExitShowsTheClinicAgain) {
    openSettings();
    ASSERT_TRUE(harness->tap("REVIEW"));
    EXPECT_EQ(harness->events().urls, std::vector<std::string>{storePageUrl()});
    EXPECT_TRUE(storePageUrl().starts_with("market://details?id="));

    ASSERT_TRUE(harness->tap("EXIT"));
    harness->frame();
    EXPECT_NE(harness->findShown("CLINIC"), nullptr);
    EXPECT_EQ(harness->findShown("SOUND"), nullptr);
}

TEST_F(SettingTest, TheTutorialReplacesTheSettingsAndLeavesTheClinicBeneath) {
    openSettings();
    ASSERT_TRUE(harness->tap("TUTORIAL"));
    ASSERT_TRUE(harness->runUntil("TutorialScene", 5));
    // A single pop has to reveal the clinic. Had the tutorial been pushed on top of the settings,
    // the settings would appear here instead.
    Director::get().popScene();
    harness->frame();
    EXPECT_NE(harness->findShown("CLINIC"), nullptr);
}

TEST_F(SettingTest, ThePhysiciansWearTheCostumeAtItsPace) {
    // Costume 9's own animation runs at 0.25 s a frame; its first two frames loop here at that pace too.
    for (const auto& [wear, stem, changesPerSecond] : {std::tuple{9, "velmun08_", 4}, std::tuple{1, "velmun00_", 2}}) {
        SCOPED_TRACE(wear);
        // The previous case's screen goes first, so the physicians found below all belong to the
        // new one.
        harness.reset();
        Player::u_wear = wear;
        openSettings();
        std::vector<const Sprite*> physicians;
        for (const NodeInfo& node : harness->tree())
            if (node.picture && node.picture->starts_with(stem))
                physicians.push_back(dynamic_cast<const Sprite*>(node.node));
        // The count is checked before the first physician is used, as indexing an empty list would
        // be undefined.
        ASSERT_EQ(physicians.size(), 5u);
        std::string shown = physicians[0]->spriteFrame()->name;
        int changes = 0;
        // Sixty frames cover one second: at 0.25 s a picture that gives four changes, at 0.5 s
        // two.
        for (int frame = 0; frame < 60; ++frame) {
            harness->frame();
            const std::string now = physicians[0]->spriteFrame()->name;
            EXPECT_TRUE(now == std::string(stem) + "01.png" || now == std::string(stem) + "02.png") << now;
            changes += now != shown;
            shown = now;
        }
        // One change either way is allowed, because the counted second need not begin on a picture
        // change.
        EXPECT_NEAR(changes, changesPerSecond, 1);
    }
}

} // namespace
} // namespace marlovex::testing
