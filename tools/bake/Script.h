#pragma once
// The picture language: sources in assets/ are read into grids, macros and pictures, and every picture is run
// into a canvas. Each statement keeps its file and line, so a fault in a source names where it is.

#include "Canvas.h"
#include "Error.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct Line {
    Place place;
    std::vector<std::string> words;
};

/// One output picture: a file of its own (a name with a folder) or a frame of a sheet.
struct Picture {
    std::string name;
    std::string sheet;   // empty for a file
    std::string subject; // the source file it came from, for contact sheets
    Canvas canvas;
};

struct SoundSource {
    std::string name;
    bool music = false;
    std::vector<Line> body;
};

struct CopySource {
    std::string name;
    std::string from; // a key the command line resolves to a path
    Place place;
};

class TextPainter;

class Script {
public:
    Script(const Palette& palette, TextPainter& text) : palette_(palette), text_(text) {}

    /// Reads one source file; grids and macros become known to every picture, whichever file it is in.
    void read(const std::string& path, const std::string& displayName);
    /// Runs every picture, in source order.
    void run();

    const std::vector<Picture>& pictures() const { return pictures_; }
    /// Scratch pictures named "~preview...": scenes put together only to be looked at on a contact sheet.
    const std::vector<Picture>& previews() const { return previews_; }
    const std::vector<SoundSource>& sounds() const { return sounds_; }
    const std::vector<CopySource>& copies() const { return copies_; }
    /// The sheets, in the order they were first named.
    const std::vector<std::string>& sheets() const { return sheetOrder_; }

private:
    struct Block {
        Place place;
        std::vector<std::string> header;
        std::vector<Line> body;
        std::string sheet, subject;
    };
    struct Macro {
        Place place;
        std::vector<std::string> params;
        std::vector<Line> body;
    };

    /// Reads the grid whose statement stands at line `n`; gives the line of its last row.
    std::size_t readGrid(const std::vector<std::string>& text, std::size_t n, const std::vector<std::string>& words,
                         const Place& at);
    void runPicture(const Block& block);
    void runBody(Canvas& canvas, const std::vector<Line>& body, const std::map<std::string, std::string>& vars,
                 int depth);
    /// One step of a body (ScriptSteps.cpp).
    void runLine(Canvas& root, const Line& line, std::vector<Canvas>& layers, int depth);
    struct Step;
    const Canvas& source(const Place& at, const std::string& name);
    void runOnce(std::size_t block);

    const Palette& palette_;
    TextPainter& text_;
    std::map<std::string, Canvas> grids_;
    std::map<std::string, std::pair<int, int>> gridOrigin_; // where "put NAME" places a grid given no place
    std::map<std::string, Macro> macros_;
    std::vector<Block> blocks_;
    std::vector<int> blockState_;                 // 0 not run, 1 running, 2 done
    std::map<std::string, std::size_t> declared_; // every output name -> the block that makes it
    std::vector<Picture> pictures_, previews_;
    std::map<std::string, std::size_t> pictureIndex_;
    std::map<std::string, Canvas> scratch_;
    std::vector<SoundSource> sounds_;
    std::vector<CopySource> copies_;
    std::vector<std::string> sheetOrder_;
};

/// Slot letters stand for a ramp chosen later with "dye": 6789 for cloth, = and + for trim.
constexpr bool isSlot(char c) {
    return (c >= '6' && c <= '9') || c == '=' || c == '+';
}

/// Splits a line into words; "quoted text" is one word, and # starts a comment.
std::vector<std::string> splitWords(const Place& at, const std::string& text);
/// Integer arithmetic over + - * / % and brackets, for coordinates computed from a family's value.
int evaluate(const Place& at, const std::string& expression);
double evaluateReal(const Place& at, const std::string& expression);
/// Expands a list such as "1-3,7,a,b" into its values.
std::vector<std::string> expandValues(const Place& at, const std::string& list);
/// Fills a name pattern with %d, %02d or %s from a value.
std::string formatName(const Place& at, const std::string& pattern, const std::string& value);

} // namespace bake
