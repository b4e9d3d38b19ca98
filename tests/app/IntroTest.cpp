/*
 * Follows start-up from the logo to the consent screen, the tutorial or the clinic, depending on
 * the state stored in the save file. One fixture runs the complete game, writing a save first
 * where a test needs one, and also covers a broken save and a wide screen. The other runs a bare
 * intro layer and feeds it loading notices by hand, so the count that drives the text and the
 * consent screen can be stepped exactly.
 */
#include "AppFixture.h"

#include "app/IntroScene.h"
#include "app/LoadingLists.h"
#include "clinic/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace marlovex::testing {
namespace {

class IntroTest : public AppFixture {
protected:
    // This is a marker for the table of cases, not a node name: the clinic is recognised by its
    // type through `showsClinic`.
    static constexpr std::string_view kClinic = "the clinic";
    bool showsClinic() const {
        for (const NodeInfo& node : harness->tree())
            if (dynamic_cast<const GameScene*>(node.node))
                return true;
        return false;
    }
};

bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(IntroTest, ANewDirectoryAsksForConsentAndGoesToTheTutorialOnlyAfterIt) {
    launchGame();
    ASSERT_TRUE(harness->runUntil("AGREE4", 30));
    EXPECT_EQ(storedNumber("SELECT u_first FROM UserTable;"), 0);
    EXPECT_EQ(harness->findShown("TutorialScene"), nullptr);

    // AGREE3 ticks both boxes at once, which unlocks AGREE4 for the next tap.
    ASSERT_TRUE(harness->tap("AGREE3"));
    ASSERT_TRUE(harness->tap("AGREE4"));
    // Consent is stored before the tutorial starts, so quitting during it brings the tutorial back.
    EXPECT_EQ(storedNumber("SELECT u_first FROM UserTable;"), 1);
    ASSERT_TRUE(harness->runUntil("TutorialScene", 5));
    EXPECT_EQ(Player::u_start, StartKind::FirstTutorial);
}

TEST_F(IntroTest, TheStoredStateDecidesWherePlayBegins) {
    struct Case {
        int stored;
        std::string_view shown;
        StartKind start;
        bool adView;
    };
    // State 1 has consent but no finished tutorial, so it leads back there; 2 and 3 both open the
    // clinic, and only these two expect the ad view to be set up.
    const Case cases[] = {
        {1, "TutorialScene", StartKind::FirstTutorial, false},
        {2, kClinic, StartKind::Clinic, true},
        {3, kClinic, StartKind::Clinic, true},
        // A damaged state counts as consent still to be given.
        {7, "AGREE4", StartKind::NotYet, false},
        {-1, "AGREE4", StartKind::NotYet, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The old game ends before its save file is rewritten for the next case.
        harness.reset();
        // The start kind is static and outlives the harness. Without this, the `Clinic` left by
        // state 3 could still be there when state 7 expects `NotYet`.
        Player::u_start = StartKind::NotYet;
        saveAtState(c.stored);
        launchGame();
        harness->wait(6);
        if (c.shown == kClinic)
            EXPECT_TRUE(showsClinic());
        else
            EXPECT_NE(harness->findShown(c.shown), nullptr);
        // The wait must have been long enough for the scene change to finish; otherwise the node
        // found above might belong to a scene still coming in.
        EXPECT_FALSE(Director::get().isInTransition());
        EXPECT_EQ(Player::u_start, c.start);
        EXPECT_EQ(contains(harness->events().host, "settingAdview"), c.adView);
    }
}

TEST_F(IntroTest, TheBellRingsWithTheSoundSwitchedOff) {
    saveAtState(2);
    {
        // The inner block closes this connection before the game opens the same file.
        Database db(savePath);
        ASSERT_TRUE(db.execute("UPDATE UserTable SET u_sound = 0;"));
    }
    // The switch is turned off in memory as well as in the save, so neither source can account for
    // the bell.
    Player::u_sound = 0;
    launchGame();
    harness->wait(3);
    EXPECT_TRUE(contains(harness->events().sounds, "res/bikebell.wav"));
}

TEST_F(IntroTest, ASaveFileThatIsNoDatabaseStopsStartUpWithAMessageAndIsLeftAlone) {
    const std::string garbage = "this is a letter, not a save file\n";
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the game looks at it.
    std::ofstream(savePath, std::ios::binary) << garbage;
    // The recorder has to exist before the launch to catch what start-up logs.
    ErrorRecorder errors;
    launchGame();
    harness->wait(8);

    EXPECT_EQ(harness->findShown("AGREE4"), nullptr);
    EXPECT_EQ(harness->findShown("TutorialScene"), nullptr);
    bool toldInKorean = false;
    // Only the opening words of the message are compared, so its remainder may change without
    // breaking the test.
    for (const NodeInfo& node : harness->tree())
        toldInKorean = toldInKorean || (node.shown && node.text && node.text->starts_with("저장 파일이 손상되어"));
    EXPECT_TRUE(toldInKorean);
    const std::vector<std::string> lines = errors.take();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(savePath) != std::string::npos; }));
    // The 34 bytes written above must still be the whole file: start-up may neither replace it
    // with a new database nor add to it.
    EXPECT_EQ(std::filesystem::file_size(savePath), garbage.size());
}

TEST_F(IntroTest, OnAWideScreenTheTilesCoverTheWholeVisibleWidth) {
    // The harness is built here because `launchGame` sets no frame size. At 1200 by 1600 the ratio
    // is 0.75, wider than the 0.5625 of a 1080 by 1920 screen, so more than 1080 units become
    // visible across.
    harness = std::make_unique<Harness>(
        HarnessOptions{.dataDirectory = directory.path.string() + "/", .frame = Size(1200, 1600)});
    ASSERT_TRUE(harness->launch(makeGameApplication));
    ASSERT_TRUE(harness->runUntil("AGREE4", 30));
    const Size visible = Director::get().visibleSize();
    ASSERT_GT(visible.width, 1080);
    float right = 0;
    float top = 0;
    int tiles = 0;
    for (const NodeInfo& node : harness->tree())
        if (node.picture == "ui/introtile.png") {
            ++tiles;
            right = std::max(right, node.box.right());
            top = std::max(top, node.box.top());
        }
    // With no tile found, both edges would stay 0; this tells a missing or renamed picture from
    // tiles that stop short.
    EXPECT_GT(tiles, 0);
    EXPECT_GE(right, visible.width);
    EXPECT_GE(top, visible.height);
}

/// An intro layer of its own, run as the first scene, whose notices the test hands in one by one.
class IntroNotices : public AppFixture {
protected:
    // The scene maker stores the layer in `intro`, so the launch has to come before `makeAgree` is
    // called on it.
    void SetUp() override {
        launchScene([this] {
            auto scene = create<Scene>();
            intro = IntroScene::create();
            scene->addChild(intro);
            return scene;
        });
        harness->frame();
        intro->makeAgree();
    }
    Ptr<IntroScene> intro;
};

TEST_F(IntroNotices, TheLineChangesAtItsNoticesAndLoadingCompletesOnceAtTheThirtySecond) {
    // Notices that carry no picture count all the same.
    const std::pair<int, std::string_view> lines[] = {
        {1, loading::kFirstLine},
        {4, loading::kFirstLine},
        {5, "환자들을 만드는 중입니다.."},
        {9, "환자들을 만드는 중입니다.."},
        {10, "탕약을 제조 중입니다.."},
        {24, "탕약을 제조 중입니다.."},
        {25, "멈춘게 아닙니다! 로딩중이에요.."},
        {31, "멈춘게 아닙니다! 로딩중이에요.."},
    };
    for (const auto& [notice, line] : lines) {
        // Each row only tops up the count: after the row for 1, the row for 4 sends three more
        // notices. The loop ends only because a notice raises the count even with a null texture.
        while (intro->loadedCount() < notice)
            intro->loadingCallBack(nullptr);
        EXPECT_TRUE(showsText(line)) << "after notice " << notice;
        EXPECT_EQ(intro->child("AGREE4"), nullptr);
    }
    // The rows end at 31, so this is the thirty-second notice, the one that brings up the consent
    // screen.
    intro->loadingCallBack(nullptr);
    EXPECT_TRUE(showsText("상점이 오픈 준비중입니다.."));
    EXPECT_EQ(storedNumber("SELECT u_first FROM UserTable;"), 0);
    EXPECT_NE(harness->findShown("AGREE4"), nullptr);

    // The last notice changes only the count: no second consent screen.
    intro->loadingCallBack(nullptr);
    EXPECT_EQ(intro->loadedCount(), 33);
    int nextButtons = 0;
    // The comparison adds 1 for each node of that name, shown or hidden, so a second button lying
    // under the first would be counted too.
    for (const NodeInfo& node : harness->tree())
        nextButtons += node.name == "AGREE4";
    EXPECT_EQ(nextButtons, 1);
}

TEST_F(IntroNotices, NoticesThatArriveAfterTheIntroIsGoneAreDropped) {
    // Loads are requested first and the layer is dropped at once, so their notices come due when
    // no layer is left to take them.
    intro->inputCache();
    intro->removeFromParent();
    WeakPtr<IntroScene> gone = intro;
    intro.reset();
    // The tree and `intro` were its owners here; if it still lived, a pending load would be
    // holding it and the rest of the test would prove nothing.
    ASSERT_TRUE(gone.expired());
    harness->wait(0.5);
    // Loads whose listener has gone must still be finished and cleared from the queue.
    EXPECT_EQ(Director::get().textures().pendingCount(), 0u);
}

} // namespace
} // namespace marlovex::testing
