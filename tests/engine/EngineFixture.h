#pragma once

// A whole engine without a window: a director over recording services and no renderer, with a running scene.
// Tests drive it frame by frame and touch it with design-space points; drawing goes to a RecordingRenderer.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace marlovex::testing {

/// Writes down what is drawn, without drawing it.
class RecordingRenderer : public Renderer {
public:
    struct Fill {
        Colour colour;
        std::vector<Vec2> points;
    };

    void drawImage(const Texture&, const Rect&, const Rect&, const Transform&, Colour, Blend) override { ++images; }
    void drawTriangles(const Texture&, std::span<const Vertex>, Blend) override { ++images; }
    void fillTriangles(std::span<const Vec2> points, Colour colour, Blend) override {
        fills.push_back({colour, {points.begin(), points.end()}});
    }
    void pushClip(const Rect& box) override { clips.push_back(box); }
    void popClip() override {}
    float pixelsPerUnit() const override { return 1; }

    int images = 0;
    std::vector<Fill> fills;
    std::vector<Rect> clips;
};

/// The director and its world. Only one may exist at a time, as only one director may.
class HeadlessEngine {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessEngine(Size frameSize = {1080, 1920}, std::uint64_t seed = 1)
        : recording(seed), services(recording.services()), director(services, graphics) {
        director.setFrameSize(frameSize);
        director.setDesignResolution({1080, 1920});
        scene = create<Scene>();
        director.runWithScene(scene);
    }

    /// Runs `count` frames of `seconds` each, moving the clock with them.
    void frames(int count = 1, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            recording.clock.advance(seconds);
            director.frame(seconds);
        }
    }
    /// Runs frames for about `seconds` of game time.
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    void press(Vec2 at, int id = 0) { director.touchBegan(id, at); }
    void drag(Vec2 to, int id = 0) { director.touchMoved(id, to); }
    void release(Vec2 at, int id = 0) { director.touchEnded(id, at); }
    void tap(Vec2 at, int id = 0) {
        press(at, id);
        release(at, id);
    }
    void backKey() {
        director.keyPressed(KeyCode::Back);
        director.keyReleased(KeyCode::Back);
    }

    RecordingRenderer& draw() {
        renderer = RecordingRenderer();
        director.draw(renderer);
        return renderer;
    }

    RecordingServices recording;
    Services services;
    Graphics graphics;
    Director director;
    RecordingRenderer renderer;
    /// The scene running from the start.
    Ptr<Scene> scene;
};

/// A test with a headless engine of its own.
class EngineTest : public ::testing::Test {
protected:
    HeadlessEngine engine;
    Scene& scene() { return *engine.scene; }
};

} // namespace marlovex::testing
