#pragma once

#include "engine/core/Ptr.h"
#include "engine/render/Picture.h"

#include <map>
#include <string>
#include <string_view>

namespace marlovex {

/// Frame animations registered by name ("doctorstand") for the whole game.
class AnimationCache {
public:
    /// Registers an animation; an existing one of that name is replaced, and sprites still playing it go on.
    void add(std::string name, Ptr<Animation> animation);
    /// The animation of that name, or null.
    Ptr<Animation> find(std::string_view name) const;
    void remove(std::string_view name);
    void clear();

private:
    std::map<std::string, Ptr<Animation>, std::less<>> animations_;
};

} // namespace marlovex
