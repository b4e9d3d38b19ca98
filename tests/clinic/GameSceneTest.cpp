/*
 * Opens the clinic scene on a prepared save file and checks what it builds: room, counters, tabs,
 * dialogs, sounds and toast. A test first writes the rows it needs with `store`, then calls
 * `open`, which reads them into the scene and the static `Player` values; a change stored later
 * shows only after another `open`. Time moves only through `frames`, which the toast test relies
 * on to stop halfway through an animation. Sounds and host calls are recorded, and taking them
 * empties the record, so a test can discard what came before the step it checks.
 */
#include "clinic/ClinicFixture.h"

#include "clinic/Physician.h"
#include "clinic/SavePopups.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "support/DrawnBox.h"
#include "ui/SpeechBubble.h"
#include "ui/TabBar.h"

#include <filesystem>

namespace marlovex::testing {
namespace {

// A null node or one that is not a sprite gives a placeholder text, so a missing piece shows up as
// a readable mismatch and not as a crash.
std::string pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->shownPicture().name : "(no sprite)";
}

// Tries both kinds of label, because the screen mixes ordinary text with labels drawn from a
// character map. Null falls through both casts to the placeholder.
std::string textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node))
        return label->text();
    if (const auto* map = dynamic_cast<const CharMapLabel*>(node))
        return map->text();
    return "(no label)";
}

// Counts direct children only. `child(name)` yields a single node and so could not reveal a second
// one with the same name.
int countNamed(const Node& parent, std::string_view name) {
    int count = 0;
    for (const auto& child : parent.children())
        count += child->name() == name ? 1 : 0;
    return count;
}

TEST_F(ClinicTest, NewPlayerSeesTheFrontRoomTheHudAndTheWardTab) {
    GameScene& scene = open();
    const float centre = scene.visibleSize.width / 2;

    const Node* background = scene.child("BACKGROUND");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(pictureOf(background), "step01_base.png");
    EXPECT_EQ(background->order(), -1);
    EXPECT_EQ(background->children().size(), 1u);
    // The starting value, which step 1 does not set itself; the test of the clinic steps shows it
    // keeping whatever was there.
    EXPECT_EQ(scene.visitorThreshold, 497);

    // A new save file holds 5000 gold, no fame and no deaths at level 1.
    EXPECT_EQ(textOf(scene.hud.goldLabel), "5000");
    EXPECT_EQ(textOf(scene.hud.deathLabel), "0");
    // Fame is shown against what the current level needs: 30 at level 1.
    EXPECT_EQ(textOf(scene.hud.fameLabel), "0 / 30");
    EXPECT_FLOAT_EQ(scene.hud.fameBar->percentage(), 0);
    EXPECT_FALSE(scene.hud.maxLevelMark->isVisible());
    EXPECT_EQ(scene.child("hp_progress"), scene.hud.fameBar);
    EXPECT_NE(scene.child("hp_bar"), nullptr);
    EXPECT_FLOAT_EQ(scene.hud.coinIcon->position().x, centre - 482);

    auto* tabs = scene.child<Menu>("TMENU");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->order(), 4);
    // Tab items are tagged with their enum value, which is how they are looked up here.
    for (const TabEntry& entry : kTabs) {
        SCOPED_TRACE(entry.caption);
        auto* item = tabs->child<MenuItem>(static_cast<int>(entry.tab));
        ASSERT_NE(item, nullptr);
        // The open tab is the disabled one, so it cannot be pressed again; it also wears the other
        // picture.
        EXPECT_EQ(item->isEnabled(), entry.tab != Tab::Ward);
        EXPECT_EQ(pictureOf(&item->picture()), entry.tab == Tab::Ward ? "ui/tab_t_icon.png" : "ui/tab_icon.png");
        // Tabs are placed from the right edge, so their position follows the visible width.
        EXPECT_FLOAT_EQ(item->position().x, scene.visibleSize.width - entry.fromRight);
        // Guards the `back()` below, which is undefined on an empty list. The caption is the child
        // added last.
        ASSERT_FALSE(item->children().empty());
        EXPECT_EQ(textOf(item->children().back().get()), entry.caption);
    }

    for (const char* name : {"SETTING", "COLLECT", "SPEED"})
        EXPECT_NE(scene.child<Button>(name), nullptr) << name;
    EXPECT_FALSE(scene.stopIcon->isVisible());
    // The tag tells which kind of tab the icon was last set for: 1013 goes with the ward, and the
    // pharmacy and the store change it to 1014.
    EXPECT_EQ(scene.stopIcon->tag(), 1013);
    EXPECT_FALSE(scene.dimLayer->isVisible());
    EXPECT_FALSE(scene.tutorialArrow->isVisible());
    EXPECT_EQ(pictureOf(scene.velmun), "velmun00_01.png");
    EXPECT_FLOAT_EQ(scene.velmun->touchRect.left, centre - 333);
}

// These pieces are built together with the scene and merely hidden, so showing one later is a
// matter of visibility. The test therefore checks their contents while they are still invisible.
TEST_F(ClinicTest, DialogsAndTheNoteWaitHiddenWithTheirTexts) {
    GameScene& scene = open();
    ASSERT_NE(scene.quitLayer, nullptr);
    EXPECT_FALSE(scene.quitLayer->isVisible());
    // One above the order of the `QUITLAYER` node, 199, that accompanies the open dialog, so the
    // dialog stays in front of it.
    EXPECT_EQ(scene.quitLayer->order(), 200);
    EXPECT_NE(scene.quitLayer->child<Button>("GOKAY"), nullptr);
    EXPECT_NE(scene.quitLayer->child<Button>("GCANCEL"), nullptr);

    ASSERT_NE(scene.questDialog, nullptr);
    EXPECT_FALSE(scene.questDialog->isVisible());
    EXPECT_EQ(textOf(scene.questDialog->child("QGOLD")), "5000");
    EXPECT_EQ(textOf(scene.questDialog->child("QLABEL")),
              "여기가 유명하다는 의원이 있는 곳인가!? 지금 우리 아들이 많이 아프다네, 우리집에 와서 치료 좀 "
              "해주시겠는가?");
    for (const char* name : {"OKAY", "CANCEL"})
        EXPECT_NE(scene.questDialog->child<Button>(name), nullptr) << name;
    EXPECT_NE(scene.questDialog->child<Sprite>("QMAN"), nullptr);

    ASSERT_NE(scene.savePopups, nullptr);
    EXPECT_FALSE(scene.savePopups->isVisible());
    EXPECT_EQ(scene.savePopups->item, nullptr);
    EXPECT_NE(scene.savePopups->child<NineSlice>("DATABACK"), nullptr);
    for (const char* name : {"SAVEBIG", "SAVECLOSE"})
        EXPECT_NE(scene.savePopups->child<Button>(name), nullptr) << name;
    EXPECT_NE(scene.savePopups->child("DATA"), nullptr);
}

TEST_F(ClinicTest, EachClinicStepHasItsRoomAndVisitorThreshold) {
    struct Case {
        int step;
        const char* base;
        std::size_t decorations;
        int threshold;
    };
    // Step 1 keeps the threshold that was set before it; 6 looks like 5.
    const Case cases[] = {{2, "step02_base.png", 2, 497}, {3, "step03_base.png", 1, 496},
                          {4, "step04_base.png", 2, 495}, {5, "step05_base.png", 3, 495},
                          {6, "step05_base.png", 3, 495}, {1, "step01_base.png", 1, 495}};
    // One scene goes through all the rows, so their order matters: step 1 comes last and still has
    // the 495 left by step 6, although a newly opened clinic at step 1 has 497.
    GameScene& scene = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        scene.changeBackUi(c.step);
        // Changing the room must replace the old background. Were it only added on top, the count
        // would grow with each row.
        EXPECT_EQ(countNamed(scene, "BACKGROUND"), 1);
        const Node* background = scene.child("BACKGROUND");
        EXPECT_EQ(pictureOf(background), c.base);
        EXPECT_EQ(background->children().size(), c.decorations);
        EXPECT_EQ(scene.visitorThreshold, c.threshold);
    }
}

// The counters stand on plates painted on each room's wall; the room's candles and lamps keep off them, also
// while the gold runs to six figures.
TEST_F(ClinicTest, EveryRoomsLightsStandClearOfTheGoldAndDeathCounters) {
    // The widest counter texts are stored before opening, so that the boxes measured below are as
    // large as they get in this test.
    store("UPDATE UserTable SET u_gold = 999999, u_death = 999;");
    GameScene& scene = open();
    const Rect gold = scene.hud.goldLabel->worldBox();
    const Rect deaths = scene.hud.deathLabel->worldBox();
    for (int step = 1; step <= 5; ++step) {
        scene.changeBackUi(step);
        frames(1);
        for (const auto& light : scene.child("BACKGROUND")->children()) {
            // Proves that the light draws something at all. Without it, a light that drew nothing
            // would pass both overlap checks below.
            ASSERT_TRUE(drawnBox(graphics->renderer(), *light).has_value()) << "step " << step;
            // With a box as third argument only what is drawn inside it counts, so an empty result
            // means the light keeps clear of the counter.
            EXPECT_FALSE(drawnBox(graphics->renderer(), *light, gold)) << "step " << step << " over the gold";
            EXPECT_FALSE(drawnBox(graphics->renderer(), *light, deaths)) << "step " << step << " over the deaths";
        }
    }
}

TEST_F(ClinicTest, LastLevelAndLastStepShowAFullBarAndCallTheHost) {
    // Level 20 and step 6 are the last ones. The 7 fame must not show: at the last level the bar
    // is full and its text empty, whatever fame is stored.
    store("UPDATE UserTable SET u_tear = 20, u_fame = 7, u_back = 6;");
    GameScene& scene = open();
    EXPECT_FLOAT_EQ(scene.userTick, 0);
    EXPECT_FLOAT_EQ(scene.hud.fameBar->percentage(), 100);
    EXPECT_EQ(textOf(scene.hud.fameLabel), "");
    EXPECT_TRUE(scene.hud.maxLevelMark->isVisible());
    EXPECT_EQ(pictureOf(scene.child("BACKGROUND")), "step05_base.png");
    EXPECT_EQ(scene.visitorThreshold, 495);
    // Compares the whole list, so a second call to the host, or a different one, would fail as
    // well.
    EXPECT_EQ(recording.host.takeCalls(), std::vector<std::string>{"pushServer"});
}

TEST_F(ClinicTest, FameBarFillsByTheLevelsNeed) {
    store("UPDATE UserTable SET u_tear = 2, u_fame = 10;");
    GameScene& scene = open();
    // Level 2 needs 40 fame, so 10 of 40 fill a quarter of the bar.
    EXPECT_NEAR(scene.hud.fameBar->percentage(), 25, 0.01);
    EXPECT_EQ(textOf(scene.hud.fameLabel), "10 / 40");
    // Below the last level and step, opening the clinic makes no call to the host.
    EXPECT_TRUE(recording.host.takeCalls().empty());
}

TEST_F(ClinicTest, IncomeBonusIsTheCostumesAndTheWornTitles) {
    struct Case {
        const char* sql;
        int bonus;
    };
    // Costume 2 brings 5 %, title 4 60 %; a title the table no longer holds brings nothing.
    const Case cases[] = {{"UPDATE UserTable SET u_wear = 1, u_title = 0;", 0},
                          {"UPDATE UserTable SET u_wear = 2, u_title = 4;", 65},
                          {"DELETE FROM TitleTable WHERE t_no > 2;", 5}};
    // The rows build on each other, because the save file is kept between them. The second gives 5
    // + 60 = 65; the third still wears costume 2 and title 4, but title 4 is deleted from the
    // table, which leaves 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        store(c.sql);
        open();
        EXPECT_EQ(Player::u_goldup, c.bonus);
    }
}

TEST_F(ClinicTest, MusicStartsOnlyWhenTheClinicOpensItselfWithSoundOn) {
    struct Case {
        StartKind start;
        int sound;
        int musicStarts;
        StartKind after;
    };
    // The last row has sound on and still starts no music, because the clinic was opened for the
    // tutorial. Opening also resets the start kind to Clinic, so the next opening counts as an
    // ordinary one.
    const Case cases[] = {{StartKind::Clinic, 1, 1, StartKind::Clinic},
                          {StartKind::Clinic, 0, 0, StartKind::Clinic},
                          {StartKind::FirstTutorial, 1, 0, StartKind::Clinic}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure text: the tens are the start kind, the
        // last digit is the sound setting.
        SCOPED_TRACE(static_cast<int>(c.start) * 10 + c.sound);
        store("UPDATE UserTable SET u_sound = " + std::to_string(c.sound) + ";");
        Player::u_start = c.start;
        // Music left running by the row before could otherwise affect whether this opening starts
        // it.
        recording.audio.stopMusic();
        // The recorder counts starts over its whole life, so only the difference belongs to this
        // row.
        const int before = recording.audio.musicStarts();
        open();
        EXPECT_EQ(recording.audio.musicStarts() - before, c.musicStarts);
        EXPECT_EQ(Player::u_start, c.after);
    }
}

TEST_F(ClinicTest, NumberedEffectsPlayTheirFilesAndNothingElse) {
    GameScene& scene = open();
    // Drops whatever opening the scene has played, so that the list below begins with the first
    // numbered effect.
    recording.audio.takePlayed();
    // Runs one past each end of the range. Numbers 0 to 10 give the first eleven files in order;
    // -1 and 11 add nothing. The last two entries come from the two static calls after the loop.
    for (int n = -1; n <= 11; ++n)
        scene.soundPlay(n);
    GameScene::jjungSound();
    GameScene::soundBed(false);
    EXPECT_EQ(recording.audio.takePlayed(),
              (std::vector<std::string>{"res/btn_01.wav", "res/tabclick.wav", "res/getitem.wav", "res/wake.wav",
                                        "res/eatmedicine.wav", "res/error.wav", "res/cashreg.wav", "res/chance.wav",
                                        "res/exclaming.wav", "res/successe.wav", "res/levelup.wav", "res/jjuggu.wav",
                                        "res/cashreg.wav"}));

    // Muted on the same scene without reopening it, which shows that the setting is looked at when
    // a sound is played and not only at opening.
    Player::u_sound = 0;
    for (int n = 0; n <= 10; ++n)
        scene.soundPlay(n);
    GameScene::perfectSound();
    GameScene::dropSound();
    EXPECT_TRUE(recording.audio.takePlayed().empty());
}

TEST_F(ClinicTest, ToastPopsHoldsAndShrinksAwayAndRestartsForANewMessage) {
    open();
    // The scene class keeps only a weak pointer to its toast; locking it holds the sprite for the
    // length of the test.
    const Ptr<Sprite> toast = GameScene::spr_toast.lock();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->isVisible());
    EXPECT_FLOAT_EQ(toast->scale(), 0);

    GameScene::showToast("첫째");
    // Stops partway through the growth, so the second message arrives while the toast is still
    // moving.
    frames(9);
    const float midway = toast->scale();
    EXPECT_GT(midway, 0);
    GameScene::showToast("둘째");
    EXPECT_EQ(textOf(toast->child(0)), "둘째");
    frames(1);
    // A restart from nothing would drop the scale to near 0 here. The tenth taken off leaves a
    // little room for the one frame in between.
    EXPECT_GE(toast->scale(), midway * 0.9f) << "the second message goes on from where the first had got to";
    frames(18);
    // Counted from the second message, the toast is at full size after 19 frames, still visible
    // after 109, and hidden and shrunk to nothing after 133.
    EXPECT_NEAR(toast->scale(), 1, 0.01);
    frames(90);
    EXPECT_TRUE(toast->isVisible());
    frames(24);
    EXPECT_FALSE(toast->isVisible());
    EXPECT_NEAR(toast->scale(), 0, 0.01);
}

TEST_F(ClinicTest, EveryPictureOfTheScreenIsFoundAndShotsAreTaken) {
    // Empties the list of missing pictures first, so that anything found below was asked for by
    // this scene.
    missingAssets::take();
    GameScene& scene = open();
    // Pictures may be asked for only when something is drawn or animated, so some frames pass
    // before the check.
    frames(30);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    // The shots go to the working directory of the test run, where they can be looked at
    // afterwards. Nothing compares them with a reference; the test only requires that each one is
    // taken.
    const std::filesystem::path folder = std::filesystem::current_path();
    ASSERT_TRUE(shot((folder / "clinic_front_room.png").string()));

    // The hidden pieces, shown for a look: the visitor's request, the note, a toast and the quit dialog.
    store("UPDATE UserTable SET u_back = 5, u_tear = 20;");
    // A second opening is needed for the stored step and level to take effect.
    GameScene& grown = open();
    grown.questDialog->visible(true);
    grown.savePopups->visible(true);
    grown.stopIcon->visible(true);
    grown.tutorialArrow->visible(true);
    GameScene::showToast("환자가 죽었습니다!ㅠㅠ");
    addSpeechBubble(grown, "환자가 오는속도를 조절할 수 있어요!", BubbleTail::Up)
        .at(grown.visibleSize.width / 2 + 250, 1750)
        .order(2);
    addSpeechBubble(grown, "저 입원을 해야겠어요!").at(grown.visibleSize.width / 2 + 100, 1650).order(4);
    frames(30);
    ASSERT_TRUE(shot((folder / "clinic_dialogs.png").string()));
    // Shown only after the other shot, since the quit dialog has a high order and would lie over
    // the pieces pictured there.
    grown.quitLayer->visible(true);
    ASSERT_TRUE(shot((folder / "clinic_quit.png").string()));
    // Covers the grown clinic and its dialogs alone, because the earlier check has already emptied
    // the list.
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    (void)scene;
}

} // namespace
} // namespace marlovex::testing
