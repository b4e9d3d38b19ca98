/*
 * Tests how pictures, sheet frames and animations are loaded, cached and found by name. A small
 * fixture writes real and damaged files, and its notices append to one list, so a test can check
 * which arrived and in what order. Asynchronous requests are answered from deliver, which the
 * tests call in place of the game's frames, either with a loader thread behind it or after a fixed
 * number of calls. Faulty files are checked twice over, in the list of missing assets and in the
 * error log.
 */
#include "PictureFixture.h"

#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace marlovex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TextureCacheTest : public testing::PictureFixture {
protected:
    // The three good pictures differ in width, so a notice can be told apart by width alone. The
    // damaged one begins with a correct PNG signature, so looking at the first bytes is not enough
    // to refuse it. The list of missing assets is emptied because other tests may have left
    // entries in it.
    void SetUp() override {
        PictureFixture::SetUp();
        missingAssets::take();
        writePicture("ui/a.png", 4, 3);
        writePicture("ui/b.png", 8, 2);
        writePicture("ui/c.png", 5, 5);
        writeText("ui/damaged.png", "\x89PNG\r\n\x1a\n but not really");
    }

    /// One notice, as the game would see it.
    struct Seen {
        std::string name;
        // Stays at -1 when a notice brings no texture, a width that no real picture has.
        int width = -1;
        bool operator==(const Seen&) const = default;
    };

    // The notice writes into the fixture's list through this, so it must not be called once the
    // fixture is gone.
    TextureCache::Notice note(const std::string& name) {
        return [this, name](const Ptr<Texture>& texture) { seen.push_back({name, texture ? texture->width() : -1}); };
    }

    /// Delivers until every request has had its notice, as frames would.
    void deliverAll(TextureCache& cache) {
        // The limit makes a lost notice fail the test after ten seconds instead of hanging it. The
        // short sleep between deliveries leaves time to the loader thread.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cache.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            cache.deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(cache.pendingCount(), 0u);
    }

    std::vector<Seen> seen;
};

// Loading, cached and missing requests alike get one notice each, in the order asked, and none while asking.
TEST_F(TextureCacheTest, NoticesComeInRequestOrderOncePerRequest) {
    // Zero leaves the cache on its loader thread; three asks for delivery at a fixed frame. Both
    // must give the same order.
    for (const int frames : {0, 3}) {
        SCOPED_TRACE(frames == 0 ? "loader thread" : "deterministic");
        seen.clear();
        ErrorRecorder errors;
        TextureCache cache(nullptr);
        if (frames > 0)
            cache.setDeterministic(frames);
        // Loads this picture ahead, so that its request below is answered from the cache. It must
        // still wait its turn behind b and a1, which have to be loaded.
        cache.get("ui/c.png");
        cache.loadAsync("ui/b.png", note("b"));
        cache.loadAsync("ui/a.png", note("a1"));
        cache.loadAsync("ui/c.png", note("c cached"));
        cache.loadAsync("ui/missing.png", note("missing"));
        cache.loadAsync("ui/a.png", note("a2"));
        cache.loadAsync("ui/damaged.png", note("damaged"));
        EXPECT_THAT(seen, IsEmpty());
        deliverAll(cache);
        EXPECT_THAT(seen, ElementsAre(Seen{"b", 8}, Seen{"a1", 4}, Seen{"c cached", 5}, Seen{"missing", -1},
                                      Seen{"a2", 4}, Seen{"damaged", -1}));
        EXPECT_EQ(cache.find("ui/a.png"), cache.get("ui/a.png"));
        // A damaged picture is listed as missing too, next to the one that does not exist.
        EXPECT_THAT(missingAssets::take(), ElementsAre("ui/missing.png", "ui/damaged.png"));
        EXPECT_EQ(errors.take().size(), 2u);
    }
}

// With a wait of three, a request is answered by the third delivery after it. The first is made
// before delivery 1 and arrives at 3; the second is made before delivery 2 and arrives at 4.
TEST_F(TextureCacheTest, DeterministicRequestsArriveAtAFixedFrame) {
    TextureCache cache(nullptr);
    cache.setDeterministic(3);
    cache.loadAsync("ui/a.png", note("a"));
    cache.deliver();
    cache.loadAsync("ui/b.png", note("b"));
    cache.deliver();
    EXPECT_THAT(seen, IsEmpty());
    cache.deliver();
    EXPECT_THAT(seen, ElementsAre(Seen{"a", 4}));
    cache.deliver();
    EXPECT_THAT(seen, ElementsAre(Seen{"a", 4}, Seen{"b", 8}));
}

TEST_F(TextureCacheTest, RequestsMadeByANoticeWaitForALaterFrame) {
    TextureCache cache(nullptr);
    cache.setDeterministic(1);
    cache.get("ui/a.png");
    // This notice asks again from inside the delivery. The picture is cached and the wait is one,
    // so the second request could be answered at once, and a notice that keeps asking would then
    // hold up the frame. It has to wait for the next delivery.
    cache.loadAsync("ui/a.png", [&](const Ptr<Texture>&) {
        seen.push_back({"first", 0});
        cache.loadAsync("ui/a.png", note("second"));
    });
    cache.deliver();
    EXPECT_THAT(seen, ElementsAre(Seen{"first", 0}));
    cache.deliver();
    EXPECT_THAT(seen, ElementsAre(Seen{"first", 0}, Seen{"second", 4}));
}

// A notice that outlives its cache's owner never arrives: destroying the cache with requests in flight is safe.
TEST_F(TextureCacheTest, ClosesWithRequestsInFlight) {
    {
        TextureCache cache(nullptr);
        // Nothing is delivered before the block closes, so the cache is destroyed with all fifty
        // requests open and none of them may reach the list.
        for (int i = 0; i < 50; ++i)
            cache.loadAsync(i % 2 ? "ui/a.png" : "ui/b.png", note("never"));
    }
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(TextureCacheTest, AMissingOrDamagedPictureIsStoodInForListedAndLoggedOnce) {
    for (const char* name : {"ui/missing.png", "ui/damaged.png"}) {
        SCOPED_TRACE(name);
        ErrorRecorder errors;
        TextureCache cache(nullptr);
        const Ptr<Texture> first = cache.get(name);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(cache.isStandIn(*first));
        EXPECT_GT(first->width(), 0);
        EXPECT_GT(first->height(), 0);
        EXPECT_EQ(cache.get(name), first);
        const std::vector<std::string> lines = errors.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr(name));
        EXPECT_THAT(missingAssets::take(), ElementsAre(name));
        EXPECT_FALSE(cache.isStandIn(*cache.get("ui/a.png")));
    }
}

// ---- sheets -------------------------------------------------------------------------------------------------

std::string sheetXml(const std::string& frames, const std::string& texture = "sheet.png") {
    // Wraps the frames in a property list for a texture of 64 x 32. The arguments go in as they
    // are, so they have to be valid XML already.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>)" +
           frames + R"(</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>)" +
           texture + R"(</string><key>size</key><string>{64,32}</string></dict>
</dict></plist>)";
}

// Writes one frame that is not rotated and has no offset. The rectangle reads
// {{x,y},{width,height}}.
std::string frameXml(const std::string& name, const std::string& rect, const std::string& size) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>" +
           size + "</string></dict>";
}

TEST(SheetParsing, ReadsFramesAndTheTextureName) {
    std::string error;
    const auto sheet = parseSheet(sheetXml(frameXml("doctor_01.png", "{{0,0},{28,44}}", "{28,44}") +
                                           frameXml("coin_01.png", "{{30,2},{10,12}}", "{10,12}")),
                                  error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->textureFile, "sheet.png");
    EXPECT_EQ(sheet->textureSize, Size(64, 32));
    ASSERT_EQ(sheet->frames.size(), 2u);
    EXPECT_EQ(sheet->frames[1].name, "coin_01.png");
    EXPECT_EQ(sheet->frames[1].rect, Rect(30, 2, 10, 12));
    EXPECT_EQ(sheet->frames[1].sourceSize, Size(10, 12));
}

// A refusal has to come with a reason. The cases run from text that is no XML, through a list
// without frames and a rectangle without its size, to a frame marked as rotated.
TEST(SheetParsing, RefusesWhatIsNoFrameList) {
    const std::string cases[] = {
        "not xml at all <",
        "<plist><dict></dict></plist>",
        sheetXml(frameXml("a.png", "{{0,0}}", "{1,1}")),
        sheetXml(frameXml("a.png", "{{0,0},{4,4}}", "{4,4}"), ""),
        sheetXml("<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>rotated</key><true/>"
                 "</dict>"),
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(parseSheet(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(TextureCacheTest, SheetFramesAndFilesAreSeparateNameSpaces) {
    writePicture("ui/sheet.png", 64, 32);
    writeText("ui/sheet.plist", sheetXml(frameXml("a.png", "{{0,0},{28,30}}", "{28,30}") +
                                         frameXml("far.png", "{{60,0},{10,10}}", "{10,10}")));
    ErrorRecorder errors;
    TextureCache textures(nullptr);
    FrameCache frames(textures);
    // The sheet is accepted although far.png reaches from x = 60 to 70 in a texture 64 wide. That
    // frame alone is dropped.
    ASSERT_TRUE(frames.addSheet("ui/sheet.plist"));
    // Adding the sheet has also loaded its texture, from the folder the sheet lies in.
    EXPECT_NE(textures.find("ui/sheet.png"), nullptr);

    const Ptr<SpriteFrame> sheetFrame = frames.find("a.png");
    ASSERT_NE(sheetFrame, nullptr);
    EXPECT_EQ(sheetFrame->originalSize, Size(28, 30));
    EXPECT_EQ(sheetFrame->texture, textures.find("ui/sheet.png"));
    EXPECT_EQ(frames.resolve(frame("a.png")), sheetFrame);
    EXPECT_EQ(frames.find("ui/a.png"), nullptr);
    // The file of the same name is its own picture.
    EXPECT_EQ(frames.resolve(file("ui/a.png"))->originalSize, Size(4, 3));
    // A frame that reaches past its texture is left out, with one line for the sheet.
    EXPECT_EQ(frames.find("far.png"), nullptr);
    EXPECT_EQ(errors.take().size(), 1u);
    EXPECT_TRUE(frames.addSheet("ui/sheet.plist"));
    // The frame that was left out is an error in the log but not a missing asset.
    EXPECT_THAT(missingAssets::take(), IsEmpty());
}

TEST_F(TextureCacheTest, AMissingFrameOrSheetIsListedAndLoggedOnce) {
    writeText("ui/broken.plist", "<plist><dict>");
    ErrorRecorder errors;
    TextureCache textures(nullptr);
    FrameCache frames(textures);
    EXPECT_FALSE(frames.addSheet("ui/nothing.plist"));
    EXPECT_FALSE(frames.addSheet("ui/broken.plist"));
    const Ptr<SpriteFrame> missing = frames.resolve(frame("nowhere.png"));
    ASSERT_NE(missing, nullptr);
    EXPECT_GT(missing->originalSize.width, 0);
    EXPECT_TRUE(textures.isStandIn(*missing->texture));
    frames.resolve(frame("nowhere.png"));
    EXPECT_THAT(missingAssets::take(), ElementsAre("ui/nothing.plist", "ui/broken.plist", "nowhere.png"));
    const std::vector<std::string> lines = errors.take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[2], HasSubstr("nowhere.png"));
}

// Registering under a known name changes what the next lookup returns. Whoever already holds the
// earlier animation keeps it, with its two frames. An unknown name gives null.
TEST(AnimationCacheTest, RegisteringAgainReplacesAndLeavesRunningCopies) {
    AnimationCache animations;
    auto walk = std::make_shared<Animation>();
    walk->frames.resize(2);
    animations.add("walk", walk);
    const Ptr<Animation> running = animations.find("walk");
    auto faster = std::make_shared<Animation>();
    faster->delay = 0.05f;
    animations.add("walk", faster);
    EXPECT_EQ(animations.find("walk"), faster);
    EXPECT_EQ(running->frames.size(), 2u);
    EXPECT_EQ(animations.find("run"), nullptr);
}

} // namespace
} // namespace marlovex
