/*
 * Starts the whole game on a new save, brings it to the consent screen and checks how that screen
 * answers to taps. Boxes and the next button are judged by the picture they wear, read through
 * `pictureOf`, and links by the addresses the harness records. Ticking stores nothing by itself,
 * which the tests confirm by reading `u_first` from the save and by starting the game a second
 * time. Each test needs AGREE4 on screen first, so the fixture's set-up launches and waits for it.
 */
#include "AppFixture.h"

#include "app/Links.h"
#include "engine/base/Files.h"

#include <filesystem>
#include <vector>

namespace marlovex::testing {
namespace {

constexpr std::string_view kOff = "ui/agreement_all_checkbox.png";
constexpr std::string_view kOn = "ui/agreement_box_check.png";
constexpr std::string_view kLocked = "ui/agreement_lock_next.png";
constexpr std::string_view kUsable = "ui/agreement_next.png";

class ConsentTest : public AppFixture {
protected:
    void SetUp() override {
        launchGame();
        ASSERT_TRUE(harness->runUntil("AGREE4", 30));
    }
};

TEST_F(ConsentTest, TheLooksFollowTheTwoBoxes) {
    struct Case {
        std::vector<std::string_view> taps;
        std::string_view first, second, all, next;
    };
    // Each row gives the taps and then the four looks they must lead to. For AGREE1, AGREE2,
    // AGREE1 the second tap makes everything ticked and usable, and the third takes back the first
    // box, the agree-all tick and the next button together.
    const Case cases[] = {
        {{}, kOff, kOff, kOff, kLocked},
        {{"AGREE1"}, kOn, kOff, kOff, kLocked},
        {{"AGREE2"}, kOff, kOn, kOff, kLocked},
        {{"AGREE1", "AGREE2"}, kOn, kOn, kOn, kUsable},
        {{"AGREE2", "AGREE1"}, kOn, kOn, kOn, kUsable},
        {{"AGREE1", "AGREE2", "AGREE1"}, kOff, kOn, kOff, kLocked},
        {{"AGREE3"}, kOn, kOn, kOn, kUsable},
        // The agree-all box only ticks.
        {{"AGREE3", "AGREE3"}, kOn, kOn, kOn, kUsable},
        {{"AGREE1", "AGREE3"}, kOn, kOn, kOn, kUsable},
        {{"AGREE3", "AGREE2"}, kOn, kOff, kOff, kLocked},
        // A locked next button does nothing; the links leave the boxes as they are.
        {{"AGREE1", "AGREE4", "INFO1", "INFO2"}, kOn, kOff, kOff, kLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        // Untick what the last case left.
        for (std::string_view box : {"AGREE1", "AGREE2"})
            if (pictureOf(box) == kOn)
                harness->tap(box);
        for (std::string_view tap : c.taps)
            ASSERT_TRUE(harness->tap(tap));
        harness->wait(0.5);
        EXPECT_EQ(pictureOf("AGREE1"), c.first);
        EXPECT_EQ(pictureOf("AGREE2"), c.second);
        EXPECT_EQ(pictureOf("AGREE3"), c.all);
        EXPECT_EQ(pictureOf("AGREE4"), c.next);
        // The row that taps AGREE4 while it is locked relies on this: the button must still be
        // there, so the screen has not moved on.
        EXPECT_NE(harness->findShown("AGREE4"), nullptr);
    }
    // Several rows had both boxes ticked, yet the stored state is still 0; a result of -1 would
    // mean that the table has no row.
    EXPECT_EQ(storedNumber("SELECT u_first FROM UserTable;"), 0);
}

TEST_F(ConsentTest, APressReleasedOffTheBoxDoesNothing) {
    const Node* box = harness->findShown("AGREE1");
    ASSERT_NE(box, nullptr);
    const Rect where = box->worldBox();
    ASSERT_TRUE(harness->press(where.centre()));
    // The y coordinate alone, 300 below the bottom edge, puts the finger outside the box, however
    // wide the box is.
    ASSERT_TRUE(harness->move(Vec2(where.left + 300, where.bottom - 300)));
    ASSERT_TRUE(harness->release());
    EXPECT_EQ(pictureOf("AGREE1"), kOff);
}

TEST_F(ConsentTest, TheLinksOpenTheShippedPages) {
    ASSERT_TRUE(harness->tap("INFO1"));
    ASSERT_TRUE(harness->tap("INFO2"));
    const std::vector<std::string> urls = harness->events().urls;
    ASSERT_EQ(urls, (std::vector<std::string>{privacyPageUrl(), agreementPageUrl()}));
    for (const std::string& url : urls) {
        ASSERT_TRUE(url.starts_with("file://")) << url;
        EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    }
    EXPECT_TRUE(urls[0].ends_with("/qz/privacy.html"));
    EXPECT_TRUE(urls[1].ends_with("/qz/agreement.html"));
}

TEST_F(ConsentTest, ConsentIsAskedAgainAtTheNextStartUntilTheNextButtonIsUsed) {
    ASSERT_TRUE(harness->tap("AGREE3"));
    // The first run is torn down before the second starts, while the directory and its save file
    // stay, so the new run reads what the old one left.
    harness.reset();
    launchGame();
    ASSERT_TRUE(harness->runUntil("AGREE4", 30));
    EXPECT_EQ(pictureOf("AGREE1"), kOff);
    EXPECT_EQ(pictureOf("AGREE4"), kLocked);
}

} // namespace
} // namespace marlovex::testing
