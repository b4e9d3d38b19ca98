/*
 * Joins a skeleton's data, animation state and pose to a scene node. `init` loads the data and the
 * texture, `update` moves the state on and then poses the bones, and `draw` turns the pose into
 * pictures for the renderer. Listeners are kept in the state and run from within `update`.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace marlovex {

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init(std::string_view skeletonName, std::string_view atlasName, float scale) {
    scale_ = scale;
    Ptr<const SkeletonData> data = loadSkeleton(skeletonName, atlasName);
    // Without data the node gets no size or texture and draws nothing, yet it still updates, so
    // listeners hear their animations start and end.
    if (data) {
        contentSize(Size(data->size.width * scale, data->size.height * scale));
        texture_ = Director::get().textures().get(data->texture);
        texture_->setNearest(true);
    }
    pose_ = SkeletonPose(data);
    // Replaces the whole state, listeners included, so animations and listeners have to be set
    // after `init`.
    state_ = AnimationState(data);
    scheduleUpdate();
    return true;
}

SkeletonAnimation& SkeletonAnimation::setAnimation(int track, const std::string& animation, bool loop) {
    state_.setAnimation(track, animation, loop);
    return *this;
}

SkeletonAnimation& SkeletonAnimation::addAnimation(int track, const std::string& animation, bool loop, float delay) {
    state_.addAnimation(track, animation, loop, delay);
    return *this;
}

void SkeletonAnimation::clearTracks() {
    state_.clearTracks();
}

SkeletonAnimation& SkeletonAnimation::listenStart(std::function<void(int, const std::string&)> listener) {
    state_.listeners.start = std::move(listener);
    return *this;
}

SkeletonAnimation& SkeletonAnimation::listenComplete(std::function<void(int, int)> listener) {
    state_.listeners.complete = std::move(listener);
    return *this;
}

SkeletonAnimation& SkeletonAnimation::listenEvent(std::function<void(int, const std::string&)> listener) {
    state_.listeners.event = std::move(listener);
    return *this;
}

SkeletonAnimation& SkeletonAnimation::listenEnd(std::function<void(int)> listener) {
    state_.listeners.end = std::move(listener);
    return *this;
}

void SkeletonAnimation::update(float seconds) {
    // A listener may remove the logo from the scene; it lives until its notices are all sent.
    const Ptr<Node> keepAlive = self();
    state_.update(seconds);
    // Comes after the notices, so the pose already leaves out a track that a listener cleared.
    state_.apply(pose_);
}

void SkeletonAnimation::cleanup() {
    Node::cleanup();
    // Frees whatever the listeners captured. When a listener itself leads here, the notices still
    // to be sent go unheard.
    state_.listeners = {};
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (!texture_)
        return;
    const Colour shade = colour();
    const Colour tint{shade.r, shade.g, shade.b, static_cast<std::uint8_t>(opacity)};
    const Transform toScreen = world * Transform{scale_, 0, 0, scale_, 0, 0};
    // `appendPictures` adds to the list, so the last frame's pictures must go first.
    pictures_.clear();
    pose_.appendPictures(toScreen, tint, pictures_);
    for (const PlacedPicture& picture : pictures_)
        renderer.drawImage(*texture_, picture.source, picture.local, picture.world, picture.colour);
}

} // namespace marlovex
