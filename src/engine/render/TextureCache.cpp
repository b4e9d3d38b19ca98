/*
 * Loads pictures by asset name and keeps their textures in one map, at once through `get` or in
 * the background through `loadAsync` and `deliver`. A background request carries a number, under
 * which the loader thread files the decoded surface and `deliver` collects it to make the texture
 * on its own thread. A picture not yet cached ends in `cache` or, on failure, in `standInFor`, so
 * a failed name is remembered too. The loader's mutex covers just its jobs and results; the map
 * and the request queue have no lock and belong to one thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace marlovex {
namespace {

/// The stand-in is a checkerboard of two loud colours, so a missing picture shows where it should have been.
constexpr int kStandInSize = 16;
// The board of 16 texels a side thus has four squares in each direction.
constexpr int kStandInSquare = 4;
constexpr Uint32 kStandInLight = 0xffff00ffu;
constexpr Uint32 kStandInDark = 0xff400040u;

// Nothing here frees `surface`: whoever takes the result must hand it to `cache` or free it. A
// null surface means the decoding failed, and `error` says why.
struct Decoded {
    SDL_Surface* surface = nullptr;
    std::string error;
};

/// Hands the pages of freed memory back to the system. Each picture decoded in the background was a large block,
/// freed once it became a texture; the allocator keeps such blocks' pages in the heap among the textures that stay.
void returnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Decoded decode(const std::string& name) {
    Decoded result;
    result.surface = IMG_Load(assetPath(name).c_str());
    // SDL keeps its error text per thread, so it is read on the thread that decoded and travels
    // with the result.
    if (!result.surface)
        result.error = IMG_GetError();
    return result;
}

} // namespace

/// Decodes pictures on its own thread; the main thread collects them by request number.
struct TextureCache::Loader {
    // Guards `jobs`, `done` and `stopping`.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::uint64_t, std::string>> jobs;
    std::map<std::uint64_t, Decoded> done;
    bool stopping = false;
    // Declared last, so that the members `run` uses exist before the thread starts.
    std::thread thread;

    Loader() : thread([this] { run(); }) {}

    // A picture being decoded is finished first, since `join` waits for it, but jobs still queued
    // are dropped. After the join no other thread is left, so the uncollected surfaces are freed
    // without the lock.
    ~Loader() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
        for (auto& [id, decoded] : done)
            SDL_FreeSurface(decoded.surface);
    }

    void post(std::uint64_t id, std::string name) {
        {
            const std::lock_guard lock(mutex);
            jobs.emplace_back(id, std::move(name));
        }
        wake.notify_one();
    }

    /// The result of request `id`, if it is decoded.
    bool collect(std::uint64_t id, Decoded& result) {
        const std::lock_guard lock(mutex);
        auto found = done.find(id);
        if (found == done.end())
            return false;
        result = std::move(found->second);
        done.erase(found);
        return true;
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            // The condition is tested before sleeping, so a job posted before the thread got here
            // is not missed.
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) {
                // The decoder's error texts live in this thread's storage, which SDL frees only when asked.
                SDL_TLSCleanup();
                return;
            }
            auto [id, name] = std::move(jobs.front());
            jobs.pop_front();
            // Decoding runs unlocked, so `post` and `collect` do not hold up the main thread for a
            // whole picture. The job was moved out and popped before this, while the queue was
            // still guarded.
            lock.unlock();
            Decoded decoded = decode(name);
            lock.lock();
            done.emplace(id, std::move(decoded));
        }
    }
};

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Readied here on the main thread, before the loader thread first decodes.
    IMG_Init(IMG_INIT_PNG);
}

// Defined here, where `Loader` is a complete type, as its `unique_ptr` needs.
TextureCache::~TextureCache() = default;

Ptr<Texture> TextureCache::get(std::string_view name) {
    if (Ptr<Texture> cached = find(name))
        return cached;
    Decoded decoded = decode(std::string(name));
    if (!decoded.surface) {
        logError("picture {} could not be loaded: {}", name, decoded.error);
        return standInFor(name);
    }
    return cache(name, decoded.surface);
}

Ptr<Texture> TextureCache::find(std::string_view name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

bool TextureCache::isStandIn(const Texture& texture) const {
    return standIn_ && &texture == standIn_.get();
}

void TextureCache::loadAsync(std::string name, Notice notice) {
    // `dueAt` counts calls of `deliver`: with 2 frames set and 5 calls made it is 7, so the sixth
    // call leaves the request waiting and the seventh serves it.
    Request request{nextId_++, std::move(name), std::move(notice), delivered_ + deterministicFrames_};
    // A cached picture is queued as well, which keeps the notices in order, but needs no decoding.
    // The loader thread starts with the first picture that does.
    if (deterministicFrames_ == 0 && !find(request.name)) {
        if (!loader_)
            loader_ = std::make_unique<Loader>();
        loader_->post(request.id, request.name);
        request.decoding = true;
    }
    requests_.push_back(std::move(request));
}

void TextureCache::deliver() {
    ++delivered_;
    // Requests made by the notices below wait for the next frame.
    for (std::size_t waiting = requests_.size(); waiting > 0; --waiting) {
        Request& request = requests_.front();
        Ptr<Texture> texture;
        if (deterministicFrames_ > 0) {
            if (request.dueAt > delivered_)
                return;
            texture = get(request.name);
        } else if (!request.decoding) {
            // The picture was cached when it was asked for; if it has been removed since, `get`
            // loads it again here.
            texture = get(request.name);
        } else {
            Decoded decoded;
            if (!loader_->collect(request.id, decoded))
                return;
            // `get` or an earlier request for the same name may have cached the picture during the
            // decoding. The extra surface is then dropped, so that one name keeps one texture.
            if (find(request.name)) {
                SDL_FreeSurface(decoded.surface);
                texture = find(request.name);
            } else if (decoded.surface) {
                texture = cache(request.name, decoded.surface);
                decodedSinceTrim_ = true;
            } else {
                logError("picture {} could not be loaded: {}", request.name, decoded.error);
                texture = standInFor(request.name);
            }
        }
        // The request leaves the queue before its notice runs, so a notice that asks for
        // `pendingCount` does not count itself.
        Notice notice = std::move(request.notice);
        requests_.pop_front();
        if (notice)
            notice(isStandIn(*texture) ? nullptr : std::move(texture));
    }
    // A notice that asks for more pictures keeps the queue filled and so puts this off to a later
    // call.
    if (requests_.empty() && decodedSinceTrim_) {
        decodedSinceTrim_ = false;
        returnFreedPages();
    }
}

std::size_t TextureCache::pendingCount() const {
    return requests_.size();
}

void TextureCache::setDeterministic(int frames) {
    // Zero selects the loader thread, so anything below 1 is raised to 1.
    deterministicFrames_ = frames < 1 ? 1 : frames;
}

void TextureCache::remove(std::string_view name) {
    auto found = textures_.find(name);
    if (found != textures_.end())
        textures_.erase(found);
}

void TextureCache::clear() {
    textures_.clear();
}

// Takes over `surface` and frees it whether or not a texture can be made, which is why the size is
// read first. Without a renderer the texture has a null handle but its true size.
Ptr<Texture> TextureCache::cache(std::string_view name, SDL_Surface* surface) {
    SDL_Texture* handle = renderer_ ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (renderer_ && !handle) {
        logError("picture {} could not be made into a texture: {}", name, SDL_GetError());
        return standInFor(name);
    }
    if (handle)
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<Texture>(std::string(name), handle, width, height);
    textures_.emplace(std::string(name), texture);
    return texture;
}

Ptr<Texture> TextureCache::standInFor(std::string_view name) {
    missingAssets::report(name);
    textures_.emplace(std::string(name), standIn());
    return standIn_;
}

// Made on first use and kept even through `clear`, because `isStandIn` recognises it by its
// address.
Ptr<Texture> TextureCache::standIn() {
    if (!standIn_) {
        SDL_Texture* handle = nullptr;
        if (renderer_) {
            SDL_Surface* board =
                SDL_CreateRGBSurfaceWithFormat(0, kStandInSize, kStandInSize, 32, SDL_PIXELFORMAT_ARGB8888);
            if (board) {
                auto* pixels = static_cast<Uint32*>(board->pixels);
                // The pitch is in bytes and a pixel takes 4, so this is the row length in pixels.
                // In the loop below, x 5 and y 0 give 1 + 0, odd and dark; x 5 and y 4 give 1 + 1,
                // even and light.
                const int stride = board->pitch / 4;
                for (int y = 0; y < kStandInSize; ++y)
                    for (int x = 0; x < kStandInSize; ++x)
                        pixels[y * stride + x] =
                            ((x / kStandInSquare + y / kStandInSquare) % 2) ? kStandInDark : kStandInLight;
                handle = SDL_CreateTextureFromSurface(renderer_, board);
                SDL_FreeSurface(board);
            }
        }
        standIn_ = std::make_shared<Texture>("", handle, kStandInSize, kStandInSize);
    }
    return standIn_;
}

} // namespace marlovex
