/*
 * Runs the stack of scenes and drives each frame, passing input to the scene on top. Requests to
 * replace, push or pop a scene are queued and carried out by applyChanges() between steps of the
 * frame and after each input event, so a scene is not swapped out in the middle of its own code.
 * While a transition plays, it sits on top of the stack, input is turned away and further changes
 * wait. finishTransition() then puts the incoming scene in its place.
 */
#include "engine/core/Director.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cassert>
#include <mutex>

namespace marlovex {

namespace {

// Set by the constructor and cleared at the end of the destructor; get() and current() read it.
Director* theDirector = nullptr;

/// The design size the game is built for, until it says otherwise.
constexpr Size kDefaultDesign{1080, 1920};

} // namespace

// Services and graphics are held by reference, so both must outlive the director.
struct Director::State {
    State(Services& services, Graphics& graphics) : services(services), graphics(graphics) {}

    struct Change {
        enum class Kind { Replace, Push, Pop };
        Kind kind;
        // Null for a Pop, which needs no scene.
        Ptr<Scene> scene;
    };

    Services& services;
    Graphics& graphics;

    std::vector<Ptr<Scene>> stack;
    /// The transition on top of the stack while one plays, and whether it replaces the scene beneath it.
    Ptr<TransitionScene> transition;
    // Means something only while a transition is set; finishTransition() reads it to decide
    // whether the outgoing scene is cleaned up.
    bool transitionReplaces = false;
    std::vector<Change> changes;
    bool ended = false;
    bool animating = true;

    Size design = kDefaultDesign;
    Size frame;
    Size visible = kDefaultDesign;
    // True once the visible size has been worked out from a real frame size.
    bool visibleFixed = false;
    double interval = 1.0 / 60;
    std::uint64_t frames = 0;

    std::mutex workLock;
    std::vector<std::function<void()>> work;
    // The batch that frame() is running now. It is apart from the waiting work, so that a piece of
    // work may queue more without disturbing the loop.
    std::vector<std::function<void()>> working;

    InputDispatcher input;

    Scene* top() const { return stack.empty() ? nullptr : stack.back().get(); }
    void applyChanges();
    void enter(const Ptr<Scene>& scene, bool transitionFollows);
    void leave(Scene& scene, bool destroy);
    void change(Change::Kind kind, const Ptr<Scene>& scene);
    void finishTransition();
    void fixVisibleSize();
};

// With a transition following, the second call is held back until finishTransition() makes it.
void Director::State::enter(const Ptr<Scene>& scene, bool transitionFollows) {
    scene->onEnter();
    if (!transitionFollows)
        scene->onEnterTransitionDidFinish();
}

void Director::State::leave(Scene& scene, bool destroy) {
    // A scene that waits beneath a pushed one has already left, and must not be told to exit
    // twice. Cleanup is for scenes that will not come back.
    if (scene.isRunning())
        scene.onExit();
    if (destroy)
        scene.cleanup();
}

void Director::State::applyChanges() {
    // A transition finishes before the next change is made, so that scenes never overlap three deep.
    while (!changes.empty() && !transition) {
        // Taken out of the queue before it is carried out, since the scene's callbacks may queue
        // more changes and move the queue's storage.
        Change next = std::move(changes.front());
        changes.erase(changes.begin());
        change(next.kind, next.scene);
    }
}

void Director::State::change(Change::Kind kind, const Ptr<Scene>& scene) {
    if (kind == Change::Kind::Pop) {
        // Popping an empty stack does nothing; only popping the last scene ends the game.
        if (stack.empty())
            return;
        // Keeps the scene alive through leave(), as the stack may have held the last reference to
        // it.
        const Ptr<Scene> leaving = stack.back();
        stack.pop_back();
        leave(*leaving, true);
        if (stack.empty())
            ended = true;
        else
            enter(stack.back(), false);
        return;
    }
    const Ptr<Scene> outgoing = stack.empty() ? nullptr : stack.back();
    const bool replaces = kind == Change::Kind::Replace;
    if (auto played = std::dynamic_pointer_cast<TransitionScene>(scene)) {
        // Both scenes run while the transition plays; the outgoing one leaves at its end.
        input.forgetTouches();
        if (outgoing)
            outgoing->onExitTransitionDidStart();
        played->begin(outgoing);
        // Set before any scene enters, so that changes asked for in their callbacks wait for the
        // transition to finish.
        transition = played;
        transitionReplaces = replaces;
        if (replaces && !stack.empty())
            stack.back() = played;
        else
            stack.push_back(played);
        played->onEnter();
        // The transition enters first, then the incoming scene, which is not yet told that the
        // transition is over.
        enter(played->incoming().self<Scene>(), true);
        return;
    }
    if (outgoing) {
        outgoing->onExitTransitionDidStart();
        // A replaced scene is cleaned up; one that is pushed over only exits, and enters again
        // when the scene above is popped.
        leave(*outgoing, replaces);
    }
    if (replaces && !stack.empty())
        stack.back() = scene;
    else
        stack.push_back(scene);
    // The scene is already on the stack here, so runningScene() names it from within its own
    // onEnter().
    enter(scene, false);
}

void Director::State::finishTransition() {
    // Moving the pointer out clears the member, which lets input and queued changes through again.
    const Ptr<TransitionScene> played = std::move(transition);
    const Ptr<Scene> outgoing = played->takeOutgoing();
    const Ptr<Scene> incoming = played->takeIncoming();
    if (outgoing)
        leave(*outgoing, transitionReplaces);
    // Pushed: the outgoing scene waits beneath, still on the stack under the transition.
    stack.back() = incoming;
    // With A beneath and B incoming, a push has turned the stack from A, transition into A, B; a
    // replacement has turned a lone transition into B. The transition itself leaves only now, and
    // B hears of the finish last.
    played->onExit();
    played->cleanup();
    incoming->onEnterTransitionDidFinish();
}

void Director::State::fixVisibleSize() {
    // Without a frame size the design size stands in, and visibleFixed stays false so that
    // setFrameSize() tries again.
    if (frame.width <= 0 || frame.height <= 0) {
        visible = design;
        return;
    }
    // Fixed height: the whole design height shows, and the width follows the frame, never below the design's.
    visible = Size(std::max(design.width, design.height * frame.width / frame.height), design.height);
    visibleFixed = true;
}

// ---- the director ---------------------------------------------------------------------------------------------

Director::Director(Services& services, Graphics& graphics) : state_(std::make_unique<State>(services, graphics)) {
    // Checked only in builds with assertions on.
    assert(!theDirector && "one director per process");
    theDirector = this;
}

Director::~Director() {
    // The scenes leave as the program ends, so that their nodes let go of each other.
    for (auto it = state_->stack.rbegin(); it != state_->stack.rend(); ++it)
        state_->leave(**it, true);
    // During a transition the top of the stack is the transition itself, so the two scenes it
    // holds are taken out and left separately.
    if (state_->transition) {
        if (Ptr<Scene> outgoing = state_->transition->takeOutgoing())
            state_->leave(*outgoing, true);
        if (Ptr<Scene> incoming = state_->transition->takeIncoming())
            state_->leave(*incoming, true);
    }
    state_->stack.clear();
    state_->transition.reset();
    // Cleared last, so that scenes can still reach the director while they leave.
    theDirector = nullptr;
}

Director& Director::get() {
    assert(theDirector && "no director");
    return *theDirector;
}

Director* Director::current() {
    return theDirector;
}

// ---- scenes ---------------------------------------------------------------------------------------------------

void Director::runWithScene(Ptr<Scene> scene) {
    if (!scene)
        return;
    // The first scene enters at once, without waiting for a frame. If a scene is on the stack or a
    // change is waiting, this becomes a queued replacement.
    if (state_->stack.empty() && state_->changes.empty()) {
        state_->change(State::Change::Kind::Push, scene);
        return;
    }
    replaceScene(std::move(scene));
}

void Director::replaceScene(Ptr<Scene> scene) {
    if (scene)
        state_->changes.push_back({State::Change::Kind::Replace, std::move(scene)});
}

void Director::pushScene(Ptr<Scene> scene) {
    if (scene)
        state_->changes.push_back({State::Change::Kind::Push, std::move(scene)});
}

void Director::popScene() {
    // Only queued, so several pops in a row take effect one after another.
    state_->changes.push_back({State::Change::Kind::Pop, nullptr});
}

void Director::end() {
    // frame() does nothing from the next call on; a frame already under way runs to its end.
    state_->ended = true;
}

bool Director::hasEnded() const {
    return state_->ended;
}

Scene* Director::runningScene() const {
    // While a transition plays this is the transition, not either of its two scenes.
    return state_->top();
}

bool Director::isInTransition() const {
    return state_->transition != nullptr;
}

// ---- screen ---------------------------------------------------------------------------------------------------

void Director::setDesignResolution(Size design) {
    if (design.width <= 0 || design.height <= 0) {
        logError("A design resolution of {} x {} is no size; keeping {} x {}", design.width, design.height,
                 state_->design.width, state_->design.height);
        return;
    }
    state_->design = design;
    // A new design size works the visible size out again, even when it was already fixed.
    state_->fixVisibleSize();
}

void Director::setFrameSize(Size pixels) {
    state_->frame = pixels;
    // The visible width is chosen once, at launch; later shapes of the window get bars.
    if (!state_->visibleFixed)
        state_->fixVisibleSize();
}

Size Director::frameSize() const {
    return state_->frame;
}

Size Director::designSize() const {
    return state_->design;
}

Size Director::visibleSize() const {
    return state_->visible;
}

Vec2 Director::visibleOrigin() const {
    return {};
}

// The largest area of the visible size's shape that fits the frame, centred. A visible 1080 x 1920
// in a frame of 1080 x 2400 has scale 1 and bars of 240 pixels above and below.
Rect Director::viewport() const {
    const Size frame = state_->frame;
    const Size shown = state_->visible;
    if (frame.width <= 0 || frame.height <= 0)
        return Rect(Vec2(), shown);
    const float scale = std::min(frame.width / shown.width, frame.height / shown.height);
    const Size filled(shown.width * scale, shown.height * scale);
    return Rect((frame.width - filled.width) / 2, (frame.height - filled.height) / 2, filled.width, filled.height);
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
    const Rect view = viewport();
    const Size shown = state_->visible;
    const float scale = view.width / shown.width;
    // Pixels count downwards and design units upwards, hence the subtraction from the height. In
    // that same frame, pixel (540, 240) becomes (540, 1920), the top edge. Points on the bars fall
    // outside the visible size.
    return {(pixel.x - view.left) / scale, shown.height - (pixel.y - view.bottom) / scale};
}

void Director::setFrameInterval(double seconds) {
    if (seconds > 0)
        state_->interval = seconds;
}

double Director::frameInterval() const {
    return state_->interval;
}

// ---- the frame ------------------------------------------------------------------------------------------------

void Director::frame(double seconds) {
    State& s = *state_;
    // Queued work and scene changes are kept, not dropped, while the animation is stopped.
    if (s.ended || !s.animating)
        return;
    ++s.frames;
    // A negative time counts as none, so nothing runs backwards.
    const float step = static_cast<float>(std::max(seconds, 0.0));

    {
        const std::lock_guard lock(s.workLock);
        // Only the swap happens under the lock. Work that calls runOnNextFrame() can therefore
        // take the lock itself, and what it adds runs in the next frame.
        s.working.swap(s.work);
    }
    for (auto& work : s.working) {
        work();
        // Each piece of work sees the scenes as the one before it left them.
        s.applyChanges();
    }
    s.working.clear();
    if (s.graphics.textures)
        s.graphics.textures->deliver();
    s.applyChanges();

    Scheduler& scheduler = Scheduler::instance();
    // Actions step before updates, so an update sees what the actions did in the same frame.
    scheduler.stepActions(step);
    s.applyChanges();
    scheduler.stepUpdates(step);
    s.applyChanges();

    if (s.transition) {
        // A transition that began earlier in this frame already moves on by this frame's step.
        s.transition->advance(step);
        if (s.transition->isFinished()) {
            s.finishTransition();
            // Carries out the changes that waited for the transition.
            s.applyChanges();
        }
    }
}

void Director::draw(Renderer& renderer) {
    // Only the top of the stack is visited from here; an empty stack draws nothing.
    if (Scene* scene = state_->top())
        scene->visit(renderer, Transform{}, 255);
}

void Director::runOnNextFrame(std::function<void()> work) {
    if (!work)
        return;
    // The lock lets other threads hand work to the thread that runs the frames.
    const std::lock_guard lock(state_->workLock);
    state_->work.push_back(std::move(work));
}

void Director::stopAnimation() {
    state_->animating = false;
}

void Director::startAnimation() {
    state_->animating = true;
}

bool Director::isAnimating() const {
    return state_->animating;
}

std::uint64_t Director::frameCount() const {
    return state_->frames;
}

// ---- input ----------------------------------------------------------------------------------------------------

void Director::touchBegan(int id, Vec2 design) {
    Scene* scene = state_->top();
    if (!scene || state_->transition)
        return;
    // The scene is handed over only when a touch begins; later events of the touch are passed on
    // by its id alone.
    state_->input.touchBegan(*scene, id, design);
    // Changes asked for by a touch handler are made at once, even while the animation is stopped.
    state_->applyChanges();
}

void Director::touchMoved(int id, Vec2 design) {
    if (state_->transition)
        return;
    state_->input.touchMoved(id, design);
    state_->applyChanges();
}

void Director::touchEnded(int id, Vec2 design) {
    if (state_->transition)
        return;
    state_->input.touchEnded(id, design);
    state_->applyChanges();
}

void Director::touchCancelled(int id, Vec2 design) {
    if (state_->transition)
        return;
    state_->input.touchCancelled(id, design);
    state_->applyChanges();
}

void Director::keyPressed(KeyCode key) {
    Scene* scene = state_->top();
    // As with touches, keys do nothing without a scene or during a transition.
    if (!scene || state_->transition)
        return;
    state_->input.keyPressed(*scene, key);
    state_->applyChanges();
}

void Director::keyReleased(KeyCode key) {
    Scene* scene = state_->top();
    if (!scene || state_->transition)
        return;
    state_->input.keyReleased(*scene, key);
    state_->applyChanges();
}

// ---- services -------------------------------------------------------------------------------------------------

Services& Director::services() const {
    return state_->services;
}

Graphics& Director::graphics() const {
    return state_->graphics;
}

Renderer& Director::renderer() const {
    // This and the accessors below follow pointers held in the services and graphics, so the one
    // asked for must have been set.
    return *state_->graphics.renderer;
}

Clock& Director::clock() const {
    return *state_->services.clock;
}

Random& Director::random() const {
    return *state_->services.random;
}

Audio& Director::audio() const {
    return *state_->services.audio;
}

Host& Director::host() const {
    return *state_->services.host;
}

Browser& Director::browser() const {
    return *state_->services.browser;
}

TextureCache& Director::textures() const {
    return *state_->graphics.textures;
}

FrameCache& Director::frames() const {
    return *state_->graphics.frames;
}

AnimationCache& Director::animations() const {
    return *state_->graphics.animations;
}

} // namespace marlovex
