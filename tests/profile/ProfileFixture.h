#pragma once

// The clinic over a fresh save file with every sheet and shared animation of the game, and the physician's profile
// opened and worked by taps as a player works it.

#include "app/LoadingLists.h"
#include "app/SharedAnimations.h"
#include "clinic/ClinicFixture.h"
#include "clinic/Physician.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "profile/VelmunPopup.h"
#include "ui/Toast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace marlovex::testing {

class ProfileTest : public ClinicTest {
protected:
    void SetUp() override {
        ClinicTest::SetUp();
        for (std::string_view sheet : loading::kSheets)
            graphics->frames().addSheet(sheet);
        sharedAnimations::registerAll(graphics->frames(), graphics->animations());
    }

    void tapAt(Vec2 point) {
        director->touchBegan(1, point);
        director->touchEnded(1, point);
        frames(1);
    }
    void tap(const Node& node) { tapAt(node.worldBox().centre()); }
    /// A finger put down at `from`, drawn to `to` and lifted there.
    void drag(Vec2 from, Vec2 to) {
        director->touchBegan(1, from);
        frames(1);
        director->touchMoved(1, to);
        frames(1);
        director->touchEnded(1, to);
        frames(1);
    }
    void back() {
        director->keyPressed(KeyCode::Back);
        director->keyReleased(KeyCode::Back);
        frames(1);
    }

    VelmunPopup& profile() { return *dynamic_cast<VelmunPopup*>(clinic->velmunPopup); }
    /// Opens the clinic and then the profile by a tap on the physician.
    VelmunPopup& openProfile() {
        open();
        tapAt(clinic->velmun->touchRect.centre());
        EXPECT_TRUE(profile().isVisible());
        return profile();
    }
    Node& part(std::string_view name) { return *profile().child(name); }
    std::string text(std::string_view name) { return profile().child<Label>(name)->text(); }

    ListView& questList() { return *profile().child("QUEST_POPUP")->child<ListView>("QUESTLIST"); }
    /// The claim area of the list's item, scrolled into view first.
    Node& claimOn(int item) {
        ListView& list = questList();
        Widget* row = list.item(item);
        // Bring the row to the list's top edge so that a tap lands on it.
        const float rowTop = row->position().y + row->contentSize().height;
        list.offset({0, list.contentSize().height - rowTop});
        frames(1);
        return *row->child("PBACK");
    }
    std::string rowText(int item, std::string_view name) { return questList().item(item)->child<Label>(name)->text(); }

    /// The choice window's row in view.
    TableViewCell& choiceRow(int row) {
        auto* table = profile().child<TableView>("TABLE");
        EXPECT_NE(table, nullptr);
        TableViewCell* cell = table ? table->cellAtIndex(row) : nullptr;
        EXPECT_NE(cell, nullptr) << "row " << row;
        static TableViewCell none;
        return cell ? *cell : none;
    }

    /// A tap on the picture of the choice window's row.
    void tapChoice(int row) { tap(*choiceRow(row).child(0)); }

    /// A screenshot into the folder named by MARLOVEX_SHOTS when set, else the test's own folder.
    bool shotAs(std::string_view name) {
        const char* kept = std::getenv("MARLOVEX_SHOTS");
        return shot((kept != nullptr ? std::string(kept) : directory.path.string()) + "/" + std::string(name));
    }

    /// Holds the whole save file until it goes out of scope.
    struct Lock {
        explicit Lock(const std::string& path) : holder(path) { EXPECT_TRUE(holder.execute("BEGIN EXCLUSIVE;")); }
        Database holder;
    };
};

} // namespace marlovex::testing
