#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/Picture.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex {

class TextureCache;

/// One frame as a sheet's frame list gives it: texture pixels from the top-left corner, the untrimmed size and the
/// packed rectangle's offset.
struct SheetFrame {
    std::string name;
    Rect rect;
    Size sourceSize;
    Vec2 offset;
};

/// A sheet's frame list ("ui/mainback.plist"): an XML property list naming its texture beside it.
struct SheetList {
    /// Relative to the folder of the frame list.
    std::string textureFile;
    Size textureSize;
    std::vector<SheetFrame> frames;
};

/// Reads a frame list; null with `error` set when it is not one.
std::optional<SheetList> parseSheet(std::string_view xml, std::string& error);

/// The frames of the loaded sprite sheets, by frame name, and the whole-picture frames of picture files. Frame names
/// and file names are separate name spaces: `frame("a.png")` never loads a file and `file("ui/a.png")` never finds a
/// sheet frame.
class FrameCache {
public:
    explicit FrameCache(TextureCache& textures);

    /// Loads a sheet's frames; its texture comes from the texture cache, which loads it if it lacks it. A sheet that
    /// is missing or damaged logs one error line naming it and is listed among the missing assets; false then.
    /// Loading a sheet again does nothing.
    bool addSheet(std::string_view plistName);
    /// Adds or replaces one frame.
    void add(std::string name, Ptr<SpriteFrame> frame);
    /// The frame of that name, or null.
    Ptr<SpriteFrame> find(std::string_view name) const;

    /// What a sprite shows for a picture: a sheet frame, or the whole of a picture file. A frame that is not in any
    /// loaded sheet logs one error line (once per name), is listed as missing and shows the stand-in. Never null.
    Ptr<SpriteFrame> resolve(const Picture& picture);

    void clear();

private:
    Ptr<SpriteFrame> fileFrame(const std::string& name);
    Ptr<SpriteFrame> missingFrame(const std::string& name);

    TextureCache* textures_;
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> frames_;
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> fileFrames_;
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> missing_;
    std::set<std::string, std::less<>> sheets_;
};

} // namespace marlovex
