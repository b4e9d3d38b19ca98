#pragma once

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Services.h"
#include "support/ShotFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game without a window: the tests and the playtest driver run the real application, from its launch on, on a
// virtual clock, with recording services and an offscreen frame that is drawn only when a screenshot is asked for.

namespace marlovex {

class Director;
class GraphicsSet;
class SdlRenderer;
class Node;

namespace testing {

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

struct HarnessOptions {
    /// The player's directory, for the save file; left as it is when empty.
    std::string dataDirectory;
    std::uint64_t seed = 1;
    /// The frame in pixels, and so the size of screenshots.
    Size frame = shotFrame();
};

/// A node of the running scene as the harness reports it. Boxes are design units on screen, from the bottom-left.
struct NodeInfo {
    const Node* node = nullptr;
    std::string name;
    int tag = 0;
    /// 0 for the scene, 1 for its children, and so on.
    int depth = 0;
    /// The node and all its ancestors are visible.
    bool shown = false;
    Rect box;
    std::optional<std::string> text;
    /// The frame or file name shown.
    std::optional<std::string> picture;
    std::optional<bool> enabled;
    std::optional<float> percent;
};

/// The platform of a headless run. Only one lives at a time, as there is one director per process.
class Harness : public Platform {
public:
    /// Every frame is exactly this long.
    static constexpr double kFrame = 1.0 / 60;
    /// A picture asked for counts as loaded this many frames after the request, however fast the machine is.
    static constexpr int kTextureFrames = 2;

    explicit Harness(HarnessOptions options = {});
    ~Harness() override;
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// The offscreen frame is the view, made before the launch, as a phone's is.
    bool hasView() const override { return true; }
    bool openWindow(const std::string& title, Size frame, float zoom) override;

    /// Makes the application and calls its launch handler; false when that fails.
    bool launch(const ApplicationFactory& factory);

    // ---- time -----------------------------------------------------------------------------------------------
    /// One frame, unless the game has quit.
    void frame();
    /// Runs `seconds`, to the nearest frame.
    void wait(double seconds);
    /// Runs until a node of that name is shown and no transition plays; false when `seconds` pass first.
    bool runUntil(std::string_view name, double seconds);
    /// Seconds since the launch.
    double time() const;
    std::uint64_t frames() const { return frames_; }
    /// False once the game has ended itself.
    bool isRunning() const;
    /// Heard after every frame, however it was run: by a wait, a tap or a key.
    void watchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }

    // ---- input ----------------------------------------------------------------------------------------------
    /// Press, one frame, release, one frame.
    void tap(Vec2 point);
    /// Taps the centre of the topmost shown node of that name; false when none is shown.
    bool tap(std::string_view name);
    /// One phase of the finger, then one frame; false (and nothing sent) for a press while pressed, or a move or
    /// release with no finger down.
    bool press(Vec2 point);
    bool move(Vec2 point);
    bool release();
    bool isPressed() const { return pressed_; }
    /// The back key pressed and released, then one frame.
    void back();

    // ---- what the game shows and does -----------------------------------------------------------------------
    /// The running scene's nodes in drawing order.
    std::vector<NodeInfo> tree() const;
    /// The topmost shown node of that name, or null.
    const Node* findShown(std::string_view name) const;
    /// What left the game since the last call, missing pictures and fonts included.
    ServiceEvents events();
    /// Draws the frame with the game's renderer into a PNG; false, with an error line, when it cannot.
    bool shot(const std::string& path);

    RecordingServices& services() { return recording_; }
    /// The offscreen renderer, to read the pixels of the last screenshot.
    SdlRenderer& renderer();
    Director& director() { return *director_; }
    Application& application() { return *application_; }

private:
    HarnessOptions options_;
    RecordingServices recording_;
    /// The director holds on to this bundle.
    Services services_;
    std::unique_ptr<GraphicsSet> graphics_;
    std::unique_ptr<Director> director_;
    std::unique_ptr<Application> application_;
    std::uint64_t frames_ = 0;
    std::function<void()> watcher_;
    bool pressed_ = false;
    Vec2 finger_;
};

} // namespace testing
} // namespace marlovex
