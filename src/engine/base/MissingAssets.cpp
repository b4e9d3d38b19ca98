/*
 * Collects reported asset names under a mutex until take() hands them over and leaves the list
 * empty.
 */
#include "engine/base/MissingAssets.h"

#include <mutex>
#include <utility>

namespace marlovex::missingAssets {
namespace {

std::mutex namesMutex;
std::vector<std::string> names;

} // namespace

void report(std::string_view name) {
    const std::lock_guard lock(namesMutex);
    // Repeats are kept: a name reported twice is listed twice.
    names.emplace_back(name);
}

std::vector<std::string> take() {
    const std::lock_guard lock(namesMutex);
    return std::exchange(names, {});
}

} // namespace marlovex::missingAssets
