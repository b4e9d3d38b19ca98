/*
 * Registers the shared animations against the real sheets and checks the cache they end up in. The
 * tests cover how many entries there are, which frames and delays a few of them have, and what
 * happens to an entry a screen added earlier. The sheets have to be loaded before `registerAll`,
 * because entries are built from frames looked up by name, and the fixture's set-up does this
 * after launching an empty scene.
 */
#include "AppFixture.h"

#include "app/LoadingLists.h"
#include "app/SharedAnimations.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"

#include <fmt/format.h>

namespace marlovex::testing {
namespace {

class SharedAnimationsTest : public AppFixture {
protected:
    void SetUp() override {
        launchScene([] { return create<Scene>(); });
        loadSharedSheets();
        (void)harness->events();
    }
    static AnimationCache& cache() { return Director::get().animations(); }
    // An unknown name gives an empty list, so a comparison with the expected frames fails plainly.
    static std::vector<std::string> frameNames(std::string_view name) {
        std::vector<std::string> names;
        if (Ptr<Animation> animation = cache().find(name))
            for (const Ptr<SpriteFrame>& frame : animation->frames)
                names.push_back(frame->name);
        return names;
    }
};

TEST_F(SharedAnimationsTest, EveryEntryIsBuiltFromFramesThatTheSheetsHold) {
    sharedAnimations::registerAll(Director::get().frames(), cache());
    EXPECT_EQ(harness->events().missing, std::vector<std::string>{});

    int registered = 0;
    // Adds 1 for a name that the cache holds and 0 for one it lacks, so a missing entry lowers the
    // total.
    auto count = [&](const std::string& name) { registered += cache().find(name) != nullptr; };
    for (const auto& entry : sharedAnimations::kBefore)
        count(std::string(entry.name));
    for (const auto& entry : sharedAnimations::kAfter)
        count(std::string(entry.name));
    for (int level = 1; level <= 21; ++level)
        count(fmt::format("levelnumber_{}", level));
    for (int kind = 1; kind <= 4; ++kind)
        for (std::string_view look : {"idle", "play", "surp", "work"})
            count(fmt::format("worker{}_{}", kind, look));
    // The level numbers give 21 and four workers with four looks give 16, which leaves 32 for the
    // two tables. Adding an entry to either table means raising this number.
    EXPECT_EQ(registered, 69);
    // Names are case-sensitive, and only the capitalised spelling exists.
    EXPECT_EQ(cache().find("exclamation"), nullptr);
    EXPECT_NE(cache().find("Exclamation"), nullptr);
}

TEST_F(SharedAnimationsTest, FramesFollowTheirPatternsAndPlayOnce) {
    sharedAnimations::registerAll(Director::get().frames(), cache());
    struct Case {
        std::string_view name;
        std::vector<std::string> frames;
        float delay;
    };
    // Frames may repeat to hold a picture: at 0.1 s each, `fever_stay` shows its first picture for
    // 0.3 s, the second for 0.1 s and the third for 0.2 s. The `play` look of a worker is drawn
    // from the `sleepy` pictures.
    const Case cases[] = {
        {"damaged_text",
         {"damaged_text_01.png", "damaged_text_02.png", "damaged_text_03.png", "damaged_text_04.png",
          "damaged_text_05.png"},
         0.1f},
        {"fever_stay",
         {"imo_fever_wait_01.png", "imo_fever_wait_01.png", "imo_fever_wait_01.png", "imo_fever_wait_02.png",
          "imo_fever_wait_03.png", "imo_fever_wait_03.png"},
         0.1f},
        {"worker2_play",
         {"worker02_sleepy_01.png", "worker02_sleepy_02.png", "worker02_sleepy_03.png", "worker02_sleepy_04.png",
          "worker02_sleepy_05.png", "worker02_sleepy_06.png"},
         0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameNames(c.name), c.frames);
        EXPECT_FLOAT_EQ(cache().find(c.name)->delay, c.delay);
        EXPECT_EQ(cache().find(c.name)->loops, 1);
        EXPECT_FALSE(cache().find(c.name)->restoreOriginalFrame);
    }
    // One level below ten and one above show the padding: the entry is `levelnumber_1`, but its
    // frames start with `level01`.
    for (int level : {1, 20}) {
        const std::vector<std::string> frames = frameNames(fmt::format("levelnumber_{}", level));
        // The size is asserted first because `front` and `back` are undefined on an empty list.
        ASSERT_EQ(frames.size(), 8u);
        EXPECT_EQ(frames.front(), fmt::format("level{:02d}_num_01.png", level));
        EXPECT_EQ(frames.back(), fmt::format("level{:02d}_num_08.png", level));
    }
}

TEST_F(SharedAnimationsTest, AScreensOwnEntryIsKeptOnlyWhereTheRuleSaysIfAbsent) {
    // Both entries are empty and are added before registration. They are compared by pointer
    // afterwards, so even an equal copy would not pass for the kept one.
    auto own = std::make_shared<Animation>();
    auto ownCoin = std::make_shared<Animation>();
    cache().add("perfect_text", own);
    cache().add("spincoin", ownCoin);
    sharedAnimations::registerAll(Director::get().frames(), cache());
    EXPECT_EQ(cache().find("perfect_text"), own);
    EXPECT_NE(cache().find("spincoin"), ownCoin);
    // The empty entry has given way to the six-frame coin.
    EXPECT_EQ(frameNames("spincoin").size(), 6u);
}

} // namespace
} // namespace marlovex::testing
