#pragma once

#include "app/LoadingLists.h"
#include "data/Database.h"
#include "data/Player.h"
#include "data/dbrw.h"
#include "data/firstinput.h"
#include "engine/ServicesFixture.h"
#include "engine/core/Director.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace marlovex::testing {

/// The game, or one of its screens, run headless over a save file in a fresh directory.
class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        Player::applyRow(kLoadTimePlayer);
        Player::u_start = StartKind::NotYet;
    }

    /// The whole game from its logo on.
    void launchGame() {
        harness = std::make_unique<Harness>(HarnessOptions{.dataDirectory = directory.path.string() + "/"});
        ASSERT_TRUE(harness->launch(makeGameApplication));
    }
    /// One scene in place of the intro.
    void launchScene(TestGame::SceneMaker scene) {
        harness = std::make_unique<Harness>(HarnessOptions{.dataDirectory = directory.path.string() + "/"});
        ASSERT_TRUE(harness->launch(testGame(std::move(scene))));
    }

    /// The sheets that loading brings into memory for every later screen.
    static void loadSharedSheets() {
        for (std::string_view sheet : loading::kSheets)
            ASSERT_TRUE(Director::get().frames().addSheet(sheet)) << sheet;
    }

    /// A save file that has come as far as `first`.
    void saveAtState(int first) const {
        ASSERT_TRUE(firstinput().makeDB(savePath).ok());
        ASSERT_TRUE(dbrw(savePath).updateDb(first));
    }
    int storedNumber(const std::string& sql) const {
        Database db(savePath);
        Statement query = db.prepare(sql);
        return query.step() ? query.integer(0) : -1;
    }

    /// The picture a shown button or sprite of that name wears; empty when none is shown.
    std::string pictureOf(std::string_view name) const {
        const Node* node = harness->findShown(name);
        if (const auto* button = dynamic_cast<const Button*>(node))
            return button->picture().shownPicture().name;
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            return sprite->shownPicture().name;
        return {};
    }
    bool showsText(std::string_view text) const {
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.text == text)
                return true;
        return false;
    }

    TempDirectory directory;
    std::string savePath = (directory.path / "tovrel.sqlite").string();
    std::unique_ptr<Harness> harness;
};

} // namespace marlovex::testing
