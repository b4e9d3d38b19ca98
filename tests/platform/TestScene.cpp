/*
 * Builds the small game that the harness and driver tests play, and the fixture that launches it.
 * SetUp() paints the pictures and points the asset root at them before any launch; game() wraps
 * firstScene() in a factory, and launched() hands that to a new harness. The scene reports back
 * through the shared Taps, which its callbacks hold by shared pointer, so the counters outlive the
 * scene.
 */
#include "platform/TestScene.h"

#include "engine/base/Files.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "support/TestGame.h"

#include <stdexcept>

namespace marlovex::testing {
namespace {

/// A picture of one colour with a dark frame one pixel wide, written as a PNG.
void paint(const std::filesystem::path& file, int width, int height, Colour colour) {
    std::filesystem::create_directories(file.parent_path());
    const auto painter = SdlRenderer::offscreen(width, height, Size(width, height));
    ASSERT_NE(painter, nullptr);
    painter->beginFrame();
    const auto fill = [&](float left, float bottom, float right, float top, Colour shade) {
        const Vec2 corners[] = {{left, bottom}, {right, bottom}, {right, top},
                                {left, bottom}, {right, top},    {left, top}};
        painter->fillTriangles(corners, shade);
    };
    // The order matters: the dark shade covers everything, then the colour covers all but one
    // pixel at each edge.
    fill(0, 0, width, height, {40, 30, 20});
    fill(1, 1, width - 1, height - 1, colour);
    painter->endFrame();
    ASSERT_TRUE(painter->savePng(file.string()));
}

Button& button(Node& parent, const char* name, Vec2 at) {
    auto& made = parent.add<Button>(file("ui/button.png"));
    made.at(at).name(name);
    return made;
}

void onRelease(Button& button, std::function<void()> work) {
    button.onTouch([work = std::move(work)](Widget&, TouchPhase phase) {
        // Only a release on the button does the work; a press that is cancelled ends in another
        // phase and counts for nothing.
        if (phase == TouchPhase::Ended)
            work();
    });
}

Ptr<Scene> secondScene() {
    auto scene = create<Scene>();
    // Named differently from the "NEXT" button, so that waiting for this label cannot be satisfied
    // by the first scene.
    scene->add<Label>("두 번째", 40.0f).at(540, 960).name("next");
    return scene;
}

Ptr<Scene> firstScene(const std::shared_ptr<Taps>& taps) {
    auto scene = create<Scene>();
    // Added first so that it lies beneath the rest.
    scene->add<ColourLayer>(Colour{200, 30, 30, 255}).name("backdrop");

    Button& ok = button(*scene, "OK", {540, 960});
    onRelease(ok, [taps] {
        ++taps->ok;
        Director::get().audio().playEffect("res/btn_01.wav");
    });
    ok.add<Sprite>(file("ui/shadow.png")).order(-1).name("shadow");

    scene->add<Label>("환자를 부르세요", 40.0f).at(540, 1500).name("title");
    Node& hidden = scene->add<Sprite>(file("ui/button.png"));
    hidden.at(200, 200).visible(false).name("hidden");
    hidden.add<Sprite>(file("ui/button.png")).name("inner");
    // No such file is painted, which gives the tests a missing picture to find.
    scene->add<Sprite>(file("ui/nowhere.png")).at(900, 200).name("missing");

    onRelease(button(*scene, "QUIT", {540, 300}), [] { Director::get().end(); });
    onRelease(button(*scene, "CRASH", {540, 500}), [] { throw std::runtime_error("the kettle boiled over"); });
    onRelease(button(*scene, "NEXT", {540, 700}),
              [] { Director::get().replaceScene(fadeTransition(1.0f, secondScene())); });

    scene->listenKeys().released = [taps](KeyCode key) {
        if (key == KeyCode::Back)
            ++taps->backs;
    };
    scene->scheduleOnce(
        [weak = scene->weak()](float) {
            if (Ptr<Node> shown = weak.lock())
                shown->add<Label>("늦게", 30.0f).at(540, 1200).name("late");
        },
        0.5f, "late");
    Director::get().textures().loadAsync("ui/button.png", [taps](const Ptr<Texture>&) {
        // Zero means not yet arrived, so later calls leave the first frame number alone.
        if (taps->pictureFrame == 0)
            taps->pictureFrame = Director::get().frameCount();
    });
    return scene;
}

} // namespace

void TestScene::SetUp() {
    // Tests rely on this size for the button's box.
    paint(assets.path / "ui/button.png", 120, 60, {90, 160, 90});
    paint(assets.path / "ui/shadow.png", 130, 70, {20, 20, 20});
    provideSystemFont(assets.path);
    setAssetRoot(assets.path.string());
}

void TestScene::TearDown() {
    // Otherwise the root would still name this test's folder, which is removed with the fixture.
    setAssetRoot("");
}

ApplicationFactory TestScene::game() {
    return testGame([taps = taps] { return firstScene(taps); });
}

std::unique_ptr<Harness> TestScene::launched(HarnessOptions options) {
    // Replaces any directory the caller set, so the player's files stay in the fixture's own
    // folder.
    options.dataDirectory = data.path.string();
    auto harness = std::make_unique<Harness>(options);
    // ASSERT cannot be used in a function that returns a value, so the harness is returned even
    // when the launch fails.
    EXPECT_TRUE(harness->launch(game()));
    return harness;
}

} // namespace marlovex::testing
