/*
 * Plays the whole tutorial through its running scenes and checks the step, what is on screen and
 * which cells of the save file change. A test starts with startFirstRun or startReplay, moves on
 * with playUntil, playToTheEnd or single taps, and then looks at the tutorial and the clinic.
 * Tests of stored data take cells() after the start and again at the end, so only writes made
 * during play count. The step numbers used here are indexes into the tutorial's script, so
 * inserting or removing a line there shifts them.
 */
#include "TutorialPlayer.h"

namespace marlovex::testing {
namespace {

class TutorialRunTest : public TutorialPlayer {};

TEST_F(TutorialRunTest, ANewPlayerPlaysEveryLineAndReachesTheClinicWithItsGold) {
    startFirstRun();
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_FALSE(harness->findShown("SETTING")) << "a first run has no way out";
    const auto before = cells();
    ServiceEvents started = harness->events();
    // events() hands over what has gathered since the last call, so the start and the play are
    // judged apart. Taking the first batch after this line would mix the two.
    playToTheEnd(true);
    ServiceEvents played = harness->events();
    // The ad view is taken down for the tutorial and asked for again at its end; the first run starts the music.
    EXPECT_NE(std::find(started.host.begin(), started.host.end(), "removeAdview"), started.host.end());
    // The whole list is compared, so a second request for the ad view, or any other host call
    // during play, fails here.
    EXPECT_EQ(played.host, std::vector<std::string>{"settingAdview"});
    EXPECT_EQ(started.music, "res/backmusic.mp3");
    EXPECT_TRUE(started.missing.empty() && played.missing.empty()) << "a picture of the tutorial is missing";
    ASSERT_TRUE(harness->runUntil("SETTING", 5));
    EXPECT_EQ(tutorial(), nullptr);
    ASSERT_NE(clinic(), nullptr);
    EXPECT_EQ(Player::u_gold, 5000);
    const auto changed = changes(before, cells());
    const std::map<std::string, std::string> expected{{"UserTable.0.u_first", "2"}, {"MedicineTable.2.i_perfect", "1"}};
    // Equality of the whole map also proves that no other cell changed. The 5000 gold is read from
    // memory, and its stored cell does not differ from the snapshot.
    EXPECT_EQ(changed, expected);
}

TEST_F(TutorialRunTest, RandomTapsDragsAndBackKeysAtEveryStepLeaveTheTutorialFinishable) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // The old harness goes before its save file is removed. Player::u_start is static and
        // outlives the harness, so it is put back by hand or the next seed would begin with the
        // last run's value.
        harness.reset();
        std::filesystem::remove(savePath);
        Player::u_start = StartKind::NotYet;
        startFirstRun();
        // A fixed seed makes a failing run repeatable, and the trace above names the seed.
        SeededRandom chance(seed);
        playToTheEnd(false, &chance);
        // A fatal assertion inside a helper returns only from that helper, so the test has to stop
        // itself here.
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(harness->runUntil("SETTING", 5));
        EXPECT_EQ(tutorial(), nullptr);
    }
}

TEST_F(TutorialRunTest, ATapFinishesATypingLineFirstAndAWaitingLineTakesNoTap) {
    startFirstRun();
    // Line 0 has typed out by itself, a letter each 50 ms, and the sound of typing with it.
    harness->wait(3);
    // Three seconds at 50 ms a letter are enough for 60 letters.
    ASSERT_FALSE(tutorial()->typing);
    tapScene();
    // Line 1 has just begun to type.
    ASSERT_EQ(step(), 1);
    ASSERT_TRUE(tutorial()->typing);
    tapScene();
    EXPECT_FALSE(tutorial()->typing);
    EXPECT_EQ(step(), 1);
    tapScene();
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(tutorial()->typing);
    playUntil(7);
    // One tap would prove little, since it may only finish the typing. The later ones meet a
    // finished line and still must not leave the step.
    for (int i = 0; i < 3; ++i)
        tapScene();
    EXPECT_EQ(step(), 7) << "step 7 waits for the patient to be tapped";
    EXPECT_TRUE(tutorial()->questIcon->isVisible());
    EXPECT_FALSE(tutorial()->nextIcon->isVisible());
    // The back key must not get past the wait either.
    harness->back();
    EXPECT_EQ(step(), 7);
}

TEST_F(TutorialRunTest, EveryLineFitsTheTalkBoxAndNoTabOpensBeforeItsStep) {
    startFirstRun();
    TutorialScene& scene = *tutorial();
    // Four lines fill the talk box above its bottom edge.
    for (int n = 0; n < kTutorialSteps; ++n) {
        scene.tutorial_state = n;
        scene.setMentString();
        EXPECT_LE(scene.mentLabel->lineCount(), 4) << n;
        EXPECT_EQ(scene.mentend, scene.mentLabel->letterCount());
    }
    scene.tutorial_state = 0;
    scene.setMentString();
    playUntil(7);
    // The popup is already built at this step but hidden, so both its existence and its visibility
    // are checked.
    ASSERT_NE(scene.velmunPopup, nullptr);
    EXPECT_FALSE(scene.velmunPopup->isVisible());
    for (const Tab tab : {Tab::Pharmacy, Tab::Store, Tab::RecordBook, Tab::HerbField}) {
        tapTab(tab);
        EXPECT_EQ(scene.tabTag, 0) << static_cast<int>(tab);
        EXPECT_FALSE(scene.storeLayer->isVisible() || scene.mixLayer->isVisible() || scene.resultLayer->isVisible() ||
                     scene.getitemLayer->isVisible());
    }
    EXPECT_EQ(step(), 7);
}

TEST_F(TutorialRunTest, TheMemoClosedAtItsStepComesBackWhenItsEnlargeButtonIsAskedFor) {
    startFirstRun();
    playUntil(19);
    ASSERT_TRUE(harness->tap("SAVECLOSE"));
    EXPECT_FALSE(tutorial()->memoNode->isVisible());
    // Step 45 waits for the memo's enlarge button. Had the memo stayed closed, the tutorial could
    // not go on from there.
    playUntil(45);
    EXPECT_TRUE(tutorial()->memoNode->isVisible());
    playToTheEnd(false);
    EXPECT_TRUE(harness->runUntil("SETTING", 5));
}

TEST_F(TutorialRunTest, AFirstRunEndsInTheClinicWhateverFirstRunStateWasStored) {
    // As when the consent could not be stored: the tutorial still knows it was entered as the first run.
    startFirstRun();
    // The stored value is changed while the tutorial runs, so an ending that read it back from the
    // file would take the wrong branch.
    ASSERT_TRUE(Database(savePath).execute("UPDATE UserTable SET u_first = 0;"));
    playToTheEnd(false);
    ASSERT_TRUE(harness->runUntil("SETTING", 5));
    EXPECT_NE(clinic(), nullptr);
    EXPECT_EQ(cells().at("UserTable.0.u_first"), "2");
}

TEST_F(TutorialRunTest, TheRecordSheetStaysOpenUntilItsSearchHasEnded) {
    startFirstRun();
    playUntil(56);
    // The tap itself finds the button and succeeds. What is tested is that the sheet, seen by its
    // SEARCH button, is still there afterwards.
    ASSERT_TRUE(harness->tap("CLOSE"));
    EXPECT_NE(harness->findShown("SEARCH"), nullptr) << "the sheet the guide speaks of has closed";
    playToTheEnd(false);
    EXPECT_TRUE(harness->runUntil("SETTING", 5));
}

TEST_F(TutorialRunTest, AReplayPlayedToItsEndGoesBackToTheClinicAsItWas) {
    // A clinic grown to its third step shows its own room in the tutorial.
    startReplay(3);
    const auto* background = dynamic_cast<const Sprite*>(tutorial()->child("BACKGROUND"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->spriteFrame()->name, "step03_base.png");
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_TRUE(harness->findShown("SETTING")) << "a replay can be left";
    // Values set after the start stand for the clinic's own quest progress. If the replay reset or
    // advanced them, the checks at the end would show it.
    Player::Quest[2] = 3;
    Player::mainQuest = {1, 0, 1};
    const bool queueLock = GameScene::nowPatientLock;
    const auto before = cells();
    playToTheEnd(false);
    ASSERT_TRUE(harness->runUntil("SETTING", 5));
    EXPECT_EQ(tutorial(), nullptr);
    // The same scene object must return, not a newly built clinic.
    EXPECT_EQ(clinic(), clinicBelow);
    EXPECT_EQ(GameScene::nowPatientLock, queueLock) << "the tutorial's patients leave the clinic's queue alone";
    EXPECT_EQ(Player::Quest[2], 3);
    EXPECT_EQ((Player::mainQuest), (std::array<int, kMainQuestsPerStep>{1, 0, 1}));
    const auto changed = changes(before, cells());
    // Unlike a first run, a replay leaves u_first alone, so the medicine's cell is the only
    // difference.
    const std::map<std::string, std::string> expected{{"MedicineTable.2.i_perfect", "1"}};
    EXPECT_EQ(changed, expected);
}

TEST_F(TutorialRunTest, AReplayLeftByItsExitButtonBeforeItsCureChangesNothing) {
    // 0 leaves at once without acting. The other points all come before step 49, where the desk
    // patient is cured.
    for (const int leaveAt : {0, 12, 30, 45}) {
        SCOPED_TRACE(leaveAt);
        harness.reset();
        std::filesystem::remove(savePath);
        startReplay();
        const auto before = cells();
        // The guard ends the loop after 200 actions, so a step that does not move on cannot hang
        // the test.
        for (int guard = 0; guard < 200 && step() < leaveAt; ++guard) {
            const int at = step();
            act(actAt(at));
            if (::testing::Test::HasFatalFailure())
                return;
        }
        // Empties the events gathered so far, so the list checked below holds only what leaving
        // caused.
        harness->events();
        ASSERT_TRUE(harness->tap("SETTING"));
        harness->wait(0.5);
        EXPECT_EQ(harness->events().host, std::vector<std::string>{"settingAdview"});
        EXPECT_EQ(tutorial(), nullptr);
        EXPECT_EQ(clinic(), clinicBelow);
        for (const auto& [cell, value] : changes(before, cells()))
            ADD_FAILURE() << cell << " = " << value;
    }
}

} // namespace
} // namespace marlovex::testing
