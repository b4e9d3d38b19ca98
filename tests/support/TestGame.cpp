#include "support/TestGame.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace marlovex::testing {

bool TestGame::launch() {
    if (!hasView() && !openWindow("Marlovex", {720, 1280}, 0.65f))
        return false;
    Director& director = Director::get();
    director.setDesignResolution({1080, 1920});
    director.setFrameInterval(1.0 / 60);
    Ptr<Scene> scene = firstScene_();
    if (!scene)
        return false;
    director.runWithScene(std::move(scene));
    return true;
}

void TestGame::enterBackground() {
    ++backgrounds;
    Director::get().stopAnimation();
}

void TestGame::enterForeground() {
    ++foregrounds;
    Director::get().startAnimation();
}

void provideSystemFont(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", assets / "fonts/nanumgothic.ttf",
                               std::filesystem::copy_options::overwrite_existing);
}

ApplicationFactory testGame(TestGame::SceneMaker firstScene) {
    return [firstScene = std::move(firstScene)] { return std::make_unique<TestGame>(firstScene); };
}

} // namespace marlovex::testing
