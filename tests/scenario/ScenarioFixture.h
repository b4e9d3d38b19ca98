#pragma once

// The whole game as a player has it: a save file prepared in a fresh directory, the real application launched on
// the headless harness from its logo to the clinic, and a player's hands on it, taps and drags on what the screen
// shows. A restart ends the application and launches it again over the same file.

#include "clinic/GameScene.h"
#include "consult/Patientpopup.h"
#include "data/Database.h"
#include "data/Player.h"
#include "data/firstinput.h"
#include "engine/ServicesFixture.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "support/Harness.h"
#include "ui/TabBar.h"
#include "ui/Toast.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marlovex::testing {

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setWritableDirectory(directory.path.string() + "/");
        ASSERT_TRUE(firstinput().makeDB(savePath()).ok());
        // The consent given and the tutorial played: the game opens on the clinic.
        store("UPDATE UserTable SET u_first = 2;");
    }

    void TearDown() override {
        game.reset();
        setWritableDirectory("");
    }

    std::string savePath() const { return directory.path.string() + "/tovrel.sqlite"; }

    /// Changes the save file while the game is not running.
    void store(const std::string& sql) { ASSERT_TRUE(Database(savePath()).execute(sql)) << sql; }
    /// The first column of the first row of a query on the save file; -1 for no row.
    int stored(const std::string& sql) {
        Database db(savePath());
        Statement query = db.prepare(sql);
        return query.step() ? query.integer(0) : -1;
    }
    std::string storedText(const std::string& sql) {
        Database db(savePath());
        Statement query = db.prepare(sql);
        return query.step() ? query.text(0) : std::string("(no row)");
    }

    /// Launches the game and runs until the clinic is on screen and its rooms have faded in. `scriptRolls` may
    /// fix rolls of the game's chance before anything is drawn.
    void launch(std::uint64_t seed = 1, const std::function<void(ScriptedRandom&)>& scriptRolls = {}) {
        HarnessOptions options;
        options.dataDirectory = directory.path.string() + "/";
        options.seed = seed;
        options.frame = frame;
        game = std::make_unique<Harness>(options);
        if (scriptRolls)
            scriptRolls(game->services().random);
        ASSERT_TRUE(game->launch(makeGameApplication));
        ASSERT_TRUE(game->runUntil("BED_LAYER", 30)) << "the clinic did not open";
        game->wait(3);
    }
    /// Ends the game as closing the window does, and starts it again over the same save file.
    void restart(std::uint64_t seed = 2) {
        game.reset();
        launch(seed);
    }

    GameScene& clinic() {
        Scene* scene = game->director().runningScene();
        GameScene* found = nullptr;
        if (scene != nullptr)
            for (const Ptr<Node>& child : scene->children())
                if ((found = dynamic_cast<GameScene*>(child.get())) != nullptr)
                    break;
        if (found == nullptr)
            throw std::runtime_error("the clinic is not on screen");
        return *found;
    }
    Patientpopup& popup() { return *dynamic_cast<Patientpopup*>(clinic().patientPopup); }
    Random& chance() { return game->director().random(); }

    // ---- the player's hands -----------------------------------------------------------------------------------
    void tap(Vec2 point) { game->tap(point); }
    void tap(const Node& node) { game->tap(node.worldBox().centre()); }
    /// Taps the topmost shown node of that name; the test stops when there is none.
    void tap(std::string_view name) {
        if (!game->tap(name))
            throw std::runtime_error("nothing named " + std::string(name) + " is on screen");
    }
    /// A finger pressed at `from`, moved to `to` in `steps` moves, and lifted there.
    void drag(Vec2 from, Vec2 to, int steps = 8) {
        game->press(from);
        for (int step = 1; step <= steps; ++step)
            game->move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        game->release();
    }
    void openTab(Tab tab) {
        Node* item = clinic().tabBar->child(static_cast<int>(tab));
        if (item == nullptr)
            throw std::runtime_error("the tab bar has no such tab");
        tap(*item);
        game->wait(0.5);
    }
    /// Runs frames until `done` holds; false when `seconds` pass first.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        const auto limit = static_cast<long long>(seconds * 60);
        for (long long frame = 0; frame < limit; ++frame) {
            if (done())
                return true;
            game->frame();
        }
        return done();
    }

    // ---- what the screen shows --------------------------------------------------------------------------------
    std::string goldShown() { return clinic().hud.goldLabel->text(); }
    std::string deathsShown() { return clinic().hud.deathLabel->text(); }
    std::string fameShown() { return clinic().hud.fameLabel->text(); }
    std::string toastShown() {
        const auto toast = GameScene::spr_toast.lock();
        auto* label = toast ? toast->child<Label>(kToastTextTag) : nullptr;
        return label != nullptr && toast->isVisible() ? label->text() : std::string();
    }
    /// A shown label's text under the node, found by name; empty when there is none.
    static std::string textOf(const Node* node) {
        if (const auto* label = dynamic_cast<const Label*>(node))
            return label->text();
        if (const auto* label = dynamic_cast<const CharMapLabel*>(node))
            return label->text();
        return {};
    }
    /// Nothing asked for was missing and nothing was logged as an error since the last look.
    void expectClean() {
        const ServiceEvents events = game->events();
        EXPECT_TRUE(events.missing.empty()) << ::testing::PrintToString(events.missing);
        const std::vector<std::string> lines = errors.take();
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    }
    /// A screenshot into scenario_shots/ of the directory the test runs in.
    void shot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::current_path() / "scenario_shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(game->shot((folder / (name + ".png")).string()));
    }

    TempDirectory directory;
    ErrorRecorder errors;
    /// The window the game is launched in, in pixels.
    Size frame = shotFrame();
    std::unique_ptr<Harness> game;
};

} // namespace marlovex::testing
