#include "AllocationCount.h"
#include "BenchSupport.h"
#include "Ratios.h"

#include "engine/action/Actions.h"
#include "engine/base/Files.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GraphicsSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// What the engine itself costs in a busy frame: 300 figures walking through their frame animations while they
// move, and 30 Hangul labels of which a third change their text every second. The engine's share (actions,
// updates, walking the tree and issuing draws) is timed against a renderer that only counts the draws; the same
// frame drawn by the software rasteriser shows what pixels cost on top of it.

namespace marlovex::bench {
namespace {

using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;
constexpr int kFigures = 300;
constexpr int kLabels = 30;
constexpr int kChangingLabels = 10;
constexpr int kHiddenNodes = 1000;
constexpr const char* kSheet = "character/characterlist.plist";

/// The walking and standing animations of the baked figure sheet: each run of frames "name_01.png",
/// "name_02.png", ... becomes one animation.
std::vector<Ptr<Animation>> figureAnimations(FrameCache& frames) {
    std::ifstream in(assetPath(kSheet), std::ios::binary);
    std::stringstream xml;
    xml << in.rdbuf();
    std::string error;
    const std::optional<SheetList> sheet = parseSheet(xml.str(), error);
    if (!sheet || !frames.addSheet(kSheet))
        return {};
    std::map<std::string, std::vector<std::string>> runs;
    for (const SheetFrame& frame : sheet->frames) {
        const std::size_t cut = frame.name.rfind('_');
        if (cut != std::string::npos)
            runs[frame.name.substr(0, cut)].push_back(frame.name);
    }
    std::vector<Ptr<Animation>> animations;
    for (const auto& [run, names] : runs) {
        if (names.size() < 2)
            continue;
        auto animation = std::make_shared<Animation>();
        for (const std::string& name : names)
            animation->frames.push_back(frames.find(name));
        animation->delay = 0.25f;
        animations.push_back(std::move(animation));
    }
    return animations;
}

/// A director over recording services and an offscreen phone-sized picture, running the busy scene.
class BusyFrame {
public:
    explicit BusyFrame(bool hiddenSubtree = false)
        : graphics_(GraphicsSet::offscreen(1080, 1920, Size(1080, 1920))), bundle_(services_.services()),
          director_(bundle_, graphics_->graphics()), counting_(graphics_->renderer()) {
        director_.setFrameSize({1080, 1920});
        director_.setDesignResolution({1080, 1920});
        scene_ = create<Scene>();
        director_.runWithScene(scene_);
        const std::vector<Ptr<Animation>> animations = figureAnimations(graphics_->frames());
        if (animations.empty())
            return;
        for (int i = 0; i < kFigures; ++i) {
            const auto column = static_cast<float>(i % 20);
            const int line = i / 20;
            const auto row = static_cast<float>(line);
            Sprite& figure = scene_->add<Sprite>();
            figure.at(60 + 50 * column, 200 + 100 * row).scale(3);
            figure.run(repeatForever(animate(animations[i % animations.size()])));
            const Vec2 walk((i % 7) * 10.0f - 30, (i % 5) * 8.0f - 16);
            figure.run(repeatForever(sequence(moveBy(1.5s, walk), moveBy(1.5s, walk * -1.0f))));
        }
        for (int i = 0; i < kLabels; ++i) {
            Label& label = scene_->add<Label>("어서 오게나, 의원님!", 36);
            label.at(540, 60 + 60 * i);
            labels_.push_back(&label);
        }
        scene_->schedule([this](float) { changeTexts(); }, 1, "tick");
        if (hiddenSubtree) {
            Node& hidden = scene_->add<Node>().visible(false);
            for (int i = 0; i < kHiddenNodes; ++i)
                hidden.add<Sprite>(frame(animations[0]->frames[0]->name)).at(i, i);
        }
        ready_ = true;
        // Settle: every label has its picture and every action has started.
        for (int i = 0; i < 90; ++i)
            engineFrame();
    }

    bool ready() const { return ready_; }
    /// How many times the labels have changed their text.
    int ticks() const { return ticks_; }

    /// One frame whose draws are only counted.
    void engineFrame() {
        advance();
        director_.draw(counting_);
    }
    /// The same frame drawn by the software rasteriser.
    void rasterisedFrame() {
        advance();
        SdlRenderer& renderer = graphics_->renderer();
        renderer.beginFrame();
        director_.draw(renderer);
        renderer.endFrame();
    }
    /// Only walking the tree and issuing draws, with the scene standing still.
    void drawOnly() { director_.draw(counting_); }

    long draws() const { return counting_.draws; }

private:
    void advance() {
        services_.clock.advance(kFrame);
        director_.frame(kFrame);
    }

    /// Ten labels show a new count, as the purse and the clock do in the game.
    void changeTexts() {
        ++ticks_;
        for (int i = 0; i < kChangingLabels; ++i)
            labels_[i * kLabels / kChangingLabels]->text(fmt::format("엽전 {}냥", ticks_ * 37 + i));
    }

    RecordingServices services_{1};
    std::unique_ptr<GraphicsSet> graphics_;
    Services bundle_;
    Director director_;
    CountingRenderer counting_;
    Ptr<Scene> scene_;
    std::vector<Label*> labels_;
    int ticks_ = 0;
    bool ready_ = false;
};

/// The busy frame for a benchmark, or null with the benchmark skipped when the figure sheet is not baked.
std::unique_ptr<BusyFrame> busyFrame(benchmark::State& state, bool hiddenSubtree = false) {
    auto busy = std::make_unique<BusyFrame>(hiddenSubtree);
    if (busy->ready())
        return busy;
    state.SkipWithError("no figure sheet among the assets");
    return nullptr;
}

/// Times one step of the busy frame, and counts the draws it issued to the counting renderer.
void timeSteps(benchmark::State& state, void (BusyFrame::*step)(), bool hiddenSubtree = false) {
    const std::unique_ptr<BusyFrame> busy = busyFrame(state, hiddenSubtree);
    if (!busy)
        return;
    const long before = busy->draws();
    for (auto _ : state)
        ((*busy).*step)();
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(busy->draws() - before), benchmark::Counter::kAvgIterations);
}

void engineFrame(benchmark::State& state) {
    timeSteps(state, &BusyFrame::engineFrame);
}
BENCHMARK(engineFrame)->Unit(benchmark::kMicrosecond);

void rasterisedFrame(benchmark::State& state) {
    timeSteps(state, &BusyFrame::rasterisedFrame);
}
BENCHMARK(rasterisedFrame)->Unit(benchmark::kMillisecond);

void drawBusyScene(benchmark::State& state) {
    timeSteps(state, &BusyFrame::drawOnly);
}
BENCHMARK(drawBusyScene)->Unit(benchmark::kMicrosecond);

void drawWithHiddenSubtree(benchmark::State& state) {
    timeSteps(state, &BusyFrame::drawOnly, true);
}
BENCHMARK(drawWithHiddenSubtree)->Unit(benchmark::kMicrosecond);

/// Allocations per steady frame: frames in which no label changed its text. A changed text makes a new picture,
/// which may allocate; nothing else may.
void steadyFrameAllocations(benchmark::State& state) {
    const std::unique_ptr<BusyFrame> busy = busyFrame(state);
    if (!busy)
        return;
    long allocations = 0;
    long steadyFrames = 0;
    for (auto _ : state) {
        const int ticks = busy->ticks();
        const long before = testing::allocationCount();
        busy->engineFrame();
        if (busy->ticks() == ticks) {
            allocations += testing::allocationCount() - before;
            ++steadyFrames;
        }
    }
    state.counters["allocations"] = steadyFrames ? static_cast<double>(allocations) / steadyFrames : 0;
}
BENCHMARK(steadyFrameAllocations);

const bool frameCeiling = addCeiling({"engineFrame", "", 0.2});
const bool allocationCeiling = addCeiling({"steadyFrameAllocations", "allocations", 0});
const bool frameRatio = addRatio({"engineFrame", "rasterisedFrame", 0.02});
const bool hiddenRatio = addRatio({"drawWithHiddenSubtree", "drawBusyScene", 1.05});

} // namespace
} // namespace marlovex::bench
