/*
 * Starts the game through its real entry point with no display configured, and checks that it
 * fails with one logged error.
 */
#include "engine/ServicesFixture.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace marlovex::testing {
namespace {

TEST(Desktop, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
    const ScopedVariable display("DISPLAY", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    TempDirectory home;
    const ScopedVariable data("XDG_DATA_HOME", home.path.c_str());
    ErrorRecorder errors;
    bool launched = false;
    // The flag is set only when the game asks for its first scene, so it shows whether the run got
    // that far.
    TestGame game([&] {
        launched = true;
        return create<Scene>();
    });
    EXPECT_NE(run(game, 0, nullptr), 0);
    EXPECT_FALSE(launched);
    EXPECT_EQ(errors.take().size(), 1U);
}

} // namespace
} // namespace marlovex::testing
