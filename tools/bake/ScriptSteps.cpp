/*
 * Runs one statement of a picture's body on a canvas. runLine wraps the line in a Step and offers
 * it to layerStep, colourStep, shapeStep and drawStep in turn; each compares the first word with
 * the names it knows, then does the work and returns true, or returns false so that the next one
 * looks. Open layers form a stack that lasts from line to line: "{" pushes a canvas, the following
 * steps work on it, and "}" pops it and lays it on the canvas below.
 */
#include "Script.h"

#include "Paint.h"
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// The steps of a picture's body, one line each: layers, colour, reshaping and drawing.

namespace bake {

/// One line of a body being run, with the words read as the step's arguments.
struct Script::Step {
    // The members are references, so a Step must not outlive the line it runs. runLine builds a
    // new one for each line, because a push or pop on layers changes which canvas c has to name.
    Script& script;
    Canvas& root;
    std::vector<Canvas>& layers;
    const Place& at;
    const std::vector<std::string>& w;
    const Palette& palette_;
    TextPainter& text_;
    std::map<std::string, std::pair<int, int>>& gridOrigin_;
    /// The picture the step works on: the innermost open layer, else the picture itself.
    Canvas& c;

    // The counts include the step's own name in w[0]: need(1, 1, ...) means no arguments at all,
    // and need(3, 3, ...) means exactly two.
    void need(std::size_t lo, std::size_t hi, const char* form) const {
        if (w.size() < lo || w.size() > hi)
            at.fail(std::string("expected '") + form + "'");
    }
    int num(std::size_t k) const { return evaluate(at, w[k]); }
    double real(std::size_t k) const { return evaluateReal(at, w[k]); }
    // Takes exactly one character. Slot letters pass as well as palette letters, so a shape can be
    // drawn in a slot and get its real colour from a later dye.
    char letter(std::size_t k) const {
        if (w[k].size() != 1 || !(palette_.has(w[k][0]) || isSlot(w[k][0])))
            at.fail("'" + w[k] + "' is not a palette letter");
        return w[k][0];
    }
    // Checks a whole word of letters, as dye needs, and lets any digit through, where letter()
    // takes only palette letters and slots.
    const std::string& letters(std::size_t k) const {
        for (char ch : w[k])
            if (!palette_.has(ch) && !std::isdigit(static_cast<unsigned char>(ch)) && ch != '=' && ch != '+')
                at.fail(std::string("'") + ch + "' is not a palette letter");
        return w[k];
    }
    const Canvas& source(const Place& place, const std::string& name) { return script.source(place, name); }

    bool layerStep();
    bool colourStep();
    bool shapeStep();
    bool drawStep();
};

void Script::runLine(Canvas& root, const Line& line, std::vector<Canvas>& layers, int) {
    Step step{*this,      root,        layers,
              line.place, line.words,  palette_,
              text_,      gridOrigin_, layers.empty() ? root : layers.back()};
    // The && chain stops at the first group that returns true, so a step runs once. A name known
    // to two groups would be handled by the earlier one.
    if (!step.layerStep() && !step.colourStep() && !step.shapeStep() && !step.drawStep())
        line.place.fail("unknown step '" + line.words[0] + "'");
}

/// Layers and the pictures put on them: a new layer, its close, a grid or picture put, one stamped along a step.
bool Script::Step::layerStep() {
    const std::string& op = w[0];
    if (op == "{") {
        need(1, 1, "{");
        // The new layer has the size of the canvas it will be laid on. Growing the vector can move
        // the layers, so c may no longer be valid after this line and is not used again.
        layers.emplace_back(c.width(), c.height());
    } else if (op == "}") {
        need(1, 5, "} [put|over|mirrored] [X Y]");
        if (layers.empty())
            at.fail("'}' without '{'");
        // The layer is moved out before pop_back destroys it. c named that same element, so from
        // here on the code works with top and under instead.
        Canvas top = std::move(layers.back());
        layers.pop_back();
        Canvas& under = layers.empty() ? root : layers.back();
        bool over = std::find(w.begin(), w.end(), "over") != w.end();
        bool mirrored = std::find(w.begin(), w.end(), "mirrored") != w.end();
        std::vector<int> xy;
        // The option words may stand in any order among the numbers; what is not an option is
        // evaluated as a coordinate. "} over 4 -2" gives xy = {4, -2}, and a bare "}" puts the
        // layer back at 0, 0.
        for (std::size_t k = 1; k < w.size(); ++k)
            if (w[k] != "over" && w[k] != "put" && w[k] != "mirrored")
                xy.push_back(num(k));
        if (xy.size() == 1)
            at.fail("a layer's place needs both X and Y");
        int dx = xy.empty() ? 0 : xy[0], dy = xy.empty() ? 0 : xy[1];
        if (mirrored)
            top.mirror();
        if (over)
            under.over(top, dx, dy, palette_);
        else
            under.put(top, dx, dy);
    } else if (op == "put" || op == "over") {
        need(2, 5, "put NAME [X Y] [mirrored]");
        const Canvas& s = source(at, w[1]);
        bool mirrored = w.back() == "mirrored";
        // n counts the words without a closing "mirrored", so "put NAME mirrored" has n = 2 and
        // uses the grid's own origin, or 0, 0 if it has none, while "put NAME 3 5 mirrored" has n
        // = 4 and uses 3, 5.
        std::size_t n = w.size() - (mirrored ? 1 : 0);
        auto origin = gridOrigin_.find(w[1]);
        int x = n >= 4 ? num(2) : origin != gridOrigin_.end() ? origin->second.first : 0;
        int y = n >= 4 ? num(3) : origin != gridOrigin_.end() ? origin->second.second : 0;
        if (n == 3)
            at.fail("a place needs both X and Y");
        if (op == "over") {
            // Canvas::over is given no mirror flag, so the source is first put, mirrored or not,
            // on a scratch canvas of its own size.
            Canvas t(s.width(), s.height());
            t.put(s, 0, 0, mirrored);
            c.over(t, x, y, palette_);
        } else {
            c.put(s, x, y, mirrored);
        }
    } else if (op == "stamp") {
        // The same grid again and again along a step: posts, tufts, bundles, studs.
        need(7, 7, "stamp NAME X Y COUNT DX DY");
        const Canvas& s = source(at, w[1]);
        // "stamp NAME 10 20 3 8 0" puts the grid at x = 10, 18 and 26, all at y = 20. A count of
        // zero or less draws nothing.
        for (int k = 0, n = num(4); k < n; ++k)
            c.put(s, num(2) + k * num(5), num(3) + k * num(6));
    } else {
        return false;
    }
    return true;
}

/// Colour over the whole picture: letters dyed, outlines, tones and shades, drop shadows, grey.
bool Script::Step::colourStep() {
    const std::string& op = w[0];
    if (op == "dye") {
        need(3, 3, "dye FROM TO");
        if (w[1].size() != w[2].size())
            at.fail("dye needs as many letters after as before");
        // Called only for its check of the new letters; the result is dropped.
        letters(2);
        c.dye(w[1], w[2]);
    } else if (op == "out") {
        need(1, 2, "out [LETTER]");
        c.outline(palette_, w.size() == 2 ? letter(1) : 0);
    } else if (op == "tone") {
        need(6, 6, "tone X Y W H STEPS");
        c.tone(num(1), num(2), num(3), num(4), num(5), palette_);
    } else if (op == "shade") {
        need(6, 6, "shade CX CY RX RY STEPS");
        // Centre and radii are real numbers, so an oval can be centred between two pixels, at 7.5
        // for example. STEPS stays whole.
        c.toneOval(real(1), real(2), real(3), real(4), num(5), palette_);
    } else if (op == "drop") {
        // A hard drop shadow: a copy of the shape in one letter, behind it and moved by DX DY.
        need(4, 4, "drop DX DY LETTER");
        Canvas shadow = c;
        char l = letter(3);
        Canvas under(c.width(), c.height());
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (shadow.at(x, y))
                    under.set(x + num(1), y + num(2), l);
        // The picture goes on after its shadow, so the shadow shows only where the picture is
        // empty. Assigning through c then replaces the open layer or the root itself.
        under.put(c, 0, 0);
        c = under;
    } else if (op == "grey") {
        // Black and white: each pixel becomes the ink or paper tone nearest its brightness.
        need(1, 1, "grey");
        const std::string greys = "012345w";
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (char ch = c.at(x, y)) {
                    // The search starts from '0' and moves on only for a strictly nearer tone, so
                    // on a tie the letter that comes first in greys wins. Empty pixels hold 0 and
                    // are skipped, so they stay empty.
                    char best = '0';
                    for (char g : greys)
                        if (std::abs(palette_.brightness(g) - palette_.brightness(ch)) <
                            std::abs(palette_.brightness(best) - palette_.brightness(ch)))
                            best = g;
                    c.set(x, y, best);
                }
    } else {
        return false;
    }
    return true;
}

/// The picture moved or reshaped: mirrored, shifted, rows cut, sheared, kept or erased, scaled.
bool Script::Step::shapeStep() {
    const std::string& op = w[0];
    if (op == "mirror") {
        need(1, 1, "mirror");
        c.mirror();
    } else if (op == "shift") {
        need(3, 3, "shift DX DY");
        c.shift(num(1), num(2));
    } else if (op == "cut") {
        need(2, 64, "cut ROW...");
        std::vector<int> rows;
        for (std::size_t k = 1; k < w.size(); ++k)
            rows.push_back(num(k));
        c.cutRows(rows);
    } else if (op == "shear") {
        need(4, 4, "shear Y0 Y1 K");
        c.shear(num(1), num(2), real(3));
    } else if (op == "keep" || op == "erase") {
        need(5, 5, "keep X Y W H");
        if (op == "keep")
            c.keep(num(1), num(2), num(3), num(4));
        else
            c.clear(num(1), num(2), num(3), num(4));
    } else if (op == "upscale") {
        need(2, 2, "upscale K");
        int k = num(1);
        // K below 1 is tested first, which keeps a zero from reaching the divisions.
        if (k < 1 || c.width() % k || c.height() % k)
            at.fail("the picture's size must divide by " + w[1]);
        // Only the top left part is enlarged: with K = 2, a 48 by 32 picture is cropped to its
        // first 24 by 16 pixels.
        Canvas small = c.cropped(0, 0, c.width() / k, c.height() / k);
        c = small.upscaled(k);
    } else if (op == "shrink") {
        // Keeps every Kth pixel: pictures shown at full resolution, seen at the art's own pixel size.
        need(2, 2, "shrink K");
        int k = num(1);
        if (k < 1)
            at.fail("shrink needs a whole number of at least 1");
        // The canvas keeps its size and the reduced picture sits in the top left corner. With
        // height 10 and K = 3 the rows read are 0, 3, 6 and 9, and they land on rows 0 to 3.
        Canvas small(c.width(), c.height());
        for (int y = 0; y * k < c.height(); ++y)
            for (int x = 0; x * k < c.width(); ++x)
                small.set(x, y, c.at(x * k, y * k));
        c = small;
    } else {
        return false;
    }
    return true;
}

/// Shapes and text drawn in one letter, and the painted subjects.
bool Script::Step::drawStep() {
    const std::string& op = w[0];
    if (op == "rect") {
        need(6, 7, "rect X Y W H LETTER [CORNER]");
        c.rect(num(1), num(2), num(3), num(4), letter(5), w.size() == 7 ? num(6) : 0);
    } else if (op == "oval") {
        need(6, 6, "oval CX CY RX RY LETTER");
        c.oval(real(1), real(2), real(3), real(4), letter(5));
    } else if (op == "line") {
        if (w.size() < 6 || w.size() % 2 != 0)
            at.fail("expected 'line LETTER X0 Y0 X1 Y1 [X Y...]'");
        char l = letter(1);
        // Moving on by one point each time makes the end of a segment the start of the next. Eight
        // words hold three points and give two segments, at k = 2 and k = 4.
        for (std::size_t k = 2; k + 3 < w.size(); k += 2)
            c.line(num(k), num(k + 1), num(k + 2), num(k + 3), l);
    } else if (op == "dot") {
        if (w.size() < 4 || w.size() % 2 != 0)
            at.fail("expected 'dot LETTER X Y [X Y...]'");
        char l = letter(1);
        for (std::size_t k = 2; k + 1 < w.size(); k += 2)
            c.set(num(k), num(k + 1), l);
    } else if (op == "text") {
        // text X Y SIZE LETTER "words" [edge=L] [bold] [left|right]
        if (w.size() < 6 || w[5].size() < 2 || w[5].front() != '"')
            at.fail("expected 'text X Y SIZE LETTER \"words\" [edge=L] [bold] [left|right]'");
        TextStyle style;
        style.size = num(3);
        style.colour = letter(4);
        // Options may come in any order, and a later one overrides an earlier one of its kind. An
        // edge takes one palette letter and no slot, so "edge=" must be followed by exactly one
        // character.
        for (std::size_t k = 6; k < w.size(); ++k) {
            if (w[k] == "bold")
                style.bold = true;
            else if (w[k] == "left" || w[k] == "right")
                style.align = w[k] == "left" ? -1 : 1;
            else if (w[k].rfind("edge=", 0) == 0 && w[k].size() == 6 && palette_.has(w[k][5]))
                style.edge = w[k][5];
            else
                at.fail("unknown text option '" + w[k] + "'");
        }
        // The word still has its quotes here, so the first and last characters are taken off; an
        // empty text "" passes and draws an empty string.
        text_.draw(at, c, num(1), num(2), w[5].substr(1, w[5].size() - 2), style);
    } else if (op == "paint") {
        need(2, 32, "paint KIND ARG...");
        try {
            paint(at, palette_, c, w);
        } catch (const SourceError&) {
            // A SourceError goes on unchanged. Other standard exceptions know nothing of the
            // source, so the handler below reports them at this line's place.
            throw;
        } catch (const std::exception& e) {
            at.fail(std::string("cannot paint: ") + e.what());
        }
    } else {
        return false;
    }
    return true;
}

} // namespace bake
