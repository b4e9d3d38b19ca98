#include "app/HandOver.h"

#include "clinic/GameScene.h"
#include "data/Player.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <fmt/format.h>

namespace marlovex {
namespace {

/// Until the tutorial has its own scene, the front room of the player's clinic step stands for it, hanging from the
/// top of the screen; the sixth step shows the fifth's room.
Ptr<Scene> tutorialStandIn() {
    const Size visible = Director::get().visibleSize();
    const int step = std::clamp(Player::u_back, 1, 5);
    auto scene = create<Scene>();
    auto layer = create<Layer>();
    layer->name("TutorialScene");
    layer->add<Sprite>(frame(fmt::format("step{:02d}_base.png", step)))
        .anchor(0.5f, 1)
        .at(visible.width / 2, visible.height)
        .scale(5)
        .name("BACKGROUND");
    scene->addChild(layer);
    return scene;
}

} // namespace

// The tutorial's own scene replaces this stand-in: this is the one place to change.
Ptr<Scene> tutorialScene() {
    return tutorialStandIn();
}

Ptr<Scene> clinicScene() {
    return GameScene::createScene();
}

} // namespace marlovex
