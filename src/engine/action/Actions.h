#pragma once

#include "engine/action/Action.h"
#include "engine/core/Seconds.h"

#include <functional>
#include <string_view>
#include <vector>

namespace marlovex {

struct Animation;

// ---- tweens -----------------------------------------------------------------------------------------------------
/// Moves to a point; it ends exactly there.
Ptr<Action> moveTo(Seconds length, Vec2 to);
/// Moves by an offset; several at once on one node add up.
Ptr<Action> moveBy(Seconds length, Vec2 offset);
/// Hops `jumps` times of `height` on the way.
Ptr<Action> jumpTo(Seconds length, Vec2 to, float height, int jumps);
Ptr<Action> jumpBy(Seconds length, Vec2 offset, float height, int jumps);
/// A cubic curve from where the node stands through two control points to the end.
Ptr<Action> bezierTo(Seconds length, Vec2 control1, Vec2 control2, Vec2 end);
Ptr<Action> bezierBy(Seconds length, Vec2 control1, Vec2 control2, Vec2 end);
Ptr<Action> scaleTo(Seconds length, float scale);
Ptr<Action> scaleTo(Seconds length, float scaleX, float scaleY);
Ptr<Action> scaleBy(Seconds length, float factor);
Ptr<Action> scaleBy(Seconds length, float factorX, float factorY);
Ptr<Action> fadeTo(Seconds length, int opacity);
Ptr<Action> fadeIn(Seconds length);
Ptr<Action> fadeOut(Seconds length);
/// Blinks `times` times; the node's own flag is as it was before once the blinking ends or is stopped.
Ptr<Action> blink(Seconds length, int times);
Ptr<Action> delay(Seconds length);
/// Shows the frames of an animation; an empty sprite takes the size of the frame shown.
Ptr<Action> animate(Ptr<Animation> animation);
/// Shows the animation registered under `name` now; a name not registered is an error line and takes no time.
Ptr<Action> animate(std::string_view name);

// ---- instant steps ----------------------------------------------------------------------------------------------
Ptr<Action> place(Vec2 position);
Ptr<Action> show();
Ptr<Action> hide();
Ptr<Action> call(std::function<void()> work);
/// Removes the node from its parent, with clean-up; the steps after it still run.
Ptr<Action> removeSelf();

// ---- compositions -----------------------------------------------------------------------------------------------
Ptr<Action> sequence(std::vector<Ptr<Action>> steps);
template <class... Steps>
Ptr<Action> sequence(Ptr<Action> first, Steps... rest) {
    return sequence(std::vector<Ptr<Action>>{std::move(first), std::move(rest)...});
}
/// Runs its actions side by side; it lasts as long as the longest.
Ptr<Action> spawn(std::vector<Ptr<Action>> actions);
template <class... Actions>
Ptr<Action> spawn(Ptr<Action> first, Actions... rest) {
    return spawn(std::vector<Ptr<Action>>{std::move(first), std::move(rest)...});
}
Ptr<Action> repeat(Ptr<Action> action, int times);
Ptr<Action> repeatForever(Ptr<Action> action);

// ---- easings: each runs its action along a curve of time --------------------------------------------------------
Ptr<Action> easeBounceIn(Ptr<Action> action);
Ptr<Action> easeBounceOut(Ptr<Action> action);
Ptr<Action> easeBounceInOut(Ptr<Action> action);
Ptr<Action> easeBackIn(Ptr<Action> action);
Ptr<Action> easeBackOut(Ptr<Action> action);
Ptr<Action> easeBackInOut(Ptr<Action> action);

} // namespace marlovex
