/*
 * Edits pictures stored as one palette letter per pixel, row by row, with 0 meaning clear. Nearly
 * all work goes through `at` and `set`, which read 0 and ignore writes outside the canvas, so
 * shapes may hang over an edge. Shading asks the palette for another letter, and colours appear
 * only in `rgba`. Operations that shift pixels by varying amounts build a second canvas and then
 * replace this one, so they never read a pixel already moved.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {
// Side neighbours only, no diagonals. The order matters in `outline`, where the first of equally
// dark edges wins.
constexpr int kNear[4][2] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
}

bool Canvas::empty() const {
    return std::all_of(px_.begin(), px_.end(), [](char c) { return c == 0; });
}

void Canvas::put(const Canvas& other, int dx, int dy, bool mirrored) {
    for (int y = 0; y < other.h_; ++y)
        for (int x = 0; x < other.w_; ++x)
            if (char c = other.at(mirrored ? other.w_ - 1 - x : x, y))
                set(x + dx, y + dy, c);
}

void Canvas::over(const Canvas& other, int dx, int dy, const Palette& palette, int n) {
    for (int y = 0; y < other.h_; ++y)
        for (int x = 0; x < other.w_; ++x) {
            // Only clear pixels of `other` matter here, since its filled ones will hide what lies
            // beneath.
            if (other.at(x, y))
                continue;
            bool touches = false;
            for (auto& d : kNear)
                touches = touches || other.at(x + d[0], y + d[1]);
            if (char c = at(x + dx, y + dy); touches && c)
                set(x + dx, y + dy, palette.step(c, n));
        }
    // Laid down last, so the shading reads and darkens only what was there before.
    put(other, dx, dy);
}

void Canvas::dye(const std::string& from, const std::string& to) {
    for (char& c : px_) {
        auto i = from.find(c);
        // Each pixel is looked up once in its old state, so "ab" to "ba" swaps two letters. `to`
        // must be at least as long as `from`.
        if (c && i != std::string::npos)
            c = to[i];
    }
}

void Canvas::outline(const Palette& palette, char forced) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as shape and the
    // line would spread.
    Canvas before = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (before.at(x, y))
                continue;
            char best = 0;
            for (auto& d : kNear)
                if (char c = before.at(x + d[0], y + d[1])) {
                    char e = palette.edge(c);
                    if (!best || palette.brightness(e) < palette.brightness(best))
                        best = e;
                }
            // `forced` changes the colour, not which pixels get a line.
            if (best)
                set(x, y, forced ? forced : best);
        }
}

void Canvas::tone(int x, int y, int w, int h, int n, const Palette& palette) {
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i)
            if (char c = at(i, j))
                set(i, j, palette.step(c, n));
}

namespace {
bool inOval(int i, int j, double cx, double cy, double rx, double ry) {
    // Measures from the pixel's centre: centre (2, 2) with radii 2 fills a 4 by 4 block without
    // its four corners.
    double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
    return u * u + v * v <= 1.0;
}
} // namespace

void Canvas::toneOval(double cx, double cy, double rx, double ry, int n, const Palette& palette) {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (char c = at(i, j); c && inOval(i, j, cx, cy, rx, ry))
                set(i, j, palette.step(c, n));
}

void Canvas::mirror() {
    for (int y = 0; y < h_; ++y) {
        const auto row = px_.begin() + static_cast<std::ptrdiff_t>(index(0, y));
        std::reverse(row, row + w_);
    }
}

void Canvas::shift(int dx, int dy) {
    Canvas moved(w_, h_);
    moved.put(*this, dx, dy);
    *this = std::move(moved);
}

void Canvas::cutRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    Canvas result(w_, h_);
    for (int y = 0; y < h_; ++y) {
        if (std::binary_search(rows.begin(), rows.end(), y))
            continue;
        // Counts the deleted rows below y. Deleting 1 and 3 of five rows moves row 0 to 2 and row
        // 2 to 3, while row 4 stays and the top two become clear.
        int sink = static_cast<int>(rows.end() - std::upper_bound(rows.begin(), rows.end(), y));
        for (int x = 0; x < w_; ++x)
            result.set(x, y + sink, at(x, y));
    }
    *this = std::move(result);
}

void Canvas::shear(int y0, int y1, double k) {
    Canvas result(w_, h_);
    for (int y = 0; y < h_; ++y) {
        // With y0 10, y1 14 and k 4, row 12 moves 2 pixels. Equal bounds would divide by zero, so
        // they give a sudden step at y1 instead.
        double t = y1 == y0 ? (y >= y1) : std::clamp(double(y - y0) / (y1 - y0), 0.0, 1.0);
        int dx = static_cast<int>(std::lround(k * t));
        for (int x = 0; x < w_; ++x)
            if (char c = at(x, y))
                result.set(x + dx, y, c);
    }
    *this = std::move(result);
}

void Canvas::keep(int x, int y, int w, int h) {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (i < x || j < y || i >= x + w || j >= y + h)
                set(i, j, 0);
}

void Canvas::clear(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, 0);
}

Canvas Canvas::upscaled(int k) const {
    Canvas big(w_ * k, h_ * k);
    for (int y = 0; y < big.h_; ++y)
        for (int x = 0; x < big.w_; ++x)
            big.set(x, y, at(x / k, y / k));
    return big;
}

Canvas Canvas::cropped(int x, int y, int w, int h) const {
    Canvas part(w, h);
    part.put(*this, -x, -y);
    return part;
}

void Canvas::rect(int x, int y, int w, int h, char c, int corner) {
    // The distances to the nearest sides are added, cutting corners diagonally: `corner` 2 drops
    // three pixels at each.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (std::min(i, w - 1 - i) + std::min(j, h - 1 - j) >= corner)
                set(x + i, y + j, c);
}

void Canvas::oval(double cx, double cy, double rx, double ry, char c) {
    // The box is a pixel wider on each side, so truncating to int cannot lose an edge pixel.
    for (int j = static_cast<int>(cy - ry - 1); j <= static_cast<int>(cy + ry + 1); ++j)
        for (int i = static_cast<int>(cx - rx - 1); i <= static_cast<int>(cx + rx + 1); ++i)
            if (inOval(i, j, cx, cy, rx, ry))
                set(i, j, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, char c) {
    // One step per pixel of the longer axis leaves no gaps; the minimum of 1 keeps a single point
    // from dividing by zero.
    int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int t = 0; t <= n; ++t)
        set(static_cast<int>(std::floor(x0 + (x1 - x0) * double(t) / n + 0.5)),
            static_cast<int>(std::floor(y0 + (y1 - y0) * double(t) / n + 0.5)), c);
}

std::vector<unsigned char> Canvas::rgba(const Palette& palette) const {
    // Zero-filled, so clear pixels stay fully transparent.
    std::vector<unsigned char> out(px_.size() * 4, 0);
    for (std::size_t i = 0; i < px_.size(); ++i)
        if (char c = px_[i]) {
            Rgb v = palette.rgb(c);
            out[i * 4] = v.r;
            out[i * 4 + 1] = v.g;
            out[i * 4 + 2] = v.b;
            out[i * 4 + 3] = 255;
        }
    return out;
}

} // namespace bake
