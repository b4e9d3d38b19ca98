/*
 * Reads sprite sheets into named frames and finds the frame that a picture should show. addSheet
 * reads the frame list, parses it, fetches its texture from the texture cache and stores the
 * frames that fit. resolve sends file pictures to fileFrame and looks up the others by name,
 * falling back to missingFrame. Sheet frames, file frames and missing names live in separate maps,
 * so one kind cannot hide another. The texture cache is held by plain pointer and must outlive
 * this object.
 */
#include "engine/render/FrameCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <pugixml.hpp>

#include <charconv>

namespace marlovex {
namespace {

/// The numbers of a property-list geometry text such as "{{12,0},{50,50}}", in order.
std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        // Braces, commas and spaces are skipped, so only the order and count of the numbers matter
        // to callers.
        if ((*at >= '0' && *at <= '9') || *at == '-' || *at == '.') {
            float value = 0;
            auto [next, error] = std::from_chars(at, end, value);
            // One unreadable number, such as a lone minus sign, empties the whole result, so the
            // callers' count checks reject it instead of using shifted values.
            if (error != std::errc())
                return {};
            numbers.push_back(value);
            at = next;
        } else {
            ++at;
        }
    }
    return numbers;
}

/// The value element that follows `<key>name</key>` in a property-list dict.
pugi::xml_node valueOf(const pugi::xml_node& dict, std::string_view name) {
    // Steps through this dict's own keys and does not enter nested dicts. An absent name gives an
    // empty node, whose text and name read as empty strings, so callers need no null check.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (name == key.text().get())
            return key.next_sibling();
    return {};
}

bool readFrame(const pugi::xml_node& key, SheetFrame& frame, std::string& error) {
    const pugi::xml_node dict = key.next_sibling();
    frame.name = key.text().get();
    const std::vector<float> rect = numbersIn(valueOf(dict, "frame").text().get());
    const std::vector<float> source = numbersIn(valueOf(dict, "sourceSize").text().get());
    const std::vector<float> offset = numbersIn(valueOf(dict, "offset").text().get());
    // Only the count and a positive width and height are checked here; the position is tested
    // against the texture later, by fitsIn.
    if (std::string_view(dict.name()) != "dict" || rect.size() != 4 || rect[2] <= 0 || rect[3] <= 0) {
        error = "frame " + frame.name + " has no rectangle";
        return false;
    }
    if (std::string_view(valueOf(dict, "rotated").name()) == "true") {
        error = "frame " + frame.name + " is rotated, which is not supported";
        return false;
    }
    frame.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    // Source size and offset are optional: a frame of 50 by 40 without a source size counts as
    // untrimmed, at 50 by 40.
    frame.sourceSize = source.size() == 2 ? Size(source[0], source[1]) : Size(rect[2], rect[3]);
    frame.offset = offset.size() == 2 ? Vec2(offset[0], offset[1]) : Vec2();
    return true;
}

// The far edges may touch the texture's border: a frame at x 12 and 50 wide fits a texture 62
// wide, but not one of 61.
bool fitsIn(const Rect& rect, const Texture& texture) {
    return rect.left >= 0 && rect.bottom >= 0 && rect.right() <= static_cast<float>(texture.width()) &&
           rect.top() <= static_cast<float>(texture.height());
}

} // namespace

std::optional<SheetList> parseSheet(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not a property list: ") + parsed.description();
        return std::nullopt;
    }
    // The nodes belong to the document, which ends with this function, so everything the result
    // keeps is copied into it.
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    const pugi::xml_node metadata = valueOf(root, "metadata");
    if (std::string_view(frames.name()) != "dict" || std::string_view(metadata.name()) != "dict") {
        error = "no frames or no metadata";
        return std::nullopt;
    }
    SheetList sheet;
    sheet.textureFile = valueOf(metadata, "textureFileName").text().get();
    if (sheet.textureFile.empty()) {
        error = "no texture file named";
        return std::nullopt;
    }
    const std::vector<float> size = numbersIn(valueOf(metadata, "size").text().get());
    if (size.size() == 2)
        sheet.textureSize = Size(size[0], size[1]);
    // A single unusable frame fails the whole sheet, with the error readFrame set.
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        SheetFrame frame;
        if (!readFrame(key, frame, error))
            return std::nullopt;
        sheet.frames.push_back(std::move(frame));
    }
    return sheet;
}

FrameCache::FrameCache(TextureCache& textures) : textures_(&textures) {}

bool FrameCache::addSheet(std::string_view plistName) {
    // Only sheets that loaded are in this set, so one that failed is tried again on the next call.
    if (sheets_.contains(plistName))
        return true;
    const std::string name(plistName);
    const std::optional<std::string> xml = readWholeFile(assetPath(name));
    // This text stands when the file could not be read; parseSheet replaces it when it fails.
    std::string error = "it cannot be read";
    std::optional<SheetList> sheet = xml ? parseSheet(*xml, error) : std::nullopt;
    if (!sheet) {
        logError("sprite sheet {} could not be loaded: {}", name, error);
        missingAssets::report(name);
        return false;
    }
    // The texture is named relative to the list: "ui/mainback.plist" gives the folder "ui/", and a
    // name without a slash gives an empty one.
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    Ptr<Texture> texture = textures_->get(folder + sheet->textureFile);
    if (textures_->isStandIn(*texture))
        return false;
    int outside = 0;
    for (SheetFrame& entry : sheet->frames) {
        if (!fitsIn(entry.rect, *texture)) {
            ++outside;
            continue;
        }
        // A frame of the same name from an earlier sheet is replaced here, while holders of the
        // old one keep it.
        add(entry.name, std::make_shared<SpriteFrame>(
                            SpriteFrame{entry.name, texture, entry.rect, entry.sourceSize, entry.offset}));
    }
    if (outside > 0)
        logError("sprite sheet {}: {} frames lie outside its texture and were left out", name, outside);
    sheets_.insert(name);
    return true;
}

void FrameCache::add(std::string name, Ptr<SpriteFrame> frame) {
    frames_.insert_or_assign(std::move(name), std::move(frame));
}

Ptr<SpriteFrame> FrameCache::find(std::string_view name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

Ptr<SpriteFrame> FrameCache::resolve(const Picture& picture) {
    if (picture.kind == Picture::Kind::File)
        return fileFrame(picture.name);
    if (Ptr<SpriteFrame> found = find(picture.name))
        return found;
    return missingFrame(picture.name);
}

// The sheet names must go along with the frames, or addSheet would take a sheet for loaded and not
// bring its frames back. Forgetting the missing names lets them be reported again.
void FrameCache::clear() {
    frames_.clear();
    fileFrames_.clear();
    missing_.clear();
    sheets_.clear();
}

Ptr<SpriteFrame> FrameCache::fileFrame(const std::string& name) {
    auto found = fileFrames_.find(name);
    if (found != fileFrames_.end())
        return found->second;
    Ptr<Texture> texture = textures_->get(name);
    const Size size(texture->width(), texture->height());
    // The rectangle covers the whole texture and the source size equals it, so a file picture
    // counts as untrimmed.
    auto frame = std::make_shared<SpriteFrame>(SpriteFrame{name, texture, Rect(Vec2(), size), size, Vec2()});
    fileFrames_.emplace(name, frame);
    return frame;
}

Ptr<SpriteFrame> FrameCache::missingFrame(const std::string& name) {
    auto found = missing_.find(name);
    if (found != missing_.end())
        return found->second;
    logError("sprite frame {} is in no loaded sheet", name);
    missingAssets::report(name);
    Ptr<Texture> texture = textures_->standIn();
    const Size size(texture->width(), texture->height());
    auto frame = std::make_shared<SpriteFrame>(SpriteFrame{name, texture, Rect(Vec2(), size), size, Vec2()});
    // Kept apart from the sheet frames so that find still returns null for this name. Since
    // resolve asks find first, a sheet loaded later supplies the real frame.
    missing_.emplace(name, frame);
    return frame;
}

} // namespace marlovex
