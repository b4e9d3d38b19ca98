/*
 * Support for benchmarks that time the game's frames and taps and read a process's memory. A game
 * run builds a save in a temporary directory, starts the game on it through a test harness, and
 * then draws its scenes either to a counting renderer or to the real one. A draw recording takes
 * the place of a renderer: it turns draw calls into a list of SDL steps already in pixels, which
 * can be replayed without walking the scene again. The SQL builders return text that can be joined
 * and run on the save before launch.
 */
#include "BenchSupport.h"

#include "app/GameApplication.h"
#include "clinic/GameScene.h"
#include "data/Database.h"
#include "data/firstinput.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Menu.h"
#include "ui/TabBar.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace marlovex::bench {

BenchDirectory::BenchDirectory() {
    // mkdtemp writes the chosen name over the six X's, so it needs a buffer it may change; `path`
    // is set only once the directory exists.
    std::string pattern = (std::filesystem::temp_directory_path() / "marlovex-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no directory for the benchmark can be made");
    path = pattern;
}

BenchDirectory::~BenchDirectory() {
    // The overload that takes an error code does not throw on a failed removal, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// ---- the recorded frame ---------------------------------------------------------------------------------------

struct DrawRecording::Step {
    // The kind decides which fields count: Copy uses source, place, flip and colour, Triangles
    // uses vertices, Clip uses clip. The first two also use texture and blend. The texture is a
    // bare pointer the step does not own, so it must still be alive at replay.
    enum class Kind { Copy, Triangles, Clip } kind;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_FRect place{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    SDL_Rect clip{};
};

namespace {

// Any blend other than Additive falls back to ordinary alpha blending.
SDL_BlendMode sdlBlend(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColour(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

} // namespace

DrawRecording::DrawRecording(SdlRenderer& real) : real_(&real) {}

DrawRecording::~DrawRecording() = default;

// Design coordinates grow upwards and pixels grow downwards, so y is measured from the top of the
// visible area. With a height of 100, a scale of 2 and a viewport at 0, the point (10, 30) becomes
// (20, 140).
Vec2 DrawRecording::toPixels(Vec2 design) const {
    const Rect viewport = real_->viewport();
    const float scale = real_->pixelsPerUnit();
    return {viewport.left + design.x * scale, viewport.bottom + (real_->visibleSize().height - design.y) * scale};
}

void DrawRecording::drawImage(const Texture& texture, const Rect& source, const Rect& local, const Transform& world,
                              Colour colour, Blend blend) {
    // Nothing would show or there is nothing to copy, so no step is stored and size() does not
    // grow.
    if (colour.a == 0 || texture.handle() == nullptr)
        return;
    Step step{
        .kind = Step::Kind::Copy, .texture = texture.handle(), .colour = sdlColour(colour), .blend = sdlBlend(blend)};
    // The shear terms are weighed against the scale terms, so the test holds for small and large
    // pictures alike: at scale 1 they may add up to 2e-5. A quarter turn has no scale terms left
    // and goes to the triangles below.
    const bool upright = std::abs(world.b) + std::abs(world.c) <= 1e-5f * (std::abs(world.a) + std::abs(world.d));
    const Vec2 corners[] = {
        toPixels(world.apply(Vec2(local.left, local.bottom))), toPixels(world.apply(Vec2(local.right(), local.bottom))),
        toPixels(world.apply(Vec2(local.right(), local.top()))), toPixels(world.apply(Vec2(local.left, local.top())))};
    // A source may have a negative width or height. Left 30 with width -10 covers 20 to 30, so the
    // lower edge is 20.
    const float u0 = std::min(source.left, source.left + source.width);
    const float v0 = std::min(source.bottom, source.bottom + source.height);
    if (upright) {
        // Corners 0 and 2 are opposite each other, so the smaller of each pair gives the top left
        // even when the transform mirrors the picture.
        const float left = std::min(corners[0].x, corners[2].x);
        const float top = std::min(corners[0].y, corners[2].y);
        step.place = {left, top, std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
        step.source = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                       static_cast<int>(std::lround(std::abs(source.width))),
                       static_cast<int>(std::lround(std::abs(source.height)))};
        // The place and source sizes are made positive, so mirroring has to travel in the flip
        // flags. A mirrored transform on a mirrored source cancels out, hence the test for unequal
        // signs.
        const bool mirroredX = (world.a < 0) != (source.width < 0);
        const bool mirroredY = (world.d < 0) != (source.height < 0);
        step.flip =
            static_cast<SDL_RendererFlip>((mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0));
        steps_.push_back(std::move(step));
        return;
    }
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    const float u1 = std::max(source.left, source.left + source.width);
    const float v1 = std::max(source.bottom, source.bottom + source.height);
    // SDL_RenderGeometry wants texture coordinates from 0 to 1, so texels are divided by the
    // texture's size. The two bottom corners come first and take v1, the larger value, because
    // picture rows run downwards.
    const SDL_FPoint texels[] = {
        {u0 / width, v1 / height}, {u1 / width, v1 / height}, {u1 / width, v0 / height}, {u0 / width, v0 / height}};
    step.kind = Step::Kind::Triangles;
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal. Writing out all six corners lets the
    // replay draw without an index list.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        step.vertices.push_back({{corners[corner].x, corners[corner].y}, step.colour, texels[corner]});
    steps_.push_back(std::move(step));
}

void DrawRecording::drawTriangles(const Texture& texture, std::span<const Vertex> vertices, Blend blend) {
    // The size must be above zero because the texel coordinates below are divided by it.
    if (texture.handle() == nullptr || texture.width() <= 0 || texture.height() <= 0)
        return;
    Step step{.kind = Step::Kind::Triangles, .texture = texture.handle(), .blend = sdlBlend(blend)};
    for (const Vertex& vertex : vertices) {
        // Positions arrive in design coordinates with no transform to apply, so they go straight
        // to pixels.
        const Vec2 at = toPixels(vertex.position);
        step.vertices.push_back({{at.x, at.y},
                                 sdlColour(vertex.colour),
                                 {vertex.texel.x / static_cast<float>(texture.width()),
                                  vertex.texel.y / static_cast<float>(texture.height())}});
    }
    steps_.push_back(std::move(step));
}

void DrawRecording::fillTriangles(std::span<const Vec2> points, Colour colour, Blend blend) {
    // The texture stays null, which tells the replay to blend through the renderer and makes the
    // texel of each vertex irrelevant.
    Step step{.kind = Step::Kind::Triangles, .blend = sdlBlend(blend)};
    for (const Vec2& point : points) {
        const Vec2 at = toPixels(point);
        step.vertices.push_back({{at.x, at.y}, sdlColour(colour), {0, 0}});
    }
    steps_.push_back(std::move(step));
}

void DrawRecording::clipTo(Rect design) {
    const Vec2 topLeft = toPixels(Vec2(design.left, design.top()));
    const Vec2 bottomRight = toPixels(Vec2(design.right(), design.bottom));
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    Step step{.kind = Step::Kind::Clip};
    // The size is the difference of rounded edges, not a rounded size, so boxes that share an edge
    // also share it in pixels. Edges at 10.4 and 20.6 give 10 and 21, a width of 11, where
    // rounding 10.2 would give 10.
    step.clip = {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
                 static_cast<int>(std::lround(bottomRight.y)) - top};
    steps_.push_back(std::move(step));
}

// Stores the part of the box that lies inside the current clip, so a nested clip cannot show more
// than its parent. With a parent from 0 to 100, a box from 80 to 130 is kept as 80 to 100. Boxes
// that do not meet give a size of zero, not a negative one.
void DrawRecording::pushClip(const Rect& box) {
    const Rect within = clips_.empty() ? Rect(Vec2(), real_->visibleSize()) : clips_.back();
    const float left = std::max(box.left, within.left);
    const float bottom = std::max(box.bottom, within.bottom);
    const Rect shown(left, bottom, std::max(0.f, std::min(box.right(), within.right()) - left),
                     std::max(0.f, std::min(box.top(), within.top()) - bottom));
    clips_.push_back(shown);
    clipTo(shown);
}

// The entry below is already cut to its own parents, so it can be restored as it stands. After the
// last pop the clip becomes the whole visible area. A pop with nothing pushed records no step.
void DrawRecording::popClip() {
    if (clips_.empty())
        return;
    clips_.pop_back();
    clipTo(clips_.empty() ? Rect(Vec2(), real_->visibleSize()) : clips_.back());
}

float DrawRecording::pixelsPerUnit() const {
    return real_->pixelsPerUnit();
}

// Textures are made by the real renderer, because SDL textures belong to the renderer that made
// them and the replay draws with that one.
Ptr<Texture> DrawRecording::makeTexture(std::string name, SDL_Surface& picture) {
    return real_->makeTexture(std::move(name), picture);
}

// Issues the stored steps straight to SDL, without going through the scene or the renderer's own
// drawing methods. It changes no step, so one recording can be replayed many times.
void DrawRecording::replay() const {
    SDL_Renderer* renderer = real_->handle();
    // A replay may end with a clip still set, so it is lifted first for the next one to start from
    // the same state.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Step& step : steps_)
        switch (step.kind) {
        case Step::Kind::Copy:
            // Blend mode and tint are kept by SDL on the texture, not passed with the copy, so
            // they are set before each one; otherwise the last user's values would apply.
            SDL_SetTextureBlendMode(step.texture, step.blend);
            SDL_SetTextureColorMod(step.texture, step.colour.r, step.colour.g, step.colour.b);
            SDL_SetTextureAlphaMod(step.texture, step.colour.a);
            SDL_RenderCopyExF(renderer, step.texture, &step.source, &step.place, 0, nullptr, step.flip);
            break;
        case Step::Kind::Triangles:
            // Triangles carry their colours in the vertices, so a tint left by an earlier copy of
            // the same texture must be reset or it would multiply in. SDL takes the blend mode
            // from the texture if there is one, and otherwise from the renderer.
            if (step.texture != nullptr) {
                SDL_SetTextureColorMod(step.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(step.texture, 255);
                SDL_SetTextureBlendMode(step.texture, step.blend);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, step.blend);
            }
            SDL_RenderGeometry(renderer, step.texture, step.vertices.data(), static_cast<int>(step.vertices.size()),
                               nullptr, 0);
            break;
        case Step::Kind::Clip:
            SDL_RenderSetClipRect(renderer, &step.clip);
            break;
        }
    // The pictures leave as the game leaves them, untinted.
    for (const Step& step : steps_)
        if (step.kind == Step::Kind::Copy) {
            SDL_SetTextureColorMod(step.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(step.texture, 255);
        }
    // SDL may hold draw calls back in a batch; flushing hands them over now, so that a timed
    // replay includes that work.
    SDL_RenderFlush(renderer);
}

std::size_t DrawRecording::size() const {
    return steps_.size();
}

// ---- the game run -----------------------------------------------------------------------------------------------

GameRun::GameRun(const std::string& setUp, std::uint64_t seed) {
    // The save is made and filled before the game starts. A failure in either step returns with
    // harness_ and counting_ unset, and the methods that draw or look into the game use those
    // pointers untested, so they need a run that got past this point.
    if (!firstinput().makeDB(directory_.savePath()).ok())
        return;
    if (!setUp.empty() && !Database(directory_.savePath()).execute(setUp))
        return;
    harness_ = std::make_unique<testing::Harness>(
        testing::HarnessOptions{.dataDirectory = directory_.path.string() + "/", .seed = seed});
    // Built around the harness's own renderer, so the harness has to exist first.
    counting_ = std::make_unique<CountingRenderer>(harness_->renderer());
    ready_ = harness_->launch([] { return makeGameApplication(); });
}

GameRun::~GameRun() = default;

bool GameRun::reach(std::string_view name, double seconds) {
    // Failure sticks: once the launch or a wait has failed, later calls return false at once
    // without touching the harness.
    ready_ = ready_ && harness_->runUntil(name, seconds);
    return ready_;
}

GameScene* GameRun::clinic() const {
    Scene* scene = harness_->director().runningScene();
    if (scene == nullptr)
        return nullptr;
    // Looks only at the running scene's direct children. Null means that no scene is running or
    // that it holds no clinic.
    for (const Ptr<Node>& child : scene->children())
        if (auto* clinic = dynamic_cast<GameScene*>(child.get()))
            return clinic;
    return nullptr;
}

void GameRun::issueDraws() {
    drawWith(*counting_);
}

void GameRun::drawWith(Renderer& renderer) {
    harness_->director().draw(renderer);
}

// Steps the harness one frame and then walks the scene into the counting renderer, without the
// begin, end and flush that a frame drawn to the real renderer gets.
void GameRun::ownFrame() {
    harness_->frame();
    issueDraws();
}

void GameRun::drawnFrame() {
    harness_->frame();
    SdlRenderer& renderer = harness_->renderer();
    renderer.beginFrame();
    drawWith(renderer);
    renderer.endFrame();
    // Ends the frame by pushing out what SDL has batched, so the cost of submitting it falls
    // inside the caller's timing.
    SDL_RenderFlush(renderer.handle());
}

Vec2 GameRun::tabPoint(Tab tab) const {
    const GameScene* scene = clinic();
    if (scene == nullptr || scene->tabBar == nullptr)
        return {};
    // The tab is found by its tag, not by its place among the children. A default point comes back
    // if the clinic, its tab bar or the tab is not there, so callers should reach the clinic
    // first.
    for (const Ptr<Node>& item : scene->tabBar->children())
        if (item->tag() == static_cast<int>(tab))
            return item->worldBox().centre();
    return {};
}

// Press and release are timed apart, each with the draw that follows it, and the slower one is
// returned: 4 ms and 9 ms give 9 ms, not 13. The value is in seconds.
double GameRun::timedTap(Vec2 point) {
    auto start = std::chrono::steady_clock::now();
    harness_->press(point);
    issueDraws();
    const double press = secondsSince(start);
    start = std::chrono::steady_clock::now();
    harness_->release();
    issueDraws();
    return std::max(press, secondsSince(start));
}

// The slowest frame is what a player notices as a stutter, and an average would hide it. A count
// of zero or less runs no frame and gives 0.
double GameRun::worstOf(int count) {
    double worst = 0;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ownFrame();
        worst = std::max(worst, secondsSince(start));
    }
    return worst;
}

// ---- save files for the benchmarks -------------------------------------------------------------------------------

std::string playedClinic() {
    // For bed numbers from 0 up, i_no % 7 + 1 runs from 1 to 7 and so stays within the i_limit of
    // 7: number 6 gives 7 and number 7 gives 1 again.
    return "UPDATE UserTable SET u_first = 3, u_back = 6, u_tear = 20, u_gold = 9000000, u_fame = 0, "
           "u_medical = 3000, p_count = 100;"
           "UPDATE HerbTable SET i_have = 50;"
           "UPDATE BedTable SET i_now = i_no % 7 + 1, i_limit = 7;";
}

// Builds one INSERT for each number from 0 to 8. Every statement ends in a semicolon, so the
// result can follow other set-up text in one string.
std::string nineInPatients() {
    std::string sql;
    // {0} is the bed number and fills both p_no and p_hp_value; {2} is the 100 for p_hp. The job
    // is bed * 2 % 22, so the nine patients get the even jobs 0 to 16, all different.
    for (int bed = 0; bed < 9; ++bed)
        sql += fmt::format("INSERT INTO PatientTable (p_no, p_name, p_job, p_content, p_symptom, p_symptomc, p_pay, "
                           "p_requtation, p_limit, p_hp, p_state, p_hpstate, p_hp_value, p_hp_speed, p_face, "
                           "p_danger) VALUES ({0}, 0, {1}, 0, '1/2/3', '0/0/0', 100, 1, 0, {2}, 0, 2, {0}, 0, 0, "
                           "0);",
                           bed, bed * 2 % 22, 100);
    return sql;
}

std::string madeMedicinesAndRecords(int count) {
    // The recursive query counts from 1 to `count` inside SQLite, so the text stays short however
    // many rows are wanted. Its first row comes before the limit is tested, so a count of 0 still
    // adds one row to each table. The remainders spread the records over 16, 22 and 51 values.
    return fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0}) "
                       "INSERT INTO DKMedicineTable SELECT NULL, '1/2/3', '99/99/99', '1/2/3', '0/0/0', -1, 0, -1 "
                       "FROM n;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0}) "
                       "INSERT INTO ResultTable SELECT NULL, i % 16, i % 22, i % 51, '1/2/3', '알수없는약', '1/2/3', "
                       "'99/99/99', '0/0/0', '1/2/3', 999, 0 FROM n;",
                       count);
}

// Reads the resident size that Linux reports under /proc, where pid 0 stands for this process. It
// returns 0 if the file cannot be opened or has no such line, as for a process that has ended.
double residentMegabytes(int pid) {
    std::ifstream status(pid == 0 ? std::string("/proc/self/status") : fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) {
            // "VmRSS:" is six characters long, and reading a number skips the blanks after it. The
            // figure is in kilobytes, so 2048 gives 2.
            std::istringstream fields(line.substr(6));
            double kilobytes = 0;
            fields >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

} // namespace marlovex::bench
