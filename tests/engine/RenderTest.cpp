/*
 * Draws into offscreen frames and compares single pixels with expected colours, then checks the
 * nine-slice arithmetic as plain numbers without a renderer. The drawing tests share a fixture
 * that builds an offscreen graphics set and opens its first frame, so a body draws at once, calls
 * endFrame and then reads pixels; each further frame needs its own beginFrame. Drawing takes
 * design coordinates with y up, while pixel reads take frame coordinates with y down, at ten
 * design units a pixel after the left bar. Pictures are written to disk first and then loaded
 * through the texture cache.
 */
#include "PictureFixture.h"

#include "engine/render/GraphicsSet.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace marlovex {
namespace {

constexpr Size kDesign(1080, 1920);
constexpr Colour kGrey{100, 100, 100};
constexpr Colour kBlue{0, 0, 255};

/// Two triangles covering an upright box of design space.
std::array<Vec2, 6> box(float left, float bottom, float right, float top) {
    // Both triangles share the diagonal from bottom-left to top-right, so corners 0 and 2 of the
    // result are opposite corners of the box.
    return {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top),
            Vec2(left, bottom), Vec2(right, top),    Vec2(left, top)};
}

void fill(SdlRenderer& renderer, float left, float bottom, float right, float top, Colour colour,
          Blend blend = Blend::Normal) {
    renderer.fillTriangles(box(left, bottom, right, top), colour, blend);
}

/// A frame of 120 x 192 pixels shows the 1080 x 1920 design at a tenth, with 6-pixel bars left and right.
class OffscreenTest : public testing::PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // The height decides the scale: 192 / 1920 = 0.1 is less than 120 / 1080. The design then
        // covers 108 pixels across, which leaves (120 - 108) / 2 = 6 on each side.
        graphics = GraphicsSet::offscreen(120, 192, kDesign);
        // A fatal failure in SetUp makes googletest skip the test body, so no body reaches
        // renderer() with a null graphics set.
        ASSERT_NE(graphics, nullptr);
        renderer().beginFrame();
    }
    SdlRenderer& renderer() { return graphics->renderer(); }

    std::unique_ptr<GraphicsSet> graphics;
};

TEST_F(OffscreenTest, FitsTheDesignHeightWithBarsAndYUp) {
    EXPECT_FLOAT_EQ(renderer().pixelsPerUnit(), 0.1f);
    EXPECT_EQ(renderer().viewport(), Rect(6, 0, 108, 192));
    // The fill overshoots the design on every side, so black at columns 2 and 117 shows that
    // drawing is cut off at the viewport.
    fill(renderer(), -500, -500, 1600, 2500, kRed);
    fill(renderer(), 0, 0, 100, 100, kBlue);
    renderer().endFrame();
    struct Case {
        int x, y;
        Colour expected;
    };
    // Pixel centres convert as x = (px + 0.5 - 6) * 10 and y = (192 - py - 0.5) * 10. Pixel (8,
    // 190) is design (25, 15), inside the blue box; (8, 180) gives y = 115 and (17, 190) gives x =
    // 115, both just beyond it.
    for (const Case& c : {Case{2, 100, kBlack}, Case{117, 100, kBlack}, Case{60, 100, kRed}, Case{6, 0, kRed},
                          Case{113, 191, kRed}, Case{8, 190, kBlue}, Case{8, 180, kRed}, Case{17, 190, kRed}}) {
        SCOPED_TRACE(::testing::Message() << "pixel " << c.x << "," << c.y);
        EXPECT_EQ(renderer().pixel(c.x, c.y), c.expected);
    }
}

TEST_F(OffscreenTest, ClipsNestWithinEachOther) {
    renderer().pushClip(Rect(0, 0, 540, 960));
    // Intersected with the outer clip this leaves 270 to 540 across and 0 to 960 up. If it
    // replaced the outer clip instead, green would reach pixel (46, 50), which is design (405,
    // 1415).
    renderer().pushClip(Rect(270, 0, 1080, 1920));
    fill(renderer(), 0, 0, 1080, 1920, kGreen);
    // Popping must bring back the outer clip, not lift clipping altogether, or the red fill below
    // would show at pixel (46, 50).
    renderer().popClip();
    fill(renderer(), 0, 1000, 1080, 1920, kRed); // wholly outside the outer clip
    renderer().popClip();
    fill(renderer(), 900, 1800, 1080, 1920, kBlue);
    renderer().endFrame();
    EXPECT_EQ(renderer().pixel(6 + 40, 150), kGreen);
    EXPECT_EQ(renderer().pixel(6 + 20, 150), kBlack);
    EXPECT_EQ(renderer().pixel(6 + 40, 50), kBlack);
    EXPECT_EQ(renderer().pixel(6 + 100, 5), kBlue);
}

TEST_F(OffscreenTest, BlendsNormallyOrAdditively) {
    fill(renderer(), 0, 0, 540, 1920, kGrey);
    // Adding to the grey gives 100 + 100 in red and leaves green and blue at 100; normal blending
    // would replace the grey with dark red.
    fill(renderer(), 0, 0, 540, 1920, Colour{100, 0, 0}, Blend::Additive);
    // Alpha 128 over the black right half gives about 255 * 128 / 255 = 128 in red; the check
    // allows 2 either way for rounding.
    fill(renderer(), 540, 0, 1080, 1920, Colour{255, 0, 0, 128});
    renderer().endFrame();
    EXPECT_EQ(renderer().pixel(20, 100), (Colour{200, 100, 100}));
    const Colour half = renderer().pixel(100, 100);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
}

TEST_F(OffscreenTest, DrawsPicturesSharpMirroredTurnedAndTinted) {
    writePicture("ui/pair.png", 8, 4, {kRed, kBlue});
    const Ptr<Texture> pair = graphics->textures().get("ui/pair.png");
    ASSERT_FALSE(graphics->textures().isStandIn(*pair));
    EXPECT_TRUE(pair->isNearest());
    const Transform screen;
    // The members are a, b, c, d, tx, ty with x' = a*x + c*y + tx and y' = b*x + d*y + ty. This
    // one sends x to 1080 - x, so the sides swap and the picture stays on screen.
    const Transform mirrored{-1, 0, 0, 1, 1080, 0};
    const Transform upsideDown{1, 0, 0, -1, 0, 1920};
    struct Case {
        const char* what;
        Rect source;
        Transform world;
        Colour tint;
        Colour left;
        Colour right;
    };
    // A negative source width flips the picture and a mirroring transform flips the box, so the
    // two together cancel out. Source rects are in texels: one that starts at 4 skips the red
    // half.
    for (const Case& c : {Case{"as drawn", Rect(0, 0, 8, 4), screen, kWhite, kRed, kBlue},
                          Case{"mirrored picture", Rect(0, 0, -8, 4), screen, kWhite, kBlue, kRed},
                          Case{"mirrored node", Rect(0, 0, 8, 4), mirrored, kWhite, kBlue, kRed},
                          Case{"mirrored twice", Rect(0, 0, -8, 4), mirrored, kWhite, kRed, kBlue},
                          Case{"upside down", Rect(0, 0, 8, 4), upsideDown, kWhite, kRed, kBlue},
                          Case{"right half only", Rect(4, 0, 4, 4), screen, kWhite, kBlue, kBlue},
                          Case{"tinted black", Rect(0, 0, 8, 4), screen, Colour{0, 0, 0, 255}, kBlack, kBlack}}) {
        SCOPED_TRACE(c.what);
        renderer().beginFrame();
        // In the whole-picture cases a texel is 108 / 8 = 13.5 pixels wide and the colours meet at
        // pixel 60. Smooth sampling would blend within half a texel of that edge, which takes in
        // both columns read below, 58 and 62.
        renderer().drawImage(*pair, c.source, Rect(0, 0, 1080, 1920), c.world, c.tint);
        renderer().endFrame();
        // Next to the middle, where smooth sampling would mix the two.
        EXPECT_EQ(renderer().pixel(6 + 52, 100), c.left);
        EXPECT_EQ(renderer().pixel(6 + 56, 100), c.right);
    }
    // A quarter turn clockwise puts the picture's left half on top.
    renderer().beginFrame();
    // Here x' = y and y' = 1920 - x, so a box of 1920 x 1080 fills the upright screen. Pixel row
    // 40 is y' = 1515, hence x = 405 in the red half; row 150 gives x = 1505 in the blue half.
    renderer().drawImage(*pair, Rect(0, 0, 8, 4), Rect(0, 0, 1920, 1080), Transform{0, -1, 1, 0, 0, 1920}, kWhite);
    renderer().endFrame();
    EXPECT_EQ(renderer().pixel(60, 40), kRed);
    EXPECT_EQ(renderer().pixel(60, 150), kBlue);
    // Turned the other way, the gauge's way: a picture of three pixels keeps three clean stripes.
    writePicture("ui/stripes.png", 3, 1, {kRed, kBlue, kGreen});
    const Ptr<Texture> stripes = graphics->textures().get("ui/stripes.png");
    renderer().beginFrame();
    // As a node turned by 90 degrees works it out, with the rounding of its cosine.
    const float nearlyNothing = std::cos(std::numbers::pi_v<float> / 2);
    renderer().drawImage(*stripes, Rect(0, 0, 3, 1), Rect(0, 0, 1920, 1080),
                         Transform{nearlyNothing, 1, -1, nearlyNothing, 1080, 0}, kWhite);
    renderer().endFrame();
    // Three texels over 192 rows take 64 rows each. The picture's left end is now at the bottom,
    // so rows 0 to 63 are green, 64 to 127 blue and 128 to 191 red.
    for (const int x : {8, 60, 112})
        for (const auto& [y, expected] : {std::pair{1, kGreen}, {58, kGreen}, {70, kBlue}, {122, kBlue}, {134, kRed}})
            EXPECT_EQ(renderer().pixel(x, y), expected) << "pixel " << x << "," << y;
    // Scaled five times and moved up, as a node's transform would.
    renderer().beginFrame();
    // The 20-unit box becomes 100 units wide with its corner at (0, 960), so it covers columns 6
    // to 15 and rows 86 to 95. Pixel (14, 100) is at y = 915, just under it.
    renderer().drawImage(*pair, Rect(0, 0, 8, 4), Rect(0, 0, 20, 20), Transform{5, 0, 0, 5, 0, 960}, kWhite);
    renderer().endFrame();
    EXPECT_EQ(renderer().pixel(6 + 2, 90), kRed);
    EXPECT_EQ(renderer().pixel(6 + 8, 90), kBlue);
    EXPECT_EQ(renderer().pixel(6 + 8, 100), kBlack);
}

TEST_F(OffscreenTest, BatchesWhileTextureAndBlendingStay) {
    for (int i = 0; i < 300; ++i)
        fill(renderer(), static_cast<float>(i), 100, static_cast<float>(i) + 1, 101, kWhite);
    renderer().endFrame();
    EXPECT_EQ(renderer().batchCount(), 1);
    renderer().beginFrame();
    // The blend mode alternates, so none of the four fills can join the one before it. A count of
    // 4 and not 5 also shows that the number starts afresh with each frame.
    for (int i = 0; i < 4; ++i)
        fill(renderer(), static_cast<float>(i), 100, static_cast<float>(i) + 1, 101, kWhite,
             i % 2 ? Blend::Additive : Blend::Normal);
    renderer().endFrame();
    EXPECT_EQ(renderer().batchCount(), 4);
}

TEST_F(OffscreenTest, AnUprightPictureShowsItsOwnTexelsWhateverTheTextureSize) {
    // A picture 697 texels wide, each column its own red: a texel coordinate handed over as a fraction of such a
    // width came back a hair short, and texel 15 was drawn from texel 14.
    constexpr int kWidth = 697;
    // savePng does not create folders, so this one must exist before the picture is saved.
    std::filesystem::create_directories(root / "ui");
    {
        // Frame and design have the same size here, so a unit is a pixel and each fill paints
        // exactly one column.
        const auto painter = SdlRenderer::offscreen(kWidth, 1, Size(kWidth, 1));
        ASSERT_NE(painter, nullptr);
        painter->beginFrame();
        // Neighbouring columns differ by 1 in red, wrapping at 256 (column 300 has red 44), so an
        // exact compare catches a slip of a single texel.
        for (int column = 0; column < kWidth; ++column)
            fill(*painter, static_cast<float>(column), 0, static_cast<float>(column) + 1, 1,
                 Colour{static_cast<std::uint8_t>(column % 256), 0, 0});
        painter->endFrame();
        ASSERT_TRUE(painter->savePng((root / "ui" / "columns.png").string()));
    }
    const Ptr<Texture> columns = graphics->textures().get("ui/columns.png");
    ASSERT_EQ(columns->width(), kWidth);
    for (int column : {15, 25, 30, 50, 59, 300}) {
        SCOPED_TRACE(column);
        for (const Transform& world : {Transform(), Transform{-1, 0, 0, 1, 1080, 0}}) {
            renderer().beginFrame();
            renderer().drawImage(*columns, Rect(static_cast<float>(column), 0, 1, 1), Rect(0, 0, 1080, 1920), world,
                                 kWhite);
            renderer().endFrame();
            EXPECT_EQ(renderer().pixel(60, 96), (Colour{static_cast<std::uint8_t>(column % 256), 0, 0}));
        }
    }
}

TEST_F(OffscreenTest, WritesTheFrameAsAPng) {
    fill(renderer(), 0, 0, 1080, 1920, kGreen);
    renderer().endFrame();
    const std::string path = (root / "shot.png").string();
    ASSERT_TRUE(renderer().savePng(path));
    // A separate cache reads the file back from disk, and it can report the picture's size without
    // having a renderer.
    TextureCache reader(nullptr);
    const Ptr<Texture> shot = reader.get("shot.png");
    EXPECT_FALSE(reader.isStandIn(*shot));
    // The bars belong to the saved picture: its width is the full 120, not the viewport's 108.
    EXPECT_EQ(shot->width(), 120);
    EXPECT_EQ(shot->height(), 192);
    EXPECT_FALSE(renderer().savePng((root / "no-such-folder" / "shot.png").string()));
}

// ---- nine-slice -----------------------------------------------------------------------------------------------

TEST(NineSliceGeometry, CutsAlongTheStretchArea) {
    struct Case {
        const char* what;
        Rect source;
        Rect centre;
        Size size;
        // Left column, middle column, right column widths; top, middle, bottom row heights.
        std::array<float, 3> columns;
        std::array<float, 3> rows;
    };
    // The centre is measured within the source, not the texture. For the memo paper the right
    // column is 59 - 2 - 23 = 34; the outer columns keep 2 and 34, and the middle takes 150 - 36 =
    // 114. A width of 18 cannot hold those 36, so they shrink by half to 1 and 17 and the middle
    // gets 0. Rows are worked out on their own and keep their sizes there.
    const Case cases[] = {
        {"memo paper", Rect(0, 0, 59, 31), Rect(2, 2, 23, 15), Size(150, 31), {2, 114, 34}, {2, 15, 14}},
        {"bubble in thirds", Rect(10, 20, 30, 24), thirdsOf(Size(30, 24)), Size(100, 80), {10, 80, 10}, {8, 64, 8}},
        {"narrower than its corners", Rect(0, 0, 59, 31), Rect(2, 2, 23, 15), Size(18, 31), {1, 0, 17}, {2, 15, 14}},
        {"at its own size", Rect(0, 0, 59, 31), Rect(2, 2, 23, 15), Size(59, 31), {2, 23, 34}, {2, 15, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pieces = sliceNine(c.source, c.centre, c.size);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const SlicePiece& piece = pieces[static_cast<std::size_t>(row) * 3 + static_cast<std::size_t>(column)];
                EXPECT_FLOAT_EQ(piece.local.width, c.columns[static_cast<std::size_t>(column)]);
                EXPECT_FLOAT_EQ(piece.local.height, c.rows[static_cast<std::size_t>(row)]);
            }
        // The pieces tile the box from its bottom-left corner, the top row first.
        EXPECT_EQ(pieces[0].local.left, 0);
        EXPECT_FLOAT_EQ(pieces[0].local.top(), c.size.height);
        EXPECT_EQ(pieces[8].local.bottom, 0);
        EXPECT_FLOAT_EQ(pieces[8].local.right(), c.size.width);
        // Corners show their own pixels, unstretched, from the picture's corners.
        EXPECT_EQ(pieces[0].source.left, c.source.left);
        // Source rects count y down from the picture's top, unlike the local boxes. The top row
        // therefore starts at source.bottom, the smallest y, and the bottom row ends at
        // source.top().
        EXPECT_EQ(pieces[0].source.bottom, c.source.bottom);
        EXPECT_FLOAT_EQ(pieces[8].source.right(), c.source.right());
        EXPECT_FLOAT_EQ(pieces[8].source.top(), c.source.top());
        // The middle piece refers to the full stretch area even when its local width has shrunk to
        // 0.
        EXPECT_FLOAT_EQ(pieces[4].source.width, c.centre.width);
    }
}

} // namespace
} // namespace marlovex
