/*
 * Fills the save file with telling states, opens the profile and saves pictures of it at several
 * moments. The only thing asserted is that each picture could be taken; how it looks is left to
 * the viewer.
 */
#include "ProfileFixture.h"

#include "data/Player.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

// Pictures of the profile for a person to look at; MARLOVEX_SHOTS names the folder that keeps them.
class ProfileScreenshotTest : public ProfileTest {};

TEST_F(ProfileScreenshotTest, TheProfileItsChoiceWindowAndARewardNotice) {
    store("UPDATE UserTable SET u_medical = 120, u_fame = 40, u_tear = 3;");
    store("UPDATE MainQuest SET _now = 100 WHERE _no = 0;");
    store("UPDATE QuestTable SET q_now = 12 WHERE q_no = 1;");
    store("UPDATE WearTable SET i_have = 1 WHERE i_no IN (1, 4);");
    store("UPDATE ChimTable SET i_have = 1 WHERE i_no IN (2, 4);");
    store("UPDATE TitleTable SET t_have = 1 WHERE t_no = 2;");
    openProfile();
    wait(1);
    EXPECT_TRUE(shotAs("profile_open.png"));

    tap(part("WEAR"));
    wait(0.5);
    EXPECT_TRUE(shotAs("profile_costumes.png"));
    tap(part("JANGCHAK"));
    tap(part("CHIM"));
    wait(0.5);
    EXPECT_TRUE(shotAs("profile_needles.png"));
    tap(part("JANGCHAK"));

    // Item 1 is the first main quest, whose progress was set to 100 above, so this tap is paid and
    // brings up the notice.
    tap(claimOn(1));
    wait(1);
    EXPECT_TRUE(shotAs("profile_reward.png"));
}

TEST_F(ProfileScreenshotTest, ALateGameProfileWithFinishedRows) {
    store("UPDATE UserTable SET u_medical = 2400, u_tear = 20, u_back = 3, u_wear = 12, u_title = 3;");
    store("UPDATE TitleTable SET t_have = 1 WHERE t_no IN (1, 2, 3);");
    store("UPDATE MainQuest SET _now = _limit, _clear = 1 WHERE _no = 5;");
    // Marks only the even-numbered recipes of step 3 as known, which leaves the recipe row partly
    // done.
    store("UPDATE MedicineTable SET i_perfect = 1 WHERE i_level = 3 AND i_no % 2 = 0;");
    store("UPDATE QuestTable SET q_lv = 6 WHERE q_no = 1;");
    store("UPDATE QuestTable SET q_lv = 4, q_now = 60 WHERE q_no = 2;");
    openProfile();
    wait(1);
    EXPECT_TRUE(shotAs("profile_late.png"));
    drag(part("BTITLE").worldBox().centre(), part("BTITLE").worldBox().centre() + Vec2(150, 0));
    // A few frames instead of a full wait, so that the picture catches the plate soon after the
    // release.
    frames(10);
    EXPECT_TRUE(shotAs("profile_title_slide.png"));
}

} // namespace
} // namespace marlovex::testing
