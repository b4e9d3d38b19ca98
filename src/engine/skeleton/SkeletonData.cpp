/*
 * Turns an atlas text and a skeleton text into one SkeletonData in which bones, slots, attachments
 * and events refer to one another by index. The atlas is parsed first, because each attachment
 * takes a copy of its region from it. The parse functions wrap every JSON object they read in an
 * Object, which checks keys and types and supplies the path for error messages. A fault is thrown
 * as SkeletonFormatError from wherever it is found, and loadSkeleton catches it, logs it and
 * returns null, so a half-read skeleton never gets out.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>

namespace marlovex {
namespace {

using Json = nlohmann::json;

// Being noreturn, it lets a caller go on as if its check had passed, and lets a function such as
// parseCurve end in a call to it without a return.
[[noreturn]] void fail(const std::string& where, std::string_view what) {
    throw SkeletonFormatError(fmt::format("{}: {}", where, what));
}

// Finds the first item of that name by a linear search. The -1 for "not found" equals both kNoBone
// and kNoAttachment, and callers compare the result with those constants, so the three values must
// stay the same.
template <class Item>
int indexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// A JSON object of the skeleton file, read key by key. It knows where it stands in the file, so that every fault
/// says where it lies, and it refuses keys it does not know, so that a misspelt key is not silently ignored.
class Object {
public:
    // Keeps a reference to `json`, so the parsed document must outlive the Object. `keys` is read
    // only in here, which is why a braced list at the call is enough.
    Object(const Json& json, std::string path, std::initializer_list<std::string_view> keys)
        : json_(json), path_(std::move(path)) {
        if (!json.is_object())
            fail(path_, "expected an object");
        for (const auto& [key, value] : json.items())
            if (std::ranges::find(keys, key) == keys.end())
                fail(path_, fmt::format("unknown key \"{}\"", key));
    }

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view key) const { return fmt::format("{}.{}", path_, key); }

    // Null means the key is absent. A key written as JSON null still gives a pointer, to a null
    // value, and optionalText and the attachment timeline rely on that difference.
    const Json* find(std::string_view key) const {
        const auto found = json_.find(key);
        return found == json_.end() ? nullptr : &*found;
    }

    // The fallback stands in for an absent key only: a key that is present with another type, null
    // included, is a fault. Without a fallback the key is required.
    float number(std::string_view key, std::optional<float> fallback = std::nullopt) const {
        const Json* value = find(key);
        if (!value) {
            if (!fallback)
                fail(path_, fmt::format("\"{}\" is missing", key));
            return *fallback;
        }
        if (!value->is_number())
            fail(pathOf(key), "expected a number");
        return value->get<float>();
    }

    float positive(std::string_view key) const {
        const float value = number(key);
        // Tested after the narrowing to float, so a tiny value such as 1e-50, which becomes 0 as a
        // float, is refused too.
        if (!(value > 0))
            fail(pathOf(key), "must be greater than 0");
        return value;
    }

    // Zero is allowed, as a key at the very start of an animation needs it.
    float time() const {
        const float value = number("time");
        if (value < 0)
            fail(pathOf("time"), "must not be negative");
        return value;
    }

    /// A text; absent gives `fallback`, and a required one may not be empty.
    std::string text(std::string_view key, std::optional<std::string> fallback = std::nullopt) const {
        const Json* value = find(key);
        if (!value) {
            if (!fallback)
                fail(path_, fmt::format("\"{}\" is missing", key));
            return *fallback;
        }
        // An empty text is refused even where a fallback exists, and the fallback itself is not
        // checked.
        if (!value->is_string() || value->get_ref<const std::string&>().empty())
            fail(pathOf(key), "expected a name");
        return value->get<std::string>();
    }

    /// A name that may be null or absent, meaning none.
    std::optional<std::string> optionalText(std::string_view key) const {
        const Json* value = find(key);
        if (!value || value->is_null())
            return std::nullopt;
        // The key is known to be present here, so this call only adds the check for a non-empty
        // text: a number or "" fails instead of counting as none.
        return text(key);
    }

    /// A list under `key`; empty when absent.
    const Json& list(std::string_view key) const {
        // Static because a reference to it is returned, and callers go on iterating over it after
        // this call has ended.
        static const Json none = Json::array();
        const Json* value = find(key);
        if (!value)
            return none;
        if (!value->is_array())
            fail(pathOf(key), "expected a list");
        return *value;
    }

    /// An object under `key`, read as name -> item; empty when absent.
    const Json& table(std::string_view key) const {
        static const Json none = Json::object();
        const Json* value = find(key);
        if (!value)
            return none;
        if (!value->is_object())
            fail(pathOf(key), "expected an object");
        return *value;
    }

private:
    const Json& json_;
    std::string path_;
};

// Reads two hex digits per channel in the order r, g, b, a: "ff8000c0" gives 255, 128, 0, 192.
Colour parseColour(const std::string& text, const std::string& where) {
    Colour colour;
    std::uint8_t* channels[] = {&colour.r, &colour.g, &colour.b, &colour.a};
    if (text.size() != 8)
        fail(where, "a colour is 8 hex digits, rrggbbaa");
    const char* first = text.data();
    for (std::uint8_t* channel : channels) {
        const auto [end, error] = std::from_chars(first, first + 2, *channel, 16);
        // from_chars stops without an error at the first character that is no digit, so "1g" would
        // pass as 1 if the end were not compared as well.
        if (error != std::errc() || end != first + 2)
            fail(where, "a colour is 8 hex digits, rrggbbaa");
        first += 2;
    }
    return colour;
}

// An absent curve is linear; any other word than the two known ones is a fault.
Curve parseCurve(const Object& key) {
    const std::string curve = key.text("curve", "linear");
    if (curve == "linear")
        return Curve::Linear;
    if (curve == "stepped")
        return Curve::Stepped;
    fail(key.pathOf("curve"), "expected \"linear\" or \"stepped\"");
}

// `earlier` holds the bones read so far. Looking the parent up only there forces parents before
// children and rules out cycles, even a bone that names itself. SkeletonPose::updateWorld depends
// on this order to place all bones in one pass.
BoneData parseBone(const Object& bone, const std::vector<BoneData>& earlier) {
    BoneData data;
    data.name = bone.text("name");
    // Names must be unique, since parents, slots and animations find a bone by its name and
    // indexOf would only ever reach the first.
    if (indexOf(earlier, data.name) >= 0)
        fail(bone.path(), fmt::format("a second bone named \"{}\"", data.name));
    if (const auto parent = bone.optionalText("parent")) {
        data.parent = indexOf(earlier, *parent);
        if (data.parent == kNoBone)
            fail(bone.pathOf("parent"), fmt::format("no earlier bone named \"{}\"", *parent));
    }
    // Scale falls back to 1 and the rest to 0, so a bone that gives only its name sits exactly on
    // its parent.
    data.setup = {bone.number("x", 0), bone.number("y", 0), bone.number("rotation", 0), bone.number("scaleX", 1),
                  bone.number("scaleY", 1)};
    return data;
}

RegionAttachment parseAttachment(const Object& attachment, std::string name, const Atlas& atlas) {
    RegionAttachment data;
    // The region defaults to the attachment's own name. This must run before `name` is moved from
    // below.
    const std::string region = attachment.text("region", name);
    const AtlasRegion* found = atlas.region(region);
    if (!found)
        fail(attachment.path(), fmt::format("the atlas has no region \"{}\"", region));
    data.name = std::move(name);
    // Copied by value, so the finished skeleton does not need the Atlas to stay alive.
    data.region = *found;
    data.x = attachment.number("x", 0);
    data.y = attachment.number("y", 0);
    data.rotation = attachment.number("rotation", 0);
    // The drawn size is in skeleton units and independent of the region's pixels, so it has to be
    // given and cannot default to the region's size.
    data.width = attachment.positive("width");
    data.height = attachment.positive("height");
    return data;
}

// Needs `skeleton.bones` to be complete, and the slots read so far for the check on duplicate
// names.
SlotData parseSlot(const Object& slot, const SkeletonData& skeleton, const Atlas& atlas) {
    SlotData data;
    data.name = slot.text("name");
    if (indexOf(skeleton.slots, data.name) >= 0)
        fail(slot.path(), fmt::format("a second slot named \"{}\"", data.name));
    const std::string bone = slot.text("bone");
    data.bone = indexOf(skeleton.bones, bone);
    if (data.bone == kNoBone)
        fail(slot.pathOf("bone"), fmt::format("no bone named \"{}\"", bone));
    data.colour = parseColour(slot.text("colour", "ffffffff"), slot.pathOf("colour"));
    // nlohmann's default object iterates in sorted key order, so attachment indexes follow the
    // names and not the order in the file: "b" written before "a" still gets index 1. An object
    // holds a key once, so no check for duplicates is needed.
    for (const auto& [name, json] : slot.table("attachments").items()) {
        const Object attachment(json, fmt::format("{}.attachments.{}", slot.path(), name),
                                {"region", "x", "y", "rotation", "width", "height"});
        data.attachments.push_back(parseAttachment(attachment, name, atlas));
    }
    // Must follow the loop above, because the shown attachment is looked up among those just read.
    // Null or absent leaves the slot empty at setup.
    if (const auto shown = slot.optionalText("attachment")) {
        data.attachment = indexOf(data.attachments, *shown);
        if (data.attachment == kNoAttachment)
            fail(slot.pathOf("attachment"), fmt::format("the slot has no attachment \"{}\"", *shown));
    }
    return data;
}

/// Reads the keys of one timeline, each with `readValue`, and checks that their times rise.
template <class Value, class ReadValue>
std::vector<Key<Value>> parseKeys(const Object& owner, std::string_view name,
                                  std::initializer_list<std::string_view> keys, float& duration, ReadValue readValue) {
    // An absent list gives an empty timeline, which SkeletonPose skips, leaving the property
    // alone.
    std::vector<Key<Value>> timeline;
    const Json& list = owner.list(name);
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Object key(list[index], fmt::format("{}.{}[{}]", owner.path(), name, index), keys);
        Key<Value> parsed{key.time(), readValue(key), Curve::Linear};
        // `keys` serves twice: it is the list of allowed keys, and naming "curve" in it is what
        // makes the curve be read.
        if (std::ranges::find(keys, "curve") != keys.end())
            parsed.curve = parseCurve(key);
        // Equal times are refused as well, so 0, 0.5, 0.5 fails at the third key. valueAt divides
        // by the gap between two neighbouring keys, which must therefore not be zero.
        if (!timeline.empty() && parsed.time <= timeline.back().time)
            fail(key.pathOf("time"), "keys must come in rising time");
        // `duration` is shared by all timelines of an animation and only grows: a last key at 1.5
        // after one at 2 leaves it at 2.
        duration = std::max(duration, parsed.time);
        timeline.push_back(parsed);
    }
    return timeline;
}

// Both x and y are required in each translate and scale key. The values replace the bone's setup
// values when applied, so a left-out one could not mean "unchanged".
BoneTimelines parseBoneTimelines(const Object& bone, int index, float& duration) {
    const auto point = [](const Object& key) { return Vec2(key.number("x"), key.number("y")); };
    BoneTimelines timelines;
    timelines.bone = index;
    timelines.rotate = parseKeys<float>(bone, "rotate", {"time", "angle", "curve"}, duration,
                                        [](const Object& key) { return key.number("angle"); });
    timelines.translate = parseKeys<Vec2>(bone, "translate", {"time", "x", "y", "curve"}, duration, point);
    timelines.scale = parseKeys<Vec2>(bone, "scale", {"time", "x", "y", "curve"}, duration, point);
    return timelines;
}

SlotTimelines parseSlotTimelines(const Object& slotTimelines, int index, const SlotData& slot, float& duration) {
    SlotTimelines timelines;
    timelines.slot = index;
    timelines.colour =
        parseKeys<Colour>(slotTimelines, "colour", {"time", "colour", "curve"}, duration,
                          [](const Object& key) { return parseColour(key.text("colour"), key.pathOf("colour")); });
    timelines.attachment =
        parseKeys<int>(slotTimelines, "attachment", {"time", "name"}, duration, [&slot](const Object& key) {
            // optionalText treats absent and null alike, but here only an explicit null may hide
            // the picture, so a forgotten name has to be caught first.
            if (!key.find("name"))
                fail(key.path(), "\"name\" is missing");
            const auto name = key.optionalText("name");
            if (!name)
                return kNoAttachment;
            const int attachment = indexOf(slot.attachments, *name);
            if (attachment == kNoAttachment)
                fail(key.pathOf("name"), fmt::format("the slot has no attachment \"{}\"", *name));
            return attachment;
        });
    // parseKeys leaves these keys linear because "curve" is not among their keys. An index has no
    // in-between, so they are switched to stepped here.
    for (auto& key : timelines.attachment)
        key.curve = Curve::Stepped;
    return timelines;
}

// Resolves every name against `skeleton`, whose bones, slots and events must already be complete,
// as the indexes stored here point into them.
AnimationData parseAnimation(const Object& animation, std::string name, const SkeletonData& skeleton) {
    AnimationData data;
    data.name = std::move(name);
    for (const auto& [boneName, json] : animation.table("bones").items()) {
        const Object bone(json, fmt::format("{}.bones.{}", animation.path(), boneName),
                          {"rotate", "translate", "scale"});
        const int index = indexOf(skeleton.bones, boneName);
        if (index == kNoBone)
            fail(bone.path(), "no such bone");
        data.bones.push_back(parseBoneTimelines(bone, index, data.duration));
    }
    for (const auto& [slotName, json] : animation.table("slots").items()) {
        const Object slot(json, fmt::format("{}.slots.{}", animation.path(), slotName), {"colour", "attachment"});
        const int index = indexOf(skeleton.slots, slotName);
        if (index < 0)
            fail(slot.path(), "no such slot");
        data.slots.push_back(parseSlotTimelines(slot, index, skeleton.slots[index], data.duration));
    }
    const Json& events = animation.list("events");
    for (std::size_t index = 0; index < events.size(); ++index) {
        const Object event(events[index], fmt::format("{}.events[{}]", animation.path(), index), {"time", "name"});
        const std::string eventName = event.text("name");
        const auto known = std::ranges::find(skeleton.events, eventName);
        if (known == skeleton.events.end())
            fail(event.pathOf("name"), fmt::format("no event named \"{}\"", eventName));
        const EventKey key{event.time(), static_cast<int>(known - skeleton.events.begin())};
        // Unlike timeline keys, events may share a time: 0.5 followed by 0.5 is accepted and keeps
        // the order of the file.
        if (!data.events.empty() && key.time < data.events.back().time)
            fail(event.pathOf("time"), "events must come in time order");
        // An event after the last timeline key lengthens the animation, so its time still lies
        // within the run.
        data.duration = std::max(data.duration, key.time);
        data.events.push_back(key);
    }
    return data;
}

// Also strips '\r', so files with Windows line ends read the same. A blank text gives an empty
// view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits at runs of blanks, so several spaces make no empty fields. The results are views into
// `line` and live only as long as its text.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
        // The last field has no blank after it; npos is then cut down to the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        result.push_back(line.substr(at, end - at));
        at = end;
    }
    return result;
}

int wholeNumber(std::string_view field, int least, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Refuses leftovers such as "12px", numbers too large for an int, and values below `least`.
    if (error != std::errc() || end != field.data() + field.size() || value < least)
        fail(where, fmt::format("\"{}\" is not a whole number of at least {}", field, least));
    return value;
}

} // namespace

// The pointer leads into `regions` and becomes invalid when that vector changes; null when there
// is no such region.
const AtlasRegion* Atlas::region(std::string_view name) const {
    const int index = indexOf(regions, name);
    return index < 0 ? nullptr : &regions[index];
}

const AnimationData* SkeletonData::animation(std::string_view name) const {
    const int index = indexOf(animations, name);
    return index < 0 ? nullptr : &animations[index];
}

Atlas parseAtlas(std::string_view text) {
    Atlas atlas;
    bool haveTexture = false;
    int number = 0;
    // The `<=` lets a last line without a newline, or an empty text, be handled: for "a\nb" start
    // runs 0, 2, 4 and stops as 4 exceeds the size 3. `number` counts blank and comment lines too,
    // so the reported line matches an editor's.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        const std::string where = fmt::format("line {}", number + 1);
        if (line.empty() || line.front() == '#')
            continue;
        // The first line with content is the texture's name. It is taken whole, so it may contain
        // spaces, which a region's name cannot.
        if (!haveTexture) {
            atlas.texture = line;
            haveTexture = true;
            continue;
        }
        const auto parts = fields(line);
        if (parts.size() != 5)
            fail(where, "a region is written \"name x y w h\"");
        // Braces evaluate from left to right, so the leftmost bad number is the one reported.
        // Position may be 0, but width and height must be at least 1.
        AtlasRegion region{std::string(parts[0]), wholeNumber(parts[1], 0, where), wholeNumber(parts[2], 0, where),
                           wholeNumber(parts[3], 1, where), wholeNumber(parts[4], 1, where)};
        if (atlas.region(region.name))
            fail(where, fmt::format("a second region named \"{}\"", region.name));
        atlas.regions.push_back(std::move(region));
    }
    if (!haveTexture)
        throw SkeletonFormatError("no texture file named");
    return atlas;
}

// The order of the sections matters: slots look up bones, and animations look up bones, slots and
// events. `texture` stays empty here and is filled in by loadSkeleton.
SkeletonData parseSkeleton(std::string_view text, const Atlas& atlas) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        // Turned into the one exception type that loadSkeleton catches; a JSON exception would
        // pass it by.
        throw SkeletonFormatError(fmt::format("not valid JSON ({})", error.what()));
    }
    const Object root(json, "skeleton", {"width", "height", "bones", "slots", "events", "animations"});
    SkeletonData skeleton;
    skeleton.size = Size(root.positive("width"), root.positive("height"));

    const Json& bones = root.list("bones");
    if (bones.empty())
        fail(root.path(), "a skeleton needs at least one bone");
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Object bone(bones[index], fmt::format("bones[{}]", index),
                          {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        // The list being built is handed in as the earlier bones, so the new bone is not yet in it
        // while its parent is looked up.
        skeleton.bones.push_back(parseBone(bone, skeleton.bones));
    }

    const Json& slots = root.list("slots");
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Object slot(slots[index], fmt::format("slots[{}]", index),
                          {"name", "bone", "attachment", "colour", "attachments"});
        skeleton.slots.push_back(parseSlot(slot, skeleton, atlas));
    }

    const Json& events = root.list("events");
    for (std::size_t index = 0; index < events.size(); ++index) {
        const std::string where = fmt::format("events[{}]", index);
        if (!events[index].is_string() || events[index].get_ref<const std::string&>().empty())
            fail(where, "expected a name");
        const std::string name = events[index].get<std::string>();
        if (std::ranges::find(skeleton.events, name) != skeleton.events.end())
            fail(where, fmt::format("a second event named \"{}\"", name));
        skeleton.events.push_back(name);
    }

    for (const auto& [name, json] : root.table("animations").items()) {
        const Object animation(json, fmt::format("animations.{}", name), {"bones", "slots", "events"});
        skeleton.animations.push_back(parseAnimation(animation, name, skeleton));
    }
    return skeleton;
}

// Keeps the base up to and including its last slash: "ui/logo.atlas" with "logo.png" gives
// "ui/logo.png". A base without a slash gives `relative` unchanged.
std::string siblingAsset(std::string_view base, std::string_view relative) {
    const std::size_t slash = base.rfind('/');
    if (slash == std::string_view::npos)
        return std::string(relative);
    return fmt::format("{}{}", base.substr(0, slash + 1), relative);
}

Ptr<const SkeletonData> loadSkeleton(std::string_view skeletonName, std::string_view atlasName) {
    // Each file is read and checked before the next, so the one error line names the file at fault.
    std::string faulty(atlasName);
    try {
        const auto atlasText = readWholeFile(assetPath(atlasName));
        if (!atlasText) {
            // Only a file that cannot be read is reported as missing; one that is read but
            // malformed is just logged.
            missingAssets::report(std::string(atlasName));
            throw SkeletonFormatError("cannot be read");
        }
        const Atlas atlas = parseAtlas(*atlasText);
        // Moved on only once the atlas has parsed, so every earlier fault is blamed on the atlas.
        faulty = skeletonName;
        const auto skeletonText = readWholeFile(assetPath(skeletonName));
        if (!skeletonText) {
            missingAssets::report(std::string(skeletonName));
            throw SkeletonFormatError("cannot be read");
        }
        auto skeleton = std::make_shared<SkeletonData>(parseSkeleton(*skeletonText, atlas));
        // The atlas names its texture relative to itself, so the path is built from the atlas's
        // name and not the skeleton's.
        skeleton->texture = siblingAsset(atlasName, atlas.texture);
        return skeleton;
    } catch (const SkeletonFormatError& error) {
        logError("skeleton file {}: {}", faulty, error.what());
        return nullptr;
    }
}

} // namespace marlovex
