/*
 * Keeps shared animations in a map by name, where adding overwrites, an unknown name finds null,
 * and removing or clearing drops just the cache's own reference, so an animation held elsewhere
 * lives on.
 */
#include "engine/render/AnimationCache.h"

#include <utility>

namespace marlovex {

void AnimationCache::add(std::string name, Ptr<Animation> animation) {
    animations_.insert_or_assign(std::move(name), std::move(animation));
}

Ptr<Animation> AnimationCache::find(std::string_view name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

void AnimationCache::remove(std::string_view name) {
    auto found = animations_.find(name);
    if (found != animations_.end())
        animations_.erase(found);
}

void AnimationCache::clear() {
    animations_.clear();
}

} // namespace marlovex
