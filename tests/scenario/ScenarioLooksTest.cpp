// The screens a player meets around the rooms, in the desktop window's default size, at 3:4 (wider than the phone,
// so more of the clinic shows at the sides) and at 9:20 (narrower, so the whole phone picture shows between bars):
// each clinic step, the quit dialog, the settings, a toast, the profile, the bedding shop and the buy popup. Every
// button on them takes a press just inside each corner of its picture and none just outside its edges, so that
// what the player sees is what answers the finger. The pictures go to scenario_shots/ to be looked at.

#include "scenario/PlayerHands.h"

#include "clinic/Physician.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "supply/StoreLayer.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace marlovex::testing {
namespace {

class LooksScenario : public ClinicScenario, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        frame = GetParam();
    }

    BedRoomLayer& ward() { return *clinic().bedRoom(); }
    /// `mark` stands over the tab, its middle within the tab's width.
    void expectOverTab(const Node& mark, Tab tab) {
        const Rect box = clinic().tabBar->child(static_cast<int>(tab))->worldBox();
        const float middle = mark.worldBox().centre().x;
        EXPECT_GT(middle, box.left) << static_cast<int>(tab);
        EXPECT_LT(middle, box.left + box.width) << static_cast<int>(tab);
    }
    std::string named(const std::string& shot) const {
        return fmt::format("looks_{}_{:.0f}x{:.0f}", shot, frame.width, frame.height);
    }

    static bool shown(const Node& node) {
        for (const Node* at = &node; at != nullptr; at = at->parent())
            if (!at->isVisible())
                return false;
        return true;
    }
    /// Rows of a scrolling list move under the finger, so a press there is a drag's start, not a button's.
    static bool scrolls(const Node& node) {
        for (const Node* at = node.parent(); at != nullptr; at = at->parent())
            if (dynamic_cast<const ScrollView*>(at) != nullptr)
                return true;
        return false;
    }
    /// A shown button or menu entry that answers a press now.
    static bool answers(const Node& node) {
        if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
            const auto* menu = dynamic_cast<const Widget*>(item->parent());
            return item->isEnabled() && menu != nullptr && menu->isEnabled() && menu->isTouchEnabled();
        }
        const auto* widget = dynamic_cast<const Widget*>(&node);
        return widget != nullptr && dynamic_cast<const Menu*>(widget) == nullptr && widget->isEnabled() &&
               widget->isTouchEnabled();
    }
    static bool holdsPress(const Node& node) {
        if (const auto* item = dynamic_cast<const MenuItem*>(&node))
            return item->isSelected();
        const auto* widget = dynamic_cast<const Widget*>(&node);
        return widget != nullptr && widget->isPressed();
    }

    void gather(Node& node, std::vector<Node*>& found) const {
        for (const Ptr<Node>& child : node.children()) {
            if (!child->isVisible())
                continue;
            const Rect box = child->worldBox();
            const Size screen = game->director().visibleSize();
            const bool onScreen = box.width > 8 && box.height > 8 && box.left >= 0 && box.bottom >= 0 &&
                                  box.left + box.width <= screen.width && box.bottom + box.height <= screen.height;
            if (answers(*child) && onScreen && !scrolls(*child) && shown(*child))
                found.push_back(child.get());
            gather(*child, found);
        }
    }

    /// Presses at `point` and says whether `node` took the press; the finger then slides off the screen and lifts,
    /// which cancels the press without acting on it.
    bool pressTakenBy(const Node& node, Vec2 point) {
        game->press(point);
        const bool taken = holdsPress(node);
        game->move({-200, -200});
        game->release();
        return taken;
    }

    /// Every button under `root` (the screen, or the popup that covers it) answers a press just inside each corner
    /// of its picture, and none just outside the middle of each of its edges.
    void expectButtonsAnswerTheirPictures(const std::string& screen, std::size_t atLeast, Node* root = nullptr) {
        std::vector<Node*> buttons;
        gather(root != nullptr ? *root : *game->director().runningScene(), buttons);
        EXPECT_GE(buttons.size(), atLeast) << screen;
        constexpr float kIn = 3;
        constexpr float kOut = 5;
        // Corners as fractions of the box: left or right, bottom or top. Points beyond: the middle of each edge.
        constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
        constexpr std::array<Vec2, 4> kBeyond{{{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1}}};
        for (const Node* button : buttons) {
            const Rect first = button->worldBox();
            const std::string what =
                fmt::format("{} {} at {:.0f},{:.0f}", screen, button->name(), first.left, first.bottom);
            // A button that acts on the press itself (a tab) may move or give up its touch then; it is measured
            // again before each press, and left once it answers no more.
            auto pointIn = [](const Rect& box, Vec2 at, float margin) {
                return Vec2(box.left + (at.x == 0   ? margin
                                        : at.x == 1 ? box.width - margin
                                                    : box.width / 2),
                            box.bottom + (at.y == 0   ? margin
                                          : at.y == 1 ? box.height - margin
                                                      : box.height / 2));
            };
            for (const Vec2 corner : kCorners) {
                if (!answers(*button))
                    break;
                const Vec2 point = pointIn(button->worldBox(), corner, kIn);
                EXPECT_TRUE(pressTakenBy(*button, point)) << what << ": not at " << point.x << "," << point.y;
            }
            for (const Vec2 edge : kBeyond) {
                if (!answers(*button))
                    break;
                const Vec2 point = pointIn(button->worldBox(), edge, -kOut);
                EXPECT_FALSE(pressTakenBy(*button, point)) << what << ": also at " << point.x << "," << point.y;
            }
        }
    }
};

TEST_P(LooksScenario, EveryClinicStepShowsWholeWithItsButtonsWhereTheirPicturesAre) {
    for (int step = 1; step <= 6; ++step) {
        store("UPDATE UserTable SET u_back = " + std::to_string(step) + ";");
        launch();
        shot(named(fmt::format("step{}", step)));
        expectButtonsAnswerTheirPictures(fmt::format("step {}", step), 8);
        expectClean();
        game.reset();
    }
}

TEST_P(LooksScenario, TheDialogsAndPopupsAroundTheRoomsAnswerWhereTheyAreDrawn) {
    store("UPDATE UserTable SET u_gold = 200000;");
    launch();

    game->back();
    game->wait(1);
    ASSERT_TRUE(clinic().quitLayer->isVisible());
    shot(named("quit"));
    expectButtonsAnswerTheirPictures("quit dialog", 2, clinic().quitLayer);
    tap("GCANCEL");
    game->wait(1);

    clinic().showToast(std::string("병실에 환자가 가득 찼습니다!"));
    game->wait(0.5);
    shot(named("toast"));

    // The physician's picture is where the profile opens from.
    const Rect physician = clinic().velmun->worldBox();
    EXPECT_TRUE(clinic().velmun->touchRect.contains(physician.centre()));
    tap(physician.centre());
    game->wait(1);
    ASSERT_TRUE(clinic().velmunPopup->isVisible());
    shot(named("profile"));
    expectButtonsAnswerTheirPictures("profile", 1, clinic().velmunPopup);
    game->back();
    game->wait(1);

    tap(*ward().underList[0]);
    game->wait(1);
    ASSERT_NE(ward().popupNode, nullptr);
    shot(named("bedding_shop"));
    expectButtonsAnswerTheirPictures("bedding shop", 3, ward().popupNode);
    game->back();
    game->wait(1);

    openTab(Tab::Store);
    auto& shop = *clinic().child<StoreLayer>("STORE_LAYER");
    tap(*rowInView(*shop.tableView, 0).child("BUY"));
    game->wait(0.5);
    shot(named("buy_popup"));
    expectButtonsAnswerTheirPictures("buy popup", 4, shop.popupView.layer);
    tap(*shop.popupView.layer->child("CANCEL"));
    game->wait(0.5);

    tap("SETTING");
    game->wait(2);
    ASSERT_NE(game->findShown("TUTORIAL"), nullptr);
    shot(named("settings"));
    expectButtonsAnswerTheirPictures("settings", 4);
    expectClean();
}

TEST_P(LooksScenario, EveryRoomAndTheConsultationAnswerWhereTheyAreDrawn) {
    launch(1, [](ScriptedRandom& rolls) { rolls.script(0, 20, {0}); });
    struct Room {
        Tab tab;
        const char* name;
        std::size_t buttons;
    };
    const std::array<Room, 4> rooms{{{Tab::Pharmacy, "pharmacy", 3},
                                     {Tab::Store, "store", 3},
                                     {Tab::RecordBook, "records", 0},
                                     {Tab::HerbField, "field", 0}}};
    for (const Room& room : rooms) {
        openTab(room.tab);
        game->wait(1);
        shot(named(room.name));
        expectButtonsAnswerTheirPictures(room.name, room.buttons);
        // The pause sign stands over the ward's tab while another room is shown.
        ASSERT_TRUE(clinic().stopIcon->isVisible());
        expectOverTab(*clinic().stopIcon, Tab::Ward);
    }
    // The hint after a death points at the record book's tab.
    expectOverTab(*clinic().tutorialArrow, Tab::RecordBook);

    openTab(Tab::Ward);
    Patient* patient = deskPatient();
    ASSERT_NE(patient, nullptr);
    ASSERT_TRUE(examine(*patient));
    game->wait(1);
    shot(named("consultation"));
    expectButtonsAnswerTheirPictures("consultation", 5, &popup());
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(Windows, LooksScenario, ::testing::Values(Size{720, 1280}, Size{1440, 1920}, Size{900, 2000}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return fmt::format("W{:.0f}x{:.0f}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace marlovex::testing
