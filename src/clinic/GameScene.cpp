/*
 * Creates the clinic layer inside its scene and runs its set-up in a fixed order, ending with
 * frame updates switched on. The player's state is loaded before the screen is built and before
 * the clinic step is compared.
 */
#include "clinic/GameScene.h"

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Host.h"

namespace marlovex {

Ptr<Scene> GameScene::createScene() {
    auto scene = marlovex::create<Scene>();
    // If the layer fails to initialise, the scene is still returned, only empty.
    if (auto clinic = create())
        scene->addChild(clinic);
    return scene;
}

Ptr<GameScene> GameScene::create() {
    return marlovex::create<GameScene>();
}

bool GameScene::init() {
    if (!Layer::init())
        return false;
    visibleSize = Director::get().visibleSize();
    selectedTab = 0;
    initData();
    loadPlayer();
    startSounds();
    initUI();
    addListeners();
    // The clinic that has grown to its last step tells the host app at every start.
    if (Player::u_back == kClinicSteps.high)
        pushServer();
    scheduleUpdate();
    return true;
}

void GameScene::pushServer() {
    Host& host = Director::get().host();
    logDebug("pushServer Method()");
    const auto method = host.findStaticMethod(kHostActivityClass, "pushServer", "()V");
    // A host without this method is skipped silently; the class is released only after the call.
    if (!method)
        return;
    logDebug("Send To SERVER");
    host.callStaticVoidMethod(*method);
    host.releaseClass(*method);
}

} // namespace marlovex
