/*
 * Sets up the display and the frame rate and runs the first scene, while the background and
 * foreground calls stop and restart the frame loop. A window or scene that cannot be made ends the
 * launch with false.
 */
#include "app/GameApplication.h"

#include "app/IntroScene.h"
#include "app/SettingScene.h"
#include "clinic/GameScene.h"
#include "engine/core/Director.h"

namespace marlovex {

bool GameApplication::launch() {
    // On a phone the host has made the view already; on the desktop the game opens its own window.
    if (!hasView() && !openWindow("Marlovex", {720, 1280}, 0.65f))
        return false;
    Director& director = Director::get();
    director.setDesignResolution({1080, 1920});
    director.setFrameInterval(1.0 / 60);
    // The clinic gets its way to the settings as a function pointer, set before any scene is
    // built.
    GameScene::settingsScene = &SettingScene::createScene;
    Ptr<Scene> scene = firstScene();
    if (!scene)
        return false;
    director.runWithScene(std::move(scene));
    return true;
}

Ptr<Scene> GameApplication::firstScene() {
    return IntroScene::createScene();
}

void GameApplication::enterBackground() {
    Director::get().stopAnimation();
}

void GameApplication::enterForeground() {
    Director::get().startAnimation();
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

std::unique_ptr<Application> makeGameApplication() {
    return std::make_unique<GameApplication>();
}

} // namespace marlovex
