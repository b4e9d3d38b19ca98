/*
 * Draws sprites, bars, nine-slices and shapes into a real offscreen frame and compares single
 * pixels, sizes and computed parts with values worked out by hand. The fixture writes its pictures
 * and sheet to a temporary folder, loads them through a GraphicsSet and opens the first frame. A
 * test then calls drawScaled(), which ends the frame, reads pixels, and must call beginFrame()
 * before it draws again. Pixel columns are written as 6 + x / 10 for a design x, and rows count
 * from the top, so design y lies near 1920 - 10 × row.
 */
#include "AllocationCount.h"
#include "PictureFixture.h"

#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/core/Director.h"
#include "engine/platform/Services.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GraphicsSet.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace marlovex {
namespace {

using ::testing::ElementsAre;

constexpr Colour kBlue{0, 0, 255};
constexpr Colour kGrey{100, 100, 100};

/// Sprites, bars, nine-slices and shapes drawn for real on a 120 x 192 offscreen frame, which shows the design at a
/// tenth with 6-pixel bars on either side.
class PictureNodeTest : public testing::PictureFixture {
protected:
    // The order matters: the base sets the asset root that the pictures are written under, and the
    // sheet can be added only once its files and the graphics exist. Taking the missing names
    // first empties the list, so a test sees only its own.
    void SetUp() override {
        PictureFixture::SetUp();
        missingAssets::take();
        // Two stripes over 8 pixels: red covers 0 to 4 and blue 4 to 8.
        writePicture("ui/pair.png", 8, 4, {kRed, kBlue});
        writePicture("ui/frame.png", 3, 3, {kRed, kBlue, kRed});
        writePicture("ui/sheet.png", 64, 32, {kGreen});
        writeText("ui/sheet.plist", R"(<plist version="1.0"><dict>
<key>frames</key><dict>
<key>doctor_01.png</key><dict><key>frame</key><string>{{0,0},{28,30}}</string><key>offset</key>
<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{28,30}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string>
<key>size</key><string>{64,32}</string></dict>
</dict></plist>)");
        // 1080 × 1920 fits into 120 × 192 at a tenth, using 108 columns and leaving (120 - 108) /
        // 2 = 6 on either side.
        graphics = GraphicsSet::offscreen(120, 192, Size(1080, 1920));
        ASSERT_NE(graphics, nullptr);
        bundle = services.services();
        director = std::make_unique<Director>(bundle, graphics->graphics());
        ASSERT_TRUE(graphics->frames().addSheet("ui/sheet.plist"));
        renderer().beginFrame();
    }

    // Undoes SetUp() backwards: the director was built on the graphics and goes first, and the
    // folder is deleted last.
    void TearDown() override {
        director.reset();
        graphics.reset();
        PictureFixture::TearDown();
    }

    SdlRenderer& renderer() { return graphics->renderer(); }

    /// Draws a node's own content, scaled by `scale` from the origin, and ends the frame.
    void drawScaled(Node& node, float scaleX, float scaleY, Vec2 at = {}) {
        // Calls draw() directly, past the tree: the node's own position, anchor, scale and
        // children play no part, and only the transform given here places the content.
        node.draw(renderer(), Transform{scaleX, 0, 0, scaleY, at.x, at.y}, 255);
        renderer().endFrame();
    }

    RecordingServices services{1};
    Services bundle;
    std::unique_ptr<GraphicsSet> graphics;
    std::unique_ptr<Director> director;
};

// Layouts give a picture's centre unless they name another anchor; plain nodes stand on their corner.
TEST_F(PictureNodeTest, PicturesAreAnchoredAtTheirCentreAndPlainNodesAtTheirCorner) {
    const Vec2 centre(0.5f, 0.5f);
    EXPECT_EQ(create<Sprite>(frame("doctor_01.png"))->anchor(), centre);
    EXPECT_EQ(create<Sprite>()->anchor(), centre);
    EXPECT_EQ(create<NineSlice>(file("ui/frame.png"))->anchor(), centre);
    EXPECT_EQ(create<ProgressTimer>(file("ui/pair.png"))->anchor(), centre);
    EXPECT_EQ(create<Node>()->anchor(), Vec2(0, 0));
    EXPECT_EQ(create<DrawNode>()->anchor(), Vec2(0, 0));

    auto doctor = create<Sprite>(frame("doctor_01.png"));
    doctor->at(100, 200).scale(5);
    // 28 × 30 at scale 5 is 140 × 150, and a centred anchor puts half of that on either side of
    // the position.
    EXPECT_EQ(doctor->boundingBox(), Rect(100 - 70, 200 - 75, 140, 150));
}

TEST_F(PictureNodeTest, ASpriteTakesItsPicturesSize) {
    ErrorRecorder errors;
    struct Case {
        Picture picture;
        Size size;
    };
    for (const Case& c : {Case{file("ui/pair.png"), Size(8, 4)}, Case{frame("doctor_01.png"), Size(28, 30)},
                          Case{frame("nowhere.png"), Size(16, 16)}, Case{file("ui/nowhere.png"), Size(16, 16)}}) {
        SCOPED_TRACE(c.picture.name);
        const Ptr<Sprite> sprite = create<Sprite>(c.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->contentSize(), c.size);
        EXPECT_EQ(sprite->shownPicture(), c.picture);
    }
    // Each missing name is noted once, in the order of asking, and logs one error.
    EXPECT_THAT(missingAssets::take(), ElementsAre("nowhere.png", "ui/nowhere.png"));
    EXPECT_EQ(errors.take().size(), 2u);

    // An empty sprite takes the size of the first frame it is given; swapping the picture resizes it.
    const Ptr<Sprite> empty = create<Sprite>();
    EXPECT_EQ(empty->contentSize(), Size());
    empty->spriteFrame(graphics->frames().find("doctor_01.png"));
    EXPECT_EQ(empty->contentSize(), Size(28, 30));
    EXPECT_EQ(empty->shownPicture(), frame("doctor_01.png"));
    empty->picture(file("ui/frame.png"));
    EXPECT_EQ(empty->contentSize(), Size(3, 3));
}

TEST_F(PictureNodeTest, AWalkingSpriteAllocatesNothing) {
    // Frame names too long to sit inside a short text, as the figures' walks have them.
    std::vector<Ptr<SpriteFrame>> walk;
    for (const char* name : {"civilservantgreenwalk_01.png", "civilservantgreenwalk_02.png", "ui/longer/walk.png"}) {
        // Copies of one real frame under new names: the sheet holds only a single frame, and the
        // test is about the names, not the pixels.
        walk.push_back(std::make_shared<SpriteFrame>(*graphics->frames().find("doctor_01.png")));
        walk.back()->name = name;
    }
    const Ptr<Sprite> sprite = create<Sprite>(walk[0]);
    // Shows each frame once before counting, so that whatever the sprite keeps for a name has
    // already grown to the longest one.
    for (const Ptr<SpriteFrame>& step : walk)
        sprite->spriteFrame(step);
    const long before = testing::allocationCount();
    for (int i = 0; i < 30; ++i)
        sprite->spriteFrame(walk[i % 2]);
    EXPECT_EQ(testing::allocationCount() - before, 0);
    // The last step was i = 29, and 29 % 2 = 1 picks the second frame.
    EXPECT_EQ(sprite->shownPicture(), frame("civilservantgreenwalk_02.png"));
    sprite->spriteFrame(walk[2]);
    // A frame whose name contains a folder is reported as a file picture, unlike the plain names
    // above.
    EXPECT_EQ(sprite->shownPicture(), file("ui/longer/walk.png"));
}

TEST_F(PictureNodeTest, ASpriteDrawsMirroredAndGlows) {
    const Ptr<Sprite> sprite = create<Sprite>(file("ui/pair.png"));
    // 8 × 135 = 1080 and 4 × 480 = 1920, so the picture fills the design. Red meets blue at column
    // 6 + 54, and the columns read lie 4 pixels to either side.
    drawScaled(*sprite, 135, 480);
    EXPECT_EQ(renderer().pixel(6 + 50, 100), kRed);
    EXPECT_EQ(renderer().pixel(6 + 58, 100), kBlue);

    renderer().beginFrame();
    sprite->flipX(true);
    drawScaled(*sprite, 135, 480);
    EXPECT_EQ(renderer().pixel(6 + 50, 100), kBlue);

    // The glow adds its light to what lies beneath.
    renderer().beginFrame();
    const Vec2 under[] = {{0, 0}, {1080, 0}, {1080, 1920}, {0, 0}, {1080, 1920}, {0, 1920}};
    renderer().fillTriangles(under, kGrey);
    sprite->flipX(false).blend(Blend::Additive);
    drawScaled(*sprite, 135, 480);
    // Channels are summed and stop at 255: red over grey is (255 + 100, 0 + 100, 0 + 100), which
    // gives (255, 100, 100).
    EXPECT_EQ(renderer().pixel(6 + 50, 100), (Colour{255, 100, 100}));
    EXPECT_EQ(renderer().pixel(6 + 58, 100), (Colour{100, 100, 255}));
}

TEST_F(PictureNodeTest, ABarShowsItsPercentageFromItsMidpoint) {
    const Ptr<ProgressTimer> bar = create<ProgressTimer>(file("ui/pair.png"));
    struct Case {
        Vec2 midpoint;
        // An axis with rate 1 shrinks with the percentage, and one with rate 0 stays full. What is
        // left out is shared by the midpoint: 50 % from 0.5 starts at 0.5 × (1 - 0.5) = 0.25, and
        // 25 % from 1 starts at 1 × (1 - 0.25) = 0.75.
        Vec2 rate;
        float percent;
        Rect part;
    };
    for (const Case& c :
         {Case{{0, 0}, {1, 0}, 40, Rect(0, 0, 0.4f, 1)}, Case{{0, 0}, {0, 1}, 60, Rect(0, 0, 1, 0.6f)},
          Case{{0.5f, 0.5f}, {1, 0}, 50, Rect(0.25f, 0, 0.5f, 1)}, Case{{1, 0}, {1, 0}, 25, Rect(0.75f, 0, 0.25f, 1)},
          Case{{0, 0}, {1, 1}, 50, Rect(0, 0, 0.5f, 0.5f)}, Case{{0, 0}, {1, 0}, -5, Rect(0, 0, 0, 1)},
          Case{{0, 0}, {1, 0}, 150, Rect(0, 0, 1, 1)},
          Case{{0, 0}, {1, 0}, std::numeric_limits<float>::quiet_NaN(), Rect(0, 0, 0, 1)}}) {
        SCOPED_TRACE(::testing::Message() << c.percent << "% at " << c.midpoint.x << "," << c.midpoint.y);
        bar->midpoint(c.midpoint).barChangeRate(c.rate).percentage(c.percent);
        // The stored percentage is clamped as well: -5 becomes 0 and 150 becomes 100. NaN ends as
        // 0; kept as it is, it would fail both comparisons.
        EXPECT_GE(bar->percentage(), 0);
        EXPECT_LE(bar->percentage(), 100);
        const Rect part = bar->barPart();
        EXPECT_NEAR(part.left, c.part.left, 1e-5);
        EXPECT_NEAR(part.bottom, c.part.bottom, 1e-5);
        EXPECT_NEAR(part.width, c.part.width, 1e-5);
        EXPECT_NEAR(part.height, c.part.height, 1e-5);
    }
    // Filling from the left, a quarter shows only red; three quarters reach into the blue.
    bar->midpoint({0, 0}).barChangeRate({1, 0}).percentage(25);
    drawScaled(*bar, 135, 480);
    // A quarter of 108 columns is 27, so column 20 is filled and 40 is bare. At 75 % the edge
    // moves to 81, between the 70 and 90 read below.
    EXPECT_EQ(renderer().pixel(6 + 20, 100), kRed);
    EXPECT_EQ(renderer().pixel(6 + 40, 100), kBlack);
    renderer().beginFrame();
    bar->percentage(75);
    drawScaled(*bar, 135, 480);
    EXPECT_EQ(renderer().pixel(6 + 70, 100), kBlue);
    EXPECT_EQ(renderer().pixel(6 + 90, 100), kBlack);
}

TEST_F(PictureNodeTest, ABarOfATrimmedFrameShowsOnlyWhatWasPacked) {
    // The pair packed in the middle of a frame twice its width, whose clear sides were cut off: 4 clear units, 4
    // red, 4 blue, 4 clear.
    graphics->frames().add(
        "trimmed.png", std::make_shared<SpriteFrame>(SpriteFrame{"trimmed.png", graphics->textures().get("ui/pair.png"),
                                                                 Rect(0, 0, 8, 4), Size(16, 4), Vec2(0, 0)}));
    const Ptr<ProgressTimer> bar = create<ProgressTimer>(frame("trimmed.png"));
    bar->midpoint({0, 0}).barChangeRate({1, 0});
    // The bar takes the full, untrimmed size, not the 8 × 4 that was packed.
    EXPECT_EQ(bar->contentSize(), Size(16, 4));
    struct Case {
        float percent;
        Colour clearLeft, red, blue, clearRight;
    };
    // Sixteen units over 108 pixels: each unit 6.75 pixels, from pixel 6.
    for (const Case& c : {Case{20, kBlack, kBlack, kBlack, kBlack}, Case{50, kBlack, kRed, kBlack, kBlack},
                          Case{70, kBlack, kRed, kBlue, kBlack}, Case{100, kBlack, kRed, kBlue, kBlack}}) {
        SCOPED_TRACE(c.percent);
        renderer().beginFrame();
        bar->percentage(c.percent);
        drawScaled(*bar, 67.5f, 480);
        // The four columns fall in the middle of the four parts: (19.5 - 6) / 6.75 = 2, and the
        // others come to units 6, 10 and 14.
        EXPECT_EQ(renderer().pixel(19, 100), c.clearLeft);
        EXPECT_EQ(renderer().pixel(46, 100), c.red);
        EXPECT_EQ(renderer().pixel(73, 100), c.blue);
        EXPECT_EQ(renderer().pixel(100, 100), c.clearRight);
    }
}

TEST_F(PictureNodeTest, ARadialTimerSweepsClockwiseFromTwelve) {
    const Ptr<ProgressTimer> sweep = create<ProgressTimer>(file("ui/frame.png"));
    // A quarter turn from twelve o'clock covers just the upper right.
    sweep->type(ProgressTimer::Type::Radial).midpoint({0.5f, 0.5f}).percentage(25);
    // Three pixels drawn 360 units wide, centred on the screen.
    drawScaled(*sweep, 120, 120, Vec2(360, 780));
    // The picture's centre lies at design (540, 960), which is column 6 + 54 and row 96. The
    // points read are 9 columns and 6 or 10 rows away from it, inside its 36-pixel square.
    EXPECT_NE(renderer().pixel(6 + 63, 90), kBlack);  // upper right
    EXPECT_EQ(renderer().pixel(6 + 45, 90), kBlack);  // upper left
    EXPECT_EQ(renderer().pixel(6 + 63, 106), kBlack); // lower right
    renderer().beginFrame();
    sweep->percentage(100);
    drawScaled(*sweep, 120, 120, Vec2(360, 780));
    EXPECT_NE(renderer().pixel(6 + 45, 90), kBlack);
    EXPECT_NE(renderer().pixel(6 + 45, 106), kBlack);
}

TEST_F(PictureNodeTest, ANineSliceKeepsItsBorderWhileStretching) {
    const Ptr<NineSlice> box = create<NineSlice>(file("ui/frame.png"));
    EXPECT_EQ(box->contentSize(), Size(3, 3));
    // With no centre given, the middle third of the picture is the part that stretches.
    EXPECT_EQ(box->centre(), Rect(1, 1, 1, 1));
    // Times fifty this is 1080 × 1920, the whole design.
    box->contentSize(Size(21.6f, 38.4f));
    // Drawn fifty times as large: the one-pixel border stays 50 units (5 frame pixels) wide.
    drawScaled(*box, 50, 50);
    EXPECT_EQ(renderer().pixel(6 + 2, 100), kRed);
    EXPECT_EQ(renderer().pixel(6 + 54, 100), kBlue);
    // The right border covers the last 5 of 108 columns, 103 to 108. Plain stretching would make
    // each stripe 36 columns wide.
    EXPECT_EQ(renderer().pixel(6 + 105, 100), kRed);

    const Ptr<NineSlice> memo = create<NineSlice>(file("ui/sheet.png"), Rect(2, 2, 23, 15));
    memo->contentSize(Size(150, 31));
    // The centre ends at 2 + 23 = 25, so the right border keeps 64 - 25 = 39 units and starts at
    // 150 - 39 = 111.
    EXPECT_FLOAT_EQ(memo->pieces()[2].local.left, 150 - (64 - 25));
}

TEST_F(PictureNodeTest, ADrawNodeFramesAndShades) {
    const Ptr<DrawNode> shapes = create<DrawNode>();
    // The tutorial's highlight: an opaque frame, line 50 units wide, around most of the screen.
    shapes->rect(Vec2(100, 100), Vec2(980, 1820), 50, Colour{0, 255, 191});
    drawScaled(*shapes, 1, 1);
    // The line is centred on the edge at x = 100 and covers 75 to 125, which takes in column 10.
    // The middle of the frame stays unfilled.
    EXPECT_EQ(renderer().pixel(6 + 10, 100), (Colour{0, 255, 191}));
    EXPECT_EQ(renderer().pixel(6 + 54, 100), kBlack);

    // The list's shade: black at 60 % over red.
    renderer().beginFrame();
    shapes->clear();
    shapes->fillRect(Vec2(0, 0), Vec2(1080, 1920), kRed).fillRect(Vec2(0, 766), Vec2(1080, 1294), Colour{0, 0, 0, 153});
    shapes->line(Vec2(0, 1900), Vec2(1080, 1900), 20, kBlue).dot(Vec2(540, 200), 50, kGreen);
    // clear() dropped the earlier frame, so only the two fills, the line and the dot count.
    EXPECT_EQ(shapes->shapeCount(), 4u);
    drawScaled(*shapes, 1, 1);
    // 153 / 255 is 60 % black, which leaves 255 × 0.4 = 102 of the red; the 2 allows for rounding
    // in the blend.
    EXPECT_NEAR(renderer().pixel(6 + 54, 96).r, 102, 2);
    // Row 10 lies near y = 1815, above the shade's top at 1294 and below the line, which starts at
    // 1890.
    EXPECT_EQ(renderer().pixel(6 + 54, 10), kRed);
    EXPECT_EQ(renderer().pixel(6 + 54, 2), kBlue);
    EXPECT_EQ(renderer().pixel(6 + 54, 172), kGreen);
}

} // namespace
} // namespace marlovex
