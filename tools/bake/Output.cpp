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

std::vector<Placed> packSheet(const std::vector<const Picture*>& frames, int& width, int& height) {
    std::vector<const Picture*> order = frames;
    // Tallest first fills rows evenly; the name breaks ties so the layout never depends on anything else.
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        if (a->canvas.height() != b->canvas.height())
            return a->canvas.height() > b->canvas.height();
        return a->name < b->name;
    });
    long area = 0;
    int widest = 0;
    for (auto* p : order) {
        area += long(p->canvas.width() + 1) * (p->canvas.height() + 1);
        widest = std::max(widest, p->canvas.width());
    }
    width = 64;
    while (width < widest || long(width) * width < area * 5 / 4)
        width *= 2;
    std::vector<Placed> placed;
    int x = 0, y = 0, rowHeight = 0;
    for (auto* p : order) {
        if (x > 0 && x + p->canvas.width() > width) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        placed.push_back({p, x, y});
        x += p->canvas.width() + 1;
        rowHeight = std::max(rowHeight, p->canvas.height());
    }
    height = y + rowHeight;
    return placed;
}

std::string frameList(const std::vector<Placed>& placed, const std::string& textureName, int width, int height) {
    std::vector<Placed> byName = placed;
    std::sort(byName.begin(), byName.end(), [](auto& a, auto& b) { return a.picture->name < b.picture->name; });
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n  <key>frames</key><dict>\n";
    for (auto& p : byName) {
        int w = p.picture->canvas.width(), h = p.picture->canvas.height();
        s << "    <key>" << p.picture->name << "</key><dict>\n"
          << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << w << "," << h << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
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
        int w = 0, h = 0;
        auto placed = packSheet(frames, w, h);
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
