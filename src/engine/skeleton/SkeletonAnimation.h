#pragma once

#include "engine/core/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonPose.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex {

class Texture;

/// A node that plays a skeletal animation: pictures hung on bones, moved by the keyed timelines of a skeleton file
/// and cut from the texture of its atlas.
///
/// The node advances by its own update while it is in the running scene, and its listeners hear of each
/// animation's start, its events, each finished run and its end. Its content is the skeleton's box at the
/// skeleton scale. When the files are missing or damaged it logs one error line naming the file, draws nothing,
/// and still plays every animation asked of it, at no length, so its end notice comes all the same.
class SkeletonAnimation : public Node {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    using Node::init;
    /// Reads the skeleton and atlas by asset name. It never fails, so that a damaged logo cannot stop the start-up.
    bool init(std::string_view skeletonName, std::string_view atlasName, float scale);

    /// Plays `animation` on `track` at once, replacing what plays there; what it replaces ends.
    SkeletonAnimation& setAnimation(int track, const std::string& animation, bool loop);
    /// Plays `animation` on `track` after what plays or is queued there has finished a run, `delay` seconds later.
    SkeletonAnimation& addAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    void clearTracks();

    SkeletonAnimation& listenStart(std::function<void(int track, const std::string& animation)> listener);
    SkeletonAnimation& listenComplete(std::function<void(int track, int loopCount)> listener);
    SkeletonAnimation& listenEvent(std::function<void(int track, const std::string& event)> listener);
    SkeletonAnimation& listenEnd(std::function<void(int track)> listener);

    /// The pose as of the last update.
    const SkeletonPose& pose() const { return pose_; }
    float skeletonScale() const { return scale_; }
    /// False when the files could not be read.
    bool isLoaded() const { return pose_.data() != nullptr; }

    void update(float seconds) override;
    /// Also forgets the listeners, so that a removed logo lets go of whatever they hold.
    void cleanup() override;
    void draw(Renderer& renderer, const Transform& world, int opacity) override;

private:
    SkeletonPose pose_{nullptr};
    AnimationState state_{nullptr};
    /// The atlas texture, from the texture cache: a missing one shows its stand-in and is listed as missing.
    Ptr<Texture> texture_;
    float scale_ = 1;
    std::vector<PlacedPicture> pictures_;
};

} // namespace marlovex
