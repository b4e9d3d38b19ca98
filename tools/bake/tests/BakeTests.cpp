// The baker's promises: a bad source names its file and line, the same sources give the same bytes, and sheets
// pack every frame tightly, apart, cut to its filled pixels and where their frame list says, with its whole size.

#include "Bake.h"
#include "Output.h"
#include "Script.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder is fixed at build time by a macro, so the tests do not depend on the working
// directory.
const std::string kFonts = BAKE_FONT_DIR;

/// A throwaway assets folder holding the real palette and the given sources.
class Fixture {
public:
    // Must be built inside a running test, since the folder's name takes in the current test's
    // name. The counter keeps several fixtures of one process apart.
    explicit Fixture(const std::map<std::string, std::string>& files) {
        // The process id keeps the debug and sanitized runs of one test, which may run at once, apart.
        root_ =
            fs::temp_directory_path() / ("bake_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++) +
                                         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an earlier run is cleared before use.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        fs::copy_file(fs::path(BAKE_ASSETS) / "palette.gpl", root_ / "assets" / "palette.gpl");
        // Names are relative to assets and may hold folders, as in "things/bad.pic", so the
        // parents are made first.
        for (auto& [name, text] : files) {
            fs::create_directories((root_ / "assets" / name).parent_path());
            std::ofstream(root_ / "assets" / name) << text;
        }
    }
    ~Fixture() { fs::remove_all(root_); }

    // The output folder lies beside assets under the same root. Two calls with different names
    // therefore bake the same sources into separate trees, and the destructor clears both.
    bake::Options options(const std::string& out) const {
        bake::Options o;
        o.assets = root_ / "assets";
        o.output = root_ / out;
        o.regularFont = kFonts + "/NanumGothic.ttf";
        o.boldFont = kFonts + "/NanumGothicBold.ttf";
        return o;
    }
    fs::path path(const std::string& name) const { return root_ / name; }

private:
    // A static inside a function is shared by all fixtures in the process, so each one built gets
    // the next number.
    static int& counter() {
        static int n = 0;
        return n;
    }
    fs::path root_;
};

// Reads in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One faulty source and the complaint it must draw; `line` counts from 1 in `text`.
struct BadSource {
    const char* what;
    const char* text;
    int line;
    const char* message; // part of the message that says what is wrong
};

// GoogleTest finds this by argument lookup and prints the case's description in place of the
// struct's raw bytes.
void PrintTo(const BadSource& c, std::ostream* out) {
    *out << c.what;
}

class BadSources : public ::testing::TestWithParam<BadSource> {};

// Each case is baked as the sole source beside the palette, so the error can come from nowhere
// else. Reaching FAIL means that nothing was thrown.
TEST_P(BadSources, NameTheirFileAndLine) {
    const BadSource& c = GetParam();
    Fixture f(std::map<std::string, std::string>{{"things/bad.pic", c.text}});
    try {
        bake::bakeAll(f.options("out"));
        FAIL() << "baked without complaint";
    } catch (const bake::SourceError& e) {
        EXPECT_EQ(e.file(), "things/bad.pic");
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        // A search from the back that may start no later than position 0 is a starts-with test:
        // the message must open with "file:line:", not just hold it somewhere.
        EXPECT_EQ(std::string(e.what()).rfind("things/bad.pic:" + std::to_string(c.line) + ":", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSources,
    ::testing::Values(
        BadSource{"a letter outside the palette", "grid dot\n.vv.\nvKuv\n", 3, "'K' is not a palette letter"},
        BadSource{"an unknown step", "sheet s\npicture a.png 4 4\n  rect 0 0 2 2 v\n  smudge 1 1\nend\n", 4,
                  "unknown step 'smudge'"},
        BadSource{"a picture without end", "sheet s\n\npicture a.png 4 4\n  rect 0 0 2 2 v\n", 3, "no 'end'"},
        BadSource{"a missing grid", "sheet s\npicture a.png 4 4\n  put nothing 0 0\nend\n", 3, "'nothing'"},
        BadSource{"a bad number", "sheet s\npicture a.png 4 4\n  rect 0 0 2 two v\nend\n", 3, "'two'"},
        BadSource{"a slot letter never dyed", "grid cloth\n7788\n\nsheet s\npicture a.png 4 4\n  put cloth\nend\n", 5,
                  "slot letter '7'"},
        BadSource{"a frame before any sheet", "picture a.png 4 4\n  rect 0 0 2 2 v\nend\n", 1, "before any 'sheet'"},
        BadSource{"a name made twice", "sheet s\npicture a.png 4 4\nend\npicture a.png 4 4\nend\n", 4, "made twice"},
        BadSource{"a fault inside a macro names the call",
                  "macro m\n  rect 0 0 1 1 Q7\nend\nsheet s\npicture a.png 4 4\n  call m\nend\n", 6, "not a palette"},
        BadSource{"a family value that is no number", "sheet s\npicture a_%02d.png 4 4 1,x\nend\n", 2,
                  "'x' is not a number"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "a bad number" becomes
        // "a_bad_number". Descriptions must stay distinct after this change, as duplicate names
        // are refused.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(BadSources, BadSoundsNameTheirLineToo) {
    Fixture f(std::map<std::string, std::string>{
        {"noise.snd", "sound res/a.wav\n  tone sine 440 440 0 0.1 0.5\n  tone kazoo 440 440 0 0.1 0.5\nend\n"}});
    try {
        bake::bakeAll(f.options("out"));
        FAIL() << "baked without complaint";
    } catch (const bake::SourceError& e) {
        EXPECT_EQ(e.line(), 3) << e.what();
        EXPECT_NE(std::string(e.what()).find("kazoo"), std::string::npos);
    }
}

// A small tree that touches many features at once: a mirrored grid, a family of three frames
// numbered 1 to 3, lettering, a macro called before it is defined, an effect and a looping tune.
// The tests below lean on its details, such as the 8 by 6 canvas and $v as the dot's position.
const std::map<std::string, std::string> kSmallTree{
    {"pics/a.pic", "grid dot mirrored\n.v\nyu\n\nsheet ui/things\n"
                   "picture dot_%02d.png 8 6 1-3\n  put dot $v 1\n  out\nend\n"
                   "picture ui/label.png 40 14\n  call plate\n  text 20 7 10 w \"약방\" bold\nend\n"
                   "macro plate\n  paint panel 0 0 $w $h abcd\nend\n"},
    {"sound/s.snd", "sound res/ping.wav\n  tone bell 880 880 0 0.2 0.5\n  tone pluck 440 440 0.05 0.2 0.4\nend\n"
                    "music res/tune.mp3\n  tempo 120\n  part pluck 0.5\n  notes C5 - E5 G5 . A5 - -\nend\n"}};

// Two bakes from one set of sources go to separate folders and are compared file by file. The list
// of names guards against an empty result, which would pass the byte comparison without comparing
// anything.
TEST(SameSources, GiveTheSameBytes) {
    Fixture f(kSmallTree);
    bake::bakeAll(f.options("one"));
    bake::bakeAll(f.options("two"));
    std::vector<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(f.path("one")))
        if (e.is_regular_file()) {
            std::string rel = fs::relative(e.path(), f.path("one")).generic_string();
            names.push_back(rel);
            EXPECT_EQ(slurp(e.path()), slurp(f.path("two") / rel)) << rel;
        }
    // Directory iteration has no promised order, so the names are sorted before they are compared.
    // The dots show up only through their sheet's two files, while the label has a file of its
    // own.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"res/ping.wav", "res/tune.mp3", "ui/label.png", "ui/things.plist",
                                               "ui/things.png"}));
}

TEST(SameSources, LeaveUnchangedFilesAlone) {
    Fixture f(kSmallTree);
    bake::bakeAll(f.options("out"));
    auto before = fs::last_write_time(f.path("out/ui/things.png"));
    // Setting the time back an hour makes a rewrite plain to see even where file times are coarse;
    // two quick bakes could otherwise carry the same time.
    fs::last_write_time(f.path("out/ui/things.png"), before - std::chrono::hours(1));
    bake::bakeAll(f.options("out"));
    EXPECT_EQ(fs::last_write_time(f.path("out/ui/things.png")), before - std::chrono::hours(1));
}

// Reads the frame list back as text and checks it against what the source declared: three dots on
// canvases of 8 by 6, each one pixel further right than the last.
TEST(Sheets, TrimFramesApartAndListWhereTheyLay) {
    Fixture f(kSmallTree);
    bake::bakeAll(f.options("out"));
    std::string list = slurp(f.path("out/ui/things.plist"));
    EXPECT_NE(list.find("<key>textureFileName</key><string>things.png</string>"), std::string::npos);
    EXPECT_NE(list.find("<key>format</key><integer>2</integer>"), std::string::npos);
    // Position and size are whole pixels in the sheet; the offset is read as a float because the
    // list may hold fractions there.
    struct Box {
        int x, y, w, h;
        float offsetX, offsetY;
    };
    std::vector<Box> boxes;
    // Each frame entry: its rectangle, its offset, then its untrimmed size, in the order the engine's loader reads.
    for (std::size_t at = list.find("<key>dot_"); at != std::string::npos; at = list.find("<key>dot_", at + 1)) {
        // Each search starts at the frame's own key, so it finds the first such field after it.
        // The three finds are checked before use, since npos added to the text pointer would point
        // outside it.
        const std::size_t frame = list.find("<key>frame</key><string>", at);
        const std::size_t offset = list.find("<key>offset</key><string>", at);
        const std::size_t source = list.find("<key>sourceSize</key><string>", at);
        ASSERT_NE(frame, std::string::npos);
        ASSERT_NE(offset, std::string::npos);
        ASSERT_NE(source, std::string::npos);
        Box b{};
        int sourceW = 0;
        int sourceH = 0;
        // The scan must fill all four numbers; a count below 4 means the braces or the order of
        // the fields have changed.
        ASSERT_EQ(
            std::sscanf(list.c_str() + frame, "<key>frame</key><string>{{%d,%d},{%d,%d}}", &b.x, &b.y, &b.w, &b.h), 4);
        ASSERT_EQ(std::sscanf(list.c_str() + offset, "<key>offset</key><string>{%f,%f}", &b.offsetX, &b.offsetY), 2);
        ASSERT_EQ(std::sscanf(list.c_str() + source, "<key>sourceSize</key><string>{%d,%d}", &sourceW, &sourceH), 2);
        EXPECT_EQ(sourceW, 8); // the whole declared canvas, though only the dot is packed
        EXPECT_EQ(sourceH, 6);
        // Smaller than the full 48 pixels proves that the clear border was cut off.
        EXPECT_LT(b.w * b.h, 8 * 6);
        boxes.push_back(b);
    }
    // Fewer boxes would let the loops below pass with little or nothing compared.
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        // The same dot, put one pixel further right in each frame.
        EXPECT_EQ(boxes[i + 1].w, boxes[i].w);
        EXPECT_EQ(boxes[i + 1].h, boxes[i].h);
        EXPECT_FLOAT_EQ(boxes[i + 1].offsetX - boxes[i].offsetX, 1);
        EXPECT_FLOAT_EQ(boxes[i + 1].offsetY, boxes[i].offsetY);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // One clear pixel is required between frames: a frame at x 0 that is 3 wide leaves x 3
            // empty, so the next may start at 4. Being clear of each other along one axis is
            // enough.
            bool apart = a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y || b.y + b.h + 1 <= a.y;
            EXPECT_TRUE(apart) << "frames " << i << " and " << j << " touch or overlap";
        }
}

// Covers both ends of trimming. A frame with nothing filled has no box to cut to, so it keeps its
// 5 by 4 size and does not shrink to nothing.
TEST(Sheets, TrimKeepsAWhollyClearFrameAndCutsToTheFilledBox) {
    bake::Picture clear{"clear.png", "ui/s", "s", bake::Canvas(5, 4)};
    const bake::Trimmed whole = bake::trimmed(clear);
    EXPECT_EQ(whole.picture.canvas.width(), 5);
    EXPECT_EQ(whole.picture.canvas.height(), 4);
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.top, 0);

    bake::Picture two{"two.png", "ui/s", "s", bake::Canvas(10, 8)};
    two.canvas.set(2, 3, 'a');
    two.canvas.set(6, 5, 'b');
    // The filled cells are (2,3) and (6,5), both inside the box, so it is 6 - 2 + 1 = 5 wide and 5
    // - 3 + 1 = 3 high. The two letters land in its opposite corners, (0,0) and (4,2).
    const bake::Trimmed cut = bake::trimmed(two);
    EXPECT_EQ(cut.left, 2);
    EXPECT_EQ(cut.top, 3);
    EXPECT_EQ(cut.fullWidth, 10);
    EXPECT_EQ(cut.fullHeight, 8);
    ASSERT_EQ(cut.picture.canvas.width(), 5);
    ASSERT_EQ(cut.picture.canvas.height(), 3);
    EXPECT_EQ(cut.picture.canvas.at(0, 0), 'a');
    EXPECT_EQ(cut.picture.canvas.at(4, 2), 'b');
}

// Packs 150 blank frames and checks two things that pull against each other: little wasted area,
// and a clear pixel between any two frames.
TEST(Sheets, PackFramesOfManySizesTightlyAndApart) {
    // Sizes from a fixed sequence, from slivers to large panels, as the game's sheets hold.
    std::vector<bake::Picture> pictures;
    unsigned seed = 7;
    for (int i = 0; i < 150; ++i) {
        // Unsigned arithmetic wraps without error, so the sequence is the same on each run. Widths
        // come out as 1 to 60 and heights as 1 to 30, with every tenth frame allowed up to 120.
        seed = seed * 1103515245u + 12345u;
        const int width = 1 + static_cast<int>((seed >> 8) % 60);
        const int height = 1 + static_cast<int>((seed >> 20) % (i % 10 == 0 ? 120 : 30));
        pictures.push_back({"f" + std::to_string(i), "ui/s", "s", bake::Canvas(width, height)});
    }
    // The pointers are taken once `pictures` is complete, because a later push_back could move its
    // elements and leave them dangling.
    std::vector<const bake::Picture*> frames;
    long cells = 0;
    for (const bake::Picture& p : pictures) {
        frames.push_back(&p);
        // A frame is counted with one spare column and row: 10 by 5 takes 11 * 6 = 66 cells.
        cells += long(p.canvas.width() + 1) * (p.canvas.height() + 1);
    }
    int width = 0;
    int height = 0;
    const std::vector<bake::Placed> placed = bake::packSheet(frames, width, height);
    ASSERT_EQ(placed.size(), frames.size());
    // The sheet may be at most a tenth larger than the frames with their spacing, so 10000 cells
    // allow 11000.
    EXPECT_LE(long(width) * height, cells * 11 / 10) << width << " x " << height;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const bake::Placed& a = placed[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.picture->canvas.width(), width);
        EXPECT_LE(a.y + a.picture->canvas.height(), height);
        // Starting at i + 1 visits each pair once, 11175 pairs for 150 frames. ASSERT stops at the
        // first clash, where EXPECT could flood the log.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const bake::Placed& b = placed[j];
            const bool apart =
                a.x + a.picture->canvas.width() + 1 <= b.x || b.x + b.picture->canvas.width() + 1 <= a.x ||
                a.y + a.picture->canvas.height() + 1 <= b.y || b.y + b.picture->canvas.height() + 1 <= a.y;
            ASSERT_TRUE(apart) << a.picture->name << " and " << b.picture->name << " touch or overlap";
        }
    }
}

/// Runs one source through the script alone, with the real palette, and hands back its pictures.
std::vector<bake::Picture> runSource(const std::string& source) {
    bake::Palette palette = bake::Palette::load(std::string(BAKE_ASSETS) + "/palette.gpl");
    bake::TextPainter text(kFonts + "/NanumGothic.ttf", kFonts + "/NanumGothicBold.ttf");
    bake::Script script(palette, text);
    fs::path file = fs::temp_directory_path() / ("bake_test_source_" + std::to_string(::getpid()) + ".pic");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // script reads it.
    std::ofstream(file) << source;
    // Reading comes before running, and the pictures exist only after the run. They are returned
    // by value, so they outlive the script, palette and painter made here.
    script.read(file.string(), "source.pic");
    script.run();
    fs::remove(file);
    return script.pictures();
}

// Three tiny pictures, one for each operation, so that single cells can be checked by hand. In the
// second, a and f step down to 0 and e while m and y step up to n and w. In the third, cutting row
// 1 removes u, v drops into its place and t stays where it was.
TEST(Pictures, OutlineShadeAndSlumpFollowTheRamps) {
    const auto p = runSource("sheet s\n"
                             "picture edge.png 5 3\n  dot n 1 1\n  dot B 2 1\n  out\nend\n"
                             "picture steps.png 4 1\n  dot a 0 0\n  dot f 1 0\n  dot m 2 0\n  dot y 3 0\n"
                             "  tone 0 0 2 1 -1\n  tone 2 0 2 1 1\nend\n"
                             "picture slump.png 1 4\n  dot v 0 0\n  dot u 0 1\n  dot t 0 2\n  cut 1\nend\n");
    // Checked first because the lines below index into p.
    ASSERT_EQ(p.size(), 3u);
    // Above the skin the outline is the skin's dark wood; beside the indigo it is the indigo's own darkest tone.
    EXPECT_EQ(p[0].canvas.at(1, 0), 'a');
    EXPECT_EQ(p[0].canvas.at(3, 1), 'A');
    // Where a pixel touches both, the darker edge wins.
    EXPECT_EQ(p[0].canvas.at(2, 0), 'A');
    // Off the dark end of wood lies ink; one step up from the lightest wood is paper.
    EXPECT_EQ(std::string({p[1].canvas.at(0, 0), p[1].canvas.at(1, 0), p[1].canvas.at(2, 0), p[1].canvas.at(3, 0)}),
              "0enw");
    // Cutting a row sinks what is above it; the top becomes clear.
    EXPECT_EQ(std::string({p[2].canvas.at(0, 0), p[2].canvas.at(0, 1), p[2].canvas.at(0, 2)}), std::string("\0vt", 3));
}

// Slots 6, 7, 8 and 9 are dyed c, d, e and f, so a bean with no shadow reads e f over c d. The
// first bean is put at -1 to push its clear column off the canvas, and the second starts at 1, so
// they touch between columns 1 and 2.
TEST(Pictures, ContactShadowsOnSlotLettersSurviveTheDye) {
    // Two beans typed in slots, the second laid over the first, then dyed as wood.
    const auto p = runSource("sheet s\ngrid bean\n.89\n.67\n\n"
                             "picture beans.png 4 2\n  put bean -1 0\n  over bean 1 0\n  dye 6789 cdef\nend\n");
    ASSERT_EQ(p.size(), 1u);
    const auto& c = p[0].canvas;
    // Where the second bean touches the first, the first steps one tone darker; elsewhere it keeps its tones.
    EXPECT_EQ(std::string({c.at(0, 0), c.at(1, 0), c.at(0, 1), c.at(1, 1)}), "eecc");
    // Cells are listed top row first. The second bean keeps e f c d, while in the first one f has
    // become e and d has become c, in the column that touches.
    EXPECT_EQ(std::string({c.at(2, 0), c.at(3, 0), c.at(2, 1), c.at(3, 1)}), "efcd");
}

} // namespace
