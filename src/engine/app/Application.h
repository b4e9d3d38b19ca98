#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

// The application object that a game specialises, and the platform that runs it. The platform is a desktop window
// (`run`) or the headless harness of the tests; either way it calls the application's handlers at launch, when the
// app goes to the background and when it comes back.

namespace marlovex {

/// The sizes, in bits, of the view's colour channels and of its depth and stencil buffers.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;

    bool operator==(const ContextAttributes&) const = default;
};

/// What an application runs on. It makes the director once there is a view to show the game on.
class Platform {
public:
    virtual ~Platform() = default;
    /// True once the engine has somewhere to draw: always in the harness, after `openWindow` on the desktop.
    virtual bool hasView() const = 0;
    /// Opens a window of `frame` design pixels shown at `zoom` of that size; false, with an error line, when none
    /// can be opened.
    virtual bool openWindow(const std::string& title, Size frame, float zoom) = 0;
};

/// The one application object of a run. The game specialises it; the platform calls its handlers.
class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Sets up the view and runs the first scene; false ends the program.
    virtual bool launch() = 0;
    /// The app went out of sight (the window was minimised).
    virtual void enterBackground() = 0;
    /// The app is in sight again.
    virtual void enterForeground() = 0;
    /// Asked once, before the view is made.
    virtual ContextAttributes contextAttributes() const { return {}; }

    /// Called by the platform before `launch`.
    void attach(Platform& platform) { platform_ = &platform; }

protected:
    /// On a phone the host has made the view before launch; on the desktop the game makes its window itself.
    bool hasView() const { return platform_ != nullptr && platform_->hasView(); }
    /// Makes the desktop window, `frame` shown at `zoom`: 720 x 1280 at 0.65 opens 468 x 832 pixels.
    bool openWindow(const std::string& title, Size frame, float zoom) {
        return platform_ != nullptr && platform_->openWindow(title, frame, zoom);
    }

private:
    Platform* platform_ = nullptr;
};

/// The game's own application object. The game's start-up code defines it; its main() and the playtest driver run
/// what it makes.
std::unique_ptr<Application> makeGameApplication();

/// Runs `application` in a desktop window until the window is closed or the game ends; the exit status of the
/// program. Without a display it writes one line and returns non-zero. `main` calls this.
int run(Application& application, int argc, char** argv);

} // namespace marlovex
