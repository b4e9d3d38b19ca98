#pragma once

#include "engine/app/Application.h"
#include "engine/core/Ptr.h"
#include "support/Harness.h"

#include <filesystem>
#include <functional>

// A small game for the platform's own tests: it launches as the real game does (its window, the fixed-height design
// resolution, 60 frames a second) and then shows the scene that the test builds.

namespace marlovex {

class Scene;

namespace testing {

class TestGame : public Application {
public:
    using SceneMaker = std::function<Ptr<Scene>()>;

    explicit TestGame(SceneMaker firstScene) : firstScene_(std::move(firstScene)) {}

    bool launch() override;
    /// Stops and restarts the frame loop, and counts how often.
    void enterBackground() override;
    void enterForeground() override;
    ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }

    int backgrounds = 0;
    int foregrounds = 0;

private:
    SceneMaker firstScene_;
};

/// Puts the labels' system font under an asset folder, as the game's baked assets carry it.
void provideSystemFont(const std::filesystem::path& assets);

/// Makes a TestGame for the harness.
ApplicationFactory testGame(TestGame::SceneMaker firstScene);

} // namespace testing
} // namespace marlovex
