#pragma once

#include "engine/core/Node.h"
#include "engine/core/Seconds.h"

namespace marlovex {

/// The root of what the director shows. Its content is the visible part of the design space; it stands at the
/// origin and scales about the screen's centre.
class Scene : public Node {
public:
    Scene();
    bool init() override;
};

/// A full-screen layer: it stands at the origin, whatever its anchor, and scales about the screen's centre.
class Layer : public Node {
public:
    Layer();
    bool init() override;
};

/// A layer filled with one colour; the colour's alpha is its opacity, which its children do not take on.
class ColourLayer : public Layer {
public:
    using Layer::init;
    /// Covers the visible part of the screen.
    bool init(Colour colour);
    bool init(Colour colour, Size size);

    void draw(Renderer& renderer, const Transform& world, int opacity) override;
};

/// A new scene that holds one new layer of type `T`, the usual way a screen is shown; the scene stays empty when
/// the layer cannot be built.
template <class T>
Ptr<Scene> sceneWith() {
    auto scene = create<Scene>();
    if (Ptr<T> layer = create<T>())
        scene->addChild(layer);
    return scene;
}

/// A scene that plays the change from the running scene to another one. Made by the functions below and handed to
/// `replaceScene` or `pushScene`; no input reaches any scene while it plays.
class TransitionScene : public Scene {
public:
    /// The scene that comes in, and the one the transition leaves, once the director starts it.
    Scene& incoming() const { return *incoming_; }
    Scene* outgoing() const { return outgoing_.get(); }
    float duration() const { return duration_; }
    /// From 0 at the start to 1 at the end.
    float progress() const;
    bool isFinished() const { return elapsed_ + 1e-5f >= duration_; }

    /// Called by the director when the transition takes the place of `outgoing` (null on the first scene).
    void begin(Ptr<Scene> outgoing);
    /// Moves the transition on by `seconds` of the frame.
    void advance(float seconds);
    /// Hands the outgoing scene back at the end, for the director to destroy or keep beneath.
    Ptr<Scene> takeOutgoing();
    Ptr<Scene> takeIncoming();

    void visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity) override;

protected:
    using Scene::init;
    bool init(float seconds, Ptr<Scene> incoming);
    /// Draws the two scenes as the transition looks at `progress`.
    virtual void drawScenes(Renderer& renderer, const Transform& world, float progress) = 0;
    static void drawScene(Scene* scene, Renderer& renderer, const Transform& world);

private:
    Ptr<Scene> incoming_;
    Ptr<Scene> outgoing_;
    float duration_ = 0;
    float elapsed_ = 0;
};

/// The running scene fades to `colour`, then the new scene fades in from it.
Ptr<Scene> fadeTransition(Seconds seconds, Ptr<Scene> scene, Colour colour = kBlack);
/// The running scene is covered tile by tile, in a random order, by the new one.
Ptr<Scene> turnOffTilesTransition(Seconds seconds, Ptr<Scene> scene);

} // namespace marlovex
