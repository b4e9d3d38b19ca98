#pragma once

// The clinic over a fresh save file with every sheet and shared animation of the game loaded, and taps on the
// store and the herb field as a player makes them.

#include "app/LoadingLists.h"
#include "app/SharedAnimations.h"
#include "clinic/ClinicFixture.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "supply/GetitemLayer.h"
#include "supply/Man.h"
#include "supply/StoreLayer.h"
#include "ui/TabBar.h"
#include "ui/Toast.h"

#include <string>

namespace marlovex::testing {

class SupplyTest : public ClinicTest {
protected:
    void SetUp() override {
        ClinicTest::SetUp();
        for (std::string_view sheet : loading::kSheets)
            graphics->frames().addSheet(sheet);
        sharedAnimations::registerAll(graphics->frames(), graphics->animations());
        store("UPDATE UserTable SET u_gold = 10000;");
    }

    void tapAt(Vec2 point) {
        director->touchBegan(1, point);
        director->touchEnded(1, point);
        frames(1);
    }
    void tap(const Node& node) { tapAt(node.worldBox().centre()); }
    void openTab(Tab tab) { tap(*clinic->child("TMENU")->child(static_cast<int>(tab))); }

    StoreLayer& storeRoom() { return *clinic->child<StoreLayer>("STORE_LAYER"); }
    GetitemLayer& field() { return *clinic->child<GetitemLayer>("YAKCHO_LAYER"); }

    /// The buy button of a row in view.
    Node& buyOnRow(int row) {
        TableViewCell* cell = storeRoom().tableView->cellAtIndex(row);
        EXPECT_NE(cell, nullptr) << "row " << row;
        static Node none;
        return cell != nullptr ? *cell->child("BUY") : none;
    }
    Node& popupPart(std::string_view name) { return *storeRoom().popupView.layer->child(name); }
    std::string priceShown() { return storeRoom().popupView.priceLabel->text(); }

    int storedGold() { return storedNumber("SELECT u_gold FROM UserTable;"); }
    int stock(int herb) {
        return storedNumber("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herb) + ";");
    }

    /// Holds the whole save file until it goes out of scope.
    struct Lock {
        explicit Lock(const std::string& path) : holder(path) { EXPECT_TRUE(holder.execute("BEGIN EXCLUSIVE;")); }
        Database holder;
    };
};

} // namespace marlovex::testing
