/*
 * Checks how a payment spreads over the save file, the Player fields and the flying coins. The
 * file gets the whole sum at the call, while the gold in memory grows as coins land, so most cases
 * read the file first and memory after a wait. Desk payments go through getMoney, which also lets
 * the patient leave, ward payments through getMoney2 with limits on its numbers, and single
 * bonuses through getMoneyGem. Spending through updateMoney leaves the file alone.
 */
#include "progress/ProgressFixture.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "engine/render/Sprite.h"
#include "progress/Pay.h"

namespace marlovex::testing {
namespace {

// Looks at the scene's direct children. The coin icon of the display is skipped, as it would be
// counted whenever it shows the same picture.
int coinsInTheAir(const GameScene& scene) {
    int coins = 0;
    for (const auto& child : scene.children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && sprite != scene.hud.coinIcon)
            coins += sprite->shownPicture().name == "spincoin_01.png" ? 1 : 0;
    return coins;
}

TEST_F(ProgressTest, ADeskPaymentAtFifteenPercentStoresEverythingBeforeTheCoinsLand) {
    GameScene& scene = open();
    // Set after open(), which loads the player and would overwrite it.
    Player::u_goldup = 15;
    const int pay = withBonus(100, Player::u_goldup);
    ASSERT_EQ(pay, 115);

    // Starts at -1, a value the gold can't have here, so that a callback that didn't run is plain
    // to see.
    int goldWhenLeaving = -1;
    int leaves = 0;
    // The callback writes to locals by reference, so all coins have to land before this case ends;
    // the wait of 2 seconds below sees to that.
    scene.getMoney(patient(3, 4), pay, {540, 1400}, Coins::cured, [&] {
        ++leaves;
        goldWhenLeaving = Player::u_gold;
    });
    // The file has the pay, the fame and the skill at once; memory follows coin by coin.
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 5000 + 3 * 115);
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 3);
    EXPECT_EQ(storedNumber("SELECT u_medical FROM UserTable;"), 4);
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 0;"), 4);
    EXPECT_EQ(Player::u_gold, 5000);
    EXPECT_EQ(Player::u_fame, 3);
    EXPECT_EQ(coinsInTheAir(scene), 3);
    EXPECT_EQ(recording.audio.takePlayed(), std::vector<std::string>{"res/coindrop.wav"});

    wait(2);
    EXPECT_EQ(Player::u_gold, 5000 + 3 * 115);
    EXPECT_EQ(scene.hud.goldLabel->text(), "5345");
    // The patient walks out with the last coin, before it adds its pay.
    EXPECT_EQ(leaves, 1);
    // Two coins have landed, so the gold stands at 5230; the third brings it to 5345.
    EXPECT_EQ(goldWhenLeaving, 5000 + 2 * 115);
    EXPECT_EQ(coinsInTheAir(scene), 0);
    EXPECT_EQ(floatingNumbers("ui/moneyup_number.png"), (std::vector<std::string>{".115", ".115", ".115"}));
    const auto played = recording.audio.takePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "res/coinget.wav"), 3);
    wait(1.5);
    EXPECT_TRUE(floatingNumbers("ui/moneyup_number.png").empty()) << "the gold numbers float away";
}

TEST_F(ProgressTest, AnUnpaidOutcomeOnlyLetsThePatientLeave) {
    GameScene& scene = open();
    // Three ways to earn nothing: an outcome that pays no coins, a negative number of coins and a
    // negative pay. The patient must leave once in each, without any wait, and its fame of 3 and
    // four symptoms bring no credit.
    for (const auto& [pay, coins] : {std::pair{100, Coins::bad}, {100, -1}, {-5, Coins::perfect}}) {
        int leaves = 0;
        scene.getMoney(patient(3, 4), pay, {540, 1400}, coins, [&] { ++leaves; });
        EXPECT_EQ(leaves, 1) << pay << " x " << coins;
        EXPECT_EQ(coinsInTheAir(scene), 0);
    }
    EXPECT_EQ(storedNumber("SELECT u_gold + u_fame + u_medical FROM UserTable;"), 5000);
    EXPECT_EQ(Player::u_fame, 0);
}

TEST_F(ProgressTest, TheSkillQuestFollowsTheSkillAndRaisesTheMarkAtItsTarget) {
    // The skill starts at 95, and five symptoms bring it to 100, far from the target.
    store("UPDATE UserTable SET u_medical = 95, u_back = 4;");
    GameScene& scene = open();
    // Step 4's skill quest is row 8 with a target of 2000.
    scene.getMoney(patient(1, 5), 100, {540, 1400}, Coins::cured, {});
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 8;"), 100);
    EXPECT_FALSE(scene.questMarkOn);

    // Changed in memory alone. The file's skill is still 100, so the 2000 expected below shows
    // that the quest takes its number from memory: 1998 and 2.
    Player::u_medical = 1998;
    scene.getMoney(patient(1, 2), 100, {540, 1400}, Coins::cured, {});
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 8;"), 2000);
    EXPECT_TRUE(scene.questMarkOn);
    const Node* mark = scene.child("Exclamation");
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->position().y, scene.velmun->position().y + 250);

    // A claimed quest raises nothing, and one mark is all there is.
    Player::mainQuest[0] = 1;
    // Taken down by hand, so that a mark raised by the next payment would be noticed.
    scene.questMarkOn = false;
    scene.getMoney(patient(1, 2), 100, {540, 1400}, Coins::cured, {});
    EXPECT_FALSE(scene.questMarkOn);
}

TEST_F(ProgressTest, AWardPaymentStoresOnceWithinItsLimits) {
    GameScene& scene = open();
    patient_item bed = patient(250, 6);
    // Five coins of 200 make the 1000 that lifts the gold to 6000. The item is passed as a
    // variable because the call may change its fame value.
    scene.getMoney2(bed, 200, {300, 600}, Coins::perfect);
    // A fame value past 100 counts as none and is mended in the record.
    EXPECT_EQ(bed.p_requtation, 0);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 6000);
    EXPECT_EQ(storedNumber("SELECT u_medical FROM UserTable;"), 6);
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 0);
    EXPECT_EQ(coinsInTheAir(scene), 5);

    // Here the limits hit the other two numbers: a pay of 20000 and 200 symptoms both count as
    // none. The fame of 4 is within its limit and still counts, so one bad number doesn't void the
    // rest.
    patient_item next = patient(4, 200);
    scene.getMoney2(next, 20000, {300, 600}, Coins::cured);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 6000) << "pay past 10000 counts as none";
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 4);
    EXPECT_EQ(Player::u_medical, 6) << "more than 100 symptoms count as none";
    wait(2);
    EXPECT_EQ(Player::u_gold, 6000);
}

TEST_F(ProgressTest, AWardPaymentThatLevelsUpLeavesFameAtNought) {
    // 28 and 5 pass the mark of 30, so the level resets fame to 0. The payment must not write its
    // own sum of 33, or the surplus of 3, over that. All three coins are still paid: 5000 becomes
    // 5300.
    store("UPDATE UserTable SET u_fame = 28;");
    GameScene& scene = open();
    patient_item bed = patient(5, 2);
    scene.getMoney2(bed, 100, {300, 600}, Coins::cured);
    EXPECT_EQ(storedNumber("SELECT u_tear FROM UserTable;"), 2);
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 0);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 5300);
}

TEST_F(ProgressTest, ABonusIsStoredAtOnceAndLandsAsOneCoin) {
    GameScene& scene = open();
    scene.getMoneyGem(10, {200, 900}, 1, false);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 5010);
    EXPECT_EQ(coinsInTheAir(scene), 1);
    // Memory gets the 10 when the coin lands, so it is read after the flight.
    wait(1.5);
    EXPECT_EQ(Player::u_gold, 5010);
}

TEST_F(ProgressTest, SpendingChangesMemoryAndTheLabelOnly) {
    GameScene& scene = open();
    // The argument is the amount spent: 1200 leaves 3800, and -200 gives back to 4000. The file
    // keeps 5000, so storing a purchase is up to the caller.
    scene.updateMoney(1200);
    EXPECT_EQ(scene.hud.goldLabel->text(), "3800");
    scene.updateMoney(-200);
    EXPECT_EQ(Player::u_gold, 4000);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 5000);
}

} // namespace
} // namespace marlovex::testing
