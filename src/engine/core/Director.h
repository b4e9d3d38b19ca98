#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/input/Touch.h"

#include <functional>
#include <memory>
#include <vector>

namespace marlovex {

class Scene;
class Renderer;
class TextureCache;
class FrameCache;
class AnimationCache;
struct Services;
struct Graphics;
class Clock;
class Random;
class Audio;
class Host;
class Browser;

/// Runs the game: the scene stack, the frame, and the services of the outside world.
///
/// A frame is: input, actions, updates and schedules, then drawing (when there is something to draw on). Scene
/// changes asked for during a frame take effect after the event or step that asked for them. There is one director
/// per process; the platform (a window, or the headless harness) makes it and drives its frames.
class Director {
public:
    /// Holds, without owning, the outside world and the graphics (renderer and caches) that the platform made.
    Director(Services& services, Graphics& graphics);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// The director of this process; only valid between its construction and destruction.
    static Director& get();
    /// The director of this process, or null when there is none (nodes built before the platform starts).
    static Director* current();

    // ---- scenes ---------------------------------------------------------------------------------------------
    void runWithScene(Ptr<Scene> scene);
    void replaceScene(Ptr<Scene> scene);
    void pushScene(Ptr<Scene> scene);
    void popScene();
    /// Ends the program after this frame.
    void end();
    bool hasEnded() const;
    Scene* runningScene() const;
    /// True while a transition scene runs; no input reaches any scene then.
    bool isInTransition() const;

    // ---- screen ---------------------------------------------------------------------------------------------
    /// The fixed-height policy: the whole design height is shown and the visible width follows the frame's
    /// aspect ratio at launch (never below the design width); later frame shapes get bars.
    void setDesignResolution(Size design);
    void setFrameSize(Size pixels);
    Size frameSize() const;
    Size designSize() const;
    /// The part of design space that is shown, from the origin.
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    /// Where a frame pixel (y down, from the window's top-left) falls in design space.
    Vec2 frameToDesign(Vec2 pixel) const;
    /// The part of the frame (pixels, y down) that the visible design area fills; the rest are bars.
    Rect viewport() const;
    void setFrameInterval(double seconds);
    double frameInterval() const;

    // ---- the frame ------------------------------------------------------------------------------------------
    /// Advances the game by one frame of `seconds`.
    void frame(double seconds);
    /// Draws the running scene (and a transition) with `renderer`.
    void draw(Renderer& renderer);
    /// Runs `work` on the main thread at the start of the next frame.
    void runOnNextFrame(std::function<void()> work);
    /// The frame loop stops while the app is in the background and starts again when it is back.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    std::uint64_t frameCount() const;

    // ---- input (from the platform) --------------------------------------------------------------------------
    void touchBegan(int id, Vec2 design);
    void touchMoved(int id, Vec2 design);
    void touchEnded(int id, Vec2 design);
    void touchCancelled(int id, Vec2 design);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // ---- services -------------------------------------------------------------------------------------------
    Services& services() const;
    Graphics& graphics() const;
    Renderer& renderer() const;
    Clock& clock() const;
    Random& random() const;
    Audio& audio() const;
    Host& host() const;
    Browser& browser() const;
    TextureCache& textures() const;
    FrameCache& frames() const;
    AnimationCache& animations() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace marlovex
