#pragma once

#include "EngineFixture.h"

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace marlovex::testing {

/// The headless engine, with a swipe: the gesture that scrolls views.
struct WidgetStage : HeadlessEngine {
    /// Presses at `from`, moves to `to` in `steps` equal moves with a frame before each, and releases there.
    void swipe(Vec2 from, Vec2 to, int steps = 4) {
        press(from);
        for (int step = 1; step <= steps; ++step) {
            frames(1);
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            drag(from + (to - from) * share);
        }
        release(to);
    }
};

/// A frame of a given size, without a texture: enough for sizes and hit tests.
inline Ptr<SpriteFrame> box(float width, float height) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = "box";
    frame->originalSize = Size(width, height);
    frame->rect = Rect(0, 0, width, height);
    return frame;
}

inline const char* phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Cancelled:
        return "cancelled";
    }
    return "?";
}

/// What the widgets of a test heard, one line an event, such as "ok began".
struct EventLog {
    /// A touch handler that writes "<who> <phase>".
    Widget::TouchHandler handler(const std::string& who) {
        return [this, who](Widget&, TouchPhase phase) { lines.push_back(who + " " + phaseName(phase)); };
    }
    std::vector<std::string> lines;
};

} // namespace marlovex::testing
