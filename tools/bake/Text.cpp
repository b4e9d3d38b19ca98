/*
 * Turns a string into palette letters on a canvas: SDL_ttf sets the text on a surface, its inked
 * pixels become cells of a small canvas, and that canvas, ringed or plain, is put on the target.
 * The draw step gets its face from a cache that opens a face on first use and holds it until the
 * painter is destroyed.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace bake {

TextPainter::TextPainter(std::string regular, std::string bold, std::string smallRegular, std::string smallBold)
    : regular_(std::move(regular)), bold_(std::move(bold)), smallRegular_(std::move(smallRegular)),
      smallBold_(std::move(smallBold)) {}

TextPainter::~TextPainter() {
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(static_cast<TTF_Font*>(f));
    // A cached face doubles as the sign that the library was started; faces must be closed before
    // TTF_Quit.
    if (!fonts_.empty())
        TTF_Quit();
}

void* TextPainter::font(const Place& at, int size, bool bold) {
    auto key = std::make_pair(size, bold);
    if (auto f = fonts_.find(key); f != fonts_.end())
        return f->second;
    if (fonts_.empty() && TTF_Init() != 0)
        at.fail(std::string("cannot start the font renderer: ") + TTF_GetError());
    // With small faces given, size 12 takes one and size 13 does not. Size and weight alone settle
    // the path, so they suffice as the cache key.
    bool small = size <= 12 && !smallRegular_.empty();
    const std::string& path = small ? (bold ? smallBold_ : smallRegular_) : (bold ? bold_ : regular_);
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f)
        at.fail("cannot open the font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_MONO);
    fonts_[key] = f;
    return f;
}

void TextPainter::draw(const Place& at, Canvas& canvas, int x, int y, const std::string& text, const TextStyle& style) {
    if (style.size < 4 || style.size > 400)
        at.fail("text size " + std::to_string(style.size) + " is out of range");
    auto* f = static_cast<TTF_Font*>(font(at, style.size, style.bold));
    SDL_Color white{255, 255, 255, 255};
    // Solid mode gives one byte per pixel with 0 as background and no grey edges, so each pixel is
    // either the palette letter or clear.
    SDL_Surface* s = TTF_RenderUTF8_Solid(f, text.c_str(), white);
    if (!s)
        at.fail(std::string("cannot set the text: ") + TTF_GetError());
    // Centre on the font's ascent-to-baseline box, so lines of mixed letters sit at one height.
    int left = style.align < 0 ? x : style.align > 0 ? x - s->w : x - s->w / 2;
    // With an ascent of 12 and a surface 16 high, this is y - 6 - 1.
    int top = y - TTF_FontAscent(f) / 2 - (s->h - TTF_FontAscent(f)) / 4;
    SDL_LockSurface(s);
    Canvas glyphs(s->w, s->h);
    for (int j = 0; j < s->h; ++j)
        for (int i = 0; i < s->w; ++i)
            if (static_cast<const Uint8*>(s->pixels)[j * s->pitch + i])
                glyphs.set(i, j, style.colour);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (style.edge) {
        Canvas ring(glyphs.width() + 2, glyphs.height() + 2);
        ring.put(glyphs, 1, 1);
        // Neighbours are read from glyphs, not ring, so edge cells just written do not spread the
        // ring further.
        for (int j = 0; j < ring.height(); ++j)
            for (int i = 0; i < ring.width(); ++i)
                if (!ring.at(i, j))
                    for (int dj = -1; dj <= 1; ++dj)
                        for (int di = -1; di <= 1; ++di)
                            if (glyphs.at(i - 1 + di, j - 1 + dj) == style.colour)
                                ring.set(i, j, style.edge);
        canvas.put(ring, left - 1, top - 1);
    } else {
        canvas.put(glyphs, left, top);
    }
}

} // namespace bake
