/*
 * Reads the palette file into tables indexed by letter and answers how a letter shifts along its
 * ramp. load first collects colours and ramp ends line by line, then joins them once the whole
 * file is read, so a '#@ ramp' line may stand before or after its colours. step and brightness
 * only read those tables.
 */
#include "Palette.h"

#include <fstream>
#include <map>
#include <sstream>

namespace bake {

Palette Palette::load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw SourceError(path, 0, "cannot open the palette");
    Palette p;
    std::map<std::string, std::string> ramps; // ramp name -> letters, dark to light
    std::string text;
    int line = 0;
    struct Ends {
        char foot, head, edge;
        int line;
    };
    std::map<std::string, Ends> ends;
    while (std::getline(in, text)) {
        ++line;
        Place at{path, line};
        // This test must stay ahead of the one that skips lines starting with '#', or ramp lines
        // would pass as comments.
        if (text.rfind("#@ ramp", 0) == 0) {
            std::istringstream words(text.substr(7));
            std::string name, k1, v1, k2, v2, k3, v3;
            words >> name >> k1 >> v1 >> k2 >> v2 >> k3 >> v3;
            if (k1 != "foot" || k2 != "head" || k3 != "edge" || v1.size() != 1 || v2.size() != 1 || v3.size() != 1)
                at.fail("expected '#@ ramp NAME foot L head L edge L'");
            ends[name] = {v1[0], v2[0], v3[0], line};
            continue;
        }
        if (text.empty() || text[0] == '#' || text.rfind("GIMP", 0) == 0 || text.rfind("Name:", 0) == 0 ||
            text.rfind("Columns:", 0) == 0)
            continue;
        std::istringstream words(text);
        int r, g, b;
        std::string ramp, shade, tag;
        if (!(words >> r >> g >> b >> ramp >> shade >> tag) || tag.size() != 3 || tag[0] != '[' || tag[2] != ']')
            at.fail("expected 'R G B ramp shade [letter]'");
        char letter = tag[1];
        if (static_cast<unsigned char>(letter) >= 128 || letter == '.' || p.known_[index(letter)])
            at.fail(std::string("letter '") + letter + "' is unusable or used twice");
        p.known_[index(letter)] = true;
        p.colour_[index(letter)] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b)};
        // Letters join their ramp in file order, so the file has to list each ramp from dark to
        // light.
        ramps[ramp] += letter;
    }
    for (auto& [name, letters] : ramps) {
        auto e = ends.find(name);
        if (e == ends.end())
            throw SourceError(path, line, "ramp '" + name + "' has no '#@ ramp' line");
        for (char c : {e->second.foot, e->second.head, e->second.edge})
            if (!p.known(c))
                throw SourceError(path, e->second.line, std::string("unknown letter '") + c + "'");
        for (char c : letters) {
            p.ramp_[index(c)] = letters;
            p.foot_[index(c)] = e->second.foot;
            p.head_[index(c)] = e->second.head;
            p.edge_[index(c)] = e->second.edge;
        }
    }
    // Clothes and herbs are typed in slot letters and dyed later; a contact shadow laid before the dye steps
    // along the slots' own order, so it lands on the right tone once they are dyed.
    for (const std::string slots : {"6789", "=+"})
        for (char c : slots) {
            // The slots get a ramp but are not marked known, so has stays false for them and an
            // undyed pixel can still be told apart. Foot and head are the ramp's own ends, so
            // stepping '9' lighter gives '9' again.
            p.ramp_[index(c)] = slots;
            p.foot_[index(c)] = slots.front();
            p.head_[index(c)] = slots.back();
        }
    return p;
}

// Walks one letter at a time and looks the ramp up anew at each step, because a foot or head may
// belong to another ramp and the walk goes on from there. The letter must belong to a ramp. Within
// the slots, '8' stepped by 3 goes to '9' and stays there.
char Palette::step(char letter, int n) const {
    for (int i = 0; i < (n < 0 ? -n : n); ++i) {
        const std::string& ramp = ramp_[index(letter)];
        std::size_t at = ramp.find(letter);
        if (n < 0)
            letter = at == 0 ? foot_[index(letter)] : ramp[at - 1];
        else
            letter = at + 1 == ramp.size() ? head_[index(letter)] : ramp[at + 1];
    }
    return letter;
}

int Palette::brightness(char letter) const {
    Rgb c = rgb(letter);
    return c.r + c.g + c.b;
}

} // namespace bake
