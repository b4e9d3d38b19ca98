#include "engine/action/Actions.h"

namespace marlovex {

namespace {

/// A step that happens once, at the action step where it is reached.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> work) : Action(0), work_(std::move(work)) {}

    void start(Node& target) override {
        Action::start(target);
        done_ = false;
    }

    void update(float) override {
        if (done_)
            return;
        done_ = true;
        // Held: the step may remove the node, and the steps after it still need it.
        const Ptr<Node> held = target()->weak_from_this().lock();
        work_(*target());
    }

private:
    std::function<void(Node&)> work_;
    bool done_ = false;
};

} // namespace

Ptr<Action> place(Vec2 position) {
    return std::make_shared<Instant>([position](Node& node) { node.at(position); });
}

Ptr<Action> show() {
    return std::make_shared<Instant>([](Node& node) { node.visible(true); });
}

Ptr<Action> hide() {
    return std::make_shared<Instant>([](Node& node) { node.visible(false); });
}

Ptr<Action> call(std::function<void()> work) {
    return std::make_shared<Instant>([work = std::move(work)](Node&) {
        if (work)
            work();
    });
}

Ptr<Action> removeSelf() {
    return std::make_shared<Instant>([](Node& node) { node.removeFromParent(true); });
}

} // namespace marlovex
