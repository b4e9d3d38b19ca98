/*
 * Turns text commands into calls on a headless game and answers each with a line of JSON.
 * playtestMain checks the arguments, makes the data directory, launches the game and hands the
 * streams to PlaytestDriver::run, which passes each line to reply. There the line is split into
 * words, and Commands finds the handler for the first of them in a table. A handler returns an
 * object to merge into the reply or throws Refusal, which fails that command alone; another
 * std::exception counts as a crash, after which no command reaches the game.
 */
#include "support/Playtest.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace marlovex::testing {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

/// A command that cannot be carried out; the run goes on.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr double kDefaultUntilSeconds = 30;

// Splits at white space alone, with no quoting, so a node name or file path with a space in it
// cannot be given.
Words split(std::string_view line) {
    std::istringstream words{std::string(line)};
    Words result;
    for (std::string word; words >> word;)
        result.push_back(word);
    return result;
}

// The whole text must be the number: from_chars stops at the first foreign character, so `12x`
// leaves `end` short and yields nothing. Empty and overflowing texts come back as errors, and an
// unsigned type refuses a minus sign.
template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

double seconds(const std::string& text) {
    const std::optional<double> value = parse<double>(text);
    // from_chars reads `inf` and `nan` as numbers, so the finite check is needed to keep them out.
    if (!value || !std::isfinite(*value) || *value < 0)
        throw Refusal(fmt::format("not a number of seconds: {}", text));
    return *value;
}

int whole(const std::string& text) {
    const std::optional<int> value = parse<int>(text);
    if (!value)
        throw Refusal(fmt::format("not a whole number: {}", text));
    return *value;
}

Vec2 point(const Words& words) {
    const std::optional<float> x = parse<float>(words[1]);
    const std::optional<float> y = parse<float>(words[2]);
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        throw Refusal(fmt::format("not a point: {} {}", words[1], words[2]));
    return {*x, *y};
}

// The counts include the command word itself, so `wait SECONDS` asks for exactly 2.
void expectWords(const Words& words, std::size_t least, std::size_t most, std::string_view usage) {
    if (words.size() < least || words.size() > most)
        throw Refusal(fmt::format("usage: {}", usage));
}

/// Replies carry plain decimals, not the float noise of a transform.
double tidy(double value, double step) {
    // Dividing by the whole number of steps a unit gives the nearest double to the decimal: 0.1, not 0.09999999.
    const double perUnit = std::round(1 / step);
    // With a step of 0.001, 12.3456 becomes 12345.6 thousandths, rounds to 12346 and comes out as
    // 12.346.
    return std::round(value * perUnit) / perUnit;
}

Json box(const Rect& rect) {
    constexpr double kStep = 0.001;
    return Json::array(
        {tidy(rect.left, kStep), tidy(rect.bottom, kStep), tidy(rect.width, kStep), tidy(rect.height, kStep)});
}

Json describe(const NodeInfo& info) {
    Json node = {
        {"name", info.name}, {"tag", info.tag}, {"depth", info.depth}, {"shown", info.shown}, {"box", box(info.box)}};
    if (info.text)
        node["text"] = *info.text;
    if (info.picture)
        node["picture"] = *info.picture;
    if (info.enabled)
        node["enabled"] = *info.enabled;
    if (info.percent)
        node["percent"] = tidy(*info.percent, 0.001);
    return node;
}

class Commands {
public:
    explicit Commands(Harness& harness) : harness(harness) {}

    Json carryOut(const Words& words) {
        using Command = Json (Commands::*)(const Words&);
        static const std::map<std::string, Command, std::less<>> commands = {
            {"wait", &Commands::wait},     {"until", &Commands::until}, {"tap", &Commands::tap},
            {"press", &Commands::press},   {"move", &Commands::move},   {"release", &Commands::release},
            {"back", &Commands::back},     {"roll", &Commands::roll},   {"tree", &Commands::tree},
            {"events", &Commands::events}, {"shot", &Commands::shot},
        };
        // The name is looked up before the quit check, so a mistyped command is reported as
        // unknown even after the game has ended. `words` must not be empty.
        const auto found = commands.find(words.front());
        if (found == commands.end())
            throw Refusal(fmt::format("unknown command: {}", words.front()));
        // Once the game has quit there is nothing to touch or look at, but time and its last events remain.
        if (!harness.isRunning() && words.front() != "wait" && words.front() != "events")
            throw Refusal("the game has quit");
        return (this->*found->second)(words);
    }

private:
    Json time() const { return tidy(harness.time(), 1e-6); }

    Json wait(const Words& words) {
        expectWords(words, 2, 2, "wait SECONDS");
        harness.wait(seconds(words[1]));
        return {{"time", time()}, {"running", harness.isRunning()}};
    }

    Json until(const Words& words) {
        expectWords(words, 2, 3, "until NAME [SECONDS]");
        const double limit = words.size() == 3 ? seconds(words[2]) : kDefaultUntilSeconds;
        if (!harness.runUntil(words[1], limit))
            throw Refusal(fmt::format("{} was not shown within {} s", words[1], limit));
        return {{"time", time()}};
    }

    Json tap(const Words& words) {
        expectWords(words, 2, 3, "tap X Y | tap NAME");
        // A tap carries its own press and release, which would cut into a touch still held by
        // `press`.
        refuseWhilePressed();
        if (words.size() == 3)
            harness.tap(point(words));
        else if (!harness.tap(words[1]))
            throw Refusal(fmt::format("no node named {} is shown", words[1]));
        return Json::object();
    }

    Json press(const Words& words) {
        expectWords(words, 3, 3, "press X Y");
        refuseWhilePressed();
        // The result can be dropped: the one case that press refuses, a finger already down, has
        // just been ruled out.
        harness.press(point(words));
        return Json::object();
    }

    Json move(const Words& words) {
        expectWords(words, 3, 3, "move X Y");
        const Vec2 to = point(words);
        if (!harness.move(to))
            throw Refusal("no finger is down: press first");
        return Json::object();
    }

    Json release(const Words& words) {
        expectWords(words, 1, 1, "release");
        if (!harness.release())
            throw Refusal("no finger is down: press first");
        return Json::object();
    }

    Json back(const Words& words) {
        expectWords(words, 1, 1, "back");
        harness.back();
        return Json::object();
    }

    Json roll(const Words& words) {
        expectWords(words, 3, SIZE_MAX, "roll LO HI VALUE...");
        const int low = whole(words[1]);
        const int high = whole(words[2]);
        std::vector<int> values;
        // Every value is read before the script is handed over, so a bad word anywhere leaves the
        // generator as it was. `roll 1 6 4 2` scripts the values 4 and 2 for a roll from 1 to 6.
        for (std::size_t i = 3; i < words.size(); ++i)
            values.push_back(whole(words[i]));
        if (!harness.services().random.script(low, high, values))
            throw Refusal(fmt::format("a roll from {} to {} cannot give every one of those values", low, high));
        return Json::object();
    }

    Json tree(const Words& words) {
        expectWords(words, 1, 1, "tree");
        // The list is flat, and `depth` tells how the nodes nest.
        Json nodes = Json::array();
        for (const NodeInfo& info : harness.tree())
            nodes.push_back(describe(info));
        return {{"nodes", std::move(nodes)}};
    }

    Json events(const Words& words) {
        expectWords(words, 1, 1, "events");
        ServiceEvents events = harness.events();
        // Unlike the optional keys of a node, `music` is in every reply, as null when there is
        // none to report.
        Json music = events.music ? Json(*events.music) : Json(nullptr);
        return {{"sounds", events.sounds},
                {"host", events.host},
                {"urls", events.urls},
                {"missing", events.missing},
                {"music", std::move(music)}};
    }

    Json shot(const Words& words) {
        expectWords(words, 2, 2, "shot FILE");
        if (!harness.shot(words[1]))
            throw Refusal(fmt::format("cannot write the screenshot {}", words[1]));
        return Json::object();
    }

    void refuseWhilePressed() const {
        if (harness.isPressed())
            throw Refusal("a finger is down already: release first");
    }

    Harness& harness;
};

/// One line of JSON. A text that is not UTF-8 (a typed command, a label's bytes) is shown with replacement
/// characters rather than failing the reply.
std::string oneLine(const Json& reply) {
    // The library's default handler would throw on bad UTF-8, which `reply` would take for a crash
    // of the game. The indent of -1 keeps the text on one line.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string failure(std::string_view error) {
    return oneLine(Json{{"ok", false}, {"error", error}});
}

std::optional<Size> frameSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // `1080x1920` is cut at index 4 into 1080 and 1920. In `10x20x30` the second part, `20x30`, is
    // not a whole number, so the size is refused.
    const std::optional<int> width = parse<int>(text.substr(0, cross));
    const std::optional<int> height = parse<int>(text.substr(cross + 1));
    // A frame larger than this is no screen and would not fit in memory as a screenshot.
    constexpr int kLargest = 16384;
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest)
        return std::nullopt;
    return Size(*width, *height);
}

} // namespace

// Flags and values go in pairs, and the first bad one ends the reading. An unknown flag and an
// unusable value share one message: `--seed -1` fails because the seed is unsigned. When a flag is
// repeated, the last value counts.
PlaytestArguments parsePlaytestArguments(const std::vector<std::string_view>& arguments) {
    HarnessOptions options;
    bool haveDirectory = false;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view flag = arguments[i];
        if (i + 1 >= arguments.size())
            return {std::nullopt, fmt::format("{} needs a value", flag)};
        const std::string_view value = arguments[i + 1];
        if (flag == "--data-dir" && !value.empty()) {
            options.dataDirectory = value;
            haveDirectory = true;
        } else if (flag == "--seed" && parse<std::uint64_t>(value)) {
            options.seed = *parse<std::uint64_t>(value);
        } else if (flag == "--size" && frameSize(value)) {
            options.frame = *frameSize(value);
        } else {
            return {std::nullopt, fmt::format("cannot use {} {}", flag, value)};
        }
    }
    if (!haveDirectory)
        return {std::nullopt, "--data-dir DIR is needed"};
    return {options, {}};
}

std::optional<std::string> PlaytestDriver::reply(std::string_view line) {
    const Words words = split(line);
    if (words.empty())
        return std::nullopt;
    if (crashed_)
        return failure("the game has crashed");
    try {
        Json answer = Commands(harness_).carryOut(words);
        // `ok` goes in first and so leads the line, as ordered_json keeps insertion order. A
        // handler with nothing to tell must return an empty object, since update throws on a null.
        Json reply = {{"ok", true}};
        reply.update(answer);
        return oneLine(reply);
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so this handler has to stand before the general one,
        // or a mere typing error would mark the game as crashed.
        return failure(refusal.what());
    } catch (const std::exception& error) {
        crashed_ = true;
        logError("the game crashed: {}", error.what());
        return failure(fmt::format("the game crashed: {}", error.what()));
    }
}

int PlaytestDriver::run(std::istream& in, std::ostream& out) {
    // Reading goes on after a crash, so later commands still get their failure reply. std::endl
    // flushes, as a program that waits for each reply before sending more would otherwise hang.
    // Refusals leave the exit status at 0.
    for (std::string line; std::getline(in, line);)
        if (const std::optional<std::string> answer = reply(line))
            out << *answer << std::endl;
    return crashed_ ? 1 : 0;
}

int playtestMain(const std::vector<std::string_view>& arguments, const ApplicationFactory& factory, std::istream& in,
                 std::ostream& out) {
    const PlaytestArguments parsed = parsePlaytestArguments(arguments);
    if (!parsed.options) {
        logError("{}", parsed.error);
        logError("usage: playtest --data-dir DIR [--seed N] [--size 1080x1920] < commands");
        return 2;
    }
    // With an error_code the call reports failure instead of throwing, which matters because it
    // stands outside the try block below. A directory that exists already is no error.
    std::error_code error;
    std::filesystem::create_directories(parsed.options->dataDirectory, error);
    if (error) {
        logError("cannot make the data directory {}: {}", parsed.options->dataDirectory, error.message());
        return 2;
    }
    // Catches what is thrown while the harness is made or the game launches; the driver handles a
    // std::exception from a command itself. The driver is declared after the harness it refers to,
    // and so is destroyed first.
    try {
        Harness harness(*parsed.options);
        if (!harness.launch(factory)) {
            logError("the game did not launch");
            return 1;
        }
        PlaytestDriver driver(harness);
        return driver.run(in, out);
    } catch (const std::exception& crash) {
        logError("the game crashed: {}", crash.what());
        return 1;
    }
}

} // namespace marlovex::testing
