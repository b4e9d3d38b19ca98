#pragma once

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace marlovex {

class Director;
class GraphicsSet;
class DesktopServices;
struct Services;

/// The game in a desktop window: the mouse is the finger, Escape is the back key, minimising sends the app to the
/// background, and closing the window ends the program.
///
/// The window can be resized freely: the visible part of the design space is fixed when the game sets its design
/// resolution at launch, and any other window shape shows it with bars, the pointer still landing where it points.
class DesktopWindow : public Platform {
public:
    DesktopWindow(DesktopServices& services, ContextAttributes attributes);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool hasView() const override { return director_ != nullptr; }
    bool openWindow(const std::string& title, Size frame, float zoom) override;

    /// Runs frames until the window is closed or the game ends.
    void loop(Application& application);

private:
    void handle(const SDL_Event& event, Application& application);
    void handleWindowEvent(const SDL_Event& event, Application& application);
    /// Runs the frames that are due and shows the last of them.
    void runDueFrames();
    void draw();
    /// A press that the window loses (minimised in mid-press) ends as cancelled, so no button stays pressed.
    void cancelPress();

    /// The director holds on to this bundle, so it lives as long as the window.
    std::unique_ptr<Services> services_;
    ContextAttributes attributes_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<GraphicsSet> graphics_;
    std::unique_ptr<Director> director_;
    FramePacer pacer_;
    bool pressed_ = false;
    bool background_ = false;
    /// The window has shown a frame.
    bool seen_ = false;
    bool closed_ = false;
};

} // namespace marlovex
