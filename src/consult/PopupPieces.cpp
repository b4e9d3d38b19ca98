#include "consult/PopupPieces.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "ui/SpeechBubble.h"

#include <fmt/format.h>

namespace marlovex {

void registerAnimationOnce(std::string_view name, std::string_view pattern, int count, float delay) {
    Director& director = Director::get();
    if (director.animations().find(name))
        return;
    auto animation = std::make_shared<Animation>();
    animation->delay = delay;
    for (int number = 1; number <= count; ++number)
        animation->frames.push_back(director.frames().resolve(frame(fmt::format(fmt::runtime(pattern), number))));
    director.animations().add(std::string(name), std::move(animation));
}

Node& addConsultBubble(Node& popup, std::string_view text, Vec2 at) {
    constexpr int kAbovePopup = 3;
    NineSlice& bubble = addSpeechBubble(popup, std::string(text));
    bubble.at(at).order(kAbovePopup).scale(0);
    bubble.run(sequence(easeBounceOut(scaleTo(0.5f, 1)), delay(2.0f), removeSelf()));
    return bubble;
}

} // namespace marlovex
