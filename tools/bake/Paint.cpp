/*
 * Draws the shapes a script's paint statement asks for, as palette letters on a Canvas. The
 * function paint wraps the words in an Args and picks a painter by the kind word; Args checks the
 * word count, evaluates expressions and checks typed letters before a painter uses them. Painters
 * lay flat shapes from back to front, so the order of their calls decides which letter a pixel
 * keeps. No state lasts from one statement to the next: scattered detail takes its numbers from a
 * Stream built anew from the statement's seed.
 */
#include "Paint.h"

#include "Script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace bake {

namespace {

/// A small fixed random stream, so that scattered detail comes out the same on every bake.
struct Stream {
    std::uint32_t s;
    explicit Stream(int seed) : s(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Zero or negative n gives 0 without drawing, so the numbers that follow do not move; n = 1
    // also gives 0 but uses up a draw.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

// The words of one statement with what is needed to read them. Words 0 and 1 are 'paint' and the
// kind, so arguments start at word 2 and the numbers passed to count include both. It holds
// references, so it must not outlive the call to paint.
struct Args {
    const Place& at;
    const Palette& palette;
    const std::vector<std::string>& w;
    int num(std::size_t k) const { return evaluate(at, w.at(k)); }
    double real(std::size_t k) const { return evaluateReal(at, w.at(k)); }
    // The length is checked first, so painters may index the result directly. Slot letters pass
    // too, because a shape may be painted in them and dyed afterwards.
    std::string ramp(std::size_t k, std::size_t length) const {
        const std::string& s = w.at(k);
        if (s.size() != length)
            at.fail("'" + s + "' should be " + std::to_string(length) + " palette letters");
        for (char c : s)
            if (!palette.has(c) && !isSlot(c))
                at.fail(std::string("'") + c + "' is not a palette letter");
        return s;
    }
    void count(std::size_t n, const char* form) const {
        // This must run before num, real or ramp: w.at would otherwise throw a plain out_of_range
        // that names no script line.
        if (w.size() != n)
            at.fail(std::string("expected 'paint ") + form + "'");
    }
};

// A raised panel: edge, shade, fill, light; light falls from the upper left.
void panel(Canvas& c, int x, int y, int w, int h, const std::string& r) {
    c.rect(x, y, w, h, r[0], 1);
    // Later rects cover earlier ones: the shade row takes the bottom left corner from the light,
    // while the shade column starts at y + 2 and leaves the top right corner lit.
    c.rect(x + 1, y + 1, w - 2, h - 2, r[2]);
    c.rect(x + 1, y + 1, w - 2, 1, r[3]);
    c.rect(x + 1, y + 1, 1, h - 2, r[3]);
    c.rect(x + 1, y + h - 2, w - 2, 1, r[1]);
    c.rect(x + w - 2, y + 2, 1, h - 3, r[1]);
}

// A wooden picture frame around an inset ground, with gold studs in the corners.
void framed(Canvas& c, int x, int y, int w, int h, const std::string& wood, const std::string& ground) {
    panel(c, x, y, w, h, wood);
    c.rect(x + 3, y + 3, w - 6, h - 6, wood[0]);
    c.rect(x + 4, y + 4, w - 8, h - 8, ground[1]);
    c.rect(x + 4, y + 4, w - 8, 1, ground[0]);
    c.rect(x + 4, y + 4, 1, h - 8, ground[0]);
    if (w < 40 || h < 30) {
        for (auto [sx, sy] :
             {std::pair{x + 1, y + 1}, {x + w - 3, y + 1}, {x + 1, y + h - 3}, {x + w - 3, y + h - 3}}) {
            c.rect(sx, sy, 2, 2, 'v');
            c.set(sx + 1, sy + 1, 'u');
        }
        return;
    }
    // A large panel is dressed like a medicine chest: brass corner fittings bent round the rim and a
    // small brass plate at the top.
    for (auto [sx, sy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        int cx = sx > 0 ? x : x + w - 1, cy = sy > 0 ? y : y + h - 1;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 2; ++j) {
                // Two arms, 7 long and 2 thick, meet at the corner. The accents must follow, since
                // four of the five lie on pixels this loop fills.
                c.set(cx + sx * i, cy + sy * j, 'v');
                c.set(cx + sx * j, cy + sy * i, 'v');
            }
        c.set(cx + sx * 6, cy + sy, 't');
        c.set(cx + sx, cy + sy * 6, 't');
        c.set(cx + sx * 2, cy + sy * 2, 't');
        c.set(cx, cy, 'y');
        c.set(cx + sx, cy + sy, 'u');
    }
    c.rect(x + w / 2 - 5, y, 10, 3, 'v');
    c.rect(x + w / 2 - 5, y + 2, 10, 1, 't');
    c.rect(x + w / 2 - 1, y + 1, 2, 1, 'u');
}

// Planks running across, seams staggered, with a grain stroke or two on each.
void boards(Canvas& c, int x, int y, int w, int h, int plank, const std::string& r, int seed) {
    Stream rnd(seed);
    c.rect(x, y, w, h, r[2]);
    for (int row = 0, py = y; py < y + h; ++row, py += plank) {
        c.rect(x, py, w, 1, r[1]);
        int offset = rnd.below(40);
        for (int sx = x + offset; sx < x + w; sx += 36 + rnd.below(20)) {
            c.rect(sx, py, 1, plank, r[1]);
            int gx = sx + 4 + rnd.below(12), gy = py + 2 + rnd.below(std::max(1, plank - 3));
            if (gy < py + plank)
                c.rect(gx, gy, 5 + rnd.below(8), 1, rnd.below(3) ? r[3] : r[1]);
        }
    }
}

// Square tiles in straight rows (staggered rows read as brick), each lit on its upper-left edge.
void tiles(Canvas& c, int x, int y, int w, int h, int tw, int th, const std::string& r) {
    for (int ty = y; ty < y + h; ty += th)
        for (int tx = x; tx < x + w; tx += tw) {
            c.rect(tx, ty, tw, th, r[1]);
            c.rect(tx + 1, ty + 1, tw - 1, th - 1, r[2]);
            c.rect(tx + 1, ty + 1, tw - 2, 1, r[3]);
            c.rect(tx + 1, ty + 1, 1, th - 2, r[3]);
            // A tile draws just the joints on its top and left; those on its right and bottom
            // belong to the next tiles, so a joint stays one pixel wide.
            c.rect(tx, ty, tw, 1, r[0]);
            c.rect(tx, ty, 1, th, r[0]);
        }
}

// Paper panes behind a wooden lattice, one ramp step apart so the backdrop stays quiet.
void lattice(Canvas& c, int x, int y, int w, int h, char ground, char bar, int step) {
    c.rect(x, y, w, h, ground);
    // Stops before the last column, which the frame below paints. With w = 17 and step = 4 the
    // bars stand at 4, 8 and 12 and the frame at 0 and 16; if step does not divide w - 1, the last
    // gap is narrower.
    for (int i = x + step; i < x + w - 1; i += step)
        c.rect(i, y, 1, h, bar);
    for (int j = y + step; j < y + h - 1; j += step)
        c.rect(x, j, w, 1, bar);
    c.rect(x, y, w, 1, bar);
    c.rect(x, y + h - 1, w, 1, bar);
    c.rect(x, y, 1, h, bar);
    c.rect(x + w - 1, y, 1, h, bar);
}

// Rows of curved roof tiles, dark in the troughs, with round end caps along the eave.
void roof(Canvas& c, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int k = i % 8;
            char col = "12332111"[k];
            if (k == 0)
                col = '0';
            if (k > 4 && (j + (k >= 6)) % 4 == 0)
                col = '2';
            c.set(x + i, y + j, col);
        }
    for (int i = 0; i < w; i += 8) {
        c.rect(x + i + 1, y + h - 3, 6, 3, '2', 1);
        c.rect(x + i + 2, y + h - 3, 4, 1, '4');
        c.rect(x + i + 2, y + h - 1, 4, 1, '1');
    }
}

// A four-pointed glint; size 1 is a plus, bigger ones grow thin rays.
void glint(Canvas& c, int x, int y, int size, char core, char ray) {
    for (int k = 1; k <= size; ++k) {
        char col = k == size ? ray : core;
        c.set(x + k, y, col);
        c.set(x - k, y, col);
        c.set(x, y + k, col);
        c.set(x, y - k, col);
    }
    c.set(x, y, core);
}

// A bar in a dark trough, filled to a fraction with its own ramp's light on top.
void gauge(Canvas& c, int x, int y, int w, int h, const std::string& r, double fraction) {
    c.rect(x, y, w, h, '0', 1);
    c.rect(x + 1, y + 1, w - 2, h - 2, '1');
    // The one-pixel rim is not part of the scale: w = 12 and a fraction of 0.25 give lround(2.5) =
    // 3 of 10 columns. Clamping keeps the fill inside the trough.
    int full = static_cast<int>(std::lround((w - 2) * std::clamp(fraction, 0.0, 1.0)));
    if (full > 0) {
        c.rect(x + 1, y + 1, full, h - 2, r[1]);
        c.rect(x + 1, y + 1, full, std::max(1, (h - 2) / 3), r[2]);
        c.rect(x + 1, y + h - 2, full, 1, r[0]);
    }
}

// A chain of round sections lit from the upper left in flat bands: roots, berries, stems, buds.
void tube(Canvas& c, const std::string& ramp, const std::vector<double>& pts) {
    // Samples are collected before anything is drawn. Where sections overlap, a pixel keeps the
    // surface that stands highest there, so lumps run into each other instead of a later one
    // covering an earlier one whole.
    std::map<std::pair<int, int>, std::pair<double, double>> best; // pixel -> (depth, light)
    std::size_t n = pts.size() / 3;
    // The max lets a single point run the loop once, with a and b both 0, which gives one ball.
    // Three points give two segments.
    for (std::size_t s = 0; s + 1 < std::max<std::size_t>(n, 2); ++s) {
        std::size_t a = std::min(s, n - 1), b = std::min(s + 1, n - 1);
        for (int t = 0; t <= 24; ++t) {
            double u = t / 24.0;
            double cx = pts[a * 3] + (pts[b * 3] - pts[a * 3]) * u,
                   cy = pts[a * 3 + 1] + (pts[b * 3 + 1] - pts[a * 3 + 1]) * u;
            double r = pts[a * 3 + 2] + (pts[b * 3 + 2] - pts[a * 3 + 2]) * u;
            for (int j = static_cast<int>(cy - r - 1); j <= static_cast<int>(cy + r + 1); ++j)
                for (int i = static_cast<int>(cx - r - 1); i <= static_cast<int>(cx + r + 1); ++i) {
                    double du = (i + 0.5 - cx) / r, dv = (j + 0.5 - cy) / r, z = 1 - du * du - dv * dv;
                    if (z < 0)
                        continue;
                    auto& cell = best[{i, j}];
                    // Heights are compared in squared pixels, not in radii, so a big ball beats a
                    // small one inside it. The test is >= because a fresh cell starts at depth 0
                    // and a rim pixel with z = 0 must still be stored.
                    if (z * r * r >= cell.first)
                        cell = {z * r * r, -0.5 * du - 0.6 * dv + 0.62 * std::sqrt(z)};
                }
        }
    }
    // The light value is the ball's normal times a light from the upper left and front, (-0.5,
    // -0.6, 0.62). k counts the limits it passes: the middle of a ball has 0.62, passes two and
    // takes letter 2, while du = dv = 0.6 gives about -0.33 and takes letter 0.
    const double bands[] = {-0.05, 0.45, 0.9};
    for (auto& [p, v] : best) {
        int k = 0;
        for (double b : bands)
            k += v.second > b;
        c.set(p.first, p.second, ramp[std::min<std::size_t>(ramp.size() - 1, static_cast<std::size_t>(k))]);
    }
}

void paintTube(Canvas& c, const Args& a) {
    const std::vector<std::string>& w = a.w;
    const Place& at = a.at;
    if (w.size() < 6 || (w.size() - 3) % 3 != 0)
        at.fail("expected 'paint tube RAMP X Y R [X Y R...]'");
    const std::string& r = w[2];
    a.ramp(2, r.size());
    std::vector<double> pts;
    for (std::size_t k = 3; k < w.size(); ++k)
        pts.push_back(a.real(k));
    tube(c, r, pts);
}

// A pointed leaf from its stalk end to its tip, the sunlit half one step lighter, with a midrib.
void paintLeaf(Canvas& c, const Args& a) {
    const Place& at = a.at;
    a.count(8, "leaf X0 Y0 X1 Y1 WIDTH RAMP4");
    double x0 = a.real(2), y0 = a.real(3), x1 = a.real(4), y1 = a.real(5), width = a.real(6);
    std::string r = a.ramp(7, 4);
    double dx = x1 - x0, dy = y1 - y0, n = std::hypot(dx, dy);
    if (n < 1)
        at.fail("a leaf needs some length");
    for (int y = static_cast<int>(std::min(y0, y1) - width - 1); y <= static_cast<int>(std::max(y0, y1) + width + 1);
         ++y)
        for (int x = static_cast<int>(std::min(x0, x1) - width - 1);
             x <= static_cast<int>(std::max(x0, x1) + width + 1); ++x) {
            // t is the pixel's place along the line from stalk to tip, and d its distance across.
            // The sign of dx flips d so that d > 0 is the upper side whether the leaf points right
            // or left.
            double t = ((x - x0) * dx + (y - y0) * dy) / (n * n);
            double d = ((x - x0) * dy - (y - y0) * dx) / n * (dx >= 0 ? 1 : -1);
            // WIDTH is the reach to one side, not across both. The power of 0.8 moves the widest
            // part from the middle to about t = 0.42, nearer the stalk.
            if (t >= 0 && t <= 1 && std::abs(d) <= width * std::sin(3.14159265358979 * std::pow(t, 0.8)) + 0.3)
                c.set(x, y, d > 0 ? r[2] : r[1]);
        }
    c.line(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::lround(x0 + dx * 0.75)),
           static_cast<int>(std::lround(y0 + dy * 0.75)), r[3]);
}

// Flecks of 2 px, never single pixels, so they survive fractional scales.
void paintScatter(Canvas& c, const Args& a) {
    a.count(9, "scatter X Y W H LETTER COUNT SEED");
    Stream rnd(a.num(8));
    char l = a.ramp(6, 1)[0];
    for (int k = 0, n = a.num(7); k < n; ++k) {
        int px = a.num(2) + rnd.below(std::max(1, a.num(4) - 1)), py = a.num(3) + rnd.below(std::max(1, a.num(5)));
        // A fleck lands just where both pixels are already painted, so it never widens the shape.
        // A miss still uses up a turn, so COUNT is the number of tries.
        if (c.at(px, py) && c.at(px + 1, py)) {
            c.set(px, py, l);
            c.set(px + 1, py, l);
        }
    }
}

// Removes a share of the pixels in 2x2 clusters; the same seed with a larger share removes a superset.
void paintDissolve(Canvas& c, const Args& a) {
    a.count(4, "dissolve PERCENT SEED");
    int percent = a.num(2), seed = a.num(3);
    for (int y = 0; y < c.height(); y += 2)
        for (int x = 0; x < c.width(); x += 2) {
            // Each 2x2 cell has a stream made from the seed and its own position. Its draw of 0 to
            // 99 does not depend on PERCENT, so a cell gone at 30 is gone at 60 too; 0 removes
            // nothing and 100 everything.
            Stream cell(seed * 7919 + (y / 2) * 131 + x / 2);
            cell.next();
            if (cell.below(100) < percent)
                c.clear(x, y, 2, 2);
        }
}

void paintStripes(Canvas& c, const Args& a) {
    const std::vector<std::string>& w = a.w;
    a.count(8, "stripes X Y W H LETTERS WIDTH");
    std::string r = w[6];
    a.ramp(6, r.size());
    int width = std::max(1, a.num(7));
    for (int i = 0; i < a.num(4); ++i)
        c.rect(a.num(2) + i, a.num(3), 1, a.num(5), r[static_cast<std::size_t>(i / width) % r.size()]);
}

// A herb cabinet: rows of small drawers, each lit on top, with a brass pull and a paper label.
void paintDrawers(Canvas& c, const Args& a) {
    a.count(8, "drawers X Y COLS ROWS CW CH");
    int x = a.num(2), y = a.num(3), cols = a.num(4), rows = a.num(5), cw = a.num(6), ch = a.num(7);
    // This ground shows through as joints, because drawers are a pixel smaller than their pitch.
    // It starts one pixel outside X Y: 3 columns of 8 make it 25 wide, from x - 1 to x + 23.
    c.rect(x - 1, y - 1, cols * cw + 1, rows * ch + 1, 'a');
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            int dx = x + i * cw, dy = y + j * ch;
            c.rect(dx, dy, cw - 1, ch - 1, 'c');
            c.rect(dx, dy, cw - 1, 1, 'd');
            c.rect(dx + cw - 2, dy + 1, 1, ch - 2, 'b');
            if (cw >= 7)
                c.rect(dx + 1, dy + 1, 3, 1, (i * 3 + j) % 4 ? 'i' : 'h');
            c.set(dx + (cw - 1) / 2, dy + ch / 2, 'u');
            c.set(dx + (cw - 1) / 2, dy + ch / 2 + 1, 'a');
        }
}

// Straw laid in overlapping rows, one drawn tuft repeated, darker in each row's shadow.
void paintThatch(Canvas& c, const Args& a) {
    a.count(6, "thatch X Y W H");
    int x = a.num(2), y = a.num(3), tw = a.num(4), th = a.num(5);
    c.rect(x, y, tw, th, 'd');
    for (int row = 0, ry = y; ry < y + th; ++row, ry += 4) {
        c.rect(x, ry, tw, 1, 'c');
        for (int i = x + (row % 2) * 3; i < x + tw; i += 6) {
            c.rect(i, ry + 1, 1, 3, 'e');
            c.rect(i + 1, ry + 1, 1, 2, 'f');
            c.rect(i + 3, ry + 2, 1, 2, 'e');
        }
    }
    c.rect(x, y + th - 1, tw, 1, 'b');
}

// A fat arrow filling its box, pointing left, right, up or down, lit on its upper-left faces.
void paintArrow(Canvas& c, const Args& a) {
    const std::vector<std::string>& w = a.w;
    a.count(8, "arrow X Y W H left|right|up|down FILL-LIGHT");
    std::string r = a.ramp(7, 2);
    int x = a.num(2), y = a.num(3), bw = a.num(4), bh = a.num(5);
    const std::string& dir = w[6];
    bool across = dir == "left" || dir == "right";
    // The shape is worked out once, with u as the distance from the tip and v as the place across,
    // and turned to its direction at the end. The head takes the larger half, 6 of 11.
    int length = across ? bw : bh, breadth = across ? bh : bw, headLength = (length + 1) / 2;
    for (int u = 0; u < length; ++u)
        for (int v = 0; v < breadth; ++v) {
            double mid = (breadth - 1) / 2.0, off = std::abs(v - mid);
            // In an 11 by 11 box mid is 5: the head is 1 wide at the tip, 9 at u = 4 and 11 at u =
            // 5. The shaft then reaches 11 / 5 = 2.2 to each side, which makes it 5 wide. The 0.01
            // absorbs rounding.
            bool inHead = u < headLength && off <= (u + 0.5) * mid / std::max(1, headLength - 1) + 0.01;
            bool inShaft = u >= headLength && off <= breadth / 5.0 + 0.01;
            if (!inHead && !inShaft)
                continue;
            int along = dir == "left" || dir == "up" ? u : length - 1 - u;
            int px = across ? x + along : x + v, py = across ? y + v : y + along;
            c.set(px, py, v < mid ? r[1] : r[0]);
        }
}

// Rays round a centre for light bursts; PHASE turns them a little each frame.
void paintRays(Canvas& c, const Args& a) {
    a.count(8, "rays CX CY RADIUS COUNT LETTER PHASE");
    double cx = a.real(2), cy = a.real(3), radius = a.real(4), phase = a.real(7);
    int count = std::max(1, a.num(5));
    char l = a.ramp(6, 1)[0];
    for (int j = 0; j < c.height(); ++j)
        for (int i = 0; i < c.width(); ++i) {
            double dx = i + 0.5 - cx, dy = j + 0.5 - cy, d = std::hypot(dx, dy);
            if (d > radius || d < radius * 0.15)
                continue;
            // A full circle spans COUNT units and a ray starts at each whole number, so a PHASE of
            // 1 looks the same as 0. With COUNT 8, a PHASE of 0.25 turns the rays by a quarter of
            // 45 degrees.
            double turn = std::atan2(dy, dx) / (2 * 3.14159265358979) * count + phase;
            double f = turn - std::floor(turn);
            if (f < 0.28 * (1 - d / radius) + 0.06)
                c.set(i, j, l);
        }
}

// Draws an elliptical outline by measuring pixel centres in units of the radii, where the ellipse
// becomes a unit circle. The band is 1.6 pixels thick along the shorter radius and grows in
// proportion along the longer: RX 10 and RY 4 give an inner limit of 0.6, so 1.6 pixels at the top
// and 4 at the sides.
void paintRing(Canvas& c, const Args& a) {
    a.count(7, "ring CX CY RX RY LETTER");
    double cx = a.real(2), cy = a.real(3), rx = a.real(4), ry = a.real(5);
    char l = a.ramp(6, 1)[0];
    for (int j = 0; j < c.height(); ++j)
        for (int i = 0; i < c.width(); ++i) {
            double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry, r2 = u * u + v * v;
            double inner = (1 - 1.6 / std::min(rx, ry));
            if (r2 <= 1 && r2 >= inner * inner)
                c.set(i, j, l);
        }
}

} // namespace

// The kind is the second word, so the caller must pass at least two. The word count is checked in
// the branch or in its painter before arguments are read.
void paint(const Place& at, const Palette& palette, Canvas& c, const std::vector<std::string>& w) {
    Args a{at, palette, w};
    const std::string& kind = w[1];
    if (kind == "panel") {
        a.count(7, "panel X Y W H EDGE-SHADE-FILL-LIGHT");
        panel(c, a.num(2), a.num(3), a.num(4), a.num(5), a.ramp(6, 4));
    } else if (kind == "framed") {
        a.count(8, "framed X Y W H WOOD4 GROUND2");
        framed(c, a.num(2), a.num(3), a.num(4), a.num(5), a.ramp(6, 4), a.ramp(7, 2));
    } else if (kind == "boards") {
        a.count(9, "boards X Y W H PLANK RAMP4 SEED");
        // The plank is the loop step in boards and has to be positive to end the loop; tiles and
        // lattice get the same least value of 2.
        boards(c, a.num(2), a.num(3), a.num(4), a.num(5), std::max(2, a.num(6)), a.ramp(7, 4), a.num(8));
    } else if (kind == "tiles") {
        a.count(9, "tiles X Y W H TW TH RAMP4");
        tiles(c, a.num(2), a.num(3), a.num(4), a.num(5), std::max(2, a.num(6)), std::max(2, a.num(7)), a.ramp(8, 4));
    } else if (kind == "lattice") {
        a.count(8, "lattice X Y W H GROUND-BAR STEP");
        std::string r = a.ramp(6, 2);
        lattice(c, a.num(2), a.num(3), a.num(4), a.num(5), r[0], r[1], std::max(2, a.num(7)));
    } else if (kind == "roof") {
        a.count(6, "roof X Y W H");
        roof(c, a.num(2), a.num(3), a.num(4), a.num(5));
    } else if (kind == "glint") {
        a.count(6, "glint X Y SIZE CORE-RAY");
        std::string r = a.ramp(5, 2);
        glint(c, a.num(2), a.num(3), a.num(4), r[0], r[1]);
    } else if (kind == "gauge") {
        a.count(8, "gauge X Y W H RAMP3 FRACTION");
        gauge(c, a.num(2), a.num(3), a.num(4), a.num(5), a.ramp(6, 3), a.real(7));
    } else if (kind == "tube") {
        paintTube(c, a);
    } else if (kind == "leaf") {
        paintLeaf(c, a);
    } else if (kind == "scatter") {
        paintScatter(c, a);
    } else if (kind == "dissolve") {
        paintDissolve(c, a);
    } else if (kind == "stripes") {
        paintStripes(c, a);
    } else if (kind == "drawers") {
        paintDrawers(c, a);
    } else if (kind == "thatch") {
        paintThatch(c, a);
    } else if (kind == "arrow") {
        paintArrow(c, a);
    } else if (kind == "rays") {
        paintRays(c, a);
    } else if (kind == "ring") {
        paintRing(c, a);
    } else {
        at.fail("unknown paint kind '" + kind + "'");
    }
}

} // namespace bake
