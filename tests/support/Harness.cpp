/*
 * Runs the game without a display, on recorded services and an offscreen frame. Time moves only
 * through frame(), which advances the clock by one fixed step and then the director; waiting,
 * touches and the back key all go through it. Nodes are found by name in a list of the running
 * scene in drawing order, so that a tap aims at the topmost shown one.
 */
#include "support/Harness.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsSet.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace marlovex::testing {
namespace {

/// The design size that the offscreen frame shows before the game sets its design resolution.
constexpr Size kDesign{1080, 1920};

/// Children as they are drawn: by drawing order, equal orders by arrival.
std::vector<const Node*> inDrawingOrder(const Node& node) {
    std::vector<const Node*> children;
    for (const Ptr<Node>& child : node.children())
        children.push_back(child.get());
    // Arrival settles equal orders, which std::sort alone would not keep in sequence.
    std::sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        return a->order() != b->order() ? a->order() < b->order() : a->arrival() < b->arrival();
    });
    return children;
}

/// What a node shows beyond its place: its text, picture, enabled flag or percentage, where it has them.
void describe(const Node& node, NodeInfo& info) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        info.text = label->text();
    if (const auto* label = dynamic_cast<const CharMapLabel*>(&node)) {
        info.text = label->text();
        info.picture = label->file();
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        info.picture = sprite->shownPicture().name;
    if (const auto* slices = dynamic_cast<const NineSlice*>(&node))
        info.picture = slices->shownPicture().name;
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(&node)) {
        info.picture = timer->shownPicture().name;
        info.percent = timer->percentage();
    }
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        info.enabled = widget->isEnabled();
    // A button's or menu item's picture is the sprite among its children.
    if (const auto* item = dynamic_cast<const MenuItem*>(&node))
        info.enabled = item->isEnabled();
}

/// Lists `node` and its subtree where each is drawn: children of negative order beneath their parent, the rest above.
void collect(const Node& node, int depth, bool ancestorsShown, std::vector<NodeInfo>& out) {
    // A hidden node hides its whole subtree, yet all of it is still listed, with shown set to
    // false.
    const bool shown = ancestorsShown && node.isVisible();
    const std::vector<const Node*> children = inDrawingOrder(node);
    // One iterator serves both loops, which split the children around their parent. With orders
    // -1, 0 and 2 the list reads: child -1, the node, child 0, child 2. findShown() relies on
    // later entries being drawn above earlier ones.
    auto child = children.begin();
    for (; child != children.end() && (*child)->order() < 0; ++child)
        collect(**child, depth + 1, shown, out);

    NodeInfo info;
    info.node = &node;
    info.name = node.name();
    info.tag = node.tag();
    info.depth = depth;
    info.shown = shown;
    info.box = node.worldBox();
    describe(node, info);
    out.push_back(std::move(info));

    for (; child != children.end(); ++child)
        collect(**child, depth + 1, shown, out);
}

/// Keeps the first of each name, in order.
void appendNew(std::vector<std::string>& names, std::vector<std::string> more) {
    // The search covers names added in this same loop, so repeats within `more` are dropped too.
    for (std::string& name : more)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
}

} // namespace

// The seed is read from options_ because the parameter has been moved from by then; options_ must
// therefore stay declared before recording_ in the class.
Harness::Harness(HarnessOptions options) : options_(std::move(options)), recording_(options_.seed) {
    services_ = recording_.services();
    if (!options_.dataDirectory.empty())
        setWritableDirectory(options_.dataDirectory);
    const int width = static_cast<int>(std::lround(options_.frame.width));
    const int height = static_cast<int>(std::lround(options_.frame.height));
    graphics_ = GraphicsSet::offscreen(width, height, kDesign);
    if (!graphics_)
        throw std::runtime_error("no offscreen frame for the game can be made");
    graphics_->textures().setDeterministic(kTextureFrames);
    director_ = std::make_unique<Director>(services_, graphics_->graphics());
    director_->setFrameSize(options_.frame);
    // What earlier runs in this process left unreported belongs to them.
    (void)missingAssets::take();
}

Harness::~Harness() {
    // The game's scenes go before the director, and the director before the pictures it shows.
    application_.reset();
    director_.reset();
    graphics_.reset();
}

// Logs the request and always reports failure, as there is no display to open a window on.
bool Harness::openWindow(const std::string& title, Size frame, float zoom) {
    logError("no window \"{}\" of {} x {} at zoom {} is opened without a display", title, frame.width, frame.height,
             zoom);
    return false;
}

// False when the factory gives no application or its own launch fails. The application is attached
// to this harness before its launch() runs.
bool Harness::launch(const ApplicationFactory& factory) {
    application_ = factory();
    if (!application_)
        return false;
    application_->attach(*this);
    return application_->launch();
}

void Harness::frame() {
    if (!isRunning())
        return;
    // The clock goes first, so code run by the director in this frame already reads the new time.
    // The watcher comes last and sees the finished, counted frame.
    recording_.clock.advance(kFrame);
    director_->frame(kFrame);
    ++frames_;
    if (watcher_)
        watcher_();
}

void Harness::wait(double seconds) {
    // Rounded to the nearest whole frame: with a step of 1/60 s, 0.5 s would make 30 frames. The
    // wait ends early once the director has ended.
    const auto count = std::llround(seconds / kFrame);
    for (long long frame = 0; frame < count && isRunning(); ++frame)
        this->frame();
}

// Looks before each frame and once more after the last, so 0 seconds still checks the present
// state. A node shown during a scene transition does not count yet.
bool Harness::runUntil(std::string_view name, double seconds) {
    const auto limit = std::llround(seconds / kFrame);
    for (long long frame = 0;; ++frame) {
        if (!isRunning())
            return false;
        if (findShown(name) != nullptr && !director_->isInTransition())
            return true;
        if (frame >= limit)
            return false;
        this->frame();
    }
}

double Harness::time() const {
    return static_cast<double>(frames_) * kFrame;
}

bool Harness::isRunning() const {
    return !director_->hasEnded();
}

// Takes two frames, one for each half of the touch. If a finger is already down, the press is
// refused and the release lifts that finger where it was, not at `point`.
void Harness::tap(Vec2 point) {
    press(point);
    release();
}

bool Harness::tap(std::string_view name) {
    const Node* node = findShown(name);
    if (node == nullptr)
        return false;
    // The touch lands at the middle of the node's box, whatever lies on top there.
    tap(node->worldBox().centre());
    return true;
}

// There is one finger, with id 0, so a second press before release() is refused without running a
// frame.
bool Harness::press(Vec2 point) {
    if (pressed_)
        return false;
    pressed_ = true;
    finger_ = point;
    director_->touchBegan(0, point);
    frame();
    return true;
}

bool Harness::move(Vec2 point) {
    if (!pressed_)
        return false;
    finger_ = point;
    director_->touchMoved(0, point);
    frame();
    return true;
}

bool Harness::release() {
    if (!pressed_)
        return false;
    pressed_ = false;
    // The finger lifts at the place of the last press or move.
    director_->touchEnded(0, finger_);
    frame();
    return true;
}

void Harness::back() {
    director_->keyPressed(KeyCode::Back);
    director_->keyReleased(KeyCode::Back);
    frame();
}

// Empty without a running scene. The entries point to live nodes, so the list should not be kept
// across frames that may remove them.
std::vector<NodeInfo> Harness::tree() const {
    std::vector<NodeInfo> nodes;
    if (const Scene* scene = director_->runningScene())
        collect(*scene, 0, true, nodes);
    return nodes;
}

const Node* Harness::findShown(std::string_view name) const {
    const std::vector<NodeInfo> nodes = tree();
    // Searched from the back, since the last drawn node of that name lies on top.
    const auto topmost = std::find_if(nodes.rbegin(), nodes.rend(),
                                      [&](const NodeInfo& info) { return info.shown && info.name == name; });
    return topmost != nodes.rend() ? topmost->node : nullptr;
}

// Taking empties both sources, so each event is handed out once; missing assets from either appear
// under one name only.
ServiceEvents Harness::events() {
    ServiceEvents events = recording_.takeEvents();
    appendNew(events.missing, missingAssets::take());
    return events;
}

SdlRenderer& Harness::renderer() {
    return graphics_->renderer();
}

bool Harness::shot(const std::string& path) {
    // Draws the present state without advancing the clock or counting a frame.
    graphics_->drawFrame(*director_);
    return graphics_->renderer().savePng(path);
}

} // namespace marlovex::testing
