/*
 * Tests the ward's nine beds from the stored table up to the room, its blanket shop and the
 * touches that open it. Each bed has i_limit, the best blanket bought, and i_now, the one shown,
 * which may not pass i_limit. The tests prepare rows with store(), open the clinic, press shop
 * buttons, and then compare the room's lists, Player and the file, since a purchase or a change of
 * blanket must reach them together. Rows are stored before open() because the room takes its beds
 * from the file at that point. Many checks need frames() to pass first, as slides and lifted beds
 * are animated.
 */
#include "ward/WardFixture.h"

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/text/CharMapLabel.h"
#include "engine/ui/Menu.h"
#include "ui/TabBar.h"
#include "ward/BedStore.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>

namespace marlovex::testing {
namespace {

TEST_F(WardTest, AStoredBedListFillsNineBedsAndSkipsDamagedRows) {
    bed_dbrw beds(savePath());
    const auto fresh = beds.selectBed();
    ASSERT_EQ(fresh.size(), 9u);
    for (const bed_item& bed : fresh)
        EXPECT_TRUE(bed.i_now == 1 && bed.i_limit == 1) << bed.i_no;

    // Three kinds of row: bed 4 is missing, bed 2 shows blanket 9 though its limit is 1, and bed 8
    // is valid with 3 of 5.
    store("DELETE FROM BedTable WHERE i_no = 4;");
    store("UPDATE BedTable SET i_now = 9 WHERE i_no = 2;");
    store("UPDATE BedTable SET i_now = 3, i_limit = 5 WHERE i_no = 8;");
    ErrorRecorder errors;
    const auto laid = nineBeds(beds.selectBed());
    // The list is filled up to nine whatever the table returned. Beds 2 and 4 fall back to blanket
    // 1, but only the damaged row is logged; a missing one is filled in silently.
    ASSERT_EQ(laid.size(), 9u);
    EXPECT_EQ(errors.take().size(), 1u) << "the damaged row is logged";
    for (int n : {2, 4})
        EXPECT_TRUE(laid[static_cast<std::size_t>(n)].i_now == 1 && laid[static_cast<std::size_t>(n)].i_limit == 1);
    EXPECT_EQ(laid[8].i_now, 3);
    EXPECT_EQ(laid[8].i_limit, 5);
}

TEST_F(WardTest, APurchaseStoresGoldAndLevelTogetherOrNotAtAll) {
    bed_dbrw beds(savePath());
    store("UPDATE UserTable SET u_gold = 5000;");
    const auto quest = [&] { return storedNumber("SELECT q_now FROM QuestTable WHERE q_no = 3;"); };
    const int questBefore = quest();
    // The price equals the gold held, which is enough: 5000 - 5000 leaves 0. With the last
    // argument true, the counter of quest 3 goes up in the same purchase.
    EXPECT_TRUE(beds.updateLimit(0, 5000, true));
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 0);
    EXPECT_EQ(storedNumber("SELECT i_limit FROM BedTable WHERE i_no = 0;"), 2);
    EXPECT_EQ(quest(), questBefore + 1);

    // Too little gold in the file, a bed already at the best blanket, a locked file: nothing of it is stored.
    EXPECT_FALSE(beds.updateLimit(1, 10000));
    // Gold is now plentiful, so the refusal that follows can only come from bed 1 being at blanket
    // 7.
    store("UPDATE UserTable SET u_gold = 90000; UPDATE BedTable SET i_limit = 7 WHERE i_no = 1;");
    EXPECT_FALSE(beds.updateLimit(1, 10000));
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 90000);
    {
        // A second connection takes the exclusive lock, so the writes below fail although gold and
        // level would allow them. It is rolled back before the stored values are read again.
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        EXPECT_FALSE(beds.updateLimit(2, 5000, true));
        EXPECT_FALSE(beds.updateNow(0, 2));
        holder.execute("ROLLBACK;");
    }
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 90000);
    EXPECT_EQ(storedNumber("SELECT i_limit FROM BedTable WHERE i_no = 2;"), 1);
    // The quest counter must not move either, although the refused purchase asked for it.
    EXPECT_EQ(quest(), questBefore + 1);
    EXPECT_FALSE(beds.updateNow(3, 2)) << "a blanket not bought cannot be shown";
    EXPECT_TRUE(beds.updateNow(0, 2));
    EXPECT_EQ(storedNumber("SELECT i_now FROM BedTable WHERE i_no = 0;"), 2);
}

TEST_F(WardTest, TheRoomLaysNineBedsInThreeRowsOnTheFloorOfTheStep) {
    store("UPDATE BedTable SET i_now = 2, i_limit = 3 WHERE i_no = 5;");
    open();
    BedRoomLayer& room = ward();
    EXPECT_EQ(clinic->child("BED_LAYER"), &room);
    ASSERT_EQ(room.underList.size(), 9u);
    const std::array<float, 3> xs{205, 540, 875};
    const std::array<float, 3> ys{1100, 740, 380};
    for (int n = 0; n < 9; ++n) {
        const auto k = static_cast<std::size_t>(n);
        // Beds run row by row from the top left: bed 5 has column 5 % 3 = 2 and row 5 / 3 = 1, so
        // it lies at 875, 740.
        EXPECT_FLOAT_EQ(room.underList[k]->position().x, xs[k % 3]);
        EXPECT_FLOAT_EQ(room.underList[k]->position().y, ys[k / 3]);
        EXPECT_EQ(room.underList[k]->tag(), n);
        // The first number in the picture's name is the blanket shown, i_now, not the limit. Bed 5
        // has 2 of 3 and so shows 02. The ending 02 belongs to the upper part of the bed and 01 to
        // the lower.
        EXPECT_EQ(shownPicture(*room.topList[k]), n == 5 ? "blanket_02_02.png" : "blanket_01_02.png");
    }
    const std::size_t hut = room.floorLayer->children().size();
    EXPECT_GT(hut, 1u);
    room.mapSetting(6);
    const std::size_t sixth = room.floorLayer->children().size();
    room.mapSetting(5);
    EXPECT_EQ(sixth, room.floorLayer->children().size()) << "step 6 lies on step 5's floor";
    // Nine beds of two parts make the 18, so the total is 21. Had the repeated mapSetting calls
    // added floors without removing the old one, it would be higher.
    EXPECT_EQ(room.children().size(), 1u + 1u + 18u + 1u) << "one floor, the dim layer, the beds and the note's marker";
    // The marker is reached through the clinic but hangs in this room, which is why it counts
    // among the children above.
    EXPECT_EQ(clinic->bedMarker->parent(), &room);
    EXPECT_FALSE(clinic->bedMarker->isVisible());
    // The step is changed through the clinic, not by calling the room, to show that the change is
    // passed on to its floor.
    clinic->changeBackUi(3);
    const auto* band = dynamic_cast<const Sprite*>(room.floorLayer->children().front().get());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(shownPicture(*band), "step03tile_01.png") << "a new step lays its own floor";
    EXPECT_EQ(shownPicture(*room.topList[5]), "blanket_02_02.png");
}

TEST_F(WardTest, TheShopOfANewBedShowsTheStrawBedAndSellsTheNextBlanket) {
    open();
    // Throws away what was noted while the clinic opened, so the check further down lists only
    // pictures the shop itself could not find.
    missingAssets::take();
    openShop(4);
    EXPECT_TRUE(ward().popupOpen);
    EXPECT_EQ(ward().selectIndex, 4);
    EXPECT_EQ(textOf("BASIC", "NOWLABEL"), "지푸라기침대");
    EXPECT_EQ(textOf("BASIC", "NOWLABEL1"), "5%");
    EXPECT_EQ(textOf("BASIC", "NOWLABEL2"), "-5%");
    // At the lowest blanket the left button still exists but is hidden, while the picture of a
    // blanket to the left is not made at all.
    EXPECT_FALSE(shopPart("BASIC", "LEFT").isVisible());
    EXPECT_EQ(ward().popupNode->child("BASIC")->child("LEFTBED"), nullptr);
    EXPECT_EQ(shownPicture(dynamic_cast<Sprite&>(shopPart("BASIC", "RIGHTBED"))), "icon_blanket_02.png");
    EXPECT_EQ(textOf("NODE", "NEXTLABEL"), "허름한이불");
    EXPECT_EQ(textOf("NODE", "NEXTLABEL1"), "10%");
    EXPECT_EQ(textOf("NODE", "NEXTLABEL2"), "-15%");
    EXPECT_EQ(dynamic_cast<CharMapLabel&>(shopPart("NODE", "NEXTCOIN")).text(), "5000");
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});

    // The back key closes the shop. One frame is run before looking, and then both the flag and
    // the node must be gone.
    director->keyReleased(KeyCode::Back);
    frames(1);
    EXPECT_FALSE(ward().popupOpen);
    EXPECT_EQ(ward().popupNode, nullptr);
}

TEST_F(WardTest, BuyingTakesExactlyThePriceAndLeavesTheShownBlanket) {
    store("UPDATE UserTable SET u_gold = 5000;");
    open();
    openShop(0);
    tap(shopPart("NODE", "BUY"));
    EXPECT_EQ(Player::u_gold, 0);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), 0);
    // Buying raises only the limit. The blanket shown stays at 1 until an arrow is pressed.
    EXPECT_EQ(ward().bedList[0].i_limit, 2);
    EXPECT_EQ(ward().bedList[0].i_now, 1);
    EXPECT_EQ(toastText(), "이불 구입이 완료되었습니다!");
    // The offer moves on at once to the third blanket and its price of 10000, so the next press,
    // with 0 gold left, must be refused.
    EXPECT_EQ(textOf("NODE", "NEXTLABEL"), "평범한솜이불");
    EXPECT_EQ(dynamic_cast<CharMapLabel&>(shopPart("NODE", "NEXTCOIN")).text(), "10000");

    tap(shopPart("NODE", "BUY"));
    EXPECT_EQ(toastText(), "돈이 부족합니다!!!");
    EXPECT_EQ(ward().bedList[0].i_limit, 2);

    // Right moves to the blanket just bought, and no further.
    tap(shopPart("BASIC", "RIGHT"));
    EXPECT_EQ(ward().bedList[0].i_now, 2);
    // i_now changes as soon as the arrow is pressed, but the lock stays on until the slide has
    // ended, some frames later.
    EXPECT_TRUE(ward().moveLock);
    EXPECT_EQ(shownPicture(*ward().underList[0]), "blanket_02_01.png");
    EXPECT_EQ(textOf("BASIC", "NOWLABEL"), "허름한이불");
    frames(30);
    EXPECT_FALSE(ward().moveLock);
    // i_now and i_limit are both 2 here, so a further step to the right is refused with a message
    // and the file keeps 2.
    tap(shopPart("BASIC", "RIGHT"));
    EXPECT_EQ(toastText(), "다음 침실을 구입하셔야 가능합니다.");
    EXPECT_EQ(ward().bedList[0].i_now, 2);
    EXPECT_EQ(storedNumber("SELECT i_now FROM BedTable WHERE i_no = 0;"), 2);
    EXPECT_TRUE(shopPart("BASIC", "LEFT").isVisible());
}

TEST_F(WardTest, AnArrowDuringASlideDoesNothingAndLeftReturnsToTheStrawBed) {
    store("UPDATE BedTable SET i_now = 1, i_limit = 3 WHERE i_no = 7;");
    open();
    openShop(7);
    tap(shopPart("BASIC", "RIGHT"));
    // Pressed with no frame loop in between, while the first slide still holds the lock. Without
    // the lock the bed would jump from 1 to 3.
    tap(shopPart("BASIC", "RIGHT"));
    EXPECT_EQ(ward().bedList[7].i_now, 2) << "the second press came during the slide";
    frames(30);
    tap(shopPart("BASIC", "RIGHT"));
    frames(30);
    EXPECT_EQ(ward().bedList[7].i_now, 3);
    // Two presses lead from 3 through 2 to 1, and each slide has to finish or the next press would
    // be ignored.
    for (int k = 0; k < 2; ++k) {
        tap(shopPart("BASIC", "LEFT"));
        frames(30);
    }
    EXPECT_EQ(ward().bedList[7].i_now, 1);
    EXPECT_FALSE(shopPart("BASIC", "LEFT").isVisible());
    EXPECT_EQ(shownPicture(dynamic_cast<Sprite&>(shopPart("BASIC", "NOWBED"))), "icon_blanket_01.png");
    EXPECT_EQ(shownPicture(dynamic_cast<Sprite&>(shopPart("BASIC", "RIGHTBED"))), "icon_blanket_02.png");
    EXPECT_EQ(storedNumber("SELECT i_now FROM BedTable WHERE i_no = 7;"), 1);
}

TEST_F(WardTest, TheLastBlanketSellsOutTheShopAndARestartShowsStoredBlankets) {
    // Bed 2 stands one below the best blanket, and the gold covers the last one: 40000 less its
    // price of 30000 leaves the 10000 checked after the restart.
    store("UPDATE UserTable SET u_gold = 40000; UPDATE BedTable SET i_now = 6, i_limit = 6 WHERE i_no = 2;");
    Player::Quest[2] = 4;
    open();
    Player::Quest[2] = 4;
    openShop(2);
    tap(shopPart("NODE", "BUY"));
    // With limit 7 there is nothing left to sell. The offer is removed, the remaining part moves
    // to its new place and the background is changed for the other picture.
    EXPECT_EQ(ward().popupNode->child("NODE"), nullptr);
    EXPECT_FLOAT_EQ(ward().popupNode->child("BASIC")->position().y, -120);
    EXPECT_EQ(shownPicture(*ward().popupNode->child<Sprite>("BACKGROUND")), "change_blanket_popbase_02.png");
    tap(shopPart("BASIC", "RIGHT"));
    frames(30);
    EXPECT_FALSE(shopPart("BASIC", "RIGHT").isVisible());
    tap(shopPart("BASIC", "CLOSE"));
    EXPECT_FALSE(ward().popupOpen);

    // Opens the clinic again, so what follows comes from the file and not from the lists of the
    // first room.
    open();
    EXPECT_EQ(shownPicture(*ward().underList[2]), "blanket_07_01.png");
    EXPECT_EQ(Player::u_gold, 10000);
    openShop(2);
    EXPECT_EQ(ward().popupNode->child("NODE"), nullptr);
}

TEST_F(WardTest, AShopThatCannotStoreChangesNothing) {
    // Gold is enough for the next blanket at 10000, and blanket 2 is bought but not shown. Both
    // presses would succeed if the file could be written.
    store("UPDATE UserTable SET u_gold = 20000; UPDATE BedTable SET i_limit = 2 WHERE i_no = 1;");
    open();
    openShop(1);
    {
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        tap(shopPart("NODE", "BUY"));
        EXPECT_EQ(toastText(), "저장에 실패했습니다.");
        tap(shopPart("BASIC", "RIGHT"));
        holder.execute("ROLLBACK;");
    }
    EXPECT_EQ(Player::u_gold, 20000);
    EXPECT_EQ(ward().bedList[1].i_limit, 2);
    EXPECT_EQ(ward().bedList[1].i_now, 1);
    // A move that could not be stored must not start the slide or keep the lock, or the arrows
    // would stay dead.
    EXPECT_FALSE(ward().moveLock);
    EXPECT_EQ(shownPicture(*ward().underList[1]), "blanket_01_01.png");
}

TEST_F(WardTest, OnlyAFreeBedOnTheWardTabOpensItsShop) {
    open();
    // A state other than 0 marks the bed as taken, so a tap on it must not open the shop.
    ward().bedState[3] = 1;
    tap(*ward().underList[3]);
    EXPECT_FALSE(ward().popupOpen) << "a taken bed";
    clinic->tabCallback(Tab::Store);
    frames(1);
    tap(*ward().underList[4]);
    EXPECT_FALSE(ward().popupOpen) << "another tab";
    clinic->tabCallback(Tab::Ward);
    frames(1);
    // An empty node under this name is enough to keep the bed from reacting, as the check is made
    // by name.
    clinic->addChild(create<Node>(), 7, std::string("NEWPOPUP"));
    tap(*ward().underList[4]);
    EXPECT_FALSE(ward().popupOpen) << "under the new medicine's announcement";
    EXPECT_FLOAT_EQ(ward().underList[4]->scaleX(), 5) << "and the bed is not left lifted";
    clinic->removeChildByName("NEWPOPUP");
    // The same bed opens once nothing is in the way, which shows that the refusals above came from
    // the tab and the announcement.
    openShop(4);
    EXPECT_TRUE(ward().popupOpen);
    EXPECT_FLOAT_EQ(ward().underList[4]->scaleX(), 5);
}

TEST_F(WardTest, ABedPressedWhileASecondFingerTakesAnotherTabGoesBackDown) {
    open();
    const Vec2 bed = ward().underList[2]->worldBox().centre();
    director->touchBegan(1, bed);
    // The lift is animated. After ten frames the bed must be larger than its resting scale of 5.
    frames(10);
    ASSERT_GT(ward().underList[2]->scaleX(), 5) << "lifted under the finger";
    const Vec2 store = clinic->tabBar->child(static_cast<int>(Tab::Store))->worldBox().centre();
    // The second finger changes the tab while the first still holds the bed, so the release that
    // follows reaches a bed whose tab is no longer shown.
    director->touchBegan(2, store);
    director->touchEnded(2, store);
    frames(1);
    director->touchEnded(1, bed);
    frames(10);
    // Going back to the ward shows that the release was dropped and not kept for later, and that
    // the bed did not stay enlarged.
    clinic->tabCallback(Tab::Ward);
    frames(1);
    EXPECT_FALSE(ward().popupOpen) << "the shop opens only on the ward's tab";
    EXPECT_FLOAT_EQ(ward().underList[2]->scaleX(), 5);
}

TEST_F(WardTest, AHouseCallBorrowsTheRoomAndGivesItBack) {
    store("UPDATE BedTable SET i_now = 2, i_limit = 2 WHERE i_no = 0;");
    open();
    BedRoomLayer& room = ward();
    // A taken bed and a count of 1 give the house call something to put aside. Both read 0 while
    // it lasts and must come back afterwards.
    room.bedState[6] = 1;
    room.bedCount = 1;
    // The call lays nine beds of its own, all with blanket 3, and hides the real ones, so the
    // blankets bought for the ward are not touched.
    room.settingQuest(true, 3);
    EXPECT_TRUE(room.questMode);
    EXPECT_EQ(room.bedCount, 0);
    EXPECT_EQ(room.bedState[6], 0);
    ASSERT_EQ(room.questTopList.size(), 9u);
    EXPECT_EQ(shownPicture(*room.questTopList[0]), "blanket_03_02.png");
    EXPECT_FALSE(room.underList[0]->isVisible());
    // While the call lasts, a bed number means one of its own beds. Bed 4 of the call is raised to
    // order 6.
    room.eatSetting(4);
    EXPECT_EQ(room.questTopList[4]->order(), 6);
    EXPECT_EQ(room.topList[4]->order(), 2) << "the real bed of that number stays down";
    // The call ends before endEatSetting, so that call has to cope with the borrowed beds being
    // gone and still switch off the dim layer.
    room.settingQuest(false, 0);
    room.endEatSetting();
    EXPECT_FALSE(room.questMode);
    EXPECT_TRUE(room.questTopList.empty());
    EXPECT_EQ(room.bedCount, 1);
    EXPECT_EQ(room.bedState[6], 1);
    EXPECT_TRUE(room.underList[0]->isVisible());
    EXPECT_EQ(shownPicture(*room.topList[0]), "blanket_02_02.png");
    EXPECT_FALSE(room.dimLayer->isVisible());
}

TEST_F(WardTest, Screenshots) {
    // Shows every blanket at once: beds 0 to 6 get 1 to 7, and beds 7 and 8 begin again with 1 and
    // 2.
    store("UPDATE BedTable SET i_now = i_no % 7 + 1, i_limit = 7;");
    store("UPDATE UserTable SET u_gold = 12850;");
    // In-patients of several jobs and healths in five of the beds, as a restart brings them back.
    const struct {
        int bed, job;
        float hp;
        int state;
    } lying[] = {{0, 0, 50, 2}, {1, 11, 90, 3}, {3, 5, 20, 2}, {4, 1, 85, 3}, {7, 8, 60, 2}, {8, 17, 40, 2}};
    // The bed's number is used twice, as the patient's p_no and as p_hp_value, which ties the
    // patient to the bed.
    for (const auto& p : lying)
        store(fmt::format("INSERT INTO PatientTable (p_no, p_name, p_job, p_content, p_symptom, p_symptomc, p_pay, "
                          "p_requtation, p_limit, p_hp, p_state, p_hpstate, p_hp_value, p_hp_speed, p_face, p_danger) "
                          "VALUES ({0}, '환자', {1}, 0, '1', '0', 100, 1, 0, {2}, 0, {3}, {0}, 0, 0, 0);",
                          p.bed, p.job, p.hp, p.state));
    open();
    frames(90);
    const std::filesystem::path folder = std::filesystem::current_path();
    // Only the writing of the picture is checked, not what it shows. The files land in the
    // directory the test is run from.
    ASSERT_TRUE(shot((folder / "ward.png").string()));
    store("UPDATE BedTable SET i_now = 3, i_limit = 5 WHERE i_no = 2;");
    open();
    openShop(2);
    ASSERT_TRUE(shot((folder / "ward_shop.png").string()));
    // The first shop is taken down before the next one is opened. Bed 5 still has the limit of 7
    // stored at the start, so its shop has nothing left to sell.
    ward().removePopup();
    openShop(5);
    ASSERT_TRUE(shot((folder / "ward_shop_sold_out.png").string()));
}

} // namespace
} // namespace marlovex::testing
