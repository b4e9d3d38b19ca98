/*
 * Drives fame, deaths and payments through an open GameScene and compares three places: the save
 * file, the Player fields and what the scene shows. A level is stored the moment its fame mark is
 * reached; the dialog then plays for about a second and a half before it can be closed. Cases
 * prepare the file before open(), which loads it, and change Player directly afterwards. Two
 * helpers search the scene's nodes for a text or picture.
 */
#include "progress/ProgressFixture.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "pharmacy/MixLayer.h"
#include "supply/StoreLayer.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

/// Every text and picture below a node, depth first.
void collect(const Node& node, std::vector<std::string>& found) {
    // The node passed in is not recorded itself, just what hangs below it. A child that is neither
    // text nor sprite adds nothing, but its own children are still visited.
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            found.push_back(label->text());
        else if (const auto* map = dynamic_cast<const CharMapLabel*>(child.get()))
            found.push_back(map->text());
        else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            found.push_back(sprite->shownPicture().name);
        collect(*child, found);
    }
}

// Matches a whole text or picture name, not a part of one: "3000" would not be found in "+3000".
bool holds(const Node& node, const std::string& what) {
    std::vector<std::string> found;
    collect(node, found);
    return std::find(found.begin(), found.end(), what) != found.end();
}

TEST_F(ProgressTest, ReachingTheFameMarkStoresTheLevelAndShowsItsDialog) {
    // The mark at level 1 is 30, so 28 and 4 pass it by 2. That surplus is lost: fame starts again
    // at 0, not 2.
    store("UPDATE UserTable SET u_fame = 28, u_gold = 5000;");
    GameScene& scene = open();
    scene.updateFame(4, true, 300);

    // Stored at once: the level, fame back to 0 with the surplus dropped, the pay, the costume and the herb.
    EXPECT_EQ(storedNumber("SELECT u_tear FROM UserTable;"), 2);
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 0);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 5300);
    EXPECT_EQ(storedNumber("SELECT i_have FROM WearTable WHERE i_no = 1;"), 1);
    EXPECT_EQ(storedNumber("SELECT i_knowadverse FROM HerbTable WHERE i_no = 41;"), 1);
    EXPECT_EQ(storedNumber("SELECT _now FROM MainQuest WHERE _no = 1;"), 2);
    EXPECT_EQ(Player::u_tear, 2);
    EXPECT_EQ(Player::u_fame, 0);
    EXPECT_EQ(Player::u_wear, 2) << "the costume won is worn at once";
    // userTick is the share of the bar, in percent, that one fame fills. With the new mark of 40
    // it is 2.5.
    EXPECT_FLOAT_EQ(scene.userTick, 100.0f / 40);
    EXPECT_EQ(scene.hud.fameLabel->text(), "0 / 40");
    EXPECT_FLOAT_EQ(scene.hud.fameBar->percentage(), 0);

    // The dark layer covers the clinic with the physician above it, and nothing can be closed yet.
    EXPECT_TRUE(scene.levelUpOn);
    EXPECT_TRUE(scene.levelUpBusy);
    const Node* layer = scene.child("LEVELLAYER");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->order(), 11);
    EXPECT_EQ(layer->opacity(), 160);
    // The physician is lifted just above the dark layer's 11 and goes back to 0 when the dialog
    // closes.
    EXPECT_EQ(scene.velmun->order(), 12);
    EXPECT_EQ(layer->child("LEVELCLOSE"), nullptr);
    // Clears the sounds made so far, so that the list below holds just those of the dialog.
    recording.audio.takePlayed();

    // Long enough for the dialog to finish building. Until then levelUpBusy stays set and no close
    // button exists.
    wait(1.6);
    EXPECT_FALSE(scene.levelUpBusy);
    EXPECT_TRUE(scene.levelUpOn);
    EXPECT_EQ(layer->opacity(), 200);
    const auto played = recording.audio.takePlayed();
    EXPECT_EQ(played, (std::vector<std::string>{"res/perfect.wav", "res/levelup.wav"}));
    EXPECT_NE(layer->child<Button>("LEVELCLOSE"), nullptr);
    EXPECT_TRUE(holds(*layer, "costume_01.png"));
    EXPECT_TRUE(holds(*layer, "허름한 의복"));
    EXPECT_TRUE(holds(*layer, "herb_41.png"));
    EXPECT_EQ(scene.velmun->shownPicture().name, "velmun01_01.png");

    // Takes the layer out of the scene, so the raw pointer `layer` must not be used from here on.
    scene.closeLevelUp();
    EXPECT_EQ(scene.child("LEVELLAYER"), nullptr);
    EXPECT_EQ(scene.velmun->order(), 0);
    EXPECT_FALSE(scene.levelUpOn);
    EXPECT_FALSE(scene.levelUpBusy);
}

TEST_F(ProgressTest, AHerbLearntAtALevelShowsItsAdverseEffectInTheStoreAndThePharmacyAtOnce) {
    // One fame short of the first mark of 30. The herb's adverse effect is not set here; it has to
    // come from the level.
    store("UPDATE UserTable SET u_fame = 29; UPDATE HerbTable SET i_have = 3 WHERE i_no = 41;");
    GameScene& scene = open();
    scene.updateFame(1, true, 0);

    auto* shop = dynamic_cast<StoreLayer*>(scene.storeLayer);
    ASSERT_NE(shop, nullptr);
    // The store and the pharmacy keep lists of their own, so a change to HerbTable alone would not
    // show there. Both are checked with no wait and without opening either again.
    const auto inStore = std::find_if(shop->herbItems.begin(), shop->herbItems.end(),
                                      [](const storetab1& herb) { return herb.number == 41; });
    ASSERT_NE(inStore, shop->herbItems.end());
    EXPECT_EQ(inStore->adverseKnown, 1);

    auto* pharmacy = dynamic_cast<MixLayer*>(scene.mixLayer);
    ASSERT_NE(pharmacy, nullptr);
    const auto inPharmacy = std::find_if(pharmacy->herbList.begin(), pharmacy->herbList.end(),
                                         [](const HerbRef& herb) { return herb->i_no == 41; });
    ASSERT_NE(inPharmacy, pharmacy->herbList.end());
    EXPECT_EQ((*inPharmacy)->i_knowadverse, 1);
}

TEST_F(ProgressTest, EachLevelShowsItsRewardAndItsHerbs) {
    struct Case {
        int level;
        int gold;
        std::string reward;
        std::vector<float> herbOffsets;
    };
    // `level` is the level before the rise and `gold` what 5000 becomes. Level 2 pays 3000 and so
    // ends at 8000; the other two give a costume and leave the gold alone. A single herb sits in
    // the middle, a pair 100 to either side.
    const Case cases[] = {
        {2, 8000, "3000", {0}},
        {3, 5000, "costume_02.png", {-100, 100}},
        {15, 5000, "costume_09.png", {-100, 100}},
    };
    GameScene& scene = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player::u_tear = c.level;
        Player::u_fame = 0;
        Player::u_gold = 5000;
        // 5000 fame is far beyond the mark at all three levels, yet each call raises just one
        // level, because the surplus is dropped.
        scene.updateFame(5000, true, 0);
        EXPECT_EQ(Player::u_gold, c.gold);
        wait(1.6);
        const Node* layer = scene.child("LEVELLAYER");
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(holds(*layer, c.reward));
        // This sentence says that the level brings no costume, so it must appear exactly when gold
        // was given instead.
        EXPECT_EQ(holds(*layer, "이번 단에서는 의복이 없어요!"), c.gold > 5000);
        // Gathers the distance of each herb from the middle of the screen, in the order of the
        // children, which is also the order the cases list them in.
        std::vector<float> offsets;
        for (const auto& group : layer->children())
            for (const auto& piece : group->children())
                if (piece->name() == "CLAYER1")
                    offsets.push_back(piece->position().x - scene.visibleSize.width / 2);
        EXPECT_EQ(offsets, c.herbOffsets);
        scene.closeLevelUp();
    }
}

TEST_F(ProgressTest, FameNeverFallsBelowNought) {
    store("UPDATE UserTable SET u_fame = 5;");
    GameScene& scene = open();
    // 5 less 8 stops at 0, so 5 is what was lost. The second call finds nothing left to take and
    // still floats a number, "0".
    scene.updateFame(8, false, 0);
    scene.updateFame(3, false, 0);
    EXPECT_EQ(Player::u_fame, 0);
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 0);
    EXPECT_EQ(scene.hud.fameLabel->text(), "0 / 30");
    // The numbers show only the fame actually lost.
    EXPECT_EQ(floatingNumbers("ui/effects/damage_number.png"), (std::vector<std::string>{"-5", "0"}));
}

TEST_F(ProgressTest, NothingChangesAtTheLastLevelButThePaymentsGold) {
    store("UPDATE UserTable SET u_tear = 20, u_fame = 7;");
    GameScene& scene = open();
    // The fame is not added, but the pay of 450 is, which makes 5450. The numbers still float as
    // at any other level.
    scene.updateFame(30, true, 450);
    scene.updateFame(4, false, 0);
    EXPECT_EQ(Player::u_fame, 7);
    EXPECT_EQ(Player::u_tear, 20);
    EXPECT_EQ(storedNumber("SELECT u_fame FROM UserTable;"), 7);
    EXPECT_EQ(storedNumber("SELECT u_tear FROM UserTable;"), 20);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 5450);
    EXPECT_FALSE(scene.levelUpOn);
    EXPECT_FLOAT_EQ(scene.hud.fameBar->percentage(), 100);
    EXPECT_EQ(floatingNumbers("ui/plus_number.png"), std::vector<std::string>{".30"});
    EXPECT_EQ(floatingNumbers("ui/effects/damage_number.png"), std::vector<std::string>{"-4"});
}

TEST_F(ProgressTest, TheLastLevelIsReachedWithAFullBar) {
    store("UPDATE UserTable SET u_tear = 19, u_fame = 1999;");
    GameScene& scene = open();
    // Level 20 has no further mark to reach, so userTick is expected to keep the value it had at
    // level 19.
    const float tick = scene.userTick;
    scene.updateFame(1, true, 0);
    EXPECT_EQ(storedNumber("SELECT u_tear FROM UserTable;"), 20);
    EXPECT_FLOAT_EQ(scene.userTick, tick);
    EXPECT_FLOAT_EQ(scene.hud.fameBar->percentage(), 100);
    EXPECT_EQ(scene.hud.fameLabel->text(), "");
    EXPECT_TRUE(scene.hud.maxLevelMark->isVisible());
}

TEST_F(ProgressTest, AStoreThatFailsIsLoggedAndPlayGoesOn) {
    GameScene& scene = open();
    // Set up after open(), so that it gathers the messages of the failing stores and not those of
    // opening.
    ErrorRecorder errors;
    {
        // Another program holds the whole file.
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        // 29 stays below the mark of 30, and the 4 that follow pass it. The first call therefore
        // fails on a plain fame store and the second on a level.
        scene.updateFame(29, true, 100);
        scene.updateFame(4, true, 100);
        scene.updateDeaths();
        scene.getMoney(patient(1, 2), 100, {540, 1400}, 3, {});
        // Frees the file, and the end of the block closes the second connection, before any value
        // is read back.
        holder.execute("ROLLBACK;");
    }
    const auto lines = errors.take();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("level") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("death") != std::string::npos; }));
    // Memory keeps what happened; the file keeps what it had.
    EXPECT_EQ(Player::u_tear, 2);
    EXPECT_EQ(Player::u_death, 1);
    // The file still has level 1, no fame and no deaths, which add up to 1. A store that had
    // slipped through would raise the sum.
    EXPECT_EQ(storedNumber("SELECT u_tear + u_fame + u_death FROM UserTable;"), 1);
    wait(2);
    EXPECT_EQ(scene.hud.deathLabel->text(), "1");
    // The file counts on from its own 0, so it holds 1 although this is the second death in play.
    scene.updateDeaths();
    EXPECT_EQ(storedNumber("SELECT u_death FROM UserTable;"), 1) << "the next store works again";
}

TEST_F(ProgressTest, TheHundredthDeathEarnsTheDarkTitleOnce) {
    store("UPDATE UserTable SET u_death = 98;");
    GameScene& scene = open();
    // Counts the scene's children that have a BTNS button, which is how an open title popup is
    // recognised here.
    auto popups = [&] {
        int count = 0;
        for (const auto& child : scene.children())
            count += child->child("BTNS") ? 1 : 0;
        return count;
    };
    // The stored 98 becomes 99, one short of the title. The next call reaches 100 and earns it,
    // and the one after that, at 101, must not open a second popup.
    scene.updateDeaths();
    EXPECT_EQ(popups(), 0);
    scene.updateDeaths();
    EXPECT_EQ(storedNumber("SELECT u_death FROM UserTable;"), 100);
    EXPECT_EQ(storedNumber("SELECT t_have FROM TitleTable WHERE t_no = 9;"), 1);
    EXPECT_EQ(scene.hud.deathLabel->text(), "100");
    ASSERT_EQ(popups(), 1);
    scene.updateDeaths();
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(floatingNumbers("ui/effects/damage_number.png"), (std::vector<std::string>{"1", "1", "1"}));
}

} // namespace
} // namespace marlovex::testing
