#include "clinic/QueueFixture.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "ui/TabBar.h"

#include <stdexcept>

namespace marlovex::testing {
namespace {

class FrameLoopTest : public QueueTest {
protected:
    int storedInt(const char* sql) {
        Database db(savePath());
        Statement row = db.prepare(sql);
        return row.step() ? row.integer(0) : -1;
    }
    int storedCounter() { return storedInt("SELECT p_count FROM UserTable;"); }
    int storedFirstState() { return dbrw(savePath()).selectDb(); }

    /// A press and release on the centre of a node, through the ordinary touch dispatch.
    void tap(const Node& node) {
        const Rect box = node.worldBox();
        const Vec2 centre(box.left + box.width / 2, box.bottom + box.height / 2);
        director->touchBegan(1, centre);
        frames(1);
        director->touchEnded(1, centre);
        frames(1);
    }

    void back() {
        director->keyReleased(KeyCode::Back);
        frames(1);
    }

    /// Whether a bubble on the clinic says `text` now.
    bool bubbleSays(std::string_view text) {
        for (const auto& node : clinic->children())
            for (const auto& part : node->children())
                if (const auto* label = dynamic_cast<const Label*>(part.get()); label && label->text() == text)
                    return true;
        return false;
    }

    std::string bubbleText(const char* name) {
        const Node* bubble = clinic->child(name);
        if (bubble == nullptr)
            return "(no bubble)";
        for (const auto& part : bubble->children())
            if (const auto* label = dynamic_cast<const Label*>(part.get()))
                return label->text();
        return "(no text)";
    }
};

TEST_F(FrameLoopTest, PatientsComeOnTheSpawnTimerAtEachSpeedAndNoMoreThanFiveQueue) {
    // A new player at the first step with no skill. The first patient comes 6 s after the clinic opens (the start
    // interval of 3 s at the slow speed); from then on 18 s between arrivals, stretched by the speed.
    // Nobody treats themselves, pays and leaves, so the queue only grows.
    recording.random.script(0, 20, {0});
    GameScene& scene = open();
    const double opened = recording.clock.milliseconds();
    const auto until = [&](double seconds) {
        while (recording.clock.milliseconds() - opened < seconds * 1000 - 1)
            frames(1, 0.25);
        return scene.patientCount;
    };
    struct Arrival {
        double at;
        int toggles;
    };
    // Slow to the second patient, normal to the third, fast to the fourth.
    int expected = 0;
    for (const Arrival arrival : {Arrival{6, 0}, Arrival{6 + 36, 1}, Arrival{42 + 18, 1}, Arrival{60 + 9, 0}}) {
        SCOPED_TRACE(arrival.at);
        EXPECT_EQ(until(arrival.at - 0.5), expected);
        EXPECT_EQ(until(arrival.at + 0.25), ++expected);
        EXPECT_EQ(storedCounter(), expected);
        for (int i = 0; i < arrival.toggles; ++i)
            tap(*scene.speedButton);
    }
    EXPECT_FLOAT_EQ(scene.spawnInterval, 18000);

    // The fourth in the queue set the toggle back to slow, and the bubble says why.
    EXPECT_EQ(scene.spawnSpeed, SpawnSpeed::Slow);
    EXPECT_EQ(scene.speedButton->picture().shownPicture().name, "ui/gamespeed_toggle_btn_01.png");
    EXPECT_EQ(scene.speedText->picture().shownPicture().name, "ui/gamespeed_slow_text.png");
    EXPECT_EQ(bubbleText("SPEEDCHAT2"), "환자가 너무 많아요! 천천히 오게 할게요!");

    EXPECT_EQ(until(69 + 36 - 0.5), 4);
    EXPECT_EQ(until(69 + 36 + 0.25), 5);
    // The timer goes on firing, but a full queue takes no one more.
    EXPECT_EQ(until(69 + 36 * 4), 5);
    EXPECT_EQ(storedCounter(), 5);
    EXPECT_EQ(scene.patientNumber, 4);
}

TEST_F(FrameLoopTest, SpeedToggleCyclesAndFirstUseRetiresTheHintForGood) {
    store("UPDATE UserTable SET u_first = 2;");
    GameScene& scene = open();
    ASSERT_EQ(scene.firstState, 2);
    run(1.25);
    // The one-time hint is made at the first one-second step.
    ASSERT_NE(scene.speedHint, nullptr);
    EXPECT_NE(scene.speedHint->child("speedchat"), nullptr);

    const std::array<std::string_view, 3> captions{"ui/gamespeed_nomal_text.png", "ui/gamespeed_fast_text.png",
                                                   "ui/gamespeed_slow_text.png"};
    const std::array<std::string_view, 3> lines{"환자 오는 속도가 정상으로 돌아옵니다.",
                                                "환자 오는 속도가 빨라집니다!.", "환자 오는 속도가 느려집니다!"};
    for (std::size_t press = 0; press < captions.size(); ++press) {
        tap(*scene.speedText);
        EXPECT_EQ(scene.speedText->picture().shownPicture().name, captions[press]);
        EXPECT_EQ(bubbleText("SPEEDCHAT2"), lines[press]);
        EXPECT_EQ(storedFirstState(), 3);
        EXPECT_EQ(scene.firstState, 3);
        EXPECT_EQ(scene.speedHint, nullptr);
        run(2);
    }
    EXPECT_EQ(scene.spawnSpeed, SpawnSpeed::Slow);

    // No hint comes back, neither the one-time one nor the repeated one.
    run(45);
    EXPECT_EQ(scene.speedHint, nullptr);
    EXPECT_FALSE(bubbleSays("너무 느리거나 빠르면 클릭하세요!"));
}

TEST_F(FrameLoopTest, BackKeyOpensAndClosesTheQuitDialogWhichPausesTheLoop) {
    GameScene& scene = open();
    back();
    EXPECT_TRUE(scene.quitLayer->isVisible());
    ASSERT_NE(scene.child("QUITLAYER"), nullptr);
    EXPECT_EQ(scene.child("QUITLAYER")->order(), 199);

    // While it is up time stands still for the clinic, and the scene's other buttons are silent.
    run(10);
    EXPECT_EQ(scene.patientCount, 0);
    recording.takeEvents();
    tap(*scene.child("SETTING"));
    EXPECT_TRUE(recording.takeEvents().sounds.empty());

    back();
    EXPECT_FALSE(scene.quitLayer->isVisible());
    EXPECT_EQ(scene.child("QUITLAYER"), nullptr);
    // The spawn that fell due in the pause fires once, at once.
    run(0.25);
    EXPECT_EQ(scene.patientCount, 1);

    back();
    tap(*scene.quitLayer->child("GCANCEL"));
    EXPECT_FALSE(scene.quitLayer->isVisible());
    EXPECT_FALSE(director->hasEnded());

    back();
    run(1);
    tap(*scene.quitLayer->child("GOKAY"));
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(FrameLoopTest, OtherKeysAndTheRareItemPopupLeaveTheQuitDialogClosed) {
    GameScene& scene = open();
    director->keyReleased(KeyCode::Other);
    frames(1);
    EXPECT_FALSE(scene.quitLayer->isVisible());
    scene.dropPopupOn = true;
    back();
    EXPECT_FALSE(scene.quitLayer->isVisible());
    scene.dropPopupOn = false;
    director->keyReleased(KeyCode::Menu);
    frames(1);
    EXPECT_TRUE(scene.quitLayer->isVisible());
}

TEST_F(FrameLoopTest, AFaultInTheTickIsLoggedAndTheLoopGoesOn) {
    GameScene& scene = open();
    int ticks = 0;
    int after = 0;
    scene.roomTickSteps.emplace_back([&ticks] {
        if (++ticks == 1)
            throw std::runtime_error("the ward lost a bed");
    });
    scene.roomTickSteps.emplace_back([&after] { ++after; });
    ErrorRecorder errors;
    run(6.5);
    // Only the faulty tick skipped the steps after the fault; every later tick ran them all.
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(after, ticks - 1);
    EXPECT_FALSE(scene.tickBusy);
    // The frame of the fault and every later one kept their timers.
    EXPECT_EQ(scene.patientCount, 1);
    const auto lines = errors.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("the ward lost a bed"), std::string::npos);
}

TEST_F(FrameLoopTest, DebtIsClearedAtTheNextSecondAndStoredAsTheResetGold) {
    GameScene& scene = open();
    Player::u_gold = -1;
    run(0.75);
    EXPECT_EQ(Player::u_gold, -1);
    run(0.5);
    EXPECT_EQ(Player::u_gold, 0);
    EXPECT_EQ(storedInt("SELECT u_gold FROM UserTable;"), 5000);
    (void)scene;
}

TEST_F(FrameLoopTest, TabsSwitchTheStopIconAndAreRefusedUnderTheQuitDialog) {
    GameScene& scene = open();
    auto* bar = scene.child<Menu>("TMENU");
    ASSERT_NE(bar, nullptr);
    const auto press = [&](Tab tab) { tap(*bar->child(static_cast<int>(tab))); };

    press(Tab::Pharmacy);
    EXPECT_EQ(scene.selectedTab, 1);
    EXPECT_EQ(scene.tabIndex, 1);
    EXPECT_EQ(scene.stopIcon->tag(), 1014);
    EXPECT_TRUE(scene.stopIcon->isVisible());
    press(Tab::Store);
    EXPECT_EQ(scene.selectedTab, 2);
    EXPECT_EQ(scene.stopIcon->tag(), 1014);
    EXPECT_FALSE(bar->child<MenuItem>(2)->isEnabled());
    EXPECT_TRUE(bar->child<MenuItem>(1)->isEnabled());

    back();
    press(Tab::Ward);
    EXPECT_EQ(scene.selectedTab, 2);
    back();

    press(Tab::Ward);
    EXPECT_EQ(scene.selectedTab, 0);
    EXPECT_EQ(scene.stopIcon->tag(), 1013);
    run(0.5);
    EXPECT_FALSE(scene.stopIcon->isVisible());
}

} // namespace
} // namespace marlovex::testing
