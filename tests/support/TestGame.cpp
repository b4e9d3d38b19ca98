/*
 * Counts background and foreground switches before passing them on, and supplies a font and a
 * factory.
 */
#include "support/TestGame.h"

#include "engine/core/Scene.h"

namespace marlovex::testing {

void TestGame::enterBackground() {
    ++backgrounds;
    GameApplication::enterBackground();
}

void TestGame::enterForeground() {
    ++foregrounds;
    GameApplication::enterForeground();
}

void provideSystemFont(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "fonts");
    // Without overwrite_existing, a second call on the same folder would throw.
    std::filesystem::copy_file("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", assets / "fonts/nanumgothic.ttf",
                               std::filesystem::copy_options::overwrite_existing);
}

ApplicationFactory testGame(TestGame::SceneMaker firstScene) {
    // Each call copies the scene maker, so the factory can be used again.
    return [firstScene = std::move(firstScene)] { return std::make_unique<TestGame>(firstScene); };
}

} // namespace marlovex::testing
