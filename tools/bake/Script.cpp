/*
 * Turns picture sources into finished canvases in two stages. read sorts the statements of a
 * source into grids, macros, picture blocks, sounds and copies; run then makes the pictures, so a
 * body may use a grid or macro that stands later or in another source. A block goes through
 * runOnce and runPicture to runBody, which fills in variables, follows macro calls and hands other
 * lines to runLine. source looks up a named canvas and starts its block if it is not made yet, so
 * runOnce can be entered while another block is running.
 */
#include "Script.h"

#include "Paint.h"
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace bake {

// Cuts a line at white space. A quoted word may hold spaces and keeps its quotes, so later code
// can tell it from a bare word. '#' starts a comment just at the beginning of a word: a#b stays
// whole.
std::vector<std::string> splitWords(const Place& at, const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text[i] == '#') {
            break;
        } else if (text[i] == '"') {
            std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos)
                at.fail("unclosed quote");
            words.push_back(text.substr(i, end - i + 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
                ++end;
            words.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

namespace {

// A recursive reader for arithmetic: sum calls product, which calls number, which returns to sum
// inside brackets. Each leaves i on the first character it did not use. Spaces are not skipped.
// The minus in number binds tightest, and equal operators group from the left, so 10-4-3 is 3.
struct Expression {
    const Place& at;
    const std::string& s;
    std::size_t i = 0;

    double number() {
        if (i < s.size() && s[i] == '(') {
            ++i;
            double v = sum();
            if (i >= s.size() || s[i] != ')')
                at.fail("missing ')' in '" + s + "'");
            ++i;
            return v;
        }
        if (i < s.size() && s[i] == '-') {
            ++i;
            return -number();
        }
        std::size_t start = i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
            ++i;
        if (start == i)
            at.fail("expected a number in '" + s + "'");
        return std::stod(s.substr(start, i - start));
    }
    double product() {
        double v = number();
        while (i < s.size() && (s[i] == '*' || s[i] == '/' || s[i] == '%')) {
            char op = s[i++];
            double r = number();
            if (op != '*' && r == 0)
                at.fail("division by zero in '" + s + "'");
            v = op == '*' ? v * r : op == '/' ? v / r : std::fmod(v, r);
        }
        return v;
    }
    double sum() {
        double v = product();
        while (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            char op = s[i++];
            double r = product();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
};

double parse(const Place& at, const std::string& text) {
    Expression e{at, text};
    double v = e.sum();
    // Text left over after a complete sum, as in 12x, is an error and not quietly dropped.
    if (e.i != text.size())
        at.fail("cannot read '" + text + "' as a number");
    return v;
}

} // namespace

double evaluateReal(const Place& at, const std::string& expression) {
    return parse(at, expression);
}

// The whole expression is worked out in doubles and rounded down once at the end, so 7/2*2 gives
// 7, not 6, and -7/2 gives -4. The 1e-9 lifts a result that falls just short of a whole number,
// such as 0.29*100, which would otherwise give 28.
int evaluate(const Place& at, const std::string& expression) {
    // Integer division rounds down, as coordinates do.
    return static_cast<int>(std::floor(parse(at, expression) + 1e-9));
}

// Turns a list such as 1-3,7,a into 1, 2, 3, 7, a. An item is a range when it has just digits and
// dashes and does not begin with a dash, so -5 stays a plain value. Empty items are skipped, but a
// list with nothing else fails.
std::vector<std::string> expandValues(const Place& at, const std::string& list) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t dash = item.find('-');
        bool range = dash != std::string::npos && dash > 0 &&
                     std::all_of(item.begin(), item.end(), [](char c) { return std::isdigit(c) || c == '-'; });
        if (range) {
            int from = std::stoi(item.substr(0, dash)), to = std::stoi(item.substr(dash + 1));
            if (to < from)
                at.fail("range '" + item + "' runs backwards");
            for (int v = from; v <= to; ++v)
                values.push_back(std::to_string(v));
        } else if (!item.empty()) {
            values.push_back(item);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (values.empty())
        at.fail("empty list of values");
    return values;
}

// Puts a value in place of the first conversion in a name: walk%02d with 7 gives walk07. A width
// pads with zeros and never shortens, so 123 stays 123; %s takes the value as it is and ignores
// the width.
std::string formatName(const Place& at, const std::string& pattern, const std::string& value) {
    std::size_t p = pattern.find('%');
    if (p == std::string::npos)
        at.fail("a family name needs %d, %02d or %s: '" + pattern + "'");
    std::size_t end = p + 1;
    int width = 0;
    while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])))
        width = width * 10 + (pattern[end++] - '0');
    if (end >= pattern.size() || (pattern[end] != 'd' && pattern[end] != 's'))
        at.fail("unknown conversion in '" + pattern + "'");
    std::string text = value;
    if (pattern[end] == 'd') {
        if (value.empty() || !std::all_of(value.begin(), value.end(), ::isdigit))
            at.fail("'" + value + "' is not a number for '" + pattern + "'");
        if (static_cast<int>(text.size()) < width)
            text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return pattern.substr(0, p) + text + pattern.substr(end + 1);
}

namespace {

std::string substitute(std::string text, const std::map<std::string, std::string>& vars) {
    if (text.find('$') == std::string::npos)
        return text;
    // Longest names first, so $v never eats the start of $value.
    std::vector<const std::pair<const std::string, std::string>*> order;
    order.reserve(vars.size());
    for (auto& kv : vars)
        order.push_back(&kv);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first.size() > b->first.size(); });
    for (auto* kv : order) {
        std::string key = "$" + kv->first;
        // The search goes on behind the inserted value, so a value that contains its own name
        // cannot loop forever.
        for (std::size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + kv->second.size()))
            text.replace(p, key.size(), kv->second);
    }
    return text;
}

// A grid ends at the first line that is empty or holds white space or '#'. Statements at this
// level take at least a name after the keyword, so their space ends the grid without an 'end'
// line.
bool isGridRow(const std::string& s) {
    return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) { return std::isspace(c) || c == '#'; });
}

} // namespace

// Reads the rows below a grid statement into a canvas and returns the index of the last line it
// used, so that the ++n of the loop in read lands on the next statement.
std::size_t Script::readGrid(const std::vector<std::string>& text, std::size_t n, const std::vector<std::string>& words,
                             const Place& at) {
    bool mirrored = words.size() >= 3 && words[2] == "mirrored";
    // With a single word this subtraction wraps round; the size test comes first in the condition
    // below and catches it.
    std::size_t rest = words.size() - 2 - (mirrored ? 1 : 0);
    if (words.size() < 2 || (rest != 0 && rest != 3) || (rest == 3 && words[words.size() - 3] != "at"))
        at.fail("expected 'grid NAME [mirrored] [at X Y]'");
    if (rest == 3)
        gridOrigin_[words[1]] = {evaluate(at, words[words.size() - 2]), evaluate(at, words.back())};
    if (grids_.count(words[1]))
        at.fail("grid '" + words[1] + "' is defined twice");
    std::vector<std::string> rows;
    std::size_t width = 0;
    for (++n; n < text.size() && isGridRow(text[n]); ++n) {
        std::string row = text[n];
        // The row is followed by its reverse, so ab. becomes ab..ba. Rows have to be equally long
        // to share one axis, since each is mirrored at its own end.
        if (mirrored)
            row += std::string(row.rbegin(), row.rend());
        for (char c : row)
            if (c != '.' && !palette_.has(c) && !isSlot(c))
                throw SourceError(at.file, static_cast<int>(n + 1), std::string("'") + c + "' is not a palette letter");
        width = std::max(width, row.size());
        rows.push_back(row);
    }
    --n; // the line that ended the grid is a statement of its own
    if (rows.empty())
        at.fail("grid '" + words[1] + "' has no rows");
    Canvas g(static_cast<int>(width), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] != '.')
                g.set(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    grids_[words[1]] = g;
    return n;
}

void Script::read(const std::string& path, const std::string& displayName) {
    std::ifstream in(path);
    if (!in)
        throw SourceError(displayName, 0, "cannot open");
    std::vector<std::string> text;
    for (std::string s; std::getline(in, s);)
        text.push_back(s);
    // Starts empty for each source, so a sheet name does not carry over from the one read before.
    std::string sheet;
    for (std::size_t n = 0; n < text.size(); ++n) {
        Place at{displayName, static_cast<int>(n + 1)};
        auto words = splitWords(at, text[n]);
        if (words.empty())
            continue;
        const std::string& kind = words[0];
        // Collects lines up to a line holding just 'end' and leaves n on it for the outer loop to
        // step past. Empty lines are dropped, so a stored line has at least one word, which
        // runBody relies on.
        auto takeBody = [&](std::vector<Line>& body) {
            for (++n; n < text.size(); ++n) {
                Place here{displayName, static_cast<int>(n + 1)};
                auto w = splitWords(here, text[n]);
                if (w.size() == 1 && w[0] == "end")
                    return;
                if (!w.empty())
                    body.push_back({here, w});
            }
            at.fail("'" + kind + "' has no 'end'");
        };
        if (kind == "grid") {
            n = readGrid(text, n, words, at);
        } else if (kind == "macro") {
            if (words.size() < 2)
                at.fail("expected 'macro NAME [PARAM...]'");
            if (macros_.count(words[1]))
                at.fail("macro '" + words[1] + "' is defined twice");
            Macro m{at, {words.begin() + 2, words.end()}, {}};
            takeBody(m.body);
            macros_[words[1]] = std::move(m);
        } else if (kind == "sheet") {
            if (words.size() != 2)
                at.fail("expected 'sheet NAME'");
            sheet = words[1];
            if (std::find(sheetOrder_.begin(), sheetOrder_.end(), sheet) == sheetOrder_.end())
                sheetOrder_.push_back(sheet);
        } else if (kind == "picture") {
            if (words.size() != 4 && words.size() != 5)
                at.fail("expected 'picture NAME WIDTH HEIGHT [VALUES]'");
            Block b{at, words, {}, sheet, displayName};
            takeBody(b.body);
            blocks_.push_back(std::move(b));
        } else if (kind == "sound" || kind == "music") {
            if (words.size() != 2)
                at.fail("expected '" + kind + " NAME'");
            SoundSource s{words[1], kind == "music", {}};
            takeBody(s.body);
            sounds_.push_back(std::move(s));
        } else if (kind == "copy") {
            if (words.size() != 3)
                at.fail("expected 'copy NAME SOURCE'");
            copies_.push_back({words[1], words[2], at});
        } else {
            at.fail("unknown statement '" + kind + "'");
        }
    }
}

// The state is 0 for not started, 1 for running and 2 for done. Meeting a 1 means the block has,
// directly or through others, asked for itself. A family counts as one block, so asking for one of
// its frames makes them all.
void Script::runOnce(std::size_t block) {
    if (blockState_[block] == 2)
        return;
    if (blockState_[block] == 1)
        blocks_[block].place.fail("'" + blocks_[block].header[1] + "' is made from itself");
    blockState_[block] = 1;
    runPicture(blocks_[block]);
    blockState_[block] = 2;
}

void Script::run() {
    // A picture may use another made anywhere in the sources: that one is made first, when asked for.
    blockState_.assign(blocks_.size(), 0);
    // Names are listed before anything is made, because source needs them to find the block of a
    // picture that does not exist yet.
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const auto& h = blocks_[b].header;
        if (h.size() == 5)
            for (auto& v : expandValues(blocks_[b].place, h[4]))
                declared_[formatName(blocks_[b].place, h[1], v)] = b;
        else
            declared_[h[1]] = b;
    }
    // Scratch pictures are parts for others, so they are made first, wherever their file sorts; previews
    // show finished pictures together, so they come last.
    auto preview = [](const Block& b) { return b.header[1].rfind("~preview", 0) == 0; };
    for (std::size_t b = 0; b < blocks_.size(); ++b)
        if (blocks_[b].header[1][0] == '~' && !preview(blocks_[b]))
            runOnce(b);
    for (std::size_t b = 0; b < blocks_.size(); ++b)
        if (blocks_[b].header[1][0] != '~')
            runOnce(b);
    for (std::size_t b = 0; b < blocks_.size(); ++b)
        if (preview(blocks_[b]))
            runOnce(b);
}

// Makes one picture for each value of a family, or a single one with an empty $v. Width and height
// may use $v and $i alone; $name, $w and $h are set after the size is known, for the body to use.
void Script::runPicture(const Block& block) {
    const auto& h = block.header;
    const Place& at = block.place;
    std::vector<std::string> values = h.size() == 5 ? expandValues(at, h[4]) : std::vector<std::string>{""};
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::map<std::string, std::string> vars{{"v", values[i]}, {"i", std::to_string(i)}};
        std::string name = h.size() == 5 ? formatName(at, h[1], values[i]) : h[1];
        int w = evaluate(at, substitute(h[2], vars)), ht = evaluate(at, substitute(h[3], vars));
        if (w <= 0 || ht <= 0 || w > 4096 || ht > 4096)
            at.fail("picture size " + std::to_string(w) + "x" + std::to_string(ht) + " is out of range");
        vars["name"] = name;
        vars["w"] = std::to_string(w);
        vars["h"] = std::to_string(ht);
        Canvas canvas(w, ht);
        runBody(canvas, block.body, vars, 0);
        if (canvas.width() != w || canvas.height() != ht)
            at.fail(name + " ends at " + std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()) +
                    " instead of its declared size");
        // Scratch pictures leave before the check for slot letters, so they may stay undyed for
        // the pictures that use them. Previews are kept in both lists.
        if (name[0] == '~') {
            scratch_[name] = canvas;
            if (name.rfind("~preview", 0) == 0)
                previews_.push_back({name, "", block.subject, canvas});
            continue;
        }
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (char ch = canvas.at(x, y); ch && !palette_.has(ch))
                    at.fail(name + " still has slot letter '" + std::string(1, ch) + "' at " + std::to_string(x) + "," +
                            std::to_string(y) + "; dye it");
        if (pictureIndex_.count(name) || scratch_.count(name))
            at.fail("'" + name + "' is made twice");
        bool isFile = name.find('/') != std::string::npos;
        if (!isFile && block.sheet.empty())
            at.fail("frame '" + name + "' comes before any 'sheet'");
        // The index is taken here and not before runBody, because the body may have added other
        // pictures meanwhile.
        pictureIndex_[name] = pictures_.size();
        pictures_.push_back({name, isFile ? "" : block.sheet, block.subject, canvas});
    }
}

// Runs lines in order. The open layers are a stack local to this call, so a macro draws into its
// caller's top layer but has to close each layer it opens itself. The depth limit stops macros
// that call themselves.
void Script::runBody(Canvas& canvas, const std::vector<Line>& body, const std::map<std::string, std::string>& vars,
                     int depth) {
    if (depth > 24)
        body.front().place.fail("macros call each other too deeply");
    std::vector<Canvas> layers;
    for (const Line& raw : body) {
        Line line{raw.place, {}};
        // Variables go in as text after the line was split, so a value with spaces stays one word.
        // Brackets are not added: 3+1 passed for $x turns $x*2 into 3+1*2, which is 5.
        for (auto& w : raw.words)
            line.words.push_back(substitute(w, vars));
        if (line.words[0] == "call") {
            if (line.words.size() < 2)
                line.place.fail("expected 'call MACRO [ARG...]'");
            auto m = macros_.find(line.words[1]);
            if (m == macros_.end())
                line.place.fail("unknown macro '" + line.words[1] + "'");
            if (line.words.size() - 2 != m->second.params.size())
                line.place.fail("macro '" + line.words[1] + "' takes " + std::to_string(m->second.params.size()) +
                                " arguments");
            // The macro works on a copy of the caller's variables. It sees all of them, its
            // parameters replace those of the same name, and nothing flows back.
            auto inner = vars;
            for (std::size_t k = 0; k < m->second.params.size(); ++k)
                inner[m->second.params[k]] = line.words[k + 2];
            Canvas& target = layers.empty() ? canvas : layers.back();
            try {
                runBody(target, m->second.body, inner, depth + 1);
            } catch (const SourceError& e) {
                // Each level of calls puts its own place in front of the message, so the error
                // shows the path from the picture to the failing line.
                line.place.fail(std::string("in this call: ") + e.what());
            }
            continue;
        }
        runLine(canvas, line, layers, depth);
    }
    if (!layers.empty())
        body.back().place.fail("a '{' layer is never closed");
}

// Grids come first and hide a picture of the same name. A frame that is already finished is
// returned even while its family is still running, so later frames may build on earlier ones;
// asking for a later frame reaches runOnce and fails. The result refers to the script's own
// storage, so use or copy it before asking for another picture, which may add to that storage.
const Canvas& Script::source(const Place& at, const std::string& name) {
    if (auto g = grids_.find(name); g != grids_.end())
        return g->second;
    if (auto d = declared_.find(name); d != declared_.end() && !scratch_.count(name) && !pictureIndex_.count(name))
        runOnce(d->second);
    if (auto s = scratch_.find(name); s != scratch_.end())
        return s->second;
    if (auto p = pictureIndex_.find(name); p != pictureIndex_.end())
        return pictures_[p->second].canvas;
    at.fail("no grid or earlier picture named '" + name + "'");
}

} // namespace bake
