#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <vector>

namespace marlovex {

/// One attachment's picture, ready for the renderer's drawImage: the part `source` of the atlas texture (its
/// pixels, from its top-left corner) drawn upright over `local`, which `world` maps onto the screen.
struct PlacedPicture {
    Rect source;
    Rect local;
    Transform world;
    Colour colour;
};

/// One skeleton's pose: where each bone stands and what each slot shows and in which colour.
///
/// A pose starts at the skeleton's setup; animations then set what they key, and `updateWorld` works out where
/// every bone lies in skeleton space. A pose of no skeleton (one whose files could not be read) is empty and draws
/// nothing.
class SkeletonPose {
public:
    explicit SkeletonPose(Ptr<const SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }

    void setToSetup();
    /// Sets every property that `animation` keys to its value at `time` seconds.
    void apply(const AnimationData& animation, float time);
    /// Places the bones in skeleton space from their poses, parents first.
    void updateWorld();

    const BonePose& bone(int index) const { return bones_[index]; }
    /// Maps the bone's space into skeleton space, as of the last `updateWorld`.
    const Transform& boneWorld(int index) const { return world_[index]; }
    Colour slotColour(int index) const { return slots_[index].colour; }
    /// The shown attachment's index among the slot's, or kNoAttachment.
    int slotAttachment(int index) const { return slots_[index].attachment; }

    /// The picture of each shown attachment, in drawing order, mapped by `toScreen` from skeleton space and tinted
    /// by `tint` on top of the slot's own colour. Fully transparent ones are left out.
    void appendPictures(const Transform& toScreen, Colour tint, std::vector<PlacedPicture>& out) const;

private:
    struct SlotPose {
        Colour colour;
        int attachment = kNoAttachment;
    };

    Ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<Transform> world_;
    std::vector<SlotPose> slots_;
};

/// The transform that scales by (scaleX, scaleY), then turns by `rotation` degrees clockwise, then moves to (x, y).
Transform placement(const BonePose& pose);

/// Channel by channel, as a picture is tinted.
Colour multiply(Colour first, Colour second);

} // namespace marlovex
