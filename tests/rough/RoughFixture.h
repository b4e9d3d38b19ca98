#pragma once

// The whole game handled roughly: launched headless on a save file made by code (none at all, a new clinic, one
// half way up and one at the top), then fed seeded random taps, drags, back keys, pauses and trips into the
// background, restarted whenever it quits, and afterwards played by taps until a patient at the desk is cured.

#include "app/GameApplication.h"
#include "clinic/GameScene.h"
#include "clinic/Patient.h"
#include "consult/Patientpopup.h"
#include "data/Database.h"
#include "data/Player.h"
#include "data/dbrw.h"
#include "data/firstinput.h"
#include "engine/ServicesFixture.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"
#include "supply/SupplyData.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

namespace marlovex::testing {

/// How far the save file has come before the rough play begins.
enum class Start {
    /// No file: the logo, the consent screen and the first tutorial.
    Nothing,
    /// Just past the tutorial: level 1, the starting gold.
    Early,
    /// Level 8 at the clinic's third step, with gold to spend.
    Middle,
    /// Level 20 at the last step, rich.
    Late,
};

inline const char* startName(Start start) {
    switch (start) {
    case Start::Nothing:
        return "nothing";
    case Start::Early:
        return "early";
    case Start::Middle:
        return "middle";
    case Start::Late:
        return "late";
    }
    return "?";
}

/// What one rough run did, for the long mode's account.
struct RoughTally {
    std::uint64_t inputs = 0;
    std::uint64_t frames = 0;
    int restarts = 0;
    int cures = 0;
    /// The game's own screens, popups and rooms seen shown, by class.
    std::set<std::string> screens;
    /// Pictures, sounds and fonts asked for and not found.
    std::set<std::string> missing;
};

class RoughTest : public ::testing::Test {
protected:
    /// The stored first-run state from which the game opens in the clinic.
    static constexpr int kPastTheTutorial = 2;

    std::string savePath() const { return (folder->path / "tovrel.sqlite").string(); }

    /// Writes the save file for `start` through the save file's own start-up and accessors.
    void makeSave(Start start) {
        if (start == Start::Nothing)
            return;
        ASSERT_TRUE(firstinput().makeDB(savePath()).ok());
        dbrw save(savePath());
        ASSERT_TRUE(save.updateDb(kPastTheTutorial));
        const int levels = start == Start::Early ? 0 : start == Start::Middle ? 7 : 19;
        const int steps = start == Start::Early ? 0 : start == Start::Middle ? 2 : 5;
        const int golds = start == Start::Early ? 0 : start == Start::Middle ? 3 : 40;
        for (int level = 0; level < levels; ++level)
            ASSERT_TRUE(save.updateFame(dbrw::kLevelUpFame, 0));
        for (int step = 0; step < steps; ++step)
            ASSERT_TRUE(save.updateBack());
        for (int gold = 0; gold < golds; ++gold)
            ASSERT_TRUE(save.updateGold(dbrw::kMostGoldAtOnce, 0));
        ASSERT_TRUE(save.updatePlayer(start == Start::Early ? 10 : start == Start::Middle ? 800 : 4000, 0));
        // Every recipe known and a few doses of each made, as a player who has mixed them would have, so
        // that whichever patient comes can be cured by taps.
        const int doses = start == Start::Early ? 3 : start == Start::Middle ? 10 : 40;
        std::vector<int> recipes;
        {
            Database db(savePath());
            Statement rows = db.prepare("SELECT i_no FROM MedicineTable ORDER BY i_no;");
            while (rows.step())
                recipes.push_back(rows.integer(0));
        }
        for (const int recipe : recipes)
            ASSERT_TRUE(save.updateBuyMedicine(recipe).has_value()) << recipe;
        ASSERT_TRUE(Database(savePath()).execute(fmt::format("UPDATE MedicineTable SET i_have = {};", doses)));
        // Herbs in stock for the pharmacy, as bought in the store.
        if (start != Start::Early) {
            for (const storetab1& herb : store_dbrw(savePath()).selectTab1())
                ASSERT_TRUE(store_dbrw(savePath()).buyHerb(herb.number, doses, 0)) << herb.number;
        }
        // A player past the first days has seen the hints.
        if (start != Start::Early) {
            for (int hint = 0; hint < kHintCount; ++hint)
                ASSERT_TRUE(save.updateFirstArg(hint));
        }
    }

    /// Starts the game from its logo on the save file, as a player's restart does.
    void launch(std::uint64_t seed) {
        harness.reset();
        Player::applyRow(kLoadTimePlayer);
        Player::u_start = StartKind::NotYet;
        harness = std::make_unique<Harness>(HarnessOptions{.dataDirectory = folder->path.string() + "/", .seed = seed});
        ASSERT_TRUE(harness->launch(makeGameApplication));
    }

    GameScene* clinic() const {
        for (const NodeInfo& node : harness->tree())
            if (const auto* scene = dynamic_cast<const GameScene*>(node.node); scene && node.shown)
                return const_cast<GameScene*>(scene);
        return nullptr;
    }

    int storedNumber(const std::string& sql) const {
        Database db(savePath());
        Statement query = db.prepare(sql);
        return query.step() ? query.integer(0) : -1;
    }

    void tapNode(const Node& node) { harness->tap(node.worldBox().centre()); }

    // ---- rough handling ---------------------------------------------------------------------------------------
    /// `count` random inputs from `chance`; the game is started again whenever it has quit.
    void playRoughly(SeededRandom& chance, std::uint64_t count, RoughTally& tally) {
        const std::uint64_t framesBefore = harness->frames();
        std::uint64_t frames = 0;
        for (std::uint64_t input = 0; input < count; ++input) {
            if (!harness->isRunning()) {
                noteMissing(tally);
                frames += harness->frames();
                launch(static_cast<std::uint64_t>(chance.roll(1, 1 << 30)));
                ++tally.restarts;
            }
            roughInput(chance);
            if (input % 16 == 0) {
                noteScreens(tally);
                noteMissing(tally);
            }
        }
        noteMissing(tally);
        tally.inputs += count;
        tally.frames += frames + harness->frames() - std::min(framesBefore, harness->frames());
    }

    /// One input of a restless player: mostly taps, anywhere or on something that looks pressable, then drags,
    /// back keys, waits, and now and then the phone put away and taken out again.
    void roughInput(SeededRandom& chance) {
        const auto anywhere = [&chance] {
            return Vec2(static_cast<float>(chance.roll(-20, 1100)), static_cast<float>(chance.roll(-20, 1940)));
        };
        const int kind = chance.roll(0, 99);
        if (kind < 35) {
            harness->tap(anywhere());
        } else if (kind < 65) {
            tapSomethingPressable(chance);
        } else if (kind < 77) {
            Vec2 at = anywhere();
            harness->press(at);
            for (int move = chance.roll(1, 6); move > 0; --move) {
                at = at + Vec2(static_cast<float>(chance.roll(-200, 200)), static_cast<float>(chance.roll(-200, 200)));
                harness->move(at);
            }
            // Now and then the finger stays down across the next inputs.
            if (chance.roll(0, 3) > 0)
                harness->release();
        } else if (kind < 84) {
            harness->back();
        } else if (kind < 95) {
            harness->wait(chance.roll(1, 60) * Harness::kFrame);
        } else if (kind < 98) {
            harness->wait(chance.roll(2, 12));
        } else {
            // The app goes into the background: time passes with no frame, then it comes back.
            harness->application().enterBackground();
            harness->services().clock.advance(chance.roll(1, 600));
            harness->frame();
            harness->application().enterForeground();
            harness->frame();
        }
    }

    void tapSomethingPressable(SeededRandom& chance) {
        std::vector<Vec2> targets;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.enabled.value_or(false) && node.box.width > 0 && node.box.height > 0)
                targets.push_back(node.box.centre());
        if (targets.empty()) {
            harness->frame();
            return;
        }
        harness->tap(targets[static_cast<std::size_t>(chance.roll(0, static_cast<int>(targets.size()) - 1))]);
    }

    void noteMissing(RoughTally& tally) const {
        for (const std::string& name : harness->events().missing)
            tally.missing.insert(name);
    }

    /// The game's own classes among the scene's upper nodes that are shown.
    void noteScreens(RoughTally& tally) const {
        for (const NodeInfo& node : harness->tree()) {
            if (node.depth > 3 || !node.shown || node.node == nullptr)
                continue;
            int status = 0;
            char* name = abi::__cxa_demangle(typeid(*node.node).name(), nullptr, nullptr, &status);
            std::string text = status == 0 && name ? name : typeid(*node.node).name();
            std::free(name);
            if (text.starts_with("marlovex::") && !text.starts_with("marlovex::Button") &&
                text.find("::", 10) == std::string::npos)
                tally.screens.insert(text.substr(10));
        }
    }

    /// One rough run from a fresh save of `start`, then the checks that every run must pass.
    void roughRun(Start start, std::uint64_t seed, std::uint64_t inputs, RoughTally& tally) {
        SCOPED_TRACE(fmt::format("from {} with seed {}", startName(start), seed));
        makeSave(start);
        ASSERT_FALSE(HasFatalFailure());
        launch(seed);
        SeededRandom chance(seed);
        playRoughly(chance, inputs, tally);
        harness.reset();
        EXPECT_TRUE(tally.missing.empty()) << fmt::format("missing: {}", fmt::join(tally.missing, ", "));
        ASSERT_EQ(integrity(), "ok");
        // A first run that never reached the clinic has no clinic to cure in yet: the guide's script brings the
        // player there, and the tutorial's own tests play it through, fidgeting at every step.
        if (dbrw(savePath()).selectDb() < kPastTheTutorial)
            return;
        if (cureByTaps(seed))
            ++tally.cures;
        harness.reset();
    }

    // ---- the cure afterwards -------------------------------------------------------------------------------
    /// Starts the game again on the file and, by taps alone, cures a patient at the desk with a known medicine
    /// in stock; true once the file shows the cure's pay. Tries the next patient when one could not be cured.
    bool cureByTaps(std::uint64_t seed) {
        launch(seed);
        if (!harness->runUntil("SETTING", 40) || clinic() == nullptr) {
            ADD_FAILURE() << "the clinic did not open";
            return false;
        }
        cureNotes.clear();
        for (int patient = 0; patient < 12; ++patient)
            if (cureOne())
                return true;
        ADD_FAILURE() << "no cure:" << cureNotes;
        return false;
    }

    bool cureOne() {
        for (int i = 0; i < 60 * 90 && clinic() && !clinic()->nowPatient; ++i)
            harness->frame();
        GameScene* scene = clinic();
        if (!scene || !scene->nowPatient) {
            ADD_FAILURE() << "no patient came to the desk";
            return false;
        }
        // The patient walks up before it can be examined.
        harness->wait(1.5);
        if (!scene->nowPatient) {
            cureNotes += " the patient left before it was examined;";
            return false;
        }
        const Ptr<Patient> patient = scene->nowPatient;
        const int goldBefore = storedNumber("SELECT u_gold FROM UserTable;");
        auto* popup = dynamic_cast<Patientpopup*>(scene->patientPopup);
        for (int tries = 0; tries < 4 && popup && !popup->isOpen; ++tries) {
            tapNode(*patient);
            harness->wait(0.5);
        }
        if (!popup || !popup->isOpen || !popup->nowItem) {
            // A patient who treats itself, or one not waiting to be examined, is let go; the next one comes.
            cureNotes += " the consultation did not open;";
            for (int i = 0; i < 60 * 60 && clinic() && clinic()->nowPatient == patient; ++i)
                harness->frame();
            return false;
        }
        const patient_item sick = *popup->nowItem;
        tapNode(*popup->child("tab_1"));
        harness->wait(0.3);
        const int row = bestRecipeRow(*popup, sick);
        if (row < 0 || !showRow(*popup, row)) {
            cureNotes +=
                fmt::format(" no medicine row for disease {} among {};", sick.p_content, popup->shownMItems.size());
            return false;
        }
        tapNode(*popup->tableView->cellAtIndex(row));
        if (!harness->tap("CHUBANG")) {
            cureNotes += " no prescribe button;";
            return false;
        }
        // The outcome, the coins and the patient's leaving.
        harness->wait(12);
        for (int i = 0; i < 3 && harness->findShown("CLOSE"); ++i) {
            harness->tap("CLOSE");
            harness->wait(1);
        }
        if (storedNumber("SELECT u_gold FROM UserTable;") > goldBefore)
            return true;
        cureNotes += fmt::format(" disease {} given row {} brought no pay;", sick.p_content, row);
        return false;
    }

    /// The row of the known-medicine tab that cures the patient: its own recipe, else the one that treats the
    /// most of its symptoms.
    static int bestRecipeRow(const Patientpopup& popup, const patient_item& sick) {
        int best = -1;
        int bestScore = -1;
        for (int row = 0; row < static_cast<int>(popup.shownMItems.size()); ++row) {
            const medicine_item* recipe = popup.shownRecipe(row);
            if (!recipe)
                continue;
            int score = recipe->i_medicine == sick.p_content && sick.p_content >= 0 ? 1000 : 0;
            for (const int symptom : sick.p_symptom)
                score += std::count(recipe->i_symptom.begin(), recipe->i_symptom.end(), symptom) > 0 ? 1 : 0;
            if (score > bestScore) {
                best = row;
                bestScore = score;
            }
        }
        return best;
    }

    /// Drags the table until the middle of the row lies inside it, where a tap reaches the row.
    bool showRow(Patientpopup& popup, int row) {
        TableView& table = *popup.tableView;
        const auto within = [&] {
            const TableViewCell* cell = table.cellAtIndex(row);
            return cell != nullptr && table.worldBox().contains(cell->worldBox().centre());
        };
        for (int drags = 0; drags < 60 && !within(); ++drags) {
            const Rect box = table.worldBox();
            const TableViewCell* cell = table.cellAtIndex(row);
            // A row below the table comes up with a drag upwards; an unseen one is looked for below first.
            const bool up = cell != nullptr ? cell->worldBox().centre().y < box.centre().y : drags < 30;
            const Vec2 from = box.centre();
            harness->press(from);
            for (int step = 1; step <= 4; ++step)
                harness->move(from + Vec2(0, (up ? 30.0f : -30.0f) * static_cast<float>(step)));
            harness->release();
            harness->wait(0.6);
        }
        return within();
    }

    /// The file passes SQLite's own check of its pages and indexes.
    std::string integrity() const {
        Database db(savePath());
        Statement check = db.prepare("PRAGMA integrity_check;");
        return check.step() ? check.text(0) : "unreadable: " + db.errorMessage();
    }

    /// The player's directory, a fresh one for each run.
    std::unique_ptr<TempDirectory> folder = std::make_unique<TempDirectory>();
    std::unique_ptr<Harness> harness;
    /// Why the patients tried after a run were not cured.
    std::string cureNotes;
};

} // namespace marlovex::testing
