#include "Output.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Sheet widths tried, in steps, up to the widest a texture is made.
constexpr int kSheetWidthStep = 8;
constexpr int kWidestSheet = 2048;

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

std::string encodePng(int width, int height, const std::vector<unsigned char>& rgba) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info)
        throw std::runtime_error("cannot start the PNG encoder");
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("the PNG encoder failed");
    }
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

void writeIfChanged(const fs::path& path, const std::string& bytes) {
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::ostringstream have;
            have << old.rdbuf();
            if (have.str() == bytes)
                return;
        }
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void writePng(const fs::path& path, int width, int height, const std::vector<unsigned char>& rgba) {
    writeIfChanged(path, encodePng(width, height, rgba));
}

namespace {

/// One run of the skyline: the top edge of what is placed so far, from `x` for `width` columns at height `y`.
struct Run {
    int x, y, width;
};

/// Where a cell `width` wide would rest with its left edge at the start of run `first`: on the highest run beneath
/// it. -1 when it would stick out of the sheet.
int restingHeight(const std::vector<Run>& skyline, std::size_t first, int width, int sheetWidth) {
    const int left = skyline[first].x;
    if (left + width > sheetWidth)
        return -1;
    int y = 0;
    for (std::size_t i = first; i < skyline.size() && skyline[i].x < left + width; ++i)
        y = std::max(y, skyline[i].y);
    return y;
}

/// Lays the cell on the skyline at run `first`, at height `y`, covering the runs it spans.
void raise(std::vector<Run>& skyline, std::size_t first, int y, int width, int height) {
    const int left = skyline[first].x;
    const int right = left + width;
    std::vector<Run> next(skyline.begin(), skyline.begin() + static_cast<std::ptrdiff_t>(first));
    next.push_back({left, y + height, width});
    for (std::size_t i = first; i < skyline.size(); ++i) {
        const Run& run = skyline[i];
        if (run.x + run.width <= right)
            continue;
        const int from = std::max(run.x, right);
        next.push_back({from, run.y, run.x + run.width - from});
    }
    skyline.clear();
    for (const Run& run : next)
        if (!skyline.empty() && skyline.back().y == run.y)
            skyline.back().width += run.width;
        else
            skyline.push_back(run);
}

/// Packs `order` into a sheet `width` wide, each frame where its top would be lowest (leftmost among equals), with
/// 1 px of clear space right of and below every frame; gives the sheet's height.
int packInto(const std::vector<const Picture*>& order, int width, std::vector<Placed>& placed) {
    std::vector<Run> skyline{{0, 0, width + 1}};
    int height = 0;
    placed.clear();
    for (const Picture* p : order) {
        const int cellWidth = p->canvas.width() + 1;
        const int cellHeight = p->canvas.height() + 1;
        std::size_t best = skyline.size();
        int bestY = 0;
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const int y = restingHeight(skyline, i, cellWidth, width + 1);
            if (y >= 0 && (best == skyline.size() || y < bestY))
                best = i, bestY = y;
        }
        if (best == skyline.size())
            return -1;
        placed.push_back({p, skyline[best].x, bestY});
        raise(skyline, best, bestY, cellWidth, cellHeight);
        height = std::max(height, bestY + p->canvas.height());
    }
    return height;
}

} // namespace

Trimmed trimmed(const Picture& frame) {
    const Canvas& whole = frame.canvas;
    int left = whole.width(), top = whole.height(), right = -1, bottom = -1;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (whole.at(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Trimmed cut{frame, 0, 0, whole.width(), whole.height()};
    if (right < 0)
        return cut;
    cut.left = left;
    cut.top = top;
    cut.picture.canvas = Canvas(right - left + 1, bottom - top + 1);
    cut.picture.canvas.put(whole, -left, -top);
    return cut;
}

std::vector<Placed> packSheet(const std::vector<const Picture*>& frames, int& width, int& height) {
    std::vector<const Picture*> order = frames;
    // Tallest first, then widest; the name breaks ties so the layout never depends on anything else.
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        if (a->canvas.height() != b->canvas.height())
            return a->canvas.height() > b->canvas.height();
        if (a->canvas.width() != b->canvas.width())
            return a->canvas.width() > b->canvas.width();
        return a->name < b->name;
    });
    long area = 0;
    int widest = 1;
    for (auto* p : order) {
        area += long(p->canvas.width() + 1) * (p->canvas.height() + 1);
        widest = std::max(widest, p->canvas.width());
    }
    // The whole sheet is held in memory while the game runs, so of the widths tried the one that packs into the
    // fewest pixels wins; the narrower wins a tie.
    std::vector<Placed> placed, trial;
    width = 0;
    height = 0;
    const int narrowest = std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) / 2));
    for (int tried = narrowest; tried <= std::max(narrowest, kWidestSheet); tried += kSheetWidthStep) {
        const int tall = packInto(order, tried, trial);
        if (tall < 0 || (width > 0 && long(tried) * tall >= long(width) * height))
            continue;
        width = tried;
        height = tall;
        placed.swap(trial);
    }
    return placed;
}

namespace {

/// A length in half pixels, as the frame list writes it.
std::string halves(int twice) {
    std::string whole = std::to_string(twice / 2);
    if (twice % 2 == 0)
        return whole;
    return (twice < 0 && twice / 2 == 0 ? "-" : "") + whole + ".5";
}

} // namespace

std::string frameList(const std::vector<Placed>& placed, const std::string& textureName, int width, int height) {
    std::vector<Placed> byName = placed;
    std::sort(byName.begin(), byName.end(), [](auto& a, auto& b) { return a.picture->name < b.picture->name; });
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n  <key>frames</key><dict>\n";
    for (auto& p : byName) {
        const int w = p.picture->canvas.width(), h = p.picture->canvas.height();
        const int fullWidth = p.fullWidth > 0 ? p.fullWidth : w, fullHeight = p.fullHeight > 0 ? p.fullHeight : h;
        // From the whole frame's centre to the packed picture's, y up.
        const int twiceX = 2 * p.left + w - fullWidth, twiceY = fullHeight - 2 * p.top - h;
        s << "    <key>" << p.picture->name << "</key><dict>\n"
          << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << w << "," << h << "}}</string>\n"
          << "      <key>offset</key><string>{" << halves(twiceX) << "," << halves(twiceY) << "}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceSize</key><string>{" << fullWidth << "," << fullHeight << "}</string>\n"
          << "    </dict>\n";
    }
    s << "  </dict>\n  <key>metadata</key><dict>\n    <key>format</key><integer>2</integer>\n"
      << "    <key>textureFileName</key><string>" << textureName << "</string>\n"
      << "    <key>size</key><string>{" << width << "," << height << "}</string>\n  </dict>\n</dict></plist>\n";
    return s.str();
}

namespace {

// Lays a subject's pictures out on a grey card, small ones enlarged, for looking at them side by side.
void writeContact(const fs::path& path, const std::vector<const Picture*>& pictures, const Palette& palette) {
    const int cardWidth = 1600, gap = 6;
    struct Cell {
        const Picture* p;
        int k, x, y;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, row = 0;
    for (auto* p : pictures) {
        int size = std::max(p->canvas.width(), p->canvas.height());
        int k = std::clamp(240 / std::max(1, size), 1, 8);
        if (p->name.rfind("~preview", 0) == 0) // a scene is looked at as large as the card allows
            k = std::clamp((cardWidth - 2 * gap) / std::max(1, p->canvas.width()), 1, 8);
        int w = p->canvas.width() * k, h = p->canvas.height() * k;
        if (w > cardWidth - 2 * gap)
            k = 1, w = std::min(p->canvas.width(), cardWidth - 2 * gap), h = p->canvas.height();
        if (x > gap && x + w > cardWidth - gap) {
            x = gap;
            y += row + gap;
            row = 0;
        }
        cells.push_back({p, k, x, y});
        x += w + gap;
        row = std::max(row, h);
    }
    int height = std::min(y + row + gap, 16000);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(cardWidth) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 150, rgba[i + 1] = 152, rgba[i + 2] = 160, rgba[i + 3] = 255;
    }
    for (auto& c : cells)
        for (int j = 0; j < c.p->canvas.height() * c.k; ++j)
            for (int i = 0; i < c.p->canvas.width() * c.k; ++i) {
                int px = c.x + i, py = c.y + j;
                if (px >= cardWidth || py >= height)
                    continue;
                unsigned char* d = &rgba[(static_cast<std::size_t>(py) * cardWidth + px) * 4];
                if (char l = c.p->canvas.at(i / c.k, j / c.k)) {
                    Rgb v = palette.rgb(l);
                    d[0] = v.r, d[1] = v.g, d[2] = v.b;
                } else if (((i / 4) + (j / 4)) % 2) {
                    d[0] = 140, d[1] = 142, d[2] = 150; // faint checks show what is clear
                }
            }
    writePng(path, cardWidth, height, rgba);
}

} // namespace

void writeAll(const Script& script, const Palette& palette, const fs::path& root, const fs::path& contactFolder) {
    std::map<std::string, std::vector<const Picture*>> bySheet, bySubject;
    for (const Picture& p : script.pictures()) {
        if (p.sheet.empty())
            writePng(root / p.name, p.canvas.width(), p.canvas.height(), p.canvas.rgba(palette));
        else
            bySheet[p.sheet].push_back(&p);
        bySubject[p.subject].push_back(&p);
    }
    for (const Picture& p : script.previews())
        bySubject[p.subject].push_back(&p);
    for (auto& [sheet, frames] : bySheet) {
        // The sheets stay in memory all game: each frame is packed without its clear border.
        std::vector<Trimmed> cut;
        cut.reserve(frames.size());
        for (const Picture* frame : frames)
            cut.push_back(trimmed(*frame));
        std::vector<const Picture*> pieces;
        std::map<const Picture*, const Trimmed*> trimOf;
        for (const Trimmed& piece : cut) {
            pieces.push_back(&piece.picture);
            trimOf[&piece.picture] = &piece;
        }
        int w = 0, h = 0;
        auto placed = packSheet(pieces, w, h);
        for (Placed& f : placed) {
            const Trimmed& piece = *trimOf.at(f.picture);
            f.left = piece.left, f.top = piece.top, f.fullWidth = piece.fullWidth, f.fullHeight = piece.fullHeight;
        }
        Canvas texture(w, h);
        for (auto& f : placed)
            texture.put(f.picture->canvas, f.x, f.y);
        fs::path png = root / (sheet + ".png");
        writePng(png, w, h, texture.rgba(palette));
        writeIfChanged(root / (sheet + ".plist"), frameList(placed, png.filename().string(), w, h));
    }
    if (!contactFolder.empty())
        for (auto& [subject, pictures] : bySubject) {
            std::string name = subject;
            std::replace(name.begin(), name.end(), '/', '_');
            writeContact(contactFolder / (fs::path(name).replace_extension(".png")), pictures, palette);
        }
}

} // namespace bake
