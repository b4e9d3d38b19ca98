/*
 * Bends the progress of an action with a bounce or back curve before the action sees it. The
 * public functions pass their curve to `eased`, which wraps the action in an `Ease` of equal
 * duration that hands start, update and stop on to it.
 */
#include "engine/action/Actions.h"

#include "engine/base/Log.h"

namespace marlovex {

namespace {

using Curve = float (*)(float);

/// Runs an action along a curve of its time; the curve ends on 1, so the action ends where it would without it.
class Ease : public Action {
public:
    Ease(Ptr<Action> action, Curve curve) : Action(action->duration()), action_(std::move(action)), curve_(curve) {}

    void start(Node& target) override {
        Action::start(target);
        action_->start(target);
    }

    // The curve is skipped from 1 on, because rounding could leave it just beside 1, and moves and
    // scales land exactly on their goal only at a progress of exactly 1.
    void update(float progress) override { action_->update(progress >= 1 ? 1 : curve_(progress)); }

    void stop() override {
        action_->stop();
        Action::stop();
    }

private:
    Ptr<Action> action_;
    Curve curve_;
};

// Four pieces of one parabola, each shifted and raised to make a lower bounce. At t = 0.5 the
// second piece applies: t becomes about -0.045 and the result is 0.7656.
float bounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f)
        return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float bounceInOut(float t) {
    return t < 0.5f ? bounceIn(t * 2) / 2 : bounceOut(t * 2 - 1) / 2 + 0.5f;
}

/// How far the back easings overshoot.
constexpr float kOvershoot = 1.70158f;

// Dips below 0 before rising: t = 0.5 gives about -0.088, so the wrapped action first runs
// slightly backwards.
float backIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float backInOut(float t) {
    constexpr float s = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1)
        return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

Ptr<Action> eased(Ptr<Action> action, Curve curve) {
    // Caught here because the constructor of `Ease` reads the action's duration; the caller still
    // gets an action it can run.
    if (!action) {
        logError("An easing was given no action");
        return delay(0);
    }
    return std::make_shared<Ease>(std::move(action), curve);
}

} // namespace

Ptr<Action> easeBounceIn(Ptr<Action> action) {
    return eased(std::move(action), bounceIn);
}

Ptr<Action> easeBounceOut(Ptr<Action> action) {
    return eased(std::move(action), bounceOut);
}

Ptr<Action> easeBounceInOut(Ptr<Action> action) {
    return eased(std::move(action), bounceInOut);
}

Ptr<Action> easeBackIn(Ptr<Action> action) {
    return eased(std::move(action), backIn);
}

Ptr<Action> easeBackOut(Ptr<Action> action) {
    return eased(std::move(action), backOut);
}

Ptr<Action> easeBackInOut(Ptr<Action> action) {
    return eased(std::move(action), backInOut);
}

} // namespace marlovex
