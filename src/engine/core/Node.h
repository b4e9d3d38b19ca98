#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex {

class Action;
class Renderer;
class Scene;
class TouchListener;
class KeyListener;

/// The tag a node has until one is given; 0 is a real tag.
inline constexpr int kNoTag = -1;

/// How a picture is mixed into what lies beneath it.
enum class Blend { Normal, Additive };

/// A node of the scene graph: a place, a size, a look and children.
///
/// Children live in their parent's unscaled space, measured from its bottom-left corner, and inherit its scale,
/// rotation and mirroring. Children are drawn in order of their drawing order (`order`), equal orders in order of
/// arrival; children with a negative order are drawn beneath their parent's own content. Setters return the node, so
/// that a node is laid out in one statement: `add<Sprite>(...).at(x, y).scale(5)`.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Called once by `create`; a subclass builds its own children here.
    virtual bool init() { return true; }

    // ---- the tree -------------------------------------------------------------------------------------------
    /// Creates a child with `create<T>(args...)`, adds it and returns it for layout.
    template <class T, class... Args>
    T& add(Args&&... args) {
        Ptr<T> child = create<T>(std::forward<Args>(args)...);
        if (!child)
            child = std::make_shared<T>();
        T& result = *child;
        addChild(std::move(child));
        return result;
    }
    /// Adds a child; it keeps its own drawing order. Adding a node that has a parent moves it.
    Node& addChild(Ptr<Node> child);
    Node& addChild(Ptr<Node> child, int order);
    Node& addChild(Ptr<Node> child, int order, int tag);
    Node& addChild(Ptr<Node> child, int order, std::string name);

    /// Removal with clean-up stops the subtree's actions, schedules and listeners. Removing twice does nothing.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node& child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    /// Direct children only, first match, null when absent.
    Node* child(std::string_view name) const;
    Node* child(int tag) const;
    template <class T>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(child(name));
    }
    template <class T>
    T* child(int tag) const {
        return dynamic_cast<T*>(child(tag));
    }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    /// The scene this node is in, or null.
    Scene* scene() const;
    /// The first ancestor (this node included) of type T, or null.
    template <class T>
    T* ancestor() {
        for (Node* node = this; node; node = node->parent())
            if (auto* found = dynamic_cast<T*>(node))
                return found;
        return nullptr;
    }
    /// A strong handle on this node, cast to T (null if it is no T).
    template <class T = Node>
    Ptr<T> self() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T = Node>
    WeakPtr<T> weak() {
        return self<T>();
    }

    // ---- place and look -------------------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    Node& at(Vec2 position);
    Node& at(float x, float y) { return at(Vec2(x, y)); }
    /// The anchor, from (0, 0) bottom-left to (1, 1) top-right of the content, is the point placed at `position`
    /// and the centre of scaling and rotation.
    Vec2 anchor() const { return anchor_; }
    Node& anchor(Vec2 anchor);
    Node& anchor(float x, float y) { return anchor(Vec2(x, y)); }
    /// When set, `position` is the bottom-left corner whatever the anchor; scaling still turns about the anchor.
    bool ignoresAnchor() const { return ignoreAnchor_; }
    Node& ignoreAnchor(bool ignore);
    Size contentSize() const { return contentSize_; }
    virtual Node& contentSize(Size size);

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// The uniform scale (the horizontal one when they differ).
    float scale() const { return scaleX_; }
    Node& scale(float both);
    Node& scale(float x, float y);
    Node& scaleX(float x);
    Node& scaleY(float y);
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    Node& rotation(float degrees);

    /// The node's own flag; an ancestor's flag does not change it.
    bool isVisible() const { return visible_; }
    Node& visible(bool visible);
    /// True when this node and all its ancestors are visible.
    bool isShown() const;

    /// 0 to 255; values outside are clamped. By default a node's opacity multiplies into its children's.
    int opacity() const { return opacity_; }
    Node& opacity(int opacity);
    Node& cascadeOpacity(bool cascade);
    bool cascadesOpacity() const { return cascadeOpacity_; }
    Colour colour() const { return colour_; }
    Node& colour(Colour colour);

    int order() const { return order_; }
    /// Changing the drawing order counts as a new arrival among equals.
    Node& order(int order);
    /// When the node arrived among its siblings; equal drawing orders draw in order of arrival.
    std::uint64_t arrival() const { return arrival_; }
    int tag() const { return tag_; }
    Node& tag(int tag);
    const std::string& name() const { return name_; }
    Node& name(std::string name);

    // ---- space ----------------------------------------------------------------------------------------------
    /// Maps this node's space into its parent's.
    Transform localTransform() const;
    /// Maps this node's space onto the design space of the screen.
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The content's box in the parent's space, right for any anchor, rotation and negative scale.
    Rect boundingBox() const;
    /// The content's box on the screen.
    Rect worldBox() const;

    // ---- actions and schedules ------------------------------------------------------------------------------
    /// Runs an action on this node; it starts when the node is in the running scene, and runs while it is hidden.
    Action& run(Ptr<Action> action);
    void stopAllActions();
    void stopAction(const Action& action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    /// Calls `update` every frame while the node is in the running scene.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float seconds) { (void)seconds; }
    /// Calls `callback` every `interval` seconds (every frame when 0) until unscheduled; one key, one schedule.
    void schedule(std::function<void(float)> callback, float interval, std::string key);
    /// Calls `callback` once after `delay` seconds.
    void scheduleOnce(std::function<void(float)> callback, float delay, std::string key);
    void unschedule(std::string_view key);
    void unscheduleAll();

    // ---- input ----------------------------------------------------------------------------------------------
    /// A touch listener on this node, ordered with the node's drawing order (topmost first, a node after its
    /// children). `swallow`: a touch it takes reaches no later listener.
    TouchListener& listenTouches(bool swallow = false);
    KeyListener& listenKeys();
    void removeListeners();
    const std::vector<Ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<Ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // ---- life -----------------------------------------------------------------------------------------------
    /// True while the node is in the running scene (between `onEnter` and `onExit`).
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions, schedules and listeners of this node and its subtree.
    virtual void cleanup();

    // ---- drawing --------------------------------------------------------------------------------------------
    /// Draws this node and its visible subtree. `parentWorld` maps the parent's space onto the screen.
    virtual void visit(Renderer& renderer, const Transform& parentWorld, int parentOpacity);
    /// Draws this node's own content; `world` maps this node's space onto the screen.
    virtual void draw(Renderer& renderer, const Transform& world, int opacity);

protected:
    /// Sorts the children by drawing order, if an order changed since the last sort.
    void sortChildren();
    /// For subclasses whose look depends on a colour or opacity change.
    virtual void lookChanged() {}

private:
    friend class Director;
    friend class Scheduler;
    friend class InputDispatcher;
    void setParent(Node* parent) { parent_ = parent; }
    /// One action step of this node's actions; those started during it wait for the next step.
    void stepActions(float seconds);
    void dropFinishedActions();
    /// Within the parent: drawing order first, then arrival.
    bool drawsBefore(const Node& other) const;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    bool childrenUnsorted_ = false;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool cascadeOpacity_ = true;
    int opacity_ = 255;
    Colour colour_ = kWhite;
    int order_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    bool running_ = false;

    std::vector<Ptr<TouchListener>> touchListeners_;
    std::vector<Ptr<KeyListener>> keyListeners_;

    std::vector<Ptr<Action>> actions_;
    bool steppingActions_ = false;
    bool listedForActions_ = false;
    bool updateScheduled_ = false;
};

} // namespace marlovex
