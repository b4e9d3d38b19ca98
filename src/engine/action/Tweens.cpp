/*
 * Changes a node's position, scale, opacity or visibility over time. In `start` an action notes
 * the state it sets out from, and `update` works out the new state from that and the progress, so
 * `start` has to come first. Moves, jumps and curves share `Way`, which keeps track of the origin
 * and the end while each subclass supplies only the shape of its path. The functions at the end
 * build the actions and choose between absolute and relative forms.
 */
#include "engine/action/Actions.h"

#include <cmath>

namespace marlovex {

namespace {

/// A way from where the node stands. Relative ways follow other moves of the node made meanwhile, so that several
/// run side by side and add up; ways to a point end exactly on it.
class Way : public Action {
public:
    Way(float length, Vec2 offsetOrEnd, bool toPoint) : Action(length), given_(offsetOrEnd), toPoint_(toPoint) {}

    void start(Node& target) override {
        Action::start(target);
        origin_ = previous_ = target.position();
        // Worked out at each start, so an action that is started again sets out from where the
        // node stands then.
        offset_ = toPoint_ ? given_ - origin_ : given_;
    }

    void update(float progress) override {
        Node& node = *target();
        // Whatever else moved the node since the last update is added to the origin. If this way
        // left the node at x = 10 and it now stands at 15, the origin shifts by 5 and the other
        // move is kept. A way to a point skips this and overrides such moves.
        if (!toPoint_)
            origin_ = origin_ + (node.position() - previous_);
        // Exactly 1 only at the end: an overshooting ease passes beyond it on the way.
        const Vec2 next = toPoint_ && progress == 1 ? given_ : origin_ + shape(progress);
        node.at(next);
        // Has to be what was just set; otherwise the next update would take this way's own step
        // for a move by something else.
        previous_ = next;
    }

protected:
    /// Where the way has got to at `progress`, from its start.
    virtual Vec2 shape(float progress) const = 0;
    Vec2 offset() const { return offset_; }

private:
    Vec2 given_;
    bool toPoint_;
    Vec2 origin_;
    Vec2 previous_;
    Vec2 offset_;
};

class Move : public Way {
public:
    using Way::Way;

protected:
    Vec2 shape(float progress) const override { return offset() * progress; }
};

class Jump : public Way {
public:
    Jump(float length, Vec2 offsetOrEnd, bool toPoint, float height, int jumps)
        : Way(length, offsetOrEnd, toPoint), height_(height), jumps_(jumps) {}

protected:
    // The arc 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle. With 2 jumps,
    // progress 0.25 gives hop 0.5 and the full height; progress 1 gives hop 0, so a relative jump
    // also ends on its offset. With 0 jumps the path is a straight line.
    Vec2 shape(float progress) const override {
        const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0f);
        const Vec2 along = offset() * progress;
        return {along.x, along.y + height_ * 4 * hop * (1 - hop)};
    }

private:
    float height_;
    int jumps_;
};

class Bezier : public Way {
public:
    /// Control points are offsets from the start for a relative curve and points for a curve to a point.
    Bezier(float length, Vec2 control1, Vec2 control2, Vec2 end, bool toPoint)
        : Way(length, end, toPoint), control1_(control1), control2_(control2), toPoint_(toPoint) {}

    void start(Node& target) override {
        Way::start(target);
        // Brings both forms to offsets from the start, which is what `shape` reckons with; for a
        // relative curve the points are offsets already, so nothing is taken off.
        const Vec2 from = toPoint_ ? target.position() : Vec2();
        first_ = control1_ - from;
        second_ = control2_ - from;
    }

protected:
    // A cubic Bezier curve whose first point is the start itself, at zero, so its u * u * u term
    // drops out. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
    Vec2 shape(float t) const override {
        const float u = 1 - t;
        return first_ * (3 * u * u * t) + second_ * (3 * u * t * t) + offset() * (t * t * t);
    }

private:
    Vec2 control1_;
    Vec2 control2_;
    bool toPoint_;
    Vec2 first_;
    Vec2 second_;
};

class Scale : public Action {
public:
    Scale(float length, float x, float y, bool factor) : Action(length), givenX_(x), givenY_(y), factor_(factor) {}

    void start(Node& target) override {
        Action::start(target);
        fromX_ = target.scaleX();
        fromY_ = target.scaleY();
        // A factor applies to the scale found at the start: 2 by a factor of 1.5 goes to 3, and
        // running the action again goes on to 4.5.
        toX_ = factor_ ? fromX_ * givenX_ : givenX_;
        toY_ = factor_ ? fromY_ * givenY_ : givenY_;
    }

    void update(float progress) override {
        // Exactly 1 only at the end: an overshooting ease passes beyond it on the way.
        if (progress == 1)
            target()->scale(toX_, toY_);
        else
            target()->scale(fromX_ + (toX_ - fromX_) * progress, fromY_ + (toY_ - fromY_) * progress);
    }

private:
    float givenX_;
    float givenY_;
    bool factor_;
    float fromX_ = 1;
    float fromY_ = 1;
    float toX_ = 1;
    float toY_ = 1;
};

class Fade : public Action {
public:
    Fade(float length, int opacity) : Action(length), to_(opacity) {}

    void start(Node& target) override {
        Action::start(target);
        from_ = target.opacity();
    }

    void update(float progress) override {
        // Reckoned from the opacity at the start and rounded rather than cut: from 255 to 0,
        // progress 0.5 gives 127.5 and sets 128.
        const float now = static_cast<float>(from_) + static_cast<float>(to_ - from_) * progress;
        target()->opacity(static_cast<int>(std::lround(now)));
    }

private:
    int to_;
    int from_ = 255;
};

class Blink : public Action {
public:
    // At least one blink, since `update` divides by the count.
    Blink(float length, int times) : Action(length), times_(std::max(times, 1)) {}

    void start(Node& target) override {
        Action::start(target);
        wasVisible_ = target.isVisible();
    }

    void update(float progress) override {
        // Ends on the visibility found at the start, so a node that was hidden is hidden again
        // afterwards.
        if (progress >= 1) {
            target()->visible(wasVisible_);
            return;
        }
        const float slice = 1.0f / static_cast<float>(times_);
        // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice
        // is 0.5: progress 0.1 hides the node and 0.3 shows it.
        target()->visible(std::fmod(progress, slice) > slice / 2);
    }

    // A blink cut short in a hidden half would otherwise leave the node invisible. The check
    // allows for a blink that has no target.
    void stop() override {
        if (target())
            target()->visible(wasVisible_);
        Action::stop();
    }

private:
    int times_;
    bool wasVisible_ = true;
};

// Leaves the node alone; only its duration matters, as a pause.
class Delay : public Action {
public:
    using Action::Action;
    void update(float) override {}
};

} // namespace

Ptr<Action> moveTo(Seconds length, Vec2 to) {
    return std::make_shared<Move>(length, to, true);
}

Ptr<Action> moveBy(Seconds length, Vec2 offset) {
    return std::make_shared<Move>(length, offset, false);
}

Ptr<Action> jumpTo(Seconds length, Vec2 to, float height, int jumps) {
    return std::make_shared<Jump>(length, to, true, height, jumps);
}

Ptr<Action> jumpBy(Seconds length, Vec2 offset, float height, int jumps) {
    return std::make_shared<Jump>(length, offset, false, height, jumps);
}

Ptr<Action> bezierTo(Seconds length, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<Bezier>(length, control1, control2, end, true);
}

Ptr<Action> bezierBy(Seconds length, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<Bezier>(length, control1, control2, end, false);
}

Ptr<Action> scaleTo(Seconds length, float scale) {
    return std::make_shared<Scale>(length, scale, scale, false);
}

Ptr<Action> scaleTo(Seconds length, float scaleX, float scaleY) {
    return std::make_shared<Scale>(length, scaleX, scaleY, false);
}

Ptr<Action> scaleBy(Seconds length, float factor) {
    return std::make_shared<Scale>(length, factor, factor, true);
}

Ptr<Action> scaleBy(Seconds length, float factorX, float factorY) {
    return std::make_shared<Scale>(length, factorX, factorY, true);
}

Ptr<Action> fadeTo(Seconds length, int opacity) {
    // Keeps the goal within the range of an opacity: 300 becomes 255 and -5 becomes 0.
    return std::make_shared<Fade>(length, std::clamp(opacity, 0, 255));
}

Ptr<Action> fadeIn(Seconds length) {
    return fadeTo(length, 255);
}

Ptr<Action> fadeOut(Seconds length) {
    return fadeTo(length, 0);
}

Ptr<Action> blink(Seconds length, int times) {
    return std::make_shared<Blink>(length, times);
}

Ptr<Action> delay(Seconds length) {
    return std::make_shared<Delay>(length);
}

} // namespace marlovex
