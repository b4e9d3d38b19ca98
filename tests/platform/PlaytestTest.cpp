/*
 * Checks the line-driven playtest tool at three levels: parsing its arguments, answering single
 * commands, and a whole run from input stream to exit code. The driver tests go through ask(),
 * which launches the scene on first use and keeps the same game for later commands, so time,
 * events and a held finger carry over from one line to the next. Replies are compared as parsed
 * JSON, and the scene's `taps` counters confirm that the commands really reached the game.
 */
#include "support/Playtest.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "platform/TestScene.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace marlovex::testing {
namespace {

using Json = nlohmann::json;

TEST(PlaytestArguments, ReadsTheCommandLine) {
    struct Case {
        std::vector<std::string_view> line;
        bool accepted;
        std::uint64_t seed;
        Size frame;
    };
    // The first row shows the defaults, seed 1 and a 1080 by 1920 frame. Rejected rows leave seed
    // and frame empty because the loop never compares them.
    const Case cases[] = {
        {{"--data-dir", "/tmp/p"}, true, 1, {1080, 1920}},
        {{"--data-dir", "/tmp/p", "--seed", "42", "--size", "720x1280"}, true, 42, {720, 1280}},
        {{"--size", "540x960", "--data-dir", "/tmp/p"}, true, 1, {540, 960}},
        {{}, false, 0, {}},
        {{"--seed", "3"}, false, 0, {}},
        {{"--data-dir"}, false, 0, {}},
        {{"--data-dir", ""}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--seed", "-1"}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--seed", "many"}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--size", "1080"}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--size", "0x1920"}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--size", "1080x1920x3"}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--size", "99999x99999"}, false, 0, {}},
        {{"--data-dir", "/tmp/p", "--colour", "red"}, false, 0, {}},
    };
    for (const Case& c : cases) {
        const PlaytestArguments parsed = parsePlaytestArguments(c.line);
        SCOPED_TRACE(::testing::PrintToString(c.line));
        // Has to stop the test on a mismatch, since the lines below read through `options`.
        ASSERT_EQ(parsed.options.has_value(), c.accepted) << parsed.error;
        if (!c.accepted) {
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        EXPECT_EQ(parsed.options->dataDirectory, "/tmp/p");
        EXPECT_EQ(parsed.options->seed, c.seed);
        EXPECT_EQ(parsed.options->frame, c.frame);
    }
}

class PlaytestDriverTest : public TestScene {
protected:
    /// Launches the test scene and answers `line`; null for no reply.
    Json ask(const std::string& line) {
        // Launched on the first command only; a fresh game for each line would lose the state that
        // sequences such as press, move and release depend on.
        if (!harness) {
            harness = launched();
            driver = std::make_unique<PlaytestDriver>(*harness);
        }
        const std::optional<std::string> reply = driver->reply(line);
        if (!reply)
            return nullptr;
        // One reply is one line, so whoever reads the output can split it at line breaks.
        EXPECT_EQ(reply->find('\n'), std::string::npos);
        return Json::parse(*reply);
    }

    std::unique_ptr<Harness> harness;
    // Built on `*harness`, so it is declared after it and destroyed before it.
    std::unique_ptr<PlaytestDriver> driver;
};

TEST_F(PlaytestDriverTest, RepliesOneLineOfJsonACommand) {
    EXPECT_EQ(ask(""), nullptr);
    EXPECT_EQ(ask("   \t"), nullptr);
    EXPECT_EQ(ask("wait 1"), Json::parse(R"({"ok": true, "time": 1.0, "running": true})"));
    // The label appeared at 0.5 s, during the wait before, so no more time passes.
    EXPECT_EQ(ask("until late 3"), Json::parse(R"({"ok": true, "time": 1.0})"));
    EXPECT_EQ(ask("tap OK"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("tap 540 960"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("press 540 960"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("move 541 961.5"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("release"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("back"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("roll 1 6 3 4"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("roll 1 6"), Json::parse(R"({"ok": true})"));
    Json events = ask("events");
    // Three rings: the tap by name, the tap by position, and the press and release, whose small
    // move stays on the button.
    EXPECT_EQ(events["sounds"], Json::parse(R"(["res/btn_01.wav", "res/btn_01.wav", "res/btn_01.wav"])"));
    EXPECT_THAT(events["missing"].get<std::vector<std::string>>(),
                ::testing::UnorderedElementsAre("res/btn_01.wav", "ui/nowhere.png"));
    events.erase("sounds");
    events.erase("missing");
    EXPECT_EQ(events, Json::parse(R"({"ok": true, "host": [], "urls": [], "music": null})"));
    EXPECT_EQ(taps->ok, 3);
    EXPECT_EQ(taps->backs, 1);
    // One second, two taps of two frames, three single phases and the back key.
    EXPECT_NEAR(ask("wait 0")["time"].get<double>(), 68.0 / 60, 1e-6);
}

TEST_F(PlaytestDriverTest, RollScriptsTheGamesChance) {
    ask("roll -5 5 -5 2");
    Random& chance = harness->director().random();
    EXPECT_EQ(chance.roll(-5, 5), -5);
    EXPECT_EQ(chance.roll(-5, 5), 2);
    // The list of two is used up by now, and its last value goes on being rolled.
    EXPECT_EQ(chance.roll(-5, 5), 2);
    ask("roll -5 5");
    // A face outside the range is refused: 7 cannot come from 1 to 6.
    EXPECT_FALSE(ask("roll 1 6 7")["ok"]);
}

TEST_F(PlaytestDriverTest, TreeDescribesEachNode) {
    const Json reply = ask("tree");
    ASSERT_TRUE(reply["ok"]);
    const Json& nodes = reply["nodes"];
    EXPECT_EQ(nodes[0]["depth"], 0);
    const auto ok = std::find_if(nodes.begin(), nodes.end(), [](const Json& node) { return node["name"] == "OK"; });
    ASSERT_NE(ok, nodes.end());
    // The order is left, bottom, width, height.
    EXPECT_EQ((*ok)["box"], Json::parse("[480, 930, 120, 60]"));
    EXPECT_EQ((*ok)["tag"], -1);
    EXPECT_EQ((*ok)["shown"], true);
    EXPECT_EQ((*ok)["enabled"], true);
    // A node without text leaves the key out instead of sending null.
    EXPECT_FALSE(ok->contains("text"));
    const auto title =
        std::find_if(nodes.begin(), nodes.end(), [](const Json& node) { return node["name"] == "title"; });
    ASSERT_NE(title, nodes.end());
    EXPECT_EQ((*title)["text"], "환자를 부르세요");
}

TEST_F(PlaytestDriverTest, BadCommandsFailAndTheRunGoesOn) {
    // The first command is not valid UTF-8, yet its reply must still parse as JSON. Others lack
    // arguments, have too many or name nodes that cannot be tapped; "move 1 2" and "release" fail
    // because no finger is down, and the last one runs out of time.
    const char* bad[] = {"tap \xff\xfe", "dance",         "wait",     "wait soon",       "wait -1",    "wait 1 2",
                         "until",        "until OK soon", "tap",      "tap 1 2 3",       "tap nobody", "tap hidden",
                         "tap 12 x",     "press 1",       "move 1 2", "release",         "roll 1",     "roll 1 x",
                         "roll 1 6 9",   "tree now",      "shot",     "until nobody 0.1"};
    for (const char* line : bad) {
        const Json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string() && !reply["error"].get<std::string>().empty()) << line;
        EXPECT_EQ(reply.size(), 2U) << line;
    }
    EXPECT_EQ(ask("press 540 960")["ok"], true);
    EXPECT_EQ(ask("press 540 960")["ok"], false);
    // A tap needs a press of its own, so it is refused while a finger is held and works again
    // after the release.
    EXPECT_EQ(ask("tap OK")["ok"], false);
    EXPECT_EQ(ask("release")["ok"], true);
    EXPECT_EQ(ask("tap OK")["ok"], true);
}

TEST_F(PlaytestDriverTest, OnlyWaitAndEventsWorkOnceTheGameHasQuit) {
    ask("tap QUIT");
    const Json waited = ask("wait 2");
    EXPECT_EQ(waited["running"], false);
    // The press ran its frame; the release ended the game before its own.
    EXPECT_NEAR(waited["time"].get<double>(), 1.0 / 60, 1e-6);
    EXPECT_EQ(ask("events")["ok"], true);
    for (const char* line : {"tap OK", "tap 1 1", "tree", "back", "until OK", "press 1 1", "roll 1 6 2", "shot x.png"})
        EXPECT_EQ(ask(line), Json::parse(R"({"ok": false, "error": "the game has quit"})")) << line;
}

TEST_F(PlaytestDriverTest, AGameThatThrowsHasCrashed) {
    const Json crash = ask("tap CRASH");
    EXPECT_EQ(crash["ok"], false);
    EXPECT_THAT(crash["error"].get<std::string>(), ::testing::HasSubstr("the kettle boiled over"));
    EXPECT_TRUE(driver->crashed());
    // After a crash even "wait" fails, whereas after an ordinary quit it still answers.
    EXPECT_EQ(ask("wait 1")["ok"], false);
}

TEST_F(PlaytestDriverTest, RunsFromTheCommandLineToTheEndOfInput) {
    // This folder does not exist yet; the run has to create it.
    const std::string dir = (data.path / "player").string();
    const std::string commands = "wait 1\n\nbogus\ntap OK\nshot " + (data.path / "a.png").string() + "\nevents\n";
    std::string first;
    // Both runs use the same player directory, so whatever the first one leaves there must not
    // change the replies of the second.
    for (int run = 0; run < 2; ++run) {
        std::istringstream in(commands);
        std::ostringstream out;
        // The unknown command "bogus" gets an error reply but does not affect the exit code.
        EXPECT_EQ(playtestMain({"--data-dir", dir, "--seed", "7"}, game(), in, out), 0);
        const std::string replies = out.str();
        // Six lines go in and five replies come out, because the blank line gets none.
        EXPECT_EQ(std::count(replies.begin(), replies.end(), '\n'), 5);
        if (run == 0)
            first = replies;
        else
            EXPECT_EQ(replies, first) << "the same seed and commands give the same run";
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::exists(data.path / "a.png"));

    std::istringstream crashing("tap CRASH\nwait 1\n");
    std::ostringstream out;
    // The exit code tells the outcomes apart: 1 for a game that crashed, 2 for arguments that were
    // refused, here for want of a data directory.
    EXPECT_EQ(playtestMain({"--data-dir", dir}, game(), crashing, out), 1);
    std::istringstream none;
    EXPECT_EQ(playtestMain({"--seed", "1"}, game(), none, out), 2);
}

} // namespace
} // namespace marlovex::testing
