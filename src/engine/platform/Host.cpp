/*
 * Answers lookups from a fixed list of names and counts the class references they take, so each
 * method found needs one releaseClass call. Calling a method writes a debug line and leaves the
 * count alone. The recording host also keeps the name until takeCalls empties the list.
 */
#include "engine/platform/Host.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace marlovex {
namespace {

constexpr std::array<std::string_view, 3> kDesktopMethods = {"settingAdview", "removeAdview", "pushServer"};
constexpr std::string_view kNoArgumentsNoResult = "()V";

} // namespace

std::optional<HostMethod> DesktopHost::findStaticMethod(std::string_view className, std::string_view name,
                                                        std::string_view signature) {
    // A lookup that fails returns before the count rises, so it leaves nothing to release.
    if (className != kHostActivityClass || signature != kNoArgumentsNoResult ||
        std::ranges::find(kDesktopMethods, name) == kDesktopMethods.end())
        return std::nullopt;
    ++held;
    return HostMethod{std::string(className), std::string(name), std::string(signature)};
}

void DesktopHost::callStaticVoidMethod(const HostMethod& method) {
    logDebug("host call {}.{}{}", method.className, method.name, method.signature);
}

void DesktopHost::releaseClass(const HostMethod& method) {
    // A surplus release is logged and changes nothing, which keeps the count from going negative.
    if (held == 0) {
        logError("host class {} released more often than it was taken", method.className);
        return;
    }
    --held;
}

void RecordingHost::callStaticVoidMethod(const HostMethod& method) {
    DesktopHost::callStaticVoidMethod(method);
    calls.push_back(method.name);
}

std::vector<std::string> RecordingHost::takeCalls() {
    return std::exchange(calls, {});
}

} // namespace marlovex
