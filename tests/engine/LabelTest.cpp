/*
 * Tests text from UTF-8 decoding through layout to the finished picture. Layout is checked with
 * made-up letter widths, labels are drawn into renderers that only record or count, and a last
 * group draws into an offscreen frame and reads its pixels back. The label fixtures switch the
 * system font for the length of a test and first empty the list of missing assets, since both are
 * shared by the whole process. The number of textures made tells whether letter pictures were
 * made, reused or made again.
 */
#include "engine/text/Label.h"
#include "AllocationCount.h"
#include "EngineFixture.h"
#include "PictureFixture.h"
#include "ServicesFixture.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/core/Director.h"
#include "engine/platform/Services.h"
#include "engine/render/GraphicsSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Font.h"
#include "engine/text/TextPreparation.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marlovex {
namespace {

// An absolute path, so tests that expect visible letters need the face installed right there.
constexpr const char* kFaceOnThisMachine = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

/// Labels in these tests use the machine's copy of the face as their system font.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old setting must be read before it is replaced, or TearDown would have nothing to
        // put back. Taking the missing assets drops names left by earlier tests.
        before = systemFontFile();
        setSystemFontFile(kFaceOnThisMachine);
        missingAssets::take();
    }
    void TearDown() override { setSystemFontFile(before); }

    std::string before;
};

/// Keeps what a label draws, and makes textures that hold only their size.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        Rect source;
        Rect local;
        Transform world;
        Colour colour;
    };

    explicit RecordingRenderer(float pixelsPerUnit = 1) : density(pixelsPerUnit) {}

    void drawImage(const Texture&, const Rect& source, const Rect& local, const Transform& world, Colour colour,
                   Blend) override {
        // Copies are kept, because the rectangles and the transform are passed by reference and
        // need not live beyond the call.
        draws.push_back({source, local, world, colour});
    }
    void drawTriangles(const Texture&, std::span<const Vertex>, Blend) override {}
    void fillTriangles(std::span<const Vec2>, Colour, Blend) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    float pixelsPerUnit() const override { return density; }
    // The surface is ignored and the texture has no SDL texture behind it, which will do only
    // because this renderer never draws it. The count shows how often a label had to make
    // pictures.
    Ptr<Texture> makeTexture(std::string name, SDL_Surface&) override {
        ++texturesMade;
        return std::make_shared<Texture>(std::move(name), nullptr, 0, 0);
    }

    /// The draws whose colour is `colour` (alpha aside).
    std::vector<Draw> inColour(Colour colour) const {
        // The order of drawing is kept, so equal positions in two results can be compared, such as
        // a shadow and its letter. Leaving alpha out finds faded draws too.
        std::vector<Draw> found;
        for (const Draw& draw : draws)
            if (draw.colour.r == colour.r && draw.colour.g == colour.g && draw.colour.b == colour.b)
                found.push_back(draw);
        return found;
    }

    float density;
    std::vector<Draw> draws;
    int texturesMade = 0;
};

TEST(Utf8Test, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        int characters;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"안녕하세요", 5},
        {"정답 : 3개", 7},
        {"가 나\n다", 5},
        {"\xF0\x9F\x8C\xBF leaf", 6},
        // Damaged text: each byte that starts no character counts once, and nothing is read past the end.
        {"\xFF", 1},
        {"\xEA\xB0", 2},
        {"a\xC0\xAF", 3},
    };
    // Counting and decoding must agree on damaged text as well: the first two bytes of a
    // three-byte character, cut off there, count as 2 in both.
    for (const Case& c : cases) {
        EXPECT_EQ(characterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(static_cast<int>(decodeUtf8(c.text).size()), c.characters) << c.text;
    }
    EXPECT_EQ(decodeUtf8("한a"), std::u32string(U"한a"));
}

TEST_F(LabelTest, CountsLettersInCharacters) {
    Label label;
    label.init("이미지를 불러 오고 있습니다...", 50);
    // Blanks and dots count as letters: 15 characters and 3 dots make 18, so 17 is the last index
    // and anything outside gives null.
    EXPECT_EQ(label.letterCount(), 18);
    EXPECT_NE(label.letter(17), nullptr);
    EXPECT_EQ(label.letter(18), nullptr);
    EXPECT_EQ(label.letter(-1), nullptr);
}

TEST_F(LabelTest, SizeIsValidAsSoonAsTheTextIsSet) {
    Label one;
    one.init("가", 40);
    Label three;
    three.init("", 40);
    EXPECT_EQ(three.contentSize().width, 0);
    three.text("가나다");
    EXPECT_GT(one.contentSize().width, 20);
    // Nothing has been drawn yet, so the size comes from measuring alone. The comparison relies on
    // Hangul syllables of this face being equally wide.
    EXPECT_FLOAT_EQ(three.contentSize().width, 3 * one.contentSize().width);
    EXPECT_FLOAT_EQ(three.contentSize().height, one.contentSize().height);
    EXPECT_GE(one.contentSize().height, 40);

    // The widest line sets the width, so the single letter on the second line adds only height.
    three.text("가나다\n라");
    EXPECT_FLOAT_EQ(three.contentSize().width, 3 * one.contentSize().width);
    EXPECT_FLOAT_EQ(three.contentSize().height, 2 * one.contentSize().height);
    EXPECT_EQ(three.lineCount(), 2);
}

/// Ten units a letter, twenty a line.
TextMetrics evenMetrics() {
    // Fixed numbers keep font files out of the layout tests and let every expected position be
    // worked out by hand.
    return {[](char32_t) { return 10.0f; }, 20};
}

struct Line {
    std::u32string text;
    float left;
    float bottom;
};

/// The lines of a layout as text, with where each starts.
std::vector<Line> linesOf(const std::u32string& text, const TextLayout& layout) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Rect& cell = layout.cells[i];
        // A change of bottom edge is what marks a new line, so the cells must come in text order.
        // The first cell of a line gives its left edge.
        if (lines.empty() || cell.bottom != lines.back().bottom)
            lines.push_back({U"", cell.left, cell.bottom});
        // A line break has a cell but adds no text. In "a\n\nb" the first break lies on the line
        // of "a", while the second opens a line of its own that stays empty.
        if (text[i] != U'\n')
            lines.back().text += text[i];
    }
    return lines;
}

TEST(TextLayoutTest, WrapsWithinTheBox) {
    struct Case {
        std::u32string text;
        Size box;
        std::vector<std::u32string> lines;
    };
    // A blank at the end of a line may hang over the edge: "aa bb" fills 50 exactly, and its blank
    // would make 60. A word too long for any line is split, so six b's in a box of 40 become four
    // and two. A width of 0 turns wrapping off.
    const Case cases[] = {
        {U"aa bb cc", {50, 0}, {U"aa bb ", U"cc"}},    {U"aa bb cc", {0, 0}, {U"aa bb cc"}},
        {U"aaaaaaa", {30, 0}, {U"aaa", U"aaa", U"a"}}, {U"약재들", {15, 150}, {U"약", U"재", U"들"}},
        {U"a\n\nb", {100, 0}, {U"a", U"", U"b"}},      {U"aa bbbbbb", {40, 0}, {U"aa ", U"bbbb", U"bb"}},
    };
    for (const Case& c : cases) {
        const TextLayout layout = layOutText(c.text, evenMetrics(), c.box, HAlign::Left, VAlign::Top);
        std::vector<std::u32string> lines;
        for (const Line& line : linesOf(c.text, layout))
            lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(layout.lines, static_cast<int>(c.lines.size()));
    }
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        HAlign across;
        VAlign down;
        float firstLeft;
        float secondLeft;
        float firstBottom;
    };
    // "abc de" in a box of 40 x 100: lines "abc " (30 wide, its blank hangs) and "de" (20 wide), 40 high together.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0, 80},
        {HAlign::Centre, VAlign::Centre, 5, 10, 50},
        {HAlign::Right, VAlign::Bottom, 10, 20, 20},
    };
    // Centred, the lines start at (40 - 30) / 2 = 5 and (40 - 20) / 2 = 10. The block of 40 then
    // reaches from 30 to 70, which puts the bottom of the first line at 70 - 20 = 50. Coordinates
    // grow upwards, so the second line lies 20 lower.
    for (const Case& c : cases) {
        const std::u32string text = U"abc de";
        const TextLayout layout = layOutText(text, evenMetrics(), {40, 100}, c.across, c.down);
        EXPECT_EQ(layout.size, Size(40, 100));
        const auto lines = linesOf(text, layout);
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_FLOAT_EQ(lines[0].left, c.firstLeft);
        EXPECT_FLOAT_EQ(lines[1].left, c.secondLeft);
        EXPECT_FLOAT_EQ(lines[0].bottom, c.firstBottom);
        EXPECT_FLOAT_EQ(lines[1].bottom, c.firstBottom - 20);
    }
}

TEST_F(LabelTest, ANarrowBoxStacksACaptionLetterByLetter) {
    Label caption;
    caption.init("약재들", 38);
    // Two letters of size 38 do not fit side by side in 50 units, so each of the three gets a
    // line.
    caption.dimensions(50, 150).align(HAlign::Centre, VAlign::Top);
    EXPECT_EQ(caption.contentSize(), Size(50, 150));
    EXPECT_EQ(caption.lineCount(), 3);
    EXPECT_GT(caption.letterBox(0).bottom, caption.letterBox(1).bottom);
    const Rect first = caption.letterBox(0);
    // Half of the box's 50 units; the first line touches the top edge at 150.
    EXPECT_NEAR(first.centre().x, 25, 0.5);
    EXPECT_FLOAT_EQ(first.top(), 150);
}

TEST_F(LabelTest, HiddenLettersStayHiddenWhenTheLabelFades) {
    Label line;
    line.init("풍 월 이", 38);
    line.textColour(Colour{250, 244, 192});
    line.outline(kBlack, 1);
    // Letter indices include the blanks, so 0, 2 and 4 are the visible characters. Hiding all and
    // showing the first again leaves a single letter to draw.
    for (int i = 0; i < line.letterCount(); ++i)
        line.letter(i)->opacity(0);
    line.letter(0)->opacity(255);

    // The label's opacity arrives as an argument of the draw call and must be multiplied with the
    // letter's own. Setting it on the letters instead would bring the hidden ones back.
    for (int fade : {255, 128, 0}) {
        RecordingRenderer renderer;
        line.draw(renderer, Transform{}, fade);
        const auto fills = renderer.inColour(Colour{250, 244, 192});
        const auto outlines = renderer.inColour(kBlack);
        if (fade == 0) {
            EXPECT_TRUE(renderer.draws.empty());
            continue;
        }
        ASSERT_EQ(fills.size(), 1U) << fade;
        ASSERT_EQ(outlines.size(), 1U) << fade;
        EXPECT_EQ(fills[0].colour.a, fade);
    }

    // A revealed letter shows at the label's opacity; a hidden one not at all.
    line.letter(2)->opacity(255);
    line.letter(0)->visible(false);
    RecordingRenderer renderer;
    line.draw(renderer, Transform{}, 100);
    const auto fills = renderer.inColour(Colour{250, 244, 192});
    ASSERT_EQ(fills.size(), 1U);
    EXPECT_EQ(fills[0].colour.a, 100);
    // Lying to the right of the blank at index 1 proves that the one letter drawn is the second,
    // not the first.
    EXPECT_GT(fills[0].world.apply(fills[0].local).left, line.letterBox(1).left);
}

TEST_F(LabelTest, DrawsAtTheShownSizeAndKeepsItsPictures) {
    Label label;
    label.init("환자들을 만드는 중입니다..", 50);
    label.outline(kBlack, 3);

    RecordingRenderer renderer(0.5f);
    label.draw(renderer, Transform{}, 255);
    // 50 units at half a pixel a unit are 25 pixels. Fill and outline together need just one
    // texture.
    EXPECT_EQ(label.raster().pixels, 25);
    EXPECT_EQ(renderer.texturesMade, 1);
    label.draw(renderer, Transform{}, 255);
    label.textColour(kRed);
    label.draw(renderer, Transform{}, 255);
    EXPECT_EQ(renderer.texturesMade, 1) << "colour changes and steady frames reuse the pictures";

    // Twice the scale on screen: letters are drawn again at twice the pixels, in the same design units.
    const Rect before = renderer.draws.back().local;
    label.draw(renderer, Transform{2, 0, 0, 2, 0, 0}, 255);
    // The scale of 2 now counts as well: 50 units x 2 x 0.5 = 50 pixels.
    EXPECT_EQ(label.raster().pixels, 50);
    EXPECT_EQ(renderer.texturesMade, 2);
    EXPECT_NEAR(renderer.draws.back().local.height, before.height, 1.0);
    // The source is measured in pixels and the local box in design units, so only the source
    // doubles.
    EXPECT_NEAR(renderer.draws.back().source.height, 2 * before.height * 0.5f, 2.0);

    // Both characters occur in the first text and were drawn at this size; the text after it
    // brings in new ones and so needs a third texture.
    label.text("환자");
    label.draw(renderer, Transform{2, 0, 0, 2, 0, 0}, 255);
    EXPECT_EQ(renderer.texturesMade, 2) << "letters already drawn need no new picture";
    label.text("탕약을 제조 중입니다..");
    label.draw(renderer, Transform{2, 0, 0, 2, 0, 0}, 255);
    EXPECT_EQ(renderer.texturesMade, 3);
}

TEST_F(LabelTest, TextPreparedAheadAFewLettersAFrameLeavesNothingToMakeWhenShown) {
    testing::HeadlessEngine engine;
    RecordingRenderer renderer(0.5f);
    // Preparation happens during the engine's frames, before anything is drawn, so it needs a
    // renderer it can make textures with.
    engine.graphics.renderer = &renderer;
    // A hidden room at half scale, with a label deeper down; a size no other test draws at, so no letter of it is
    // made already.
    auto& room = engine.scene->add<Node>();
    room.visible(false).scale(0.5f);
    auto& title = room.add<Label>("약초 상점", 116);
    title.outline(kBlack, 3);
    auto& price = room.add<Node>().add<Label>("금화 스물", 116);
    auto& gone = room.add<Label>("사라질 글", 116);
    prepareTextAhead(*engine.scene, {&room}, 2);
    // Removed after it was queued, so preparation must cope with a label that has gone. The
    // reference is not used after this line.
    gone.removeFromParent();

    // Two letters a frame: the title's four take two frames, and its packing waits for the third.
    engine.frames(2);
    EXPECT_EQ(renderer.texturesMade, 0);
    engine.frames(1);
    EXPECT_EQ(renderer.texturesMade, 1);
    EXPECT_EQ(title.raster().pixels, 29); // 116 units at a half, on a screen of half a pixel a unit
    // More frames than the second label needs. A third texture here would mean that the removed
    // label had been prepared too.
    engine.frames(10);
    EXPECT_EQ(renderer.texturesMade, 2) << "the removed label is passed over";
    EXPECT_EQ(price.raster().pixels, 29);

    // Shown at last, the room draws with what was made.
    room.visible(true);
    // The visit starts from an identity transform and the room adds its half scale: 116 x 0.5 x
    // 0.5 = 29 pixels, the size already made. Had preparation overlooked the scale of the hidden
    // room, it would have made 58-pixel letters and this visit would need new textures.
    engine.scene->visit(renderer, Transform{}, 255);
    EXPECT_EQ(renderer.texturesMade, 2);
    EXPECT_FALSE(renderer.draws.empty());
}

TEST_F(LabelTest, ShadowFollowsItsOffset) {
    Label name;
    name.init("김 의원", 38);
    name.shadow(Colour{0, 0, 0, 200}, Vec2(-2, 2), 6);
    RecordingRenderer renderer;
    name.draw(renderer, Transform{}, 255);
    const auto shadows = renderer.inColour(kBlack);
    const auto letters = renderer.inColour(kWhite);
    ASSERT_EQ(shadows.size(), letters.size());
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(shadows[0].colour.a, 200);
    // The soft shadow is grown by its blur on each side and moved left and up.
    EXPECT_NEAR(shadows[0].local.centre().x - letters[0].local.centre().x, -2, 0.6);
    EXPECT_NEAR(shadows[0].local.centre().y - letters[0].local.centre().y, 2, 0.6);
    // A blur of 6 on each side adds about 12 units, hence more than 10.
    EXPECT_GT(shadows[0].local.width, letters[0].local.width + 10);
}

TEST_F(LabelTest, AMissingOrDamagedFontKeepsASizeAndIsReported) {
    testing::TempDirectory directory;
    const std::string damaged = directory.write("fonts/damaged.ttf", "not a font at all").string();
    const std::string missing = (directory.path / "fonts/none.ttf").string();
    for (const std::string& file : {missing, damaged}) {
        ErrorRecorder errors;
        Label label;
        label.init("증상에 맞는 약이 없으시네요", file, 30);
        // A second label with the same bad file must add neither a log line nor another missing
        // asset.
        Label again;
        again.init("약", file, 30);
        const auto lines = errors.take();
        ASSERT_EQ(lines.size(), 1U) << file;
        EXPECT_NE(lines[0].find(file), std::string::npos);
        EXPECT_EQ(missingAssets::take(), std::vector<std::string>{file});
        // Without a usable face the label still takes up room, so a layout around it holds, but it
        // draws nothing.
        EXPECT_GT(label.contentSize().width, 100);
        EXPECT_GT(label.contentSize().height, 20);
        RecordingRenderer renderer;
        label.draw(renderer, Transform{}, 255);
        EXPECT_TRUE(renderer.draws.empty());
    }
}

TEST(CharMapLabelTest, SizeFollowsTheTextInCells) {
    CharMapLabel fame;
    fame.init("12 / 30", "ui/exp_num.png", 5, 5, U'/');
    // The blanks fill cells too: 7 characters of 5 units make 35. Empty text keeps the height of
    // one cell.
    EXPECT_EQ(fame.contentSize(), Size(35, 5));
    fame.text("0");
    EXPECT_EQ(fame.contentSize(), Size(5, 5));
    fame.text("");
    EXPECT_EQ(fame.contentSize(), Size(0, 5));
}

/// Labels drawn for real on an offscreen frame that shows the design at a tenth: 108 x 192 pixels.
class DrawnTextTest : public testing::PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        before = systemFontFile();
        setSystemFontFile(kFaceOnThisMachine);
        missingAssets::take();
        graphics = GraphicsSet::offscreen(108, 192, Size(1080, 1920));
        ASSERT_NE(graphics, nullptr);
        bundle = services.services();
        // The director is given the services and the graphics, so both must be ready first.
        director = std::make_unique<Director>(bundle, graphics->graphics());
        renderer().beginFrame();
    }

    void TearDown() override {
        // Taken down in reverse: the director goes before the graphics it was built on.
        director.reset();
        graphics.reset();
        setSystemFontFile(before);
        PictureFixture::TearDown();
    }

    SdlRenderer& renderer() { return graphics->renderer(); }

    void drawAt(Node& node, Vec2 at, float scale = 1) {
        // Calls draw directly, so the node's own position and scale play no part. The frame is
        // ended here, so a second call needs a new beginFrame.
        node.draw(renderer(), Transform{scale, 0, 0, scale, at.x, at.y}, 255);
        renderer().endFrame();
    }

    /// True when some pixel of the frame in the design box differs from the cleared background.
    bool inked(const Rect& box) {
        // The corner pixel stands for the background, so nothing may be drawn there. Pixel rows
        // count from the top while design units grow upwards: a box with its bottom at 1000 and a
        // height of 70 covers rows 85 to 91.
        const Colour background = renderer().pixel(0, 0);
        for (int x = static_cast<int>(box.left / 10); x < static_cast<int>(box.right() / 10); ++x)
            for (int y = static_cast<int>((1920 - box.top()) / 10); y < static_cast<int>((1920 - box.bottom) / 10); ++y)
                if (renderer().pixel(x, y) != background)
                    return true;
        return false;
    }

    std::string before;
    RecordingServices services{1};
    Services bundle;
    std::unique_ptr<GraphicsSet> graphics;
    std::unique_ptr<Director> director;
};

TEST_F(DrawnTextTest, ACharacterMapLeavesABlankCellForACharacterItLacks) {
    // One cell a colour, in the order "/0123456789".
    const Colour cells[] = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0},  {50, 0, 0}, {60, 0, 0},
                            {70, 0, 0}, {80, 0, 0}, {90, 0, 0}, {100, 0, 0}, {110, 0, 0}};
    writePicture("ui/exp_num.png", 55, 5,
                 {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8], cells[9],
                  cells[10]});
    CharMapLabel fame;
    // The map starts at '/', so '1' is cell 2 and '9' is cell 10. The blank comes before '/' and
    // 'A' after '9', so both have no cell, yet each still takes up its 5 units.
    fame.init("1 /A9", "ui/exp_num.png", 5, 5, U'/');
    EXPECT_EQ(fame.contentSize(), Size(25, 5));
    // Drawn 20 times over, each cell is 100 units, 10 pixels, wide.
    drawAt(fame, Vec2(0, 1000), 20);
    const Colour background = renderer().pixel(100, 0);
    const Colour shown[] = {cells[2], background, cells[0], background, cells[10]};
    // The text covers the design heights from 1000 to 1100, which are rows 82 to 91; row 87 and
    // the fifth pixel of each cell lie well inside.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(renderer().pixel(10 * i + 5, 87), shown[i]) << "cell " << i;
    EXPECT_EQ(fame.cellOf(1), -1);
    EXPECT_EQ(fame.cellOf(3), -1);
    EXPECT_EQ(fame.cellOf(4), 10);
    EXPECT_TRUE(missingAssets::take().empty());
}

TEST_F(DrawnTextTest, AMissingCharacterMapShowsItsStandIn) {
    ErrorRecorder errors;
    CharMapLabel gold;
    gold.init("5000", "ui/nowhere_number.png", 6, 7, U'0');
    // The size comes from the cell given to init, 4 x 6 by 7, and so does not depend on the
    // picture.
    EXPECT_EQ(gold.contentSize(), Size(24, 7));
    drawAt(gold, Vec2(100, 1000), 10);
    EXPECT_TRUE(inked(Rect(100, 1000, 240, 70)));
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{"ui/nowhere_number.png"});
    EXPECT_EQ(errors.take().size(), 1U);
}

TEST_F(DrawnTextTest, HiddenLettersLeaveNoInkWhileTheLabelFades) {
    Node screen;
    auto& line = screen.add<Label>("가 나", 200);
    // With the anchor in the lower left corner, a letter's box moved by (100, 1000) is its place
    // on the screen, as the checks below use it.
    line.outline(kBlack, 4).anchor(0, 0).at(100, 1000);
    line.letter(2)->opacity(0);
    const Rect first = line.letterBox(0);
    const Rect last = line.letterBox(2);
    for (int fade : {255, 128}) {
        line.opacity(fade);
        // Starts a fresh frame, or ink from the previous opacity would still be there.
        renderer().beginFrame();
        screen.visit(renderer(), Transform{}, 255);
        renderer().endFrame();
        EXPECT_TRUE(inked(Rect(first.left + 100, first.bottom + 1000, first.width, first.height))) << fade;
        EXPECT_FALSE(inked(Rect(last.left + 100, last.bottom + 1000, last.width, last.height))) << fade;
    }
}

/// Counts draws and keeps nothing, so that it allocates nothing itself.
class CountingRenderer : public Renderer {
public:
    void drawImage(const Texture&, const Rect&, const Rect&, const Transform&, Colour, Blend) override { ++draws; }
    void drawTriangles(const Texture&, std::span<const Vertex>, Blend) override {}
    void fillTriangles(std::span<const Vec2>, Colour, Blend) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    float pixelsPerUnit() const override { return 0.5f; }
    Ptr<Texture> makeTexture(std::string name, SDL_Surface&) override {
        // This does allocate, so a texture made during the measured visit would show up in the
        // count.
        return std::make_shared<Texture>(std::move(name), nullptr, 0, 0);
    }

    int draws = 0;
};

TEST_F(LabelTest, ASteadyFrameAllocatesNothing) {
    Node screen;
    auto& line = screen.add<Label>("풍 월 이", 38);
    line.outline(kBlack, 1).shadow(kBlack, Vec2(-2, 2), 2);
    line.letter(1)->opacity(0);
    auto& gold = screen.add<Label>("어서 오게나!", 40);
    CountingRenderer renderer;
    // The first visit makes the pictures and may allocate; only the second is measured.
    screen.visit(renderer, Transform{}, 255);
    // The counter covers the whole program, so nothing but the visit may stand between the two
    // readings.
    const long before = testing::allocationCount();
    screen.visit(renderer, Transform{}, 255);
    EXPECT_EQ(testing::allocationCount(), before);
    // Guards against passing because nothing was drawn: over both visits there must be more than 2
    // x (5 + 7) = 24 draws.
    EXPECT_GT(renderer.draws, 2 * (line.letterCount() + gold.letterCount()));
}

} // namespace
} // namespace marlovex
