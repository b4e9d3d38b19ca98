#include "engine/core/Scene.h"

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marlovex {

namespace {

Size shownArea() {
    const Director* director = Director::current();
    return director ? director->visibleSize() : Size();
}

/// Fills a rectangle of a node's space with one colour.
void fill(Renderer& renderer, const Transform& world, const Rect& box, Colour colour) {
    const Vec2 a = world.apply(Vec2(box.left, box.bottom));
    const Vec2 b = world.apply(Vec2(box.right(), box.bottom));
    const Vec2 c = world.apply(Vec2(box.right(), box.top()));
    const Vec2 d = world.apply(Vec2(box.left, box.top()));
    const std::array<Vec2, 6> corners{a, b, c, a, c, d};
    renderer.fillTriangles(corners, colour);
}

/// Stands at the origin and scales about the centre of what it covers.
void standAsScreen(Node& node) {
    node.ignoreAnchor(true).anchor(0.5f, 0.5f);
}

} // namespace

Scene::Scene() {
    standAsScreen(*this);
}

bool Scene::init() {
    contentSize(shownArea());
    return true;
}

Layer::Layer() {
    standAsScreen(*this);
}

bool Layer::init() {
    contentSize(shownArea());
    return true;
}

bool ColourLayer::init(Colour colour) {
    return init(colour, shownArea());
}

bool ColourLayer::init(Colour colour, Size size) {
    contentSize(size);
    this->colour({colour.r, colour.g, colour.b, 255});
    opacity(colour.a);
    // A colour layer's opacity is how strongly it tints what lies beneath; a clear layer holding a popup must not
    // make the popup clear too.
    cascadeOpacity(false);
    return true;
}

void ColourLayer::draw(Renderer& renderer, const Transform& world, int opacity) {
    if (opacity <= 0)
        return;
    Colour shade = colour();
    shade.a = static_cast<std::uint8_t>(opacity);
    fill(renderer, world, Rect(Vec2(), contentSize()), shade);
}

// ---- transitions ----------------------------------------------------------------------------------------------

bool TransitionScene::init(float seconds, Ptr<Scene> incoming) {
    if (!incoming || !Scene::init())
        return false;
    incoming_ = std::move(incoming);
    duration_ = std::max(seconds, 0.0f);
    return true;
}

float TransitionScene::progress() const {
    return duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
}

void TransitionScene::begin(Ptr<Scene> outgoing) {
    outgoing_ = std::move(outgoing);
    elapsed_ = 0;
}

void TransitionScene::advance(float seconds) {
    elapsed_ += std::max(seconds, 0.0f);
}

Ptr<Scene> TransitionScene::takeOutgoing() {
    return std::move(outgoing_);
}

Ptr<Scene> TransitionScene::takeIncoming() {
    return std::move(incoming_);
}

void TransitionScene::drawScene(Scene* scene, Renderer& renderer, const Transform& world) {
    if (scene)
        scene->visit(renderer, world, 255);
}

void TransitionScene::visit(Renderer& renderer, const Transform& parentWorld, int) {
    drawScenes(renderer, parentWorld, progress());
}

namespace {

/// The old scene darkens into a colour over the first half; the new one comes out of it over the second.
class FadeTransition : public TransitionScene {
public:
    bool init(float seconds, Ptr<Scene> incoming, Colour colour) {
        colour_ = colour;
        return TransitionScene::init(seconds, std::move(incoming));
    }

protected:
    void drawScenes(Renderer& renderer, const Transform& world, float progress) override {
        const bool secondHalf = progress >= 0.5f;
        drawScene(secondHalf ? &incoming() : outgoing(), renderer, world);
        const float cover = secondHalf ? (1 - progress) * 2 : progress * 2;
        Colour veil = colour_;
        veil.a = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255));
        fill(renderer, world, Rect(Vec2(), contentSize()), veil);
    }

private:
    Colour colour_;
};

/// The old scene is a grid of tiles, turned off one by one in a shuffled order to show the new one beneath.
class TurnOffTilesTransition : public TransitionScene {
public:
    bool init(float seconds, Ptr<Scene> incoming) {
        if (!TransitionScene::init(seconds, std::move(incoming)))
            return false;
        const Size area = contentSize();
        columns_ = area.height > 0 ? std::max(1, static_cast<int>(kRows * area.width / area.height)) : 1;
        order_.resize(static_cast<std::size_t>(columns_) * kRows);
        for (std::size_t i = 0; i < order_.size(); ++i)
            order_[i] = static_cast<int>(i);
        // A fixed shuffle: the look of a transition is no matter of chance in the game.
        SeededRandom shuffle(kShuffleSeed);
        for (std::size_t i = order_.size() - 1; i > 0; --i)
            std::swap(order_[i], order_[static_cast<std::size_t>(shuffle.roll(0, static_cast<int>(i)))]);
        off_.assign(order_.size(), false);
        return true;
    }

protected:
    void drawScenes(Renderer& renderer, const Transform& world, float progress) override {
        const std::size_t total = order_.size();
        const auto turnedOff = static_cast<std::size_t>(progress * static_cast<float>(total));
        std::fill(off_.begin(), off_.end(), false);
        for (std::size_t i = 0; i < std::min(turnedOff, total); ++i)
            off_[static_cast<std::size_t>(order_[i])] = true;
        // Whichever scene shows in fewer tiles is drawn over the other, tile run by tile run.
        const bool fewerOff = turnedOff * 2 <= total;
        drawScene(fewerOff ? outgoing() : &incoming(), renderer, world);
        const Size area = contentSize();
        const float width = area.width / static_cast<float>(columns_);
        const float height = area.height / static_cast<float>(kRows);
        for (int row = 0; row < kRows; ++row) {
            int column = 0;
            while (column < columns_) {
                const auto tileOff = [&](int c) {
                    return off_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                                static_cast<std::size_t>(c)];
                };
                if (tileOff(column) != fewerOff) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && tileOff(column) == fewerOff)
                    ++column;
                const Rect run(static_cast<float>(first) * width, static_cast<float>(row) * height,
                               static_cast<float>(column - first) * width, height);
                renderer.pushClip(world.apply(run));
                drawScene(fewerOff ? &incoming() : outgoing(), renderer, world);
                renderer.popClip();
            }
        }
    }

private:
    static constexpr int kRows = 12;
    static constexpr std::uint64_t kShuffleSeed = 12;
    int columns_ = 1;
    std::vector<int> order_;
    std::vector<bool> off_;
};

} // namespace

Ptr<Scene> fadeTransition(Seconds seconds, Ptr<Scene> scene, Colour colour) {
    return create<FadeTransition>(seconds, std::move(scene), colour);
}

Ptr<Scene> turnOffTilesTransition(Seconds seconds, Ptr<Scene> scene) {
    return create<TurnOffTilesTransition>(seconds, std::move(scene));
}

} // namespace marlovex
