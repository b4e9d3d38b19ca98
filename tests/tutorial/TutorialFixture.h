#pragma once

// The whole game without a window, from an empty directory or from a save file that has played the tutorial
// already, with what it takes to walk the guide's script: its scene, taps on the scene and on named nodes, the
// tabs, and the save file's every cell to compare before and after.

#include "app/GameApplication.h"
#include "clinic/GameScene.h"
#include "data/Database.h"
#include "data/Player.h"
#include "data/dbrw.h"
#include "data/firstinput.h"
#include "engine/ServicesFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"
#include "tutorial/TutorialScene.h"
#include "ui/TabBar.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace marlovex::testing {

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        Player::applyRow(kLoadTimePlayer);
        Player::u_start = StartKind::NotYet;
    }

    /// A new player: the logo, the consent screen and then the tutorial.
    void startFirstRun(std::uint64_t seed = 1) {
        launch(seed);
        ASSERT_TRUE(harness->runUntil("AGREE4", 30));
        ASSERT_TRUE(harness->tap("AGREE3"));
        ASSERT_TRUE(harness->tap("AGREE4"));
        ASSERT_TRUE(harness->runUntil("TutorialScene", 5));
        harness->wait(1.5);
    }

    /// A player whose clinic runs at `clinicStep`: the tutorial again from the settings over it.
    void startReplay(int clinicStep = 1) {
        ASSERT_TRUE(firstinput().makeDB(savePath).ok());
        ASSERT_TRUE(dbrw(savePath).updateDb(2));
        ASSERT_TRUE(Database(savePath).execute(fmt::format("UPDATE UserTable SET u_back = {};", clinicStep)));
        launch();
        ASSERT_TRUE(harness->runUntil("SETTING", 30));
        clinicBelow = clinic();
        ASSERT_NE(clinicBelow, nullptr);
        harness->wait(0.5);
        ASSERT_TRUE(harness->tap("SETTING"));
        ASSERT_TRUE(harness->runUntil("TUTORIAL", 5));
        ASSERT_TRUE(harness->tap("TUTORIAL"));
        ASSERT_TRUE(harness->runUntil("TutorialScene", 5));
        harness->wait(1.5);
    }

    void launch(std::uint64_t seed = 1) {
        harness = std::make_unique<Harness>(
            HarnessOptions{.dataDirectory = directory.path.string() + "/", .seed = seed, .frame = frame});
        ASSERT_TRUE(harness->launch(makeGameApplication));
    }

    TutorialScene* tutorial() const {
        return const_cast<TutorialScene*>(dynamic_cast<const TutorialScene*>(harness->findShown("TutorialScene")));
    }
    GameScene* clinic() const {
        for (const NodeInfo& node : harness->tree())
            if (const auto* scene = dynamic_cast<const GameScene*>(node.node); scene && node.shown)
                return const_cast<GameScene*>(scene);
        return nullptr;
    }
    int step() const { return tutorial() ? tutorial()->tutorial_state : -1; }

    /// A tap on the talk box, where nothing but the scene hears it.
    void tapScene() { harness->tap(Vec2(540, 200)); }
    /// Finishes the line if it is still typing, then taps on.
    void tapOn() {
        if (tutorial() && tutorial()->typing)
            tapScene();
        tapScene();
    }
    void tapTab(Tab tab) {
        for (const TabEntry& entry : kTabs)
            if (entry.tab == tab)
                harness->tap(
                    Vec2(harness->director().visibleSize().width - entry.fromRight, 1920 - kTabBarBelowTop + 40));
    }
    void tapNode(const Node& node) { harness->tap(node.worldBox().centre()); }

    /// Every cell of every table, by table, row and column.
    std::map<std::string, std::string> cells() const {
        std::map<std::string, std::string> all;
        Database db(savePath);
        Statement tables = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
        std::vector<std::string> names;
        while (tables.step())
            names.push_back(tables.text(0));
        for (const std::string& table : names) {
            std::vector<std::string> columns;
            Statement info = db.prepare("PRAGMA table_info(" + table + ");");
            while (info.step())
                columns.push_back(info.text(1));
            Statement rows = db.prepare("SELECT * FROM " + table + ";");
            for (int row = 0; rows.step(); ++row)
                for (int column = 0; column < rows.columnCount(); ++column)
                    all[table + "." + std::to_string(row) + "." + columns.at(static_cast<std::size_t>(column))] =
                        rows.text(column);
        }
        return all;
    }
    /// The cells whose values differ, and those only one side has. The clinic's count of the patients it has
    /// called in is left out: the clinic beneath a replay calls its next one as soon as it runs again.
    static std::map<std::string, std::string> changes(const std::map<std::string, std::string>& before,
                                                      const std::map<std::string, std::string>& after) {
        std::map<std::string, std::string> changed;
        for (const auto& [cell, value] : after)
            if (cell.ends_with(".p_count"))
                continue;
            else if (auto found = before.find(cell); found == before.end() || found->second != value)
                changed[cell] = value;
        for (const auto& [cell, value] : before)
            if (!after.contains(cell))
                changed[cell] = "(gone)";
        return changed;
    }

    void shoot(const std::string& name) {
        std::filesystem::create_directories("tutorial_shots");
        harness->shot("tutorial_shots/" + name + ".png");
    }

    /// The window the game is launched in, in pixels.
    Size frame = shotFrame();
    /// The clinic that a replay was opened over.
    GameScene* clinicBelow = nullptr;
    TempDirectory directory;
    std::string savePath = (directory.path / "tovrel.sqlite").string();
    std::unique_ptr<Harness> harness;
};

} // namespace marlovex::testing
