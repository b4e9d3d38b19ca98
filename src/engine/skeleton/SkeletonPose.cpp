/*
 * Holds the current state of a skeleton's bones and slots and turns it into pictures to draw. A
 * frame goes from setToSetup through apply, which overwrites what an animation keys, to
 * updateWorld, which chains the bones, and then appendPictures. Bone changes reach the pictures
 * only through updateWorld. All indexes are used unchecked, relying on the checks made when the
 * skeleton was parsed.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marlovex {
namespace {

// Angles blend as plain numbers, so keys 0 and 360 make a full turn.
float blend(float from, float to, float share) {
    return from + (to - from) * share;
}

Vec2 blend(Vec2 from, Vec2 to, float share) {
    return {blend(from.x, to.x, share), blend(from.y, to.y, share)};
}

// Must stay above the int overload: std::uint8_t promotes to int, so that overload would be picked
// for the channels and ignore `share`.
Colour blend(Colour from, Colour to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(blend(a, b, share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// Lets valueAt compile for attachment indexes, whose stepped keys return before blending.
int blend(int from, int /*to*/, float /*share*/) {
    return from;
}

/// A timeline's value at `time`, at or after its first key; the last key's after it ends.
template <class Value>
Value valueAt(const std::vector<Key<Value>>& keys, float time) {
    // Finds the first key after `time`, so a time exactly on a key uses that key. The caller
    // guarantees an earlier key, which makes `next - 1` valid. Keys 10 at 0 s and 20 at 1 s give
    // 12.5 at 0.25 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    const Key<Value>& key = *(next - 1);
    if (next == keys.end() || key.curve == Curve::Stepped)
        return key.value;
    return blend(key.value, next->value, (time - key.time) / (next->time - key.time));
}

/// Before its first key a timeline leaves the property at its setup value, so a switch keyed late in the
/// animation shows the setup until then.
template <class Value, class Target>
void applyTimeline(const std::vector<Key<Value>>& keys, float time, Target&& set) {
    if (!keys.empty() && time >= keys.front().time)
        set(valueAt(keys, time));
}

} // namespace

Transform placement(const BonePose& pose) {
    const float radians = pose.rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Clockwise with y up: the x axis turns towards -y.
    return {cosine * pose.scaleX, -sine * pose.scaleX, sine * pose.scaleY, cosine * pose.scaleY, pose.x, pose.y};
}

// Adding 127 rounds to the nearest value: 128 by 128 gives 64, and 255 leaves the other channel
// unchanged.
Colour multiply(Colour first, Colour second) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

SkeletonPose::SkeletonPose(Ptr<const SkeletonData> data) : data_(std::move(data)) {
    setToSetup();
    updateWorld();
}

void SkeletonPose::setToSetup() {
    bones_.clear();
    slots_.clear();
    // Without data the lists stay empty, so the loops in updateWorld and appendPictures never
    // touch the null pointer.
    if (!data_)
        return;
    for (const BoneData& bone : data_->bones)
        bones_.push_back(bone.setup);
    for (const SlotData& slot : data_->slots)
        slots_.push_back({slot.colour, slot.attachment});
}

// `animation` must belong to this pose's skeleton. Values replace the present ones, so where two
// animations key the same property, the one applied last wins.
void SkeletonPose::apply(const AnimationData& animation, float time) {
    for (const BoneTimelines& timelines : animation.bones) {
        BonePose& pose = bones_[timelines.bone];
        applyTimeline(timelines.rotate, time, [&pose](float angle) { pose.rotation = angle; });
        applyTimeline(timelines.translate, time, [&pose](Vec2 at) {
            pose.x = at.x;
            pose.y = at.y;
        });
        applyTimeline(timelines.scale, time, [&pose](Vec2 scale) {
            pose.scaleX = scale.x;
            pose.scaleY = scale.y;
        });
    }
    for (const SlotTimelines& timelines : animation.slots) {
        SlotPose& pose = slots_[timelines.slot];
        applyTimeline(timelines.colour, time, [&pose](Colour colour) { pose.colour = colour; });
        applyTimeline(timelines.attachment, time, [&pose](int attachment) { pose.attachment = attachment; });
    }
}

void SkeletonPose::updateWorld() {
    world_.resize(bones_.size());
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const int parent = data_->bones[index].parent;
        const Transform local = placement(bones_[index]);
        // The parent has a lower index, so its entry is already up to date.
        world_[index] = parent == kNoBone ? local : world_[parent] * local;
    }
}

void SkeletonPose::appendPictures(const Transform& toScreen, Colour tint, std::vector<PlacedPicture>& out) const {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const SlotPose& slot = slots_[index];
        const SlotData& data = data_->slots[index];
        if (slot.attachment == kNoAttachment)
            continue;
        const Colour colour = multiply(slot.colour, tint);
        // Also skips products that round to 0, such as alpha 10 by 12.
        if (colour.a == 0)
            continue;
        const RegionAttachment& picture = data.attachments[slot.attachment];
        const AtlasRegion& region = picture.region;
        // Read from right to left: attachment to bone, bone to skeleton, skeleton to screen. A 40
        // by 20 picture has its local corner at (-20, -10), so it turns about its centre.
        out.push_back({Rect(region.x, region.y, region.width, region.height),
                       Rect(-picture.width / 2, -picture.height / 2, picture.width, picture.height),
                       toScreen * world_[data.bone] * placement({picture.x, picture.y, picture.rotation, 1, 1}),
                       colour});
    }
}

} // namespace marlovex
