#include "app/HandOver.h"

#include "clinic/GameScene.h"
#include "data/Player.h"
#include "tutorial/TutorialScene.h"

namespace marlovex {

Ptr<Scene> tutorialScene() {
    // A first run comes from the intro or the consent screen, which mark it; anything else is a replay from the
    // settings over a running clinic.
    return TutorialScene::createScene(Player::u_start != StartKind::FirstTutorial);
}

Ptr<Scene> clinicScene() {
    return GameScene::createScene();
}

} // namespace marlovex
