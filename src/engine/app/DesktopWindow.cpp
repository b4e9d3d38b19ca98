/*
 * Runs the game in an SDL window. `run` checks for a display, starts SDL, attaches the window to
 * the application and launches it; the launch has to call `openWindow`, which creates the window,
 * the graphics and the director in that order. `loop` then turns SDL events into touches, back
 * keys and background trips, and runs as many director frames as the pacer finds due. The flags
 * `closed_`, `background_` and `pressed_` carry what the events said to the loop and to later
 * events.
 */
#include "engine/app/DesktopWindow.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Services.h"
#include "engine/render/GraphicsSet.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

namespace marlovex {
namespace {

// The counter starts at an arbitrary moment, so only differences between two results mean
// anything.
double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

// SDL applies these to windows created afterwards, so this has to run before SDL_CreateWindow.
void applyContextAttributes(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// The window's size in its own coordinates, which mouse positions use too.
Size windowSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

/// Without a display SDL falls back to drivers that show nothing, where the game would run unseen until killed.
/// They count only when asked for by name.
bool showsOnScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_GetNumVideoDisplays() < 1)
        return false;
    const std::string_view name = driver;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With "dummy" in use, the result is true only if SDL_VIDEODRIVER is exactly "dummy"; a list
    // of several drivers does not match.
    return (name != "offscreen" && name != "dummy") || (asked != nullptr && name == asked);
}

/// Ends SDL when the program leaves `run`, however it leaves.
struct SdlInUse {
    SdlInUse() = default;
    ~SdlInUse() { SDL_Quit(); }
    SdlInUse(const SdlInUse&) = delete;
    SdlInUse& operator=(const SdlInUse&) = delete;
};

} // namespace

DesktopWindow::DesktopWindow(DesktopServices& services, ContextAttributes attributes)
    : services_(std::make_unique<Services>(services.services())), attributes_(attributes),
      pacer_(1.0 / 60, secondsNow()) {}

DesktopWindow::~DesktopWindow() {
    // The scenes go before the pictures they show, and those before the window they are drawn in.
    director_.reset();
    graphics_.reset();
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
}

// The director is made last, and `hasView` goes by it, so a view is reported only once everything
// has worked. A failure leaves `window_` null, and the call may then be repeated.
bool DesktopWindow::openWindow(const std::string& title, Size frame, float zoom) {
    if (window_ != nullptr) {
        logError("the game's window is open already");
        return false;
    }
    // Written as negated comparisons so that NaN is refused too; `zoom <= 0` would let it through.
    if (!(zoom > 0) || !(frame.width >= 1) || !(frame.height >= 1)) {
        logError("no window of {} x {} at zoom {} can be opened", frame.width, frame.height, zoom);
        return false;
    }
    applyContextAttributes(attributes_);
    // Rounded to the nearest pixel: a width of 375 at zoom 0.65 is 243.75 and opens as 244.
    const int width = static_cast<int>(std::lround(frame.width * zoom));
    const int height = static_cast<int>(std::lround(frame.height * zoom));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        logError("cannot open the game's window: {}", SDL_GetError());
        return false;
    }
    graphics_ = GraphicsSet::forWindow(window_, frame);
    if (!graphics_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    director_ = std::make_unique<Director>(*services_, graphics_->graphics());
    // Asked back from SDL, because the window may not have got the size requested.
    director_->setFrameSize(windowSize(window_));
    return true;
}

// Needs an open window, since the director is used at once. The closing flag and the director's
// end are checked again on each round.
void DesktopWindow::loop(Application& application) {
    // The time the launch took is not counted as frames that are due.
    pacer_.restart(secondsNow());
    SDL_Event event;
    while (!closed_ && !director_->hasEnded()) {
        if (!director_->isAnimating()) {
            // In the background the loop sleeps until the window is touched again.
            if (SDL_WaitEvent(&event) != 0)
                handle(event, application);
            // The time spent stopped is not made up in a burst of frames.
            if (director_->isAnimating())
                pacer_.restart(secondsNow());
            continue;
        }
        while (SDL_PollEvent(&event) != 0)
            handle(event, application);
        // The events just handled may have closed the window or sent the game to the background;
        // the top of the loop then decides, before another frame runs.
        if (closed_ || !director_->isAnimating())
            continue;
        runDueFrames();
        const double wait = pacer_.untilNext(secondsNow());
        // Sleeps until the next frame or an event, whichever is first. Rounding up matters: 0.4 ms
        // cut to 0 would make the loop spin. An event that ends the wait has left the queue, so it
        // has to be handled here.
        if (wait > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000))) != 0)
            handle(event, application);
    }
}

void DesktopWindow::runDueFrames() {
    // Read anew each time, so that a rate the game changes while running takes effect.
    pacer_.setInterval(director_->frameInterval());
    const int due = pacer_.takeDue(secondsNow());
    // Late frames are made up by running several and drawing once. At 60 a second, being 40 ms
    // past the due time gives 3 frames. Each is told the fixed interval, not the time measured,
    // and the game may end in any of them.
    for (int frame = 0; frame < due && !director_->hasEnded(); ++frame)
        director_->frame(pacer_.interval());
    if (due > 0 && !director_->hasEnded())
        draw();
}

void DesktopWindow::draw() {
    graphics_->drawFrame(*director_);
    graphics_->renderer().present();
    // From now on a hidden event is taken as a real trip to the background.
    seen_ = true;
}

void DesktopWindow::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event, application);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // `pressed_` pairs each touch start with one end, so the director sees a single finger, 0.
        // A second press without a release is ignored.
        if (event.button.button == SDL_BUTTON_LEFT && !pressed_) {
            pressed_ = true;
            director_->touchBegan(0, director_->frameToDesign(Vec2(event.button.x, event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement without the button held is no touch.
        if (pressed_)
            director_->touchMoved(0, director_->frameToDesign(Vec2(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
            pressed_ = false;
            director_->touchEnded(0, director_->frameToDesign(Vec2(event.button.x, event.button.y)));
        }
        break;
    case SDL_KEYDOWN:
        // A key held down repeats its event; only the first counts as a press.
        if (isBackKey(event.key.keysym.sym) && event.key.repeat == 0)
            director_->keyPressed(KeyCode::Back);
        break;
    case SDL_KEYUP:
        if (isBackKey(event.key.keysym.sym))
            director_->keyReleased(KeyCode::Back);
        break;
    default:
        break;
    }
}

void DesktopWindow::handleWindowEvent(const SDL_Event& event, Application& application) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        director_->setFrameSize(windowSize(window_));
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        // A new window on X reports itself hidden while it is being mapped; that is no trip to the background.
        if (!seen_)
            break;
        [[fallthrough]];
    // Minimised, or taken off the screen altogether: out of sight either way.
    case SDL_WINDOWEVENT_MINIMIZED:
        // Hiding and minimising may both be reported for one trip; the flag lets the application
        // hear of it once.
        if (!background_) {
            background_ = true;
            logDebug("the window is out of sight: to the background");
            // Comes before the application is told, so the touch is over by the time its handler
            // runs.
            cancelPress();
            application.enterBackground();
        }
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // These events also come when the window was in sight all along, such as on maximising;
        // only a return from the background counts.
        if (background_) {
            background_ = false;
            logDebug("the window is in sight again: to the foreground");
            application.enterForeground();
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
    default:
        break;
    }
}

void DesktopWindow::cancelPress() {
    if (!pressed_)
        return;
    pressed_ = false;
    int x = 0;
    int y = 0;
    // The window event carries no pointer position, so SDL's last known one is used.
    SDL_GetMouseState(&x, &y);
    director_->touchCancelled(0, director_->frameToDesign(Vec2(x, y)));
}

int run(Application& application, int argc, char** argv) {
    (void)argc;
    (void)argv;
    // Asked before SDL looks for a display, whose own probing would add lines of its own to the one message.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        logError("no display to open the game's window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        return 1;
    }
    // Declared before the window, so it is destroyed after it: SDL shuts down only once the window
    // and its graphics are gone. This holds for the early returns as well.
    const SdlInUse sdl;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logError("no display to open the game's window on: {}", SDL_GetError());
        return 1;
    }
    if (!showsOnScreen()) {
        logError("no display to open the game's window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        return 1;
    }
    if (!useDefaultWritableDirectory())
        return 1;
    DesktopServices services;
    DesktopWindow window(services, application.contextAttributes());
    // Has to come before the launch, as `openWindow` of an application without a platform just
    // returns false.
    application.attach(window);
    if (!application.launch()) {
        logError("the game did not launch");
        return 1;
    }
    // A launch may succeed without a window, and the loop would then use a director that does not
    // exist.
    if (!window.hasView()) {
        logError("the game launched without opening its window");
        return 1;
    }
    window.loop(application);
    return 0;
}

} // namespace marlovex
