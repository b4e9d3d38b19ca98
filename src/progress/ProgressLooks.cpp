/*
 * Plays registered animations once on a sprite and registers the found-light effect, which must
 * happen before playOnce can show it by name.
 */
#include "progress/ProgressLooks.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "ui/Looks.h"

#include <vector>

namespace marlovex {

void playOnce(Sprite& sprite, std::string_view name, Seconds wait, bool thenRemove) {
    std::vector<Ptr<Action>> steps{delay(wait)};
    // An unregistered name only drops the animation; the wait and the removal still run.
    if (const Ptr<Animation> animation = registeredAnimation(name))
        steps.push_back(animate(animation));
    if (thenRemove)
        steps.push_back(removeSelf());
    sprite.run(sequence(std::move(steps)));
}

void registerFoundEffect() {
    AnimationCache& animations = Director::get().animations();
    // Asking first keeps repeated calls from building the effect again.
    if (!animations.find("found_effect"))
        animations.add("found_effect", numberedFrames("foundnewpopup_light_{:02d}.png", 1, 3, 0.1f));
}

} // namespace marlovex
