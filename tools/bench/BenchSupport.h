#pragma once

#include "engine/render/Renderer.h"
#include "support/Harness.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What the benchmarks share: a directory of their own, renderers that count or record the draws of a frame, and the
// whole game run headless over a save file that a benchmark prepares.

struct SDL_Renderer;
struct SDL_Texture;

namespace marlovex {

class GameScene;
class SdlRenderer;
enum class Tab : int;

namespace bench {

/// A directory of its own, removed with everything in it at the end.
class BenchDirectory {
public:
    BenchDirectory();
    ~BenchDirectory();
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    std::filesystem::path path;
    /// The save file's place in it.
    std::string savePath() const { return (path / "tovrel.sqlite").string(); }
};

/// Counts the draws without drawing; label pictures are still made by the real renderer, as they are on screen.
class CountingRenderer : public Renderer {
public:
    explicit CountingRenderer(Renderer& real) : real_(&real) {}

    void drawImage(const Texture&, const Rect&, const Rect&, const Transform&, Colour, Blend) override { ++draws; }
    void drawTriangles(const Texture&, std::span<const Vertex>, Blend) override { ++draws; }
    void fillTriangles(std::span<const Vec2>, Colour, Blend) override { ++draws; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    float pixelsPerUnit() const override { return real_->pixelsPerUnit(); }
    Ptr<Texture> makeTexture(std::string name, SDL_Surface& picture) override {
        return real_->makeTexture(std::move(name), picture);
    }

    long draws = 0;

private:
    Renderer* real_;
};

/// One frame's draws as plain SDL calls: every picture as the rectangle of pixels it lands on, turned pictures and
/// shapes as triangles, and the clips between them. `replay` draws them again with nothing of the game in between,
/// the least that SDL's renderer needs for the same picture.
class DrawRecording : public Renderer {
public:
    /// Records in the pixels of `real`, which must have begun its frame.
    explicit DrawRecording(SdlRenderer& real);
    ~DrawRecording() override;
    DrawRecording(const DrawRecording&) = delete;
    DrawRecording& operator=(const DrawRecording&) = delete;

    void drawImage(const Texture& texture, const Rect& source, const Rect& local, const Transform& world, Colour colour,
                   Blend blend) override;
    void drawTriangles(const Texture& texture, std::span<const Vertex> vertices, Blend blend) override;
    void fillTriangles(std::span<const Vec2> points, Colour colour, Blend blend) override;
    void pushClip(const Rect& box) override;
    void popClip() override;
    float pixelsPerUnit() const override;
    Ptr<Texture> makeTexture(std::string name, SDL_Surface& picture) override;

    /// Clears the frame and draws what was recorded; the textures must still live.
    void replay() const;
    std::size_t size() const;

private:
    struct Step;
    Vec2 toPixels(Vec2 design) const;
    void clipTo(Rect design);

    SdlRenderer* real_;
    std::vector<Step> steps_;
    std::vector<Rect> clips_;
};

/// Seconds since `start`.
inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The game's own application from its launch, headless, on a virtual clock, over a save file that is made new and
/// then changed by `setUp` (SQL statements) before the launch.
class GameRun {
public:
    explicit GameRun(const std::string& setUp, std::uint64_t seed = 1);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Runs until a node of that name is shown; false, and the run is not ready, when it never is.
    bool reach(std::string_view name, double seconds = 60);
    bool ready() const { return ready_; }
    testing::Harness& harness() { return *harness_; }
    /// The clinic in the running scene; null when the running scene holds none.
    GameScene* clinic() const;

    /// One frame of the game's own work: input handled before it, actions, update and issuing the draws, which are
    /// counted but not drawn.
    void ownFrame();
    /// One frame drawn in full by the software renderer.
    void drawnFrame();
    /// Issues the draws of the frame as it stands, without running it.
    void issueDraws();
    /// Issues the draws of the frame as it stands to `renderer`.
    void drawWith(Renderer& renderer);

    /// The centre of a tab's item on the tab bar, in design units.
    Vec2 tabPoint(Tab tab) const;
    /// A press and a release at `point`, each with its frame of own work; the time of the longer frame.
    double timedTap(Vec2 point);
    /// The longest of `count` frames of own work.
    double worstOf(int count);

    long draws() const { return counting_->draws; }

private:
    BenchDirectory directory_;
    std::unique_ptr<testing::Harness> harness_;
    std::unique_ptr<CountingRenderer> counting_;
    bool ready_ = false;
};

/// The clinic after the tutorial, at its last step and level, with gold to spend and every herb in stock.
std::string playedClinic();
/// Nine in-patients, one in each bed.
std::string nineInPatients();
/// `count` player-made medicines and `count` death records.
std::string madeMedicinesAndRecords(int count);

/// The resident memory of process `pid` (this one by default) in megabytes; 0 when it cannot be read.
double residentMegabytes(int pid = 0);

} // namespace bench
} // namespace marlovex
