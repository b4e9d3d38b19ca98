#include "engine/ServicesFixture.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/Shell.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fmt/core.h>
#include <thread>
#include <unistd.h>

// The game in a real window under an X server: real clicks and the Escape key, sent from outside with xdotool, land
// where they point, also after the window changed its shape; and a screenshot at the default window size shows
// pixel art, Hangul text, a nine-slice and a clipped list.

namespace marlovex::testing {
namespace {

constexpr Colour kBackdrop{30, 30, 30, 255};
constexpr Colour kItem{60, 120, 200, 255};
/// 720 x 1280 at zoom 0.65, as the game opens it.
constexpr int kWindowWidth = 468;
constexpr int kWindowHeight = 832;
constexpr float kPixelsPerUnit = kWindowHeight / 1920.0f;

/// What the window saw, written by the game's thread and read by the test's.
struct Seen {
    std::atomic<int> taps = 0;
    std::atomic<int> backs = 0;
    std::atomic<bool> shotTaken = false;
    /// The outside never found the window, and the game should end by itself.
    std::atomic<bool> windowMissing = false;
    std::atomic<int> frames = 0;
    /// Over a second in the background: the frames run and the processor time used.
    int backgroundFrames = -1;
    /// Frames run in a second back in the foreground.
    int framesInASecond = 0;
    double backgroundCpu = -1;
    Vec2 firstTouch;
    Vec2 lastTouch;
    Colour onButton;
    Colour inList;
    Colour belowList;
    Size shotSize;
    bool software = false;
};

/// Drawn above everything: once armed, saves the window's frame and reads a few of its pixels.
class Camera : public Node {
public:
    Camera(Seen& seen, std::string path) : seen_(seen), path_(std::move(path)) {}

    void draw(Renderer& renderer, const Transform&, int) override {
        if (!armed || seen_.shotTaken)
            return;
        auto& window = dynamic_cast<SdlRenderer&>(renderer);
        const auto at = [&](float x, float y) {
            return window.pixel(static_cast<int>(x * kPixelsPerUnit), static_cast<int>((1920 - y) * kPixelsPerUnit));
        };
        seen_.onButton = at(520, 960);
        seen_.inList = at(300, 480);
        seen_.belowList = at(300, 150);
        seen_.shotSize = Size(window.viewport().width, window.viewport().height);
        seen_.software = window.isSoftware();
        EXPECT_TRUE(window.savePng(path_));
        seen_.shotTaken = true;
    }

    bool armed = false;

private:
    Seen& seen_;
    std::string path_;
};

/// A frame for the nine-slice: a dark border two pixels wide round a flat middle.
void paintFrame(const std::filesystem::path& file) {
    constexpr int kSide = 12;
    const auto painter = SdlRenderer::offscreen(kSide, kSide, Size(kSide, kSide));
    ASSERT_NE(painter, nullptr);
    painter->beginFrame();
    const auto fill = [&](float from, float to, Colour colour) {
        const Vec2 square[] = {{from, from}, {to, from}, {to, to}, {from, from}, {to, to}, {from, to}};
        painter->fillTriangles(square, colour);
    };
    fill(0, kSide, {90, 60, 30, 255});
    fill(2, kSide - 2, {200, 180, 140, 255});
    painter->endFrame();
    ASSERT_TRUE(painter->savePng(file.string()));
}

void paintChecks(const std::filesystem::path& file, int width, int height, Colour light, Colour dark) {
    std::filesystem::create_directories(file.parent_path());
    const auto painter = SdlRenderer::offscreen(width, height, Size(width, height));
    ASSERT_NE(painter, nullptr);
    painter->beginFrame();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const float l = static_cast<float>(x);
            const float b = static_cast<float>(y);
            const Vec2 square[] = {{l, b}, {l + 1, b}, {l + 1, b + 1}, {l, b}, {l + 1, b + 1}, {l, b + 1}};
            painter->fillTriangles(square, edge || (x + y) % 2 == 0 ? dark : light);
        }
    painter->endFrame();
    ASSERT_TRUE(painter->savePng(file.string()));
}

Ptr<Widget> listItem(int index) {
    auto item = create<Widget>();
    item->contentSize(Size(560, 80));
    item->add<ColourLayer>(kItem, Size(560, 80));
    item->add<Label>(fmt::format("약초 {}번", index + 1), 36.0f).at(280, 40);
    return item;
}

Ptr<Scene> windowScene(Seen& seen, const std::string& shotPath) {
    auto scene = create<Scene>();
    scene->add<ColourLayer>(kBackdrop);

    auto& frame = scene->add<NineSlice>(file("ui/frame.png"), Rect(2, 2, 8, 8));
    frame.contentSize(Size(900, 300));
    frame.anchor(0.5f, 0.5f).at(540, 1500);
    scene->add<Label>("한약방에 어서 오세요", 56.0f).outline(kBlack, 3).at(540, 1500);

    auto& button = scene->add<Button>(file("ui/button.png"));
    button.scale(5).at(540, 960).name("OK");
    button.onTouch([&seen](Widget& sender, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        if (seen.taps == 0)
            seen.firstTouch = sender.touchBeganPosition();
        seen.lastTouch = sender.touchBeganPosition();
        ++seen.taps;
    });

    auto& list = scene->add<ListView>(Size(600, 300));
    list.itemsMargin(10);
    list.at(240, 200);
    for (int i = 0; i < 8; ++i)
        list.pushBackItem(listItem(i));

    scene->listenKeys().released = [&seen](KeyCode key) {
        if (key == KeyCode::Back)
            ++seen.backs;
    };

    auto camera = std::make_shared<Camera>(seen, shotPath);
    Camera& lens = *camera;
    scene->addChild(camera, 1000);
    scene->schedule(
        [&seen, &lens](float) {
            ++seen.frames;
            if (seen.taps >= 1 && seen.backs >= 1)
                lens.armed = true;
            if (seen.windowMissing)
                Director::get().end();
        },
        0, "watch");
    // A window that never hears from outside gives up rather than hang the tests.
    scene->scheduleOnce([](float) { Director::get().end(); }, 30, "give up");
    return scene;
}

/// The id of the shown window of that title, or nothing after 20 s. A search can fail outright when some window goes
/// away in mid-search, as SDL's short-lived probing windows do, so it is simply asked again.
std::string findWindow(const std::string& title) {
    for (int tries = 0; tries < 200; ++tries) {
        std::string window = firstLineOf(fmt::format("xdotool search --onlyvisible --name '^{}$' 2>/dev/null", title));
        if (!window.empty())
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Takes the window off the screen for a second, as minimising does, and measures what the game does meanwhile.
void sendToBackground(const std::string& window, Seen& seen) {
    std::system(fmt::format("xdotool windowunmap --sync {}", window).c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int frames = seen.frames;
    const double cpu = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    seen.backgroundCpu = processorSeconds() - cpu;
    seen.backgroundFrames = seen.frames - frames;
    std::system(fmt::format("xdotool windowmap --sync {}", window).c_str());
}

bool waitFor(const std::atomic<bool>& flag) {
    for (int tries = 0; tries < 200 && !flag; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return flag;
}

/// Waits for `count` to reach `target`, as the game's frames go by.
bool waitFor(const std::atomic<int>& count, int target) {
    for (int tries = 0; tries < 200 && count < target; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return count >= target;
}

/// A window pixel for a design point, in a window `width` pixels wide and kWindowHeight high.
std::string windowPoint(Vec2 design, int width) {
    const float bars = (static_cast<float>(width) - 1080 * kPixelsPerUnit) / 2;
    return fmt::format("{} {}", static_cast<int>(bars + design.x * kPixelsPerUnit),
                       static_cast<int>((1920 - design.y) * kPixelsPerUnit));
}

/// Run with the renderer the machine offers, and again with the software renderer that a machine without a GPU gets.
class Window : public ::testing::TestWithParam<const char*> {};

TEST_P(Window, RealClicksAndEscapeLandAndTheFrameIsShown) {
    if (std::getenv("DISPLAY") == nullptr || std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "needs an X display and xdotool (the window tests run under xvfb-run)";
    const ScopedVariable renderer("SDL_RENDER_DRIVER", GetParam());

    TempDirectory home;
    const ScopedVariable data("XDG_DATA_HOME", home.path.c_str());
    paintChecks(home.path / "assets/ui/button.png", 24, 12, {230, 200, 90, 255}, {120, 80, 40, 255});
    paintFrame(home.path / "assets/ui/frame.png");
    provideSystemFont(home.path / "assets");
    setAssetRoot((home.path / "assets").string());
    // Beside the test program, in the build, for a developer to look at.
    const std::string shotPath =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "window-shot.png").string();

    Seen seen;
    TestGame game([&] { return windowScene(seen, shotPath); });

    std::thread outside([&] {
        const std::string window = findWindow("Marlovex");
        if (window.empty()) {
            seen.windowMissing = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::system(
            fmt::format("xdotool mousemove --window {} {} click 1", window, windowPoint({540, 960}, kWindowWidth))
                .c_str());
        waitFor(seen.taps, 1);
        std::system(fmt::format("xdotool windowfocus --sync {} key Escape", window).c_str());
        waitFor(seen.shotTaken);
        sendToBackground(window, seen);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int back = seen.frames;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        seen.framesInASecond = seen.frames - back;
        // A wider window gets bars at the sides; the pointer must still land on the button.
        std::system(fmt::format("xdotool windowsize --sync {} 700 {}", window, kWindowHeight).c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::system(
            fmt::format("xdotool mousemove --window {} {} click 1", window, windowPoint({540, 960}, 700)).c_str());
        waitFor(seen.taps, 2);
        // The desktop's request to quit, which closing the window or a terminating signal sends, ends the program.
        kill(getpid(), SIGTERM);
    });
    const int status = run(game, 0, nullptr);
    outside.join();
    setAssetRoot("");

    EXPECT_EQ(status, 0);
    EXPECT_FALSE(seen.windowMissing);
    EXPECT_EQ(seen.taps, 2);
    EXPECT_EQ(seen.backs, 1);
    EXPECT_NEAR(seen.firstTouch.x, 540, 3);
    EXPECT_NEAR(seen.firstTouch.y, 960, 3);
    EXPECT_NEAR(seen.lastTouch.x, 540, 3);
    EXPECT_NEAR(seen.lastTouch.y, 960, 3);
    ASSERT_TRUE(seen.shotTaken);
    EXPECT_EQ(seen.shotSize, Size(kWindowWidth, kWindowHeight)) << "720 x 1280 at zoom 0.65";
    EXPECT_NE(seen.onButton, kBackdrop);
    EXPECT_EQ(seen.inList, kItem);
    EXPECT_EQ(seen.belowList, kBackdrop) << "the list shows nothing outside its box";
    EXPECT_TRUE(GetParam() == nullptr || seen.software) << "drawn by the software renderer";

    EXPECT_EQ(game.backgrounds, 1);
    EXPECT_EQ(game.foregrounds, 1);
    EXPECT_EQ(seen.backgroundFrames, 0) << "the frame loop stops in the background";
    EXPECT_GE(seen.backgroundCpu, 0);
    EXPECT_LT(seen.backgroundCpu, 0.01) << "under 1 % of a core in the background";
    // Back in the foreground it runs again, paced to 60 a second however fast the machine draws; a slow one may
    // drop frames.
    EXPECT_LE(seen.framesInASecond, 62);
    EXPECT_GE(seen.framesInASecond, 20);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Window, ::testing::Values(nullptr, "software"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param != nullptr ? info.param : "offered");
                         });

} // namespace
} // namespace marlovex::testing
