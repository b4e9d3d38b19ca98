#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;

namespace marlovex {

class Texture;

/// The pictures in the renderer's memory, by asset name ("ui/introtile.png"), each loaded once.
///
/// A picture that is missing or cannot be decoded logs one error line naming it, is listed among the missing
/// assets, and is stood in for by a small visible checkerboard, which is then cached under its name.
///
/// Asynchronous requests are decoded on a loader thread and turned into textures on the main thread. Their notices
/// come from `deliver`, which the director calls at the start of each frame: in the order of the requests, one per
/// request (also for a picture already cached or missing), never inside `loadAsync` itself. A missing picture's
/// notice carries null, so that no filter is set on it. Once every request is delivered, the memory the decoding
/// freed is handed back to the system.
class TextureCache {
public:
    using Notice = std::function<void(Ptr<Texture>)>;

    /// Textures are made on `renderer`; with null, they keep only their names and sizes (for tests without a screen).
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture, loaded now if it is not cached yet; the stand-in when it is missing. Never null.
    Ptr<Texture> get(std::string_view name);
    /// The cached picture, or null; loads nothing.
    Ptr<Texture> find(std::string_view name) const;
    /// True when `texture` is the stand-in of a missing picture.
    bool isStandIn(const Texture& texture) const;
    /// The stand-in itself, for other missing pictures (sheet frames).
    Ptr<Texture> standIn();

    /// Loads the picture off the main thread; `notice` gets it from a later `deliver`.
    void loadAsync(std::string name, Notice notice);
    /// Hands out the notices whose pictures are ready, in request order, stopping at the first that is not. Requests
    /// made by a notice wait for a later call.
    void deliver();
    /// Requests not yet delivered.
    std::size_t pendingCount() const;

    /// For the headless harness: no loader thread; every request counts as loaded at the `frames`-th `deliver`
    /// after it was made (at least 1), whatever the machine's speed.
    void setDeterministic(int frames);

    /// Forgets a picture; sprites that show it keep it alive.
    void remove(std::string_view name);
    void clear();

private:
    struct Loader;
    struct Request {
        std::uint64_t id = 0;
        std::string name;
        Notice notice;
        std::uint64_t dueAt = 0;
        /// Sent to the loader thread, whose result it waits for.
        bool decoding = false;
    };

    Ptr<Texture> cache(std::string_view name, SDL_Surface* surface);
    Ptr<Texture> standInFor(std::string_view name);

    SDL_Renderer* renderer_;
    std::map<std::string, Ptr<Texture>, std::less<>> textures_;
    Ptr<Texture> standIn_;
    std::deque<Request> requests_;
    std::unique_ptr<Loader> loader_;
    std::uint64_t nextId_ = 1;
    std::uint64_t delivered_ = 0;
    int deterministicFrames_ = 0;
    /// Pictures were decoded in the background since the freed memory was last handed back.
    bool decodedSinceTrim_ = false;
};

} // namespace marlovex
