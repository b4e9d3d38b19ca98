/*
 * Follows the clinic as MainLevelUp raises it by one step: quest numbers stored at the call, about
 * three seconds of flashes with the clinic held still, then the new step stored and the look
 * rebuilt. The step itself is written near the end, so the waits in a case decide which phase it
 * acts in. The fixture adds a patient in bed and readers for the background and floor pictures to
 * the ward's fixture. One rule test checks the twinkle's path without a clinic.
 */
#include "ward/WardFixture.h"

#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/base/Random.h"
#include "progress/Expansion.h"
#include "ward/PatientBed.h"

#include <filesystem>
#include <memory>

namespace marlovex::testing {
namespace {

TEST(ExpansionRulesTest, TheTwinkleRunsDownAlternatelyLeftAndRight) {
    SeededRandom seeded(3);
    ScriptedRandom chance(seeded);
    // Five rolls serve six points, as offsets from the middle, 540. The first two points both lie
    // 200 away, at 740 and 340; after that 400 gives 940, 250 gives 290, 300 gives 840 and 399
    // gives 141.
    chance.script(200, 400, {200, 400, 250, 300, 399});
    const auto path = twinklePath(540, chance);
    EXPECT_EQ(path[0], Vec2(740, 1300));
    EXPECT_EQ(path[1], Vec2(340, 1600));
    EXPECT_EQ(path[2], Vec2(940, 1200));
    EXPECT_EQ(path[3], Vec2(290, 800));
    EXPECT_EQ(path[4], Vec2(840, 500));
    EXPECT_EQ(path[5], Vec2(141, 300));
}

/// The clinic growing by its profile's upgrade, with a patient lying in the ward.
class ExpansionTest : public WardTest {
protected:
    void SetUp() override {
        WardTest::SetUp();
        graphics->frames().addSheet("ui/foundpopup.plist");
    }

    /// Lays a sick patient in the first bed and lets it settle there.
    PatientBed& layPatient() {
        auto made = std::make_shared<patient_item>();
        made->p_no = 1;
        made->p_hp = 60;
        made->p_pay = 100;
        made->p_requtation = 1;
        made->p_symptom = {1};
        made->p_symptomc = {SymptomState::Shown};
        // The item is moved away here, so a case reaches it through the bed's patient from now on.
        clinic->makePatientBed(std::move(made));
        wait(2.6);
        // The newest bed is the last in bedPatients. The reference holds just as long as the
        // clinic keeps that bed.
        return *clinic->bedPatients.back();
    }

    // Gives an empty name when the node is missing, so that a comparison fails with a message
    // instead of crashing.
    std::string background() {
        const auto* base = clinic->child<Sprite>("BACKGROUND");
        return base != nullptr ? base->shownPicture().name : std::string();
    }
    // Reads the first tile of the floor layer and stands for the whole floor; an absent or empty
    // layer gives an empty name.
    std::string floorTile() {
        const Node* floor = ward().floorLayer;
        const auto* tile = floor != nullptr && !floor->children().empty()
                               ? dynamic_cast<const Sprite*>(floor->children().front().get())
                               : nullptr;
        return tile != nullptr ? tile->shownPicture().name : std::string();
    }
    int sounds(const std::vector<std::string>& played, const std::string& name) {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    int mainQuest(int row) { return storedNumber("SELECT _now FROM MainQuest WHERE _no = " + std::to_string(row)); }

    std::filesystem::path folder = std::filesystem::current_path();
};

TEST_F(ExpansionTest, GrowingFromTheFirstStepPrimesTheNextQuestsAndHoldsTheClinicStillUntilTheRebuild) {
    // Written before open(), which loads the player from the file; a later store would not reach
    // the Player fields.
    store("UPDATE UserTable SET u_medical = 450, u_tear = 3;");
    store("UPDATE MainQuest SET _clear = 1 WHERE _no <= 1;");
    open();
    // Marks all three quests as claimed, so that the zeros expected after the growth show a real
    // reset.
    Player::mainQuest = {1, 1, 1};
    PatientBed& bed = layPatient();
    const float hp = bed.patient->p_hp;
    recording.audio.takePlayed();

    clinic->MainLevelUp();
    EXPECT_TRUE(clinic->expanding);
    // Stored at once: the skill already earns the next step's skill quest.
    EXPECT_EQ(mainQuest(2), 450);
    // This row takes the player's level, u_tear, as the row above takes the skill.
    EXPECT_EQ(mainQuest(3), 3);
    // Still the old step: the new one is written when the flashes end.
    EXPECT_EQ(storedNumber("SELECT u_back FROM UserTable;"), 1);

    wait(1);
    tap(bed);
    EXPECT_FALSE(dynamic_cast<Patientpopup*>(clinic->patientPopup)->isOpen) << "no tap reaches the clinic";
    EXPECT_FLOAT_EQ(bed.patient->p_hp, hp) << "the ward does not drift";
    EXPECT_EQ(background(), "step01_base.png");

    // Brings the time since the call to 3.1 seconds, just past the end of the growth.
    wait(2.1);
    EXPECT_FALSE(clinic->expanding);
    EXPECT_EQ(Player::u_back, 2);
    EXPECT_EQ(storedNumber("SELECT u_back FROM UserTable;"), 2);
    EXPECT_EQ(Player::mainQuest, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(background(), "step02_base.png");
    EXPECT_EQ(floorTile(), "step02tile_01.png");
    EXPECT_EQ(clinic->child("EXPANSION"), nullptr);
    const auto played = recording.audio.takePlayed();
    EXPECT_EQ(sounds(played, "res/jjuggu.wav"), 5);
    EXPECT_EQ(sounds(played, "res/successe.wav"), 1);

    wait(1);
    EXPECT_LT(bed.patient->p_hp, hp) << "the ward drifts again";
    tap(bed);
    EXPECT_TRUE(dynamic_cast<Patientpopup*>(clinic->patientPopup)->isOpen);
}

TEST_F(ExpansionTest, ALevelGainedDuringTheFlashesCountsOnTheNewStepsQuests) {
    // One fame short of the mark of 40 at level 2, so that a single payment during the flashes
    // raises the level.
    store("UPDATE UserTable SET u_medical = 90, u_tear = 2, u_fame = 39, u_back = 3;");
    open();
    clinic->MainLevelUp();
    EXPECT_EQ(mainQuest(8), 90);
    EXPECT_EQ(mainQuest(9), 2);
    wait(0.5);
    // Two symptoms lift the skill from 90 to 92 and one fame lifts the level from 2 to 3. The
    // numbers primed at the call, 90 and 2, are then out of date and must not be what the new step
    // ends with.
    clinic->getMoney(patient_item{.p_symptom = {1, 2}, .p_pay = 100, .p_requtation = 1}, 100, {540, 1400}, 3, {});
    EXPECT_EQ(Player::u_tear, 3);
    clinic->closeLevelUp();
    wait(3);
    EXPECT_EQ(Player::u_back, 4);
    EXPECT_EQ(mainQuest(8), 92);
    EXPECT_EQ(mainQuest(9), 3);
}

TEST_F(ExpansionTest, TheLastStepTellsTheHostAndKeepsTheLookOfTheFifth) {
    store("UPDATE UserTable SET u_back = 5, u_medical = 7000;");
    open();
    recording.host.takeCalls();
    // Summed over all rows, so that priming any one of them would change the number.
    const int quests = storedNumber("SELECT SUM(_now) FROM MainQuest;");
    clinic->MainLevelUp();
    wait(3.1);
    EXPECT_EQ(Player::u_back, 6);
    EXPECT_EQ(storedNumber("SELECT u_back FROM UserTable;"), 6);
    EXPECT_EQ(recording.host.takeCalls(), std::vector<std::string>{"pushServer"});
    EXPECT_EQ(storedNumber("SELECT SUM(_now) FROM MainQuest;"), quests) << "the last step has no quests to prime";
    EXPECT_EQ(background(), "step05_base.png");
    EXPECT_EQ(clinic->visitorThreshold, 495);
    EXPECT_FALSE(clinic->expanding);
    EXPECT_EQ(clinic->child("EXPANSION"), nullptr);
}

TEST_F(ExpansionTest, AStepThatIsNotStoredLeavesTheClinicAsItWas) {
    open();
    clinic->MainLevelUp();
    wait(2.5);
    {
        // Takes the lock 2.5 seconds in, after the quest numbers were stored and before the step
        // is, so that the step's own store fails. The wait of 0.6 carries the clock past that
        // moment, to 3.1.
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        wait(0.6);
        // Lets go of the file, and the end of the block closes the connection, before the step is
        // read back below.
        holder.execute("ROLLBACK;");
    }
    EXPECT_FALSE(clinic->expanding);
    EXPECT_EQ(Player::u_back, 1);
    EXPECT_EQ(storedNumber("SELECT u_back FROM UserTable;"), 1);
    EXPECT_EQ(background(), "step01_base.png");
    EXPECT_EQ(toastText(), "저장에 실패했습니다.");
}

TEST_F(ExpansionTest, TheClinicGrowsThroughEveryStepToTheLast) {
    open();
    recording.host.takeCalls();
    clinic->MainLevelUp();
    wait(0.3);
    ASSERT_TRUE(shot((folder / "expansion_flash.png").string()));
    // Reaches 3.05 seconds, when the step has just been stored and the burst is still on screen.
    wait(2.75);
    ASSERT_TRUE(shot((folder / "expansion_burst.png").string()));
    // Each round checks and pictures a step, then starts the next growth. The round for step 5
    // leads to step 6, which has no picture of its own and makes the one call to the host.
    for (int step = 2; step <= 5; ++step) {
        EXPECT_EQ(Player::u_back, step);
        wait(1.2);
        ASSERT_TRUE(shot((folder / ("expansion_step" + std::to_string(step) + ".png")).string()));
        clinic->MainLevelUp();
        wait(3);
    }
    EXPECT_EQ(Player::u_back, 6);
    EXPECT_EQ(recording.host.takeCalls(), std::vector<std::string>{"pushServer"});
    EXPECT_EQ(background(), "step05_base.png");
}

} // namespace
} // namespace marlovex::testing
