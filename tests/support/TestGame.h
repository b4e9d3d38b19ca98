#pragma once

#include "app/GameApplication.h"
#include "engine/core/Ptr.h"
#include "support/Harness.h"

#include <filesystem>
#include <functional>

// A small game for the platform's own tests: it launches through the real game's own start-up (its window, the
// fixed-height design resolution, 60 frames a second) and then shows the scene that the test builds.

namespace marlovex {

namespace testing {

class TestGame : public GameApplication {
public:
    using SceneMaker = std::function<Ptr<Scene>()>;

    explicit TestGame(SceneMaker firstScene) : firstScene_(std::move(firstScene)) {}

    /// Stops and restarts the frame loop, and counts how often.
    void enterBackground() override;
    void enterForeground() override;

    int backgrounds = 0;
    int foregrounds = 0;

protected:
    Ptr<Scene> firstScene() override { return firstScene_(); }

private:
    SceneMaker firstScene_;
};

/// Puts the labels' system font under an asset folder, as the game's baked assets carry it.
void provideSystemFont(const std::filesystem::path& assets);

/// Makes a TestGame for the harness.
ApplicationFactory testGame(TestGame::SceneMaker firstScene);

} // namespace testing
} // namespace marlovex
