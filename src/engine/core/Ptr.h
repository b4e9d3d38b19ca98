#pragma once

#include <memory>
#include <utility>

namespace marlovex {

/// Nodes and other engine objects are shared: the scene graph holds its children strongly, and a callback that can
/// outlive its target holds a strong or a weak handle.
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using WeakPtr = std::weak_ptr<T>;

/// Two-phase creation: constructs, then runs `init` with the given arguments; null when `init` fails.
template <class T, class... Args>
Ptr<T> create(Args&&... args) {
    auto object = std::make_shared<T>();
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    return object;
}

} // namespace marlovex
