/*
 * Checks how widgets share touches with each other, with the views that hold them and with the
 * scene behind them. Most of it is a table of rules: each rule builds a small scene, plays a
 * gesture on the headless engine and compares the ordered event log with the expected lines. The
 * helpers place their widgets at fixed coordinates, which the gestures rely on, so moving one
 * changes what a gesture hits. Many rules let a handler disable, move or remove the widget being
 * touched, or reload its table, and check that dispatch carries on. Separate tests cover the hit
 * area, pictures and reported positions of buttons, and selection in menus.
 */
#include "WidgetStage.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

namespace marlovex {
namespace {

using testing::box;
using testing::EventLog;
using testing::WidgetStage;

/// A screen with a table of 100-unit rows in a 300 x 300 view at the origin; each row may hold a button "cell<row>"
/// at its left end.
class Rows : public Node, public TableViewDataSource, public TableViewDelegate {
public:
    using Node::init;
    bool init(EventLog* log, int count, bool buttons) {
        // The fields are set before reloadData(), because the table gets its row count and cells
        // from this object, and the cells read buttons_ and log_. The data source and delegate
        // have to be in place by then too.
        log_ = log;
        count_ = count;
        buttons_ = buttons;
        table = &add<TableView>(Size(300, 300));
        table->dataSource(self<Rows>()).delegate(self<Rows>());
        table->reloadData();
        return true;
    }

    Size tableCellSizeForIndex(TableView&, int) override { return {300, 100}; }
    int numberOfCellsInTableView(TableView&) override { return count_; }
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int) override {
        // A reused cell comes back as it is, with the button and handler it got when first made,
        // so nothing row-specific may be fixed at creation.
        if (auto reused = table.dequeueCell())
            return reused;
        auto cell = create<TableViewCell>();
        if (buttons_) {
            cell->add<Button>(box(40, 40)).at(30, 50);
            auto* button = dynamic_cast<Button*>(cell->children().back().get());
            button->onTouch([this](Widget& sender, TouchPhase phase) {
                // The row is looked up at the time of the touch, since a reused cell can stand for
                // a different row than the one it was created for.
                const int row = dynamic_cast<TableViewCell*>(sender.parent())->index();
                log_->lines.emplace_back(fmt::format("cell{} {}", row, testing::phaseName(phase)));
                if (onButton)
                    onButton(*this, sender, phase);
            });
        }
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override {
        log_->lines.emplace_back(fmt::format("row {}", cell.index()));
        if (onRow)
            onRow(*this);
    }

    TableView* table = nullptr;
    // Optional hooks that run after the event is logged and as the last step of their callback, so
    // a rule can reload the table or remove the screen from inside them.
    std::function<void(Rows&, Widget&, TouchPhase)> onButton;
    std::function<void(Rows&)> onRow;

private:
    EventLog* log_ = nullptr;
    int count_ = 0;
    bool buttons_ = false;
};

/// Hears, as a scene's own touch handler does, every touch that nothing swallowed.
void listenAsScene(Scene& scene, EventLog& log) {
    // A line from this listener shows that the touch got past the widgets; its absence from a rule
    // that installs it shows that a widget swallowed the touch.
    TouchListener& listener = scene.listenTouches();
    listener.began = [&log](const Touch&) {
        log.lines.emplace_back("scene began");
        return true;
    };
    listener.ended = [&log](const Touch&) { log.lines.emplace_back("scene ended"); };
}

/// The button "ok", 100 x 100 around (200, 200).
Button& addOk(Node& parent, EventLog& log) {
    auto& ok = parent.add<Button>(box(100, 100));
    ok.onTouch(log.handler("ok"));
    // Centred on (200, 200), the box spans 150 to 250 on both axes when the parent sits at the
    // origin. Callers may call at() or onTouch() again, and the new position or handler takes the
    // place of this one.
    ok.at(200, 200).name("ok");
    return ok;
}

/// A vertical list of three 300 x 100 rows in a 300 x 200 view at the origin; rows 0 and 1 hold a button "b<row>"
/// at their left end, row 2 none. The list reports its selections to the log.
ListView& addList(Node& parent, EventLog& log) {
    auto& list = parent.add<ListView>(Size(300, 200));
    // The 300 units of rows exceed the 200-unit view. It starts at the top, with row 0 at y 100 to
    // 200, row 1 at y 0 to 100 and row 2 below the visible part.
    for (int row = 0; row < 3; ++row) {
        auto item = create<Layout>(Size(300, 100));
        if (row < 2)
            item->add<Button>(box(40, 40)).at(30, 50);
        if (row < 2)
            dynamic_cast<Button&>(*item->children().back()).onTouch(log.handler(fmt::format("b{}", row)));
        list.pushBackItem(item);
    }
    list.onSelect([&log](ListView&, ListEvent event, int index) {
        log.lines.emplace_back(fmt::format("list {} {}", event == ListEvent::SelectionStart ? "start" : "end", index));
    });
    list.name("list");
    return list;
}

/// A 300 x 300 vertical view at the origin with a 600-unit inner area and the button "ok" in it at (200, 200) of the
/// view as it starts.
ScrollView& addViewWithOk(Node& parent, EventLog& log) {
    auto& view = parent.add<ScrollView>(Size(300, 300));
    view.innerSize(Size(300, 600)).name("view");
    // The view starts at offset -300, which is 300 - 600 and shows the top of the inner area.
    // Inner y 500 therefore appears at 500 - 300 = 200, right under kOk.
    addOk(view.inner(), log).at(200, 500);
    return view;
}

void logOffset(WidgetStage& stage, EventLog& log) {
    // Finds the view by the name that addViewWithOk() gave it, so this works just for rules built
    // with that helper.
    auto* view = stage.scene->child<ScrollView>("view");
    log.lines.emplace_back(fmt::format("offset {}", view->offset().y));
}

struct TouchRule {
    // Also becomes the test's name in the suite, so it has to be unique and made of letters,
    // digits or underscores, as GoogleTest demands of parameter names.
    const char* name;
    std::function<void(Scene&, EventLog&)> build;
    std::function<void(WidgetStage&, EventLog&)> gesture;
    std::vector<std::string> expected;
};

const Vec2 kOk(200, 200);
// Far outside the 150 to 250 box of the button that addOk() places.
const Vec2 kAway(700, 900);

void tapOk(WidgetStage& stage, EventLog&) {
    stage.tap(kOk);
}

// GoogleTest finds this by argument lookup when it prints a parameter; without it the output would
// be a dump of the struct's raw bytes.
void PrintTo(const TouchRule& rule, std::ostream* out) {
    *out << rule.name;
}

class TouchRules : public ::testing::TestWithParam<TouchRule> {};

TEST_P(TouchRules, Hold) {
    const TouchRule& rule = GetParam();
    WidgetStage stage;
    EventLog log;
    // The gesture starts after one frame has run on the newly built scene. Log lines are compared
    // as a whole and in order, so an extra, missing or swapped event fails the rule.
    rule.build(*stage.scene, log);
    stage.frames(1);
    rule.gesture(stage, log);
    EXPECT_EQ(log.lines, rule.expected);
}

const TouchRule kTouchRules[] = {
    {"ButtonSwallows",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         addOk(scene, log);
     },
     tapOk,
     {"ok began", "ok ended"}},
    {"MenuItemSwallows",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         auto& menu = scene.add<Menu>();
         menu.addItem(box(100, 100), Face(), [&log](MenuItem&) { log.lines.emplace_back("item"); }).at(kOk);
     },
     tapOk,
     {"item"}},
    {"DisabledMenuItemTakesNoTouch",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         auto& menu = scene.add<Menu>();
         menu.addItem(box(100, 100), Face(), [&log](MenuItem&) { log.lines.emplace_back("item"); }).at(kOk);
         // The item is fetched back from the menu's children, since the chain above ends in at()
         // and its result is not kept.
         dynamic_cast<MenuItem&>(*menu.children().back()).enabled(false);
     },
     tapOk,
     {"scene began", "scene ended"}},
    {"ScrollViewKeepsTouchFromWidgetsBeneathButNotFromScene",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         addOk(scene, log);
         // Added after the button and covering 0 to 400, the view lies on top of it. It keeps the
         // tap from the button yet lets the scene hear it, so blocking widgets and swallowing the
         // touch are separate effects.
         scene.add<ScrollView>(Size(400, 400));
     },
     tapOk,
     {"scene began", "scene ended"}},
    {"DisabledButtonTakesNoTouch",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         addOk(scene, log).enabled(false);
     },
     tapOk,
     {"scene began", "scene ended"}},
    {"HiddenButtonTakesNoTouch",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         addOk(scene, log).visible(false);
     },
     tapOk,
     {"scene began", "scene ended"}},
    {"ButtonUnderHiddenAncestorTakesNoTouch",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         auto& layer = scene.add<Layer>();
         addOk(layer, log);
         // The button's own visible flag stays on; the hidden parent is enough to rule it out.
         // Plain touch listeners differ here, as they still fire under a hidden parent.
         layer.visible(false);
     },
     tapOk,
     {"scene began", "scene ended"}},
    {"ButtonClippedAwayTakesNoTouch",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         // The view shows just 0 to 100 on both axes, so the button inside it, at 150 to 250, is
         // cut off entirely and the tap at (200, 200) falls through to the scene.
         auto& view = scene.add<ScrollView>(Size(100, 100)).at(0, 0);
         addOk(dynamic_cast<ScrollView&>(view).inner(), log);
     },
     tapOk,
     {"scene began", "scene ended"}},
    {"PressReleasedOutsideIsCancelledAndMovesKeepComing",
     [](Scene& scene, EventLog& log) { addOk(scene, log); },
     [](WidgetStage& stage, EventLog&) {
         stage.press(kOk);
         stage.drag(kAway);
         // A second move while already outside shows that leaving the button does not end the
         // press. The outcome is settled at release: cancelled out here, ended if the finger has
         // come back.
         stage.drag(kAway + Vec2(10, 10));
         stage.release(kAway);
     },
     {"ok began", "ok moved", "ok moved", "ok cancelled"}},
    {"PressComingBackInsideEnds",
     [](Scene& scene, EventLog& log) { addOk(scene, log); },
     [](WidgetStage& stage, EventLog&) {
         stage.press(kOk);
         stage.drag(kAway);
         stage.drag(kOk);
         stage.release(kOk);
     },
     {"ok began", "ok moved", "ok moved", "ok ended"}},
    {"WidgetHoldsOneTouchAtATime",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         addOk(scene, log);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.press(kOk, 0);
         // Finger 1 taps the same spot while finger 0 holds the button. The button turns it down,
         // so the scene hears that tap, and the first press still ends normally.
         stage.tap(kOk, 1);
         stage.release(kOk, 0);
     },
     {"ok began", "scene began", "scene ended", "ok ended"}},
    {"ClaimedTouchStaysWhenMovedToAnotherParent",
     [](Scene& scene, EventLog& log) {
         auto& from = scene.add<Layer>();
         auto& to = scene.add<Node>().at(500, 0);
         addOk(from, log).onTouch([&log, &to](Widget& sender, TouchPhase phase) {
             log.lines.emplace_back(std::string("ok ") + testing::phaseName(phase));
             if (phase == TouchPhase::Began) {
                 // The local pointer keeps the button alive between leaving one parent and joining
                 // the other, when no parent holds it. At (200, 200) inside a node at (500, 0) it
                 // lands on (700, 200), exactly where the drag and release go, so the press ends
                 // inside.
                 const auto keep = sender.self();
                 sender.removeFromParent(false);
                 to.addChild(keep);
             }
         });
     },
     [](WidgetStage& stage, EventLog&) {
         stage.press(kOk);
         stage.drag(kOk + Vec2(500, 0));
         stage.release(kOk + Vec2(500, 0));
     },
     {"ok began", "ok moved", "ok ended"}},
    {"DisabledDuringItsPressClosesCancelled",
     [](Scene& scene, EventLog& log) {
         addOk(scene, log).onTouch([&log](Widget& sender, TouchPhase phase) {
             log.lines.emplace_back(std::string("ok ") + testing::phaseName(phase));
             // Disabling during began closes the press with one cancelled, and the drag and
             // release that follow add nothing. The handler runs again for that cancelled and
             // disables the button once more, without causing a second one.
             sender.enabled(false);
         });
     },
     [](WidgetStage& stage, EventLog&) {
         stage.press(kOk);
         stage.drag(kOk);
         stage.release(kOk);
     },
     {"ok began", "ok cancelled"}},
    {"HiddenDuringItsPressClosesCancelled",
     [](Scene& scene, EventLog& log) {
         addOk(scene, log).onTouch([&log](Widget& sender, TouchPhase phase) {
             log.lines.emplace_back(std::string("ok ") + testing::phaseName(phase));
             sender.visible(false);
         });
     },
     tapOk,
     {"ok began", "ok cancelled"}},
    {"TableTapSelectsRow",
     [](Scene& scene, EventLog& log) { scene.addChild(create<Rows>(&log, 5, false)); },
     [](WidgetStage& stage, EventLog&) {
         // Row 0 is at the top, where y is largest: it spans 200 to 300, so y 250 hits row 0 and y
         // 50 hits row 2.
         stage.tap({150, 250});
         stage.tap({150, 50});
     },
     {"row 0", "row 2"}},
    {"TableDragSelectsNothing",
     [](Scene& scene, EventLog& log) { scene.addChild(create<Rows>(&log, 5, false)); },
     [](WidgetStage& stage, EventLog&) {
         // Five rows make 500 units in a 300-unit view, so there is room to scroll, and a drag of
         // 70 units counts as scrolling instead of a tap on a row.
         stage.swipe({150, 150}, {150, 220});
     },
     {}},
    {"ButtonInCellWinsOverRow",
     [](Scene& scene, EventLog& log) { scene.addChild(create<Rows>(&log, 5, true)); },
     [](WidgetStage& stage, EventLog&) {
         // The button spans x 10 to 50 and y 230 to 270 in row 0. The tap lands on it, and no "row
         // 0" line follows.
         stage.tap({30, 250});
     },
     {"cell0 began", "cell0 ended"}},
    {"ButtonsWorkInTableWhoseTouchIsOff",
     [](Scene& scene, EventLog& log) {
         auto rows = create<Rows>(&log, 5, true);
         rows->table->touchEnabled(false);
         scene.addChild(rows);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({30, 150});
         // This tap hits row 1 beside its button and logs nothing, because switching the table's
         // touch off stops row selection but not the buttons in the cells.
         stage.tap({150, 150});
     },
     {"cell1 began", "cell1 ended"}},
    {"ListTapOnWidgetReachesItAndSelectsItem",
     [](Scene& scene, EventLog& log) { addList(scene, log); },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({30, 50});
     },
     {"list start 1", "b1 began", "list end 1", "b1 ended"}},
    {"ListItemWithoutWidgetIsNotSelected",
     [](Scene& scene, EventLog& log) {
         auto& list = addList(scene, log);
         // Offset 0 shows the bottom of the list, which brings row 2, the one without a button, to
         // y 0 to 100 under the tap.
         list.offset(Vec2(0, 0));
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({150, 50});
     },
     {}},
    {"ScrolledListItemIsNotSelected",
     [](Scene& scene, EventLog& log) { addList(scene, log); },
     [](WidgetStage& stage, EventLog&) {
         // The finger goes from 150 to 170 and then 190. The selection start was reported at the
         // press, but once the list scrolls there is no matching end, so code that listens for
         // selection cannot count on pairs.
         stage.swipe({30, 150}, {30, 190}, 2);
     },
     {"list start 0", "b0 began", "b0 moved", "b0 moved", "b0 cancelled"}},
    {"DragFromButtonScrollsViewAndCancelsButton",
     [](Scene& scene, EventLog& log) { addViewWithOk(scene, log); },
     [](WidgetStage& stage, EventLog& log) {
         // The inner area follows the finger by 80, from -300 to -220, and the button travels with
         // it to y 230 to 330. The release at y 280 is thus still inside the button, so the
         // cancelled comes from the scrolling and not from leaving it.
         stage.swipe(kOk, kOk + Vec2(0, 80), 2);
         logOffset(stage, log);
     },
     {"ok began", "ok moved", "ok moved", "ok cancelled", "offset -220"}},
    {"DragFromButtonInViewWithTouchOffLeavesViewStill",
     [](Scene& scene, EventLog& log) { addViewWithOk(scene, log).touchEnabled(false); },
     [](WidgetStage& stage, EventLog& log) {
         // A shorter drag of 40 ends at y 240, inside the unmoved button, so the press can end
         // normally while the offset stays at -300.
         stage.swipe(kOk, kOk + Vec2(0, 40), 2);
         logOffset(stage, log);
     },
     {"ok began", "ok moved", "ok moved", "ok ended", "offset -300"}},
    {"SwitchingViewTouchOffMidDragStopsOnlyTheScrolling",
     [](Scene& scene, EventLog& log) {
         auto& view = addViewWithOk(scene, log);
         dynamic_cast<Button&>(*view.inner().children().back()).onTouch([&log, &view](Widget&, TouchPhase phase) {
             log.lines.emplace_back(std::string("ok ") + testing::phaseName(phase));
             if (phase == TouchPhase::Moved)
                 view.touchEnabled(false);
         });
     },
     [](WidgetStage& stage, EventLog& log) {
         // The steps go to y 240, 280 and 320. The first scrolls by 40, to -260, before the
         // handler switches the view's touch off; the other two no longer scroll but still reach
         // the button. It now spans y 190 to 290, so the release at 320 is outside.
         stage.swipe(kOk, kOk + Vec2(0, 120), 3);
         logOffset(stage, log);
     },
     {"ok began", "ok moved", "ok moved", "ok moved", "ok cancelled", "offset -260"}},
    {"HandlerMayRemoveItsOwnButton",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         addOk(scene, log).onTouch([&log](Widget& sender, TouchPhase phase) {
             log.lines.emplace_back(std::string("ok ") + testing::phaseName(phase));
             if (phase == TouchPhase::Ended)
                 sender.removeFromParent();
         });
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap(kOk);
         stage.tap(kOk);
     },
     {"ok began", "ok ended", "scene began", "scene ended"}},
    {"HandlerMayRemoveAnAncestor",
     [](Scene& scene, EventLog& log) {
         auto& layer = scene.add<Layer>();
         addOk(layer, log).onTouch([&log, &layer](Widget&, TouchPhase phase) {
             log.lines.emplace_back(std::string("ok ") + testing::phaseName(phase));
             // Removing the layer during began drops the press silently: the handler gets no
             // moved, no ended and not even a cancelled.
             if (phase == TouchPhase::Began)
                 layer.removeFromParent();
         });
     },
     [](WidgetStage& stage, EventLog&) {
         stage.press(kOk);
         stage.drag(kOk);
         stage.release(kOk);
     },
     {"ok began"}},
    {"CellButtonMayReloadItsTable",
     [](Scene& scene, EventLog& log) {
         auto rows = create<Rows>(&log, 5, true);
         rows->onButton = [](Rows& self, Widget&, TouchPhase phase) {
             // Reloads while the handler of a button in one of the table's cells is still running.
             // The second tap shows that row 0 has a working button afterwards.
             if (phase == TouchPhase::Ended)
                 self.table->reloadData();
         };
         scene.addChild(rows);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({30, 250});
         stage.tap({30, 250});
     },
     {"cell0 began", "cell0 ended", "cell0 began", "cell0 ended"}},
    {"CellButtonMayRemoveItsCell",
     [](Scene& scene, EventLog& log) {
         auto rows = create<Rows>(&log, 5, true);
         rows->onButton = [](Rows&, Widget& sender, TouchPhase phase) {
             // The sender's parent is its cell, so the button goes away with it and its press gets
             // no further event. The second tap checks that the rest of the table still selects
             // rows.
             if (phase == TouchPhase::Began)
                 sender.parent()->removeFromParent();
         };
         scene.addChild(rows);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({30, 250});
         stage.tap({150, 150});
     },
     {"cell0 began", "row 1"}},
    {"ListButtonMayRemoveItsItem",
     [](Scene& scene, EventLog& log) {
         auto& list = addList(scene, log);
         auto& button = dynamic_cast<Button&>(*list.item(0)->children().back());
         // This handler replaces the logging one, so the first tap leaves no b0 lines. After the
         // removal the former row 1 becomes index 0 and moves up to y 100 to 200, so the same tap
         // point now reports b1 under index 0.
         button.onTouch([&list](Widget& sender, TouchPhase phase) {
             if (phase == TouchPhase::Ended)
                 list.removeItem(list.indexOf(*sender.parent()));
         });
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({30, 150});
         stage.tap({30, 150});
     },
     {"list start 0", "list end 0", "list start 0", "b1 began", "list end 0", "b1 ended"}},
    {"MenuCallbackMayRemoveItsMenu",
     [](Scene& scene, EventLog& log) {
         listenAsScene(scene, log);
         auto& menu = scene.add<Menu>();
         menu.addItem(box(100, 100), Face(),
                      [&log, &menu](MenuItem&) {
                          log.lines.emplace_back("item");
                          menu.removeFromParent();
                      })
             .at(kOk);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap(kOk);
         stage.tap(kOk);
     },
     {"item", "scene began", "scene ended"}},
    {"RowTouchMayReloadItsTable",
     [](Scene& scene, EventLog& log) {
         auto rows = create<Rows>(&log, 5, false);
         rows->onRow = [](Rows& self) { self.table->reloadData(); };
         scene.addChild(rows);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({150, 250});
         stage.tap({150, 250});
     },
     {"row 0", "row 0"}},
    {"RowTouchMayRemoveItsScreen",
     [](Scene& scene, EventLog& log) {
         auto rows = create<Rows>(&log, 5, false);
         rows->onRow = [](Rows& self) { self.removeFromParent(); };
         scene.addChild(rows);
         // The scene hears began first, yet "row 0" comes before "scene ended": the row is
         // reported on release, ahead of the scene's own handler. Once the screen is gone, the
         // second tap reaches the scene alone.
         listenAsScene(scene, log);
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({150, 250});
         stage.frames(2);
         stage.tap({150, 250});
     },
     {"scene began", "row 0", "scene ended", "scene began", "scene ended"}},
    {"ListSelectionMayRemoveItsList",
     [](Scene& scene, EventLog& log) {
         // The list goes away at selection end, which is reported before the button's ended, and
         // b0 still gets that ended. The second tap finds no list and logs nothing.
         addList(scene, log).onSelect([&log](ListView& list, ListEvent event, int index) {
             log.lines.emplace_back(
                 fmt::format("list {} {}", event == ListEvent::SelectionStart ? "start" : "end", index));
             if (event == ListEvent::SelectionEnd)
                 list.removeFromParent();
         });
     },
     [](WidgetStage& stage, EventLog&) {
         stage.tap({30, 150});
         stage.frames(2);
         stage.tap({30, 150});
     },
     {"list start 0", "b0 began", "list end 0", "b0 ended"}},
};

INSTANTIATE_TEST_SUITE_P(Widgets, TouchRules, ::testing::ValuesIn(kTouchRules),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- buttons ---------------------------------------------------------------------------------------------------

TEST(ButtonTest, HitsByItsFullTransform) {
    struct Case {
        const char* name;
        std::function<void(Node&)> place;
        Vec2 inside;
        Vec2 outside;
    };
    const Case cases[] = {
        // 100 x 50 at (200, 200), centred: x 150..250, y 175..225.
        {"plain", [](Node&) {}, {245, 222}, {255, 200}},
        // Scale 5: x -50..450, y 75..325.
        {"scaled", [](Node& b) { b.scale(5); }, {440, 320}, {200, 330}},
        // Facing left by a scale of -5 covers the same box.
        {"mirrored", [](Node& b) { b.scale(-5, 5); }, {-40, 80}, {460, 200}},
        // Turned a quarter: x 175..225, y 150..250.
        {"turned", [](Node& b) { b.rotation(90); }, {222, 245}, {245, 222}},
        // Inside a scaled parent at (100, 0), scale 2: x 400..600, y 350..450.
        {"in a scaled parent", [](Node& b) { b.parent()->scale(2).at(100, 0); }, {590, 440}, {350, 400}},
    };
    for (const Case& test : cases) {
        WidgetStage stage;
        // The extra parent lets the last case scale and move what holds the button while the scene
        // stays as it is.
        auto& holder = stage.scene->add<Node>();
        auto& button = holder.add<Button>(box(100, 50));
        button.at(200, 200);
        test.place(button);
        stage.frames(1);
        // The turned case swaps the coordinates of the plain one: (245, 222) is inside the plain
        // button and outside the turned one, so a test that ignored rotation would fail.
        EXPECT_TRUE(button.hitTest(test.inside)) << test.name;
        EXPECT_FALSE(button.hitTest(test.outside)) << test.name;
    }
}

TEST(ButtonTest, FollowsSwappedPictureAndHitsWhenTransparent) {
    WidgetStage stage;
    EventLog log;
    auto& button = stage.scene->add<Button>(box(40, 40));
    button.onTouch(log.handler("b"));
    button.at(200, 200);
    // Zero opacity leaves the button touchable, unlike visible(false). At first it spans x 180 to
    // 220, so x 250 misses; the 120-unit picture widens it to 140 to 260, and the new size is
    // reported at once, with no frame in between.
    button.opacity(0);
    stage.frames(1);
    EXPECT_FALSE(button.hitTest({250, 200}));
    button.normalPicture(box(120, 40));
    EXPECT_EQ(button.contentSize(), Size(120, 40));
    stage.tap({250, 200});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b began", "b ended"}));
}

// A screen may clear a widget's children to restyle it; the widget's own picture and container must not dangle.
TEST(ButtonTest, WidgetsSurviveTheirChildrenBeingCleared) {
    WidgetStage stage;
    EventLog log;
    auto& button = stage.scene->add<Button>(box(40, 40));
    button.onTouch(log.handler("b"));
    button.at(200, 200);
    auto& item = stage.scene->add<MenuItem>(box(40, 40), box(40, 40), [](MenuItem&) {});
    item.at(600, 200);
    auto& view = stage.scene->add<ScrollView>(Size(300, 300));
    view.at(100, 800);
    stage.frames(1);
    button.removeAllChildren();
    item.removeAllChildren();
    view.removeAllChildren();
    // Swapping the picture after the clearing uses the button's own sprite again. The taps, the
    // swipe inside the view, the frames and the draw then exercise all three widgets; the item's
    // callback logs nothing, so just the button's two lines are expected.
    button.normalPicture(box(60, 60));
    stage.tap({200, 200});
    stage.tap({600, 200});
    stage.swipe({250, 1000}, {250, 900});
    stage.frames(2);
    stage.draw();
    EXPECT_EQ(button.contentSize(), Size(60, 60));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b began", "b ended"}));
}

TEST(ButtonTest, PressShowsPressedPictureZoomedAgainstItsOwnScale) {
    WidgetStage stage;
    // Equal in size but separate objects, so the comparisons below tell which frame is shown by
    // identity.
    const auto normal = box(20, 20);
    const auto pressed = box(20, 20);
    const auto disabled = box(20, 20);
    auto& button = stage.scene->add<Button>(normal, pressed, disabled);
    // The zoom is added to the picture's scale, 1 - 0.15 = 0.85, and the button's own scale of 5
    // stays untouched. The picture is then 20 * 5 * 0.85 = 85 wide on screen.
    button.pressZoom(-0.15f).at(200, 200).scale(5);
    stage.frames(1);

    stage.press({200, 200});
    EXPECT_EQ(button.picture().spriteFrame(), pressed);
    EXPECT_FLOAT_EQ(button.picture().scale(), 0.85f);
    EXPECT_FLOAT_EQ(button.scale(), 5);
    EXPECT_FLOAT_EQ(button.picture().worldBox().width, 85);
    // Leaving the button restores the normal picture and scale while the finger is still down,
    // without waiting for the release.
    stage.drag({600, 600});
    EXPECT_EQ(button.picture().spriteFrame(), normal);
    EXPECT_FLOAT_EQ(button.picture().scale(), 1);
    stage.release({600, 600});

    button.enabled(false);
    EXPECT_EQ(button.picture().spriteFrame(), disabled);
}

TEST(ButtonTest, ReportsWhereTouchBeganAndLastMoved) {
    WidgetStage stage;
    auto& button = stage.scene->add<Button>(box(100, 100));
    button.at(200, 200);
    stage.frames(1);
    stage.press({190, 210});
    stage.drag({300, 120});
    stage.drag({320, 100});
    // The release point is not taken as a move, so the last moved position stays at (320, 100).
    // Moves outside the button still update it.
    stage.release({330, 90});
    EXPECT_EQ(button.touchBeganPosition(), Vec2(190, 210));
    EXPECT_EQ(button.touchMovedPosition(), Vec2(320, 100));
}

TEST(MenuTest, PressFollowsFingerAndReleaseOnItemCallsIt) {
    WidgetStage stage;
    std::vector<std::string> calls;
    auto& menu = stage.scene->add<Menu>();
    const auto normal = box(100, 100);
    const auto selected = box(100, 100);
    // The items span x 50 to 150 and 250 to 350. The callback reads the tag when called, by which
    // time the chain has set it.
    for (int tab = 0; tab < 2; ++tab)
        menu.addItem(normal, selected,
                     [&calls](MenuItem& item) { calls.emplace_back(fmt::format("tab {}", item.tag())); })
            .at(100 + 200 * tab, 100)
            .tag(tab);
    auto& first = dynamic_cast<MenuItem&>(*menu.children()[0]);
    auto& second = dynamic_cast<MenuItem&>(*menu.children()[1]);
    stage.frames(1);

    stage.press({100, 100});
    EXPECT_TRUE(first.isSelected());
    EXPECT_EQ(first.picture().spriteFrame(), selected);
    // Sliding onto the neighbour without lifting the finger hands the selection over, so the
    // release calls "tab 1" although the press began on the first item.
    stage.drag({300, 100});
    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(second.isSelected());
    stage.release({300, 100});
    stage.press({100, 100});
    // Released away from both items with no drag in between: no callback runs, and the first item
    // still loses its selection.
    stage.release({600, 600});
    EXPECT_EQ(calls, (std::vector<std::string>{"tab 1"}));
    EXPECT_FALSE(first.isSelected());
}

} // namespace
} // namespace marlovex
