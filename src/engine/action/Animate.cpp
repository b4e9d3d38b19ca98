/*
 * Plays frame animations as actions: Animate turns its progress into a frame number and sets that
 * frame on the sprite it was started on. The two factories guard its constructor, replacing a
 * missing or unregistered animation with a zero-length delay, so a caller gets an action it can
 * put into a sequence.
 */
#include "engine/action/Actions.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace marlovex {

namespace {

/// Shows an animation's frames on a sprite, each for the animation's delay, as many rounds as it loops.
class Animate : public Action {
public:
    // Needs a non-null animation. The base class is initialised first, so the duration is read
    // before the pointer is moved away.
    explicit Animate(Ptr<Animation> animation) : Action(animation->duration()), animation_(std::move(animation)) {}

    void start(Node& target) override {
        Action::start(target);
        // On another kind of node the action still lasts its full time but shows nothing.
        sprite_ = dynamic_cast<Sprite*>(&target);
        if (!sprite_)
            logError("A frame animation can only run on a sprite");
        original_ = sprite_ ? sprite_->spriteFrame() : nullptr;
        // -1 equals no frame index, so the first update sets a frame even if it is frame 0.
        shown_ = -1;
    }

    void update(float progress) override {
        const auto& frames = animation_->frames;
        if (!sprite_ || frames.empty())
            return;
        const int count = static_cast<int>(frames.size());
        const int total = count * std::max(animation_->loops, 1);
        // With 4 frames and 2 loops, total is 8: progress 0.6 gives 4.8, cut to 4, which is frame
        // 0 of the second round. Progress 1 would give 8 and wrap to frame 0, so the min holds it
        // at 7, the last frame.
        const int index = std::min(static_cast<int>(progress * static_cast<float>(total)), total - 1) % count;
        if (index == shown_)
            return;
        shown_ = index;
        sprite_->spriteFrame(frames[static_cast<std::size_t>(index)]);
    }

    void stop() override {
        // The original is the frame noted in start. sprite_ is cleared afterwards, so a second
        // stop puts nothing back.
        if (sprite_ && animation_->restoreOriginalFrame && original_)
            sprite_->spriteFrame(original_);
        sprite_ = nullptr;
        Action::stop();
    }

private:
    Ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    Ptr<SpriteFrame> original_;
    int shown_ = -1;
};

} // namespace

Ptr<Action> animate(Ptr<Animation> animation) {
    if (!animation) {
        logError("An animation to play was missing");
        return delay(0);
    }
    return std::make_shared<Animate>(std::move(animation));
}

Ptr<Action> animate(std::string_view name) {
    // The lookup happens while the action is built, so the animation must be registered before
    // this call, not just before the action runs.
    const Director* director = Director::current();
    const AnimationCache* registry = director ? director->graphics().animations : nullptr;
    Ptr<Animation> animation = registry ? registry->find(name) : nullptr;
    if (!animation) {
        logError("The animation {} is not registered", name);
        return delay(0);
    }
    return animate(std::move(animation));
}

} // namespace marlovex
