/*
 * Registers and plays the physician's looping animation for the costume worn. changeVelmun finds
 * it by the name registerVelmun gave it, so a costume has to be registered before the change can
 * show.
 */
#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

/// The costume worn, counted from 0.
std::size_t wornCostume() {
    // The stored number counts from 1 and the tables from 0. The clamp comes first, so a number
    // below the range cannot wrap round in the unsigned result.
    return static_cast<std::size_t>(kCostumes.clamp(Player::u_wear) - 1);
}

std::string velmunName(std::size_t costume) {
    return fmt::format("velmun{:02d}", costume);
}

} // namespace

void GameScene::registerVelmun() {
    const std::size_t costume = wornCostume();
    logDebug("Player wear : {}", costume);
    // Costume 2 gives velmun02_{:02d}.png; the placeholder left over is for the frame number, so
    // frame 1 becomes velmun02_01.png.
    const std::string pattern = velmunName(costume) + "_{:02d}.png";
    Director::get().animations().add(
        velmunName(costume), numberedFrames(pattern, 1, Player::velmunCount[costume], Player::velmundelay[costume]));
}

void GameScene::changeVelmun() {
    // The needles' locks in the store follow the costume worn.
    reloadStore();
    // The old loop must stop first, or it would run beside the new one.
    velmun->stopAllActions();
    const std::size_t costume = wornCostume();
    const Ptr<Animation> animation = registeredAnimation(velmunName(costume));
    if (!animation)
        return;
    animation->delay = Player::velmundelay[costume];
    loopAnimation(*velmun, animation);
}

} // namespace marlovex
