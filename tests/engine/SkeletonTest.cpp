/*
 * Tests skeleton animation from the text of its files up to pixels on an offscreen frame. Most
 * tests parse one small fixture, set an animation on a track, move time by hand and compare the
 * notices heard, or the pose applied, with values worked out from the fixture's keys. Later ones
 * load files from a temporary asset root, or run the node inside a real scene and director. Many
 * expected numbers come straight from the fixture, so changing a key, size or name there means
 * working them out again.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "engine/render/GraphicsSet.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

#include "PictureFixture.h"
#include "ServicesFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marlovex {
namespace {

// A small flag on a post: the post stands on the root, the flag hangs on an arm that turns, and two events are
// keyed, one of them twice at one time.
constexpr std::string_view kAtlas = R"(# fixture pictures
	pictures.png

post     0 0 4 2
flag     4 0 2 2
flag_up  6 0 2 2
)";

// The last keys of "wave" lie at 1, which gives its duration, while "still" has no keys and lasts
// no time at all. Thud stands before the second bell at 0.5, and the tests expect that written
// order to be kept. The flag's pictures are numbered as listed, flag 0 and flag_up 1.
constexpr std::string_view kSkeleton = R"({
  "width": 100, "height": 80,
  "bones": [
    {"name": "root", "x": 50},
    {"name": "arm", "parent": "root", "y": 40, "rotation": 90, "scaleX": 2}
  ],
  "slots": [
    {"name": "post", "bone": "root", "attachment": "post",
     "attachments": {"post": {"y": 10, "width": 40, "height": 20}}},
    {"name": "flag", "bone": "arm", "attachment": "flag", "colour": "ffffff80",
     "attachments": {"flag": {"x": 5, "width": 10, "height": 10},
                     "flag_up": {"rotation": 90, "width": 10, "height": 10}}}
  ],
  "events": ["bell", "thud"],
  "animations": {
    "wave": {
      "bones": {
        "arm": {
          "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
          "translate": [{"time": 0, "x": 0, "y": 40, "curve": "stepped"}, {"time": 0.5, "x": 10, "y": 40}]
        }
      },
      "slots": {
        "flag": {
          "colour": [{"time": 0, "colour": "ffffff00"}, {"time": 1, "colour": "ffffffff"}],
          "attachment": [{"time": 0.5, "name": "flag_up"}, {"time": 0.75, "name": null}]
        }
      },
      "events": [{"time": 0.25, "name": "bell"}, {"time": 0.5, "name": "thud"}, {"time": 0.5, "name": "bell"}]
    },
    "still": {}
  }
})";

// Changes the first match and leaves later ones alone. A pattern that is not found fails the test
// and the text comes back unchanged, so a case cannot quietly lose its damage when the fixture is
// edited.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    const std::size_t at = result.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        result.replace(at, from.size(), to);
    return result;
}

// Parses the constants directly, without touching the asset root. Each call builds new data, so
// tests share nothing through it.
Ptr<const SkeletonData> fixture() {
    return std::make_shared<SkeletonData>(parseSkeleton(kSkeleton, parseAtlas(kAtlas)));
}

/// Wires every listener of `state` to a readable list of what was heard.
void listen(AnimationState& state, std::vector<std::string>& heard) {
    // The listeners hold the list by reference, so it has to live for as long as the state may
    // still send notices.
    state.listeners.start = [&heard](int track, const std::string& name) {
        heard.push_back(fmt::format("start {} {}", track, name));
    };
    state.listeners.event = [&heard](int track, const std::string& name) {
        heard.push_back(fmt::format("event {} {}", track, name));
    };
    state.listeners.complete = [&heard](int track, int loops) {
        heard.push_back(fmt::format("complete {} {}", track, loops));
    };
    state.listeners.end = [&heard](int track) { heard.push_back(fmt::format("end {}", track)); };
}

// Steps are whole, so the time moved can pass the time asked for: 3 seconds in steps of 5 is a
// single update of 5. Steps of 0.25 add up exactly in a float, which tests that count on landing
// on a key make use of.
void run(AnimationState& state, float seconds, float step) {
    for (float time = 0; time < seconds; time += step)
        state.update(step);
}

// Turning a bone goes through sines and cosines, so points are compared with a small tolerance
// instead of exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(SkeletonTest, FixtureReadsAsWritten) {
    const auto data = fixture();
    ASSERT_EQ(data->bones.size(), 2u);
    EXPECT_EQ(data->bones[1].parent, 0);
    EXPECT_EQ(data->bones[1].setup.scaleX, 2);
    // The fixture gives the arm a scaleX and no scaleY, so this is the default.
    EXPECT_EQ(data->bones[1].setup.scaleY, 1);
    ASSERT_EQ(data->slots.size(), 2u);
    // The last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(data->slots[1].colour, (Colour{255, 255, 255, 128}));
    const AnimationData* wave = data->animation("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->duration, 1.0f);
    // An empty animation is found and has length zero, whereas a name in the wrong case is not
    // found at all.
    EXPECT_EQ(data->animation("still")->duration, 0.0f);
    EXPECT_EQ(data->animation("Wave"), nullptr);
    // The picture is looked for in the atlas's own folder. An atlas without a folder adds nothing,
    // and a folder in the picture's name is kept.
    EXPECT_EQ(siblingAsset("ui/pektlogo.atlas", "pektlogo.png"), "ui/pektlogo.png");
    EXPECT_EQ(siblingAsset("logo.atlas", "sheet/logo.png"), "sheet/logo.png");
}

// Each case spoils one thing in a sound atlas or skeleton and gives a part of the message that
// must come back. The path in the message is what leads an author to the fault, so its wording and
// its indices are held fixed here.
TEST(SkeletonTest, FaultsAreNamedWhereTheyLie) {
    struct Case {
        std::string atlas;
        std::string skeleton;
        std::string expected;
    };
    const std::string atlas(kAtlas);
    const std::string skeleton(kSkeleton);
    const std::vector<Case> cases = {
        {atlas, skeleton.substr(0, skeleton.size() / 2), "not valid JSON"},
        {atlas, "[]", "skeleton: expected an object"},
        {atlas, replaced(skeleton, "\"width\": 100", "\"width\": 0"), "skeleton.width: must be greater than 0"},
        {atlas, replaced(skeleton, "\"parent\": \"root\"", "\"parent\": \"hand\""),
         "bones[1].parent: no earlier bone named \"hand\""},
        {atlas, replaced(skeleton, "\"rotation\": 90, \"scaleX\"", "\"rotaton\": 90, \"scaleX\""),
         "bones[1]: unknown key \"rotaton\""},
        {atlas, replaced(skeleton, "\"bone\": \"arm\"", "\"bone\": \"leg\""), "slots[1].bone: no bone named \"leg\""},
        {atlas, replaced(skeleton, "\"flag_up\": {", "\"flag_down\": {"),
         "slots[1].attachments.flag_down: the atlas has no region \"flag_down\""},
        {atlas, replaced(skeleton, "\"ffffff80\"", "\"fffff80\""), "slots[1].colour: a colour is 8 hex digits"},
        {atlas, replaced(skeleton, "\"ffffff80\"", "\"ffffffzz\""), "slots[1].colour: a colour is 8 hex digits"},
        {atlas, replaced(skeleton, "\"attachment\": \"flag\"", "\"attachment\": \"banner\""),
         "slots[1].attachment: the slot has no attachment \"banner\""},
        {atlas, replaced(skeleton, "\"time\": 1, \"angle\": 90", "\"time\": 0, \"angle\": 90"),
         "animations.wave.bones.arm.rotate[1].time: keys must come in rising time"},
        {atlas, replaced(skeleton, "\"curve\": \"stepped\"", "\"curve\": \"smooth\""),
         "translate[0].curve: expected \"linear\" or \"stepped\""},
        {atlas, replaced(skeleton, "\"time\": 0.5, \"name\": \"flag_up\"", "\"time\": -1, \"name\": \"flag_up\""),
         "attachment[0].time: must not be negative"},
        {atlas, replaced(skeleton, "{\"time\": 0.75, \"name\": null}", "{\"time\": 0.75}"),
         "attachment[1]: \"name\" is missing"},
        {atlas, replaced(skeleton, "\"name\": \"thud\"", "\"name\": \"boom\""),
         "animations.wave.events[1].name: no event named \"boom\""},
        {atlas, replaced(skeleton, "{\"time\": 0.25, \"name\": \"bell\"}", "{\"time\": 0.75, \"name\": \"bell\"}"),
         "events[1].time: events must come in time order"},
        {atlas, replaced(skeleton, "\"events\": [\"bell\", \"thud\"]", "\"events\": [\"bell\", \"bell\"]"),
         "events[1]: a second event named \"bell\""},
        {atlas, replaced(skeleton, "\"arm\": {", "\"hand\": {"), "animations.wave.bones.hand: no such bone"},
        {replaced(atlas, "flag     4 0 2 2", "flag     4 0 2"), skeleton, "line 5: a region is written"},
        {replaced(atlas, "flag     4 0 2 2", "flag     4 0 0 2"), skeleton, "line 5: \"0\" is not a whole number"},
        {replaced(atlas, "flag     4 0 2 2", "flag     4 -1 2 2"), skeleton, "line 5: \"-1\" is not a whole number"},
        {replaced(atlas, "flag     4 0 2 2", "post     4 0 2 2"), skeleton, "line 5: a second region named \"post\""},
        {"# nothing but a remark\n\n", skeleton, "no texture file named"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected);
        try {
            // The atlas is parsed first, as the argument of the outer call, so its faults surface
            // even though the skeleton beside it is sound. Both parsers report with the same
            // exception type.
            parseSkeleton(test.skeleton, parseAtlas(test.atlas));
            ADD_FAILURE() << "no fault found";
        } catch (const SkeletonFormatError& error) {
            // A part of the message is enough, so a case may leave out the leading path, as
            // "translate[0].curve" does.
            EXPECT_NE(std::string(error.what()).find(test.expected), std::string::npos) << error.what();
        }
    }
}

// Plays "wave" once, to well past its end, and expects the same six notices for every step size.
// Thud comes before the second bell because events at one time keep their order in the file.
TEST(SkeletonTest, EventsFireOnceInOrderAndEndFiresOnce) {
    const std::vector<std::string> expected = {"start 0 wave", "event 0 bell", "event 0 thud",
                                               "event 0 bell", "complete 0 1", "end 0"};
    // The same notices whether time moves in small steps, in steps that land on the keys, or all at once.
    for (const float step : {1 / 60.0f, 0.25f, 5.0f}) {
        SCOPED_TRACE(step);
        AnimationState state(fixture());
        std::vector<std::string> heard;
        listen(state, heard);
        state.setAnimation(0, "wave", false);
        EXPECT_TRUE(heard.empty()) << "nothing is heard before time moves";
        // The last step size covers the whole animation in one update, so the start, the three
        // events, the completion and the end all have to come out of a single call.
        run(state, 3, step);
        EXPECT_EQ(heard, expected);
    }
}

TEST(SkeletonTest, EventsFireAsTheirKeyIsPassed) {
    AnimationState state(fixture());
    std::vector<std::string> heard;
    listen(state, heard);
    state.setAnimation(0, "wave", false);
    // The steps stop at 0.2, then at the bell's 0.25, then at 0.45, which is short of the two
    // events at 0.5. The last step must therefore add nothing, and above all not repeat the bell.
    state.update(0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0 wave"}));
    state.update(0.05f);
    EXPECT_EQ(heard.back(), "event 0 bell") << "a key is passed when the time reaches it";
    state.update(0.2f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(SkeletonTest, LoopingRepeatsEventsAndEndsOnlyWhenReplaced) {
    AnimationState state(fixture());
    std::vector<std::string> heard;
    listen(state, heard);
    state.setAnimation(0, "wave", true);
    // Ten steps of 0.25 end exactly at 2.5. The bell rings at 0.25 and 0.5 of a loop, so two full
    // loops and the half one give 2 + 2 + 2 = 6. The second completion falls at 2.
    run(state, 2.5f, 0.25f);
    EXPECT_EQ(std::ranges::count(heard, "event 0 bell"), 6);
    EXPECT_EQ(std::ranges::count(heard, "complete 0 2"), 1);
    EXPECT_EQ(std::ranges::count(heard, "end 0"), 0);

    heard.clear();
    state.setAnimation(0, "still", false);
    state.update(0.1f);
    // The looping animation gets its end when it is replaced, and that comes before the start of
    // its successor. "still" has no length, so it starts, completes and ends within the one
    // update.
    EXPECT_EQ(heard, (std::vector<std::string>{"end 0", "start 0 still", "complete 0 1", "end 0"}));
}

// The first animation is replaced before any time has moved, so it gets neither a start nor an
// end. Code that waits for an end must not count on one in this case.
TEST(SkeletonTest, ReplacedBeforeItStartsIsNeverHeard) {
    AnimationState state(fixture());
    std::vector<std::string> heard;
    listen(state, heard);
    state.setAnimation(0, "wave", false);
    state.setAnimation(0, "still", false);
    state.update(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0 still", "complete 0 1", "end 0"}));
}

TEST(SkeletonTest, QueuedAnimationFollowsAfterItsDelay) {
    AnimationState state(fixture());
    std::vector<std::string> heard;
    listen(state, heard);
    state.setAnimation(0, "wave", false);
    state.addAnimation(0, "still", false, 0.5f);
    // "wave" ends at 1 and the delay of 0.5 counts from there, so at 1.25 nothing new has begun
    // and the next step, to 1.5, starts "still".
    run(state, 1.25f, 0.25f);
    EXPECT_EQ(heard.back(), "end 0");
    EXPECT_EQ(*state.current(0), "wave") << "the finished one holds its pose while the next waits";
    state.update(0.25f);
    EXPECT_EQ(heard.back(), "end 0");
    // All three notices of "still" arrive in that one step, so its start is third from the end of
    // the list.
    EXPECT_EQ(heard.end()[-3], "start 0 still");

    // Time left over in a step carries on into what follows, less its delay.
    heard.clear();
    state.addAnimation(0, "wave", false, 0.1f);
    // Of the 0.25 the delay takes 0.1 and leaves 0.15 inside "wave", short of the bell. The next
    // 0.1 brings it to 0.25 and the bell rings.
    state.update(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0 wave"}));
    state.update(0.1f);
    EXPECT_EQ(heard.back(), "event 0 bell");
}

TEST(SkeletonTest, ListenersMayStartAnotherAnimation) {
    AnimationState state(fixture());
    std::vector<std::string> heard;
    listen(state, heard);
    // Replaces the end listener set just above with one that calls back into the state while the
    // state is sending its notice. The check for "wave" matters: without it the end of "still"
    // would set "still" again, and the count of two ends would not hold.
    state.listeners.end = [&](int track) {
        heard.emplace_back("end");
        if (*state.current(track) == "wave")
            state.setAnimation(track, "still", false);
    };
    state.setAnimation(0, "wave", false);
    state.update(2);
    EXPECT_EQ(heard.back(), "end");
    state.update(0.1f);
    // The second update has run "still" through its start, completion and end, the last three
    // entries in the list.
    EXPECT_EQ(heard.end()[-3], "start 0 still");
    EXPECT_EQ(std::ranges::count(heard, "end"), 2);
}

// A script may wait for an animation's end before it goes on, so a file that is absent or
// unreadable must not hold that notice back. Each case leaves one of the two files bad, expects
// null data and one logged line naming that file, and then plays on the null data.
TEST(SkeletonTest, MissingOrDamagedFilesStillEnd) {
    const testing::TempDirectory assets;
    setAssetRoot(assets.path.string());
    assets.write("ui/good.atlas", std::string(kAtlas));
    assets.write("ui/good.json", std::string(kSkeleton));
    // The region has two numbers instead of four, and the skeleton below is cut off after 40
    // characters, so both files exist but do not parse.
    assets.write("ui/broken.atlas", "pictures.png\npost 0 0\n");
    assets.write("ui/broken.json", std::string(kSkeleton.substr(0, 40)));
    struct Case {
        const char* skeleton;
        const char* atlas;
        const char* named;
        /// A file that is not there is a missing asset; a damaged one only an error.
        std::vector<std::string> missing;
    };
    for (const Case& test : {Case{"ui/gone.json", "ui/good.atlas", "ui/gone.json", {"ui/gone.json"}},
                             Case{"ui/good.json", "ui/gone.atlas", "ui/gone.atlas", {"ui/gone.atlas"}},
                             Case{"ui/broken.json", "ui/good.atlas", "ui/broken.json", {}},
                             Case{"ui/good.json", "ui/broken.atlas", "ui/broken.atlas", {}}}) {
        SCOPED_TRACE(test.named);
        ErrorRecorder errors;
        // Empties the list first, so that what is taken after the load belongs to this case alone.
        missingAssets::take();
        const auto data = loadSkeleton(test.skeleton, test.atlas);
        EXPECT_EQ(data, nullptr);
        const auto lines = errors.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(test.named), std::string::npos) << lines[0];
        EXPECT_EQ(missingAssets::take(), test.missing);

        AnimationState state(data);
        std::vector<std::string> heard;
        listen(state, heard);
        // With no data behind it the animation counts as having no length, so it starts, completes
        // and ends once. The second update shows that the notices are not repeated.
        state.setAnimation(0, "pektlogoanimation", false);
        state.update(1 / 60.0f);
        state.update(1 / 60.0f);
        EXPECT_EQ(heard, (std::vector<std::string>{"start 0 pektlogoanimation", "complete 0 1", "end 0"}));
        EXPECT_TRUE(errors.take().empty()) << "the fault is told once";

        // A pose on null data can be applied to and drawn as well, and adds no pictures.
        SkeletonPose pose(data);
        state.apply(pose);
        std::vector<PlacedPicture> pictures;
        pose.appendPictures({}, kWhite, pictures);
        EXPECT_TRUE(pictures.empty());
    }

    ErrorRecorder errors;
    const auto data = loadSkeleton("ui/good.json", "ui/good.atlas");
    ASSERT_NE(data, nullptr);
    // The atlas names just "pictures.png", so the texture is taken from the atlas's folder.
    EXPECT_EQ(data->texture, "ui/pictures.png");
    EXPECT_TRUE(errors.take().empty());

    // A sound skeleton that lacks the animation asked for says so, and the animation still ends.
    AnimationState state(data);
    std::vector<std::string> heard;
    listen(state, heard);
    state.setAnimation(0, "pektlogoanimation", false);
    // The fault is logged as the animation is set, before any time moves.
    EXPECT_EQ(errors.take().size(), 1u);
    state.update(1 / 60.0f);
    EXPECT_EQ(heard.back(), "end 0");
    // The directory is deleted when the test returns, so the asset root must not go on naming it.
    setAssetRoot("");
}

// Walks through "wave" key by key and compares the applied pose. A keyed angle or position
// replaces the bone's setup value: the arm is set up at 90 degrees but has rotation 0 at time 0.
// At the end the arm stands at (50, 0) + (10, 40) = (60, 40), and its unit x, doubled and pointing
// down, reaches (60, 38).
TEST(SkeletonTest, PoseAtKeys) {
    const auto data = fixture();
    AnimationState state(data);
    SkeletonPose pose(data);
    // Both are 1, but one counts bones and the other counts slots.
    constexpr int kArm = 1;
    constexpr int kFlag = 1;
    struct Case {
        float time;
        float rotation;
        float x;
        std::uint8_t alpha;
        int attachment;
    };
    // Rotation blends; the stepped move holds until its next key; the attachment switches at its keys.
    const std::vector<Case> cases = {
        {0.0f, 0, 0, 0, 0},
        {0.25f, 22.5f, 0, 64, 0},
        {0.5f, 45, 10, 128, 1},
        {0.75f, 67.5f, 10, 191, kNoAttachment},
        {1.0f, 90, 10, 255, kNoAttachment},
    };
    state.setAnimation(0, "wave", false);
    float now = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.time);
        // Moves by the difference to the previous case. The first step is 0, which is enough to
        // start the animation and apply its keys at time 0.
        state.update(test.time - now);
        now = test.time;
        state.apply(pose);
        EXPECT_NEAR(pose.bone(kArm).rotation, test.rotation, 1e-4f);
        EXPECT_EQ(pose.bone(kArm).x, test.x);
        EXPECT_EQ(pose.slotColour(kFlag).a, test.alpha);
        EXPECT_EQ(pose.slotAttachment(kFlag), test.attachment);
    }
    // At the end the arm is turned a quarter clockwise and stretched along its own x: its (1, 0) points down two.
    expectNear(pose.boneWorld(kArm).apply(Vec2(1, 0)), Vec2(60, 38));
    state.update(1);
    state.apply(pose);
    EXPECT_EQ(pose.bone(kArm).rotation, 90) << "a finished animation keeps its last pose";
}

TEST(SkeletonTest, PicturesFollowTheBonesInDrawingOrder) {
    // No animation is applied, so this is the setup pose, where the arm is turned by 90 and the
    // flag's colour is half transparent.
    SkeletonPose pose(fixture());
    std::vector<PlacedPicture> pictures;
    // Half size, and half transparent.
    pose.appendPictures(Transform{0.5f, 0, 0, 0.5f, 0, 0}, Colour{255, 255, 255, 128}, pictures);
    ASSERT_EQ(pictures.size(), 2u);

    // The post: 40 x 20 centred 10 above the root at (50, 0).
    const PlacedPicture& post = pictures[0];
    EXPECT_EQ(post.source, Rect(0, 0, 4, 2));
    EXPECT_EQ(post.local, Rect(-20, -10, 40, 20));
    // The corner (-20, 10) is lifted by 10 to (-20, 20), moved by the root to (30, 20) and halved
    // to (15, 10).
    expectNear(post.world.apply(Vec2(-20, 10)), Vec2(15, 10));
    expectNear(post.world.apply(Vec2(20, -10)), Vec2(35, 0));
    EXPECT_EQ(post.colour, (Colour{255, 255, 255, 128}));

    // The flag: on the arm at (50, 40), turned a quarter clockwise and doubled along the arm, 5 out along it.
    // Its own top-left corner (-5, 5) lies at arm (0, 5), which the arm maps to (55, 40) in the skeleton.
    const PlacedPicture& flag = pictures[1];
    EXPECT_EQ(flag.source, Rect(4, 0, 2, 2));
    // Halving (55, 40) gives (27.5, 20).
    expectNear(flag.world.apply(Vec2(-5, 5)), Vec2(27.5f, 20));
    // 128 times 128 over 255 is 64.25, which is rounded to 64.
    EXPECT_EQ(flag.colour.a, 64) << "the slot's own alpha times the tint";
}

/// The node as the game uses it, in a running scene of a real director, drawn for real on a 120 x 192 offscreen
/// frame that shows the design at a tenth with 6-pixel bars on either side.
class SkeletonNodeTest : public testing::PictureFixture {
protected:
    // The files must be in place before a logo is added, as the node loads them by name. The
    // picture is 8 x 4 to fit the atlas, whose last region ends at x = 8.
    void SetUp() override {
        PictureFixture::SetUp();
        writePicture("ui/pictures.png", 8, 4, {kRed, kGreen});
        writeText("ui/flag.atlas", std::string(kAtlas));
        writeText("ui/flag.json", std::string(kSkeleton));
        graphics = GraphicsSet::offscreen(120, 192, Size(1080, 1920));
        ASSERT_NE(graphics, nullptr);
        bundle = services.services();
        director = std::make_unique<Director>(bundle, graphics->graphics());
        director->setFrameSize({120, 192});
        director->setDesignResolution({1080, 1920});
        scene = create<Scene>();
        director->runWithScene(scene);
    }

    // Takes things down in the reverse of the order they were built in, so that the director,
    // which was given the graphics, is gone before they are.
    void TearDown() override {
        scene.reset();
        director.reset();
        graphics.reset();
        PictureFixture::TearDown();
    }

    /// Places a logo as the start-up does and listens to all it says.
    SkeletonAnimation& addLogo(std::string_view skeleton, std::string_view atlas) {
        // The scale of 5 turns the skeleton's 100 x 80 into a content size of 500 x 400.
        auto& logo = scene->add<SkeletonAnimation>(skeleton, atlas, 5.0f);
        logo.anchor(0.5f, 0).at(540, 960);
        logo.listenStart([this](int track, const std::string& name) {
                heard.push_back(fmt::format("start {} {}", track, name));
            })
            .listenEvent([this](int track, const std::string& name) {
                heard.push_back(fmt::format("event {} {}", track, name));
            })
            .listenComplete(
                [this](int track, int loops) { heard.push_back(fmt::format("complete {} {}", track, loops)); })
            .listenEnd([this](int track) {
                heard.push_back(fmt::format("end {}", track));
                // The scene, the logo's only holder, lets go of it from inside its own notice.
                scene->removeAllChildren();
            });
        // The reference holds until the end notice, which removes the node from the scene, so a
        // test must not use it after the frames that reach the end.
        return logo;
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            director->frame(1 / 60.0);
    }

    // Draws a frame of its own and reads one pixel back. The design's y runs up and the frame's
    // runs down, hence the subtraction: (540, 1010) becomes pixel (60, 91), where the 6 added to x
    // skips the left bar.
    Colour pixelAt(Vec2 design) {
        graphics->renderer().beginFrame();
        director->draw(graphics->renderer());
        graphics->renderer().endFrame();
        return graphics->renderer().pixel(6 + static_cast<int>(design.x / 10),
                                          static_cast<int>((1920 - design.y) / 10));
    }

    // The bundle below points into this object, so the object is declared first and destroyed
    // last.
    RecordingServices services{1};
    Services bundle;
    std::unique_ptr<GraphicsSet> graphics;
    std::unique_ptr<Director> director;
    Ptr<Scene> scene;
    std::vector<std::string> heard;
};

TEST_F(SkeletonNodeTest, LogoPlaysItsAnimationToItsEndByItself) {
    ErrorRecorder errors;
    auto& logo = addLogo("ui/flag.json", "ui/flag.atlas");
    EXPECT_TRUE(logo.isLoaded());
    EXPECT_EQ(logo.contentSize(), Size(500, 400));
    logo.setAnimation(0, "wave", false);
    frames(1);
    // The post, 40 x 20 at five times, stands centred 50 above the middle of the logo's bottom edge.
    EXPECT_EQ(pixelAt(Vec2(540, 1010)), kRed);
    // The logo's bottom edge is at 960, so 20 below it nothing may be drawn.
    EXPECT_EQ(pixelAt(Vec2(540, 940)), kBlack);
    // Two more seconds are enough for the animation of one second to end and for the scene to drop
    // the logo from inside the notice.
    frames(120);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0 wave", "event 0 bell", "event 0 thud", "event 0 bell",
                                               "complete 0 1", "end 0"}));
    EXPECT_TRUE(scene->children().empty());
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(SkeletonNodeTest, LogoWithMissingFilesStillEndsByItself) {
    ErrorRecorder errors;
    auto& logo = addLogo("ui/nowhere.json", "ui/flag.atlas");
    EXPECT_FALSE(logo.isLoaded());
    logo.setAnimation(0, "pektlogoanimation", false);
    frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0 pektlogoanimation", "complete 0 1", "end 0"}));
    const auto lines = errors.take();
    // Setting the animation on a logo that failed to load adds no second line; the one logged
    // names the absent file.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ui/nowhere.json"), std::string::npos);
}

} // namespace
} // namespace marlovex
