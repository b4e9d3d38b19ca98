/*
 * Makes frame animations, from numbered or listed frame names or by lookup in the Director's
 * registry, and starts them looping on sprites. It also creates the small digit labels that other
 * screens use. A failed lookup gives null, which loopAnimation accepts, so the two can be chained
 * without a check in between.
 */
#include "ui/Looks.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

Ptr<Animation> emptyAnimation(float delay) {
    auto animation = std::make_shared<Animation>();
    animation->delay = delay;
    return animation;
}

} // namespace

Ptr<Animation> numberedFrames(std::string_view pattern, int first, int count, float delay) {
    Ptr<Animation> animation = emptyAnimation(delay);
    FrameCache& frames = Director::get().frames();
    // With first 1 and count 3 the loop resolves numbers 1, 2 and 3; a count of 0 gives an
    // animation without frames. The pattern is known only at run time, hence fmt::runtime, and a
    // malformed one throws.
    for (int number = first; number < first + count; ++number)
        animation->frames.push_back(frames.resolve(frame(fmt::format(fmt::runtime(pattern), number))));
    return animation;
}

Ptr<Animation> namedFrames(std::initializer_list<std::string_view> names, float delay) {
    Ptr<Animation> animation = emptyAnimation(delay);
    FrameCache& frames = Director::get().frames();
    for (std::string_view name : names)
        animation->frames.push_back(frames.resolve(frame(std::string(name))));
    return animation;
}

Ptr<Animation> registeredAnimation(std::string_view name) {
    Ptr<Animation> animation = Director::get().animations().find(name);
    if (!animation)
        logError("No animation is registered as {}", name);
    return animation;
}

Sprite& loopAnimation(Sprite& sprite, const Ptr<Animation>& animation) {
    // Earlier actions on the sprite are not stopped here; a caller that restarts a loop must do
    // that first.
    if (animation)
        sprite.run(repeatForever(animate(animation)));
    return sprite;
}

CharMapLabel& addSmallDigits(Node& parent, std::string_view text) {
    // The map begins at '0', so the text should consist of digits.
    return parent.add<CharMapLabel>(std::string(text), std::string(kSmallDigits), 6, 7, U'0');
}

CharMapLabel& addSmallDigits(Node& parent, int value) {
    return addSmallDigits(parent, std::to_string(value));
}

} // namespace marlovex
