#pragma once
// A picture as typed letters of the palette; 0 is a clear pixel. RGB exists only when the picture is written out.

#include "Palette.h"

#include <string>
#include <vector>

namespace bake {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height)
        : w_(width), h_(height), px_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    char at(int x, int y) const { return inside(x, y) ? px_[index(x, y)] : 0; }
    void set(int x, int y, char c) {
        if (inside(x, y))
            px_[index(x, y)] = c;
    }
    bool empty() const;

    /// Lays `other` on top with its top-left at (dx, dy); clear pixels let this one show.
    void put(const Canvas& other, int dx, int dy, bool mirrored = false);
    /// Lays `other` on top, first darkening by `n` steps whatever it borders, a contact shadow.
    void over(const Canvas& other, int dx, int dy, const Palette& palette, int n = -1);
    /// Replaces each letter of `from` by the letter at the same place in `to`.
    void dye(const std::string& from, const std::string& to);
    /// Adds a 1 px line around the shape, in the darkest edge colour of the materials it touches, or in `forced`.
    void outline(const Palette& palette, char forced = 0);
    /// Steps every filled pixel inside the box along its own ramp.
    void tone(int x, int y, int w, int h, int n, const Palette& palette);
    void toneOval(double cx, double cy, double rx, double ry, int n, const Palette& palette);
    void mirror();
    void shift(int dx, int dy);
    /// Deletes rows; everything above a deleted row sinks to close the gap, so a figure slumps or shrinks.
    void cutRows(std::vector<int> rows);
    /// Slants the rows from y0 to y1 sideways, up to k pixels at y1 and beyond, for swinging hems and sleeves.
    void shear(int y0, int y1, double k);
    /// Keeps only the pixels inside the box.
    void keep(int x, int y, int w, int h);
    /// Clears the pixels inside the box.
    void clear(int x, int y, int w, int h);
    /// Blows each pixel up to k by k, for pictures shown at full screen resolution.
    Canvas upscaled(int k) const;
    Canvas cropped(int x, int y, int w, int h) const;

    void rect(int x, int y, int w, int h, char c, int corner = 0);
    void oval(double cx, double cy, double rx, double ry, char c);
    void line(int x0, int y0, int x1, int y1, char c);

    std::vector<unsigned char> rgba(const Palette& palette) const;

private:
    /// Where pixel (x, y) lies in `px_`; x and y must be inside.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
    }

    int w_ = 0, h_ = 0;
    std::vector<char> px_;
};

} // namespace bake
