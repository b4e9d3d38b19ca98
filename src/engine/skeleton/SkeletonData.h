#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What a skeleton file and its atlas hold, read once and shared by every node that plays them. The file format is
// described in docs/skeleton-format.md.

namespace marlovex {

inline constexpr int kNoBone = -1;
inline constexpr int kNoAttachment = -1;

/// A part of the atlas texture, in its pixels from its top-left corner.
struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    /// The texture's file name as written in the atlas, relative to the atlas's directory.
    std::string texture;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* region(std::string_view name) const;
};

/// A bone's own place in its parent's space: scaled first, then turned (degrees clockwise), then moved.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct BoneData {
    std::string name;
    /// An earlier bone, or kNoBone for a root.
    int parent = kNoBone;
    BonePose setup;
};

/// An upright picture centred at (x, y) in its bone's space, turned about its centre.
struct RegionAttachment {
    std::string name;
    AtlasRegion region;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float width = 0;
    float height = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    /// The attachment shown at setup, or kNoAttachment.
    int attachment = kNoAttachment;
    Colour colour = kWhite;
    std::vector<RegionAttachment> attachments;
};

enum class Curve { Linear, Stepped };

/// One key of a timeline; `curve` says how the value moves on to the next key.
template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve = Curve::Linear;
};

struct BoneTimelines {
    int bone = 0;
    std::vector<Key<float>> rotate;
    std::vector<Key<Vec2>> translate;
    std::vector<Key<Vec2>> scale;
};

struct SlotTimelines {
    int slot = 0;
    std::vector<Key<Colour>> colour;
    /// Always stepped; the value is an attachment of the slot or kNoAttachment.
    std::vector<Key<int>> attachment;
};

struct EventKey {
    float time = 0;
    /// Into SkeletonData::events.
    int event = 0;
};

struct AnimationData {
    std::string name;
    /// The time of the latest key of any kind.
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    /// In time order.
    std::vector<EventKey> events;
};

struct SkeletonData {
    /// The skeleton's box, in skeleton units; its space runs from the box's bottom-left corner, y up.
    Size size;
    /// Parents come before their children.
    std::vector<BoneData> bones;
    /// In drawing order, bottom-most first.
    std::vector<SlotData> slots;
    std::vector<std::string> events;
    std::vector<AnimationData> animations;
    /// The asset name of the atlas texture.
    std::string texture;

    const AnimationData* animation(std::string_view name) const;
};

/// What is wrong with a skeleton or atlas text, said in the file's own terms.
class SkeletonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads an atlas text; throws SkeletonFormatError.
Atlas parseAtlas(std::string_view text);
/// Reads a skeleton text whose attachments refer to regions of `atlas`; throws SkeletonFormatError.
SkeletonData parseSkeleton(std::string_view text, const Atlas& atlas);
/// The asset name of a file named relative to the directory of the asset `base`.
std::string siblingAsset(std::string_view base, std::string_view relative);

/// Reads a skeleton and its atlas by asset name. On any fault, one error line names the faulty file and the result
/// is null.
Ptr<const SkeletonData> loadSkeleton(std::string_view skeletonName, std::string_view atlasName);

} // namespace marlovex
