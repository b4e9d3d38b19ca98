#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bridge to the app that hosts the game. The game asks the host for a static method by class, name and
// signature, calls it without arguments and releases the class again; a method the host lacks is simply not
// found. On the desktop there is no host app: the bridge knows the three methods the game calls and notes each
// call in the debug log.

namespace marlovex {

/// The host app's class that carries the methods the game calls.
inline constexpr std::string_view kHostActivityClass = "org/marlovex/game/ClinicActivity";

/// A static method found on the host, holding a reference to its class until released.
struct HostMethod {
    std::string className;
    std::string name;
    std::string signature;
};

class Host {
public:
    virtual ~Host() = default;
    /// The method, or nothing when the host has no such method.
    virtual std::optional<HostMethod> findStaticMethod(std::string_view className, std::string_view name,
                                                       std::string_view signature) = 0;
    /// Calls a method that takes nothing and returns nothing.
    virtual void callStaticVoidMethod(const HostMethod& method) = 0;
    virtual void releaseClass(const HostMethod& method) = 0;
};

/// The desktop's stand-in: "settingAdview", "removeAdview" and "pushServer", each "()V" on the host activity.
class DesktopHost : public Host {
public:
    std::optional<HostMethod> findStaticMethod(std::string_view className, std::string_view name,
                                               std::string_view signature) override;
    void callStaticVoidMethod(const HostMethod& method) override;
    void releaseClass(const HostMethod& method) override;

    /// Class references taken and not yet released.
    int heldClasses() const { return held; }

private:
    int held = 0;
};

/// The desktop host that also writes down the name of every method called, for tests and scripted play.
class RecordingHost : public DesktopHost {
public:
    void callStaticVoidMethod(const HostMethod& method) override;
    /// The methods called since the last call, in order.
    std::vector<std::string> takeCalls();

private:
    std::vector<std::string> calls;
};

} // namespace marlovex
