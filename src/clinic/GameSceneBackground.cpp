#include "clinic/GameScene.h"

#include "clinic/Visitor.h"
#include "engine/render/Sprite.h"
#include "ui/Looks.h"
#include "ward/BedRoomLayer.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

namespace marlovex {
namespace {

/// A candle, lamp or butterfly of the front room, in the base picture's own pixels.
struct Decoration {
    std::string_view pattern;
    int frames;
    float x;
    float y;
    /// Hung from its top rather than standing on its bottom.
    bool hangs = false;
};

struct RoomLook {
    std::array<Decoration, 3> decorations;
    int decorationCount;
};

constexpr float kDecorationDelay = 0.1f;

/// Steps 1 to 5; the last step looks like the fifth. Step 2's second candle flickers between frames 1 and 3, which
/// is drawn apart below.
constexpr std::array<RoomLook, 5> kRooms{{
    {{{{"step01candle_{:02d}.png", 2, 219, 94}}}, 1},
    {{{{"step02candle_01_{:02d}.png", 2, 74, 81}}}, 1},
    {{{{"step03candle_{:02d}.png", 2, 86, 110}}}, 1},
    {{{{"step04lamp_01_{:02d}.png", 2, 55, 126, true}, {"step04lamp_02_{:02d}.png", 4, 126, 84}}}, 2},
    {{{{"step05deco_{:02d}.png", 2, 177, 44},
       {"step05butterfly_{:02d}.png", 3, 122, 63},
       {"step05lamp_{:02d}.png", 2, 241, 86}}},
     3},
}};

constexpr int kLastLookedStep = static_cast<int>(kRooms.size());

Sprite& addDecoration(Node& base, const Ptr<Animation>& animation, float x, float y, bool hangs) {
    auto& sprite = base.add<Sprite>();
    sprite.anchor(0.5f, hangs ? 1.0f : 0.0f).at(x, y);
    return loopAnimation(sprite, animation);
}

} // namespace

void GameScene::changeBackUi(int step) {
    const int looked = kClinicSteps.clamp(step) > kLastLookedStep ? kLastLookedStep : kClinicSteps.clamp(step);
    const RoomLook& room = kRooms[static_cast<std::size_t>(looked - 1)];
    removeChildByName("BACKGROUND");
    // The ward's floor follows the clinic's step; a house call keeps the floor of its own house until it ends.
    if (BedRoomLayer* ward = bedRoom(); ward != nullptr && !ward->questMode)
        ward->mapSetting(step);

    auto& base = add<Sprite>(frame(fmt::format("step{:02d}_base.png", looked)));
    base.anchor(0.5f, 1).at(visibleSize.width / 2, visibleSize.height).scale(kPixelScale).order(-1).name("BACKGROUND");
    for (int i = 0; i < room.decorationCount; ++i) {
        const Decoration& look = room.decorations[static_cast<std::size_t>(i)];
        addDecoration(base, numberedFrames(look.pattern, 1, look.frames, kDecorationDelay), look.x, look.y, look.hangs);
    }
    if (looked == 2)
        addDecoration(base, namedFrames({"step02candle_02_01.png", "step02candle_02_03.png"}, kDecorationDelay), 188,
                      73, false);
    visitorThreshold = marlovex::visitorThreshold(step, visitorThreshold);
}

} // namespace marlovex
