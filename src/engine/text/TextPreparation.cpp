#include "engine/text/TextPreparation.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/Graphics.h"
#include "engine/text/Label.h"

#include <deque>
#include <memory>

namespace marlovex {
namespace {

constexpr const char* kScheduleKey = "prepare text";

void collectLabels(Node& node, std::deque<WeakPtr<Label>>& labels) {
    if (auto* label = dynamic_cast<Label*>(&node))
        labels.push_back(label->weak<Label>());
    for (const Ptr<Node>& child : node.children())
        collectLabels(*child, labels);
}

} // namespace

void prepareTextAhead(Node& owner, const std::vector<Node*>& roots, int lettersPerFrame) {
    auto labels = std::make_shared<std::deque<WeakPtr<Label>>>();
    for (Node* root : roots)
        if (root != nullptr)
            collectLabels(*root, *labels);
    // The schedule belongs to `owner` and ends with it, so the reference cannot outlive it.
    owner.schedule(
        [&owner, labels, lettersPerFrame](float) {
            Renderer* renderer = Director::get().graphics().renderer;
            // Without a renderer nothing is drawn, so there is nothing to make ahead.
            if (renderer == nullptr)
                labels->clear();
            int budget = lettersPerFrame;
            while (!labels->empty() && budget > 0) {
                const Ptr<Label> label = labels->front().lock();
                if (label && !label->prepare(*renderer, label->worldTransform(), budget))
                    return;
                labels->pop_front();
            }
            if (labels->empty())
                owner.unschedule(kScheduleKey);
        },
        0, kScheduleKey);
}

} // namespace marlovex
