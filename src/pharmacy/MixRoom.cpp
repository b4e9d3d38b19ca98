/*
 * Draws the mixing room and runs the popup that shows a mix's result, working only on the nodes
 * passed in and keeping no state between calls. The backdrop, buttons and popup are built once,
 * and the popup starts hidden. For each result the calls follow an order: clearMixResult empties
 * the popup and shrinks it, showMixResult fills the layer it returned, and popMixResult reveals
 * it. The touch handlers passed in are handed on to the buttons, so what a press does is decided
 * by the caller.
 */
#include "pharmacy/MixRoom.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {

using namespace std::chrono_literals;

void addMixRoom(Node& room, Size visible) {
    const float w = visible.width;
    const float h = visible.height;
    // The room's two large pictures are kept at their own pixels and enlarged on screen, in a 25th of the memory.
    room.add<Sprite>(file("background/mix_back.png")).anchor(0.5f, 1).at(w / 2, h - 545).scale(kPixelScale).order(0);
    room.add<DrawNode>().fillRect({0, 766}, {w, 1294}, Colour{0, 0, 0, 153}).order(0);
    // Drawing orders build the depth: pot_02 at 1, smoke and fire at 2, pot_01 at 3 and this
    // sidebar at 4, so the smoke and the fire show between the two pot pictures.
    room.add<Sprite>(file("ui/mix_sidebar.png")).anchor(0.5f, 1).at(w / 2, h - 545).scale(kPixelScale).order(4);

    Ptr<Animation> smog = numberedFrames("smoke_{:02d}.png", 1, 4, 0.15f);
    Director::get().animations().add("SMOG_ANIM", smog);
    room.add<Sprite>(frame("smoke_01.png"))
        .anchor(0.5f, 0)
        .at(w / 2 - 60, 500)
        .scale(kPixelScale)
        .order(2)
        .run(repeatForever(animate(smog)));
    room.add<Sprite>(file("ui/pot_01.png")).anchor(0.5f, 0.5f).at(w / 2, 450).scale(kPixelScale).order(3);
    room.add<Sprite>(file("ui/pot_02.png")).anchor(0.5f, 0.5f).at(w / 2, 450).scale(kPixelScale).order(1);
    room.add<Sprite>(frame("potfloor_01.png"))
        .anchor(0.5f, 0.5f)
        .at(w / 2, 200)
        .scale(kPixelScale)
        .order(2)
        .run(repeatForever(animate(numberedFrames("potfloor_{:02d}.png", 1, 2, 0.3f))));
}

void addMixButtons(Node& room, float width, const Widget::TouchHandler& onTouch) {
    auto& mix =
        room.add<Button>(frame("make_medi_btn.png"), frame("make_medi_btn_push.png"), frame("make_medi_btn_push.png"));
    // Both buttons report to the same handler, so their names are what tells them apart there.
    mix.name("MIX");
    mix.anchor(0.5f, 0.5f).at(width / 2 - 42, 354).scale(kPixelScale).order(10);
    mix.onTouch(onTouch);
    auto& automatic = room.add<Button>(frame("automake_btn.png"));
    automatic.pressZoom(-0.15f).name("AUTO");
    automatic.anchor(0.5f, 0.5f).at(width / 2 + 380, 250).scale(kPixelScale).order(5);
    automatic.onTouch(onTouch);
}

Node& addMixResultPopup(Node& room, float width, Vec2 closeAt, const Widget::TouchHandler& onClose) {
    auto& popup = room.add<Layer>();
    // One above the mix button's order of 10, so the open popup covers it.
    popup.order(11);
    popup.visible(false);
    auto& base = popup.add<Sprite>(frame("medicine_make_popupbase_01.png"));
    base.anchor(0.5f, 0.5f).at(width / 2, 800).scale(kPixelScale);
    loopAnimation(base, registeredAnimation("makepopup"));
    popup.add<Layer>().name("INNERLAYER");
    auto& close = popup.add<Button>(frame("popup_gold_exit.png"));
    close.pressZoom(-0.15f).name("GOLDCLOSE");
    close.anchor(0.5f, 0.5f).at(closeAt).scale(kPixelScale);
    close.onTouch(onClose);
    return popup;
}

Node& clearMixResult(Node& popup) {
    Node* inner = popup.child("INNERLAYER");
    // Only this layer is emptied; the base picture and the close button are its siblings and stay
    // for the next result.
    inner->removeAllChildren();
    // Stopped before the scale is set, since a bounce still running would go on changing it.
    popup.stopAllActions();
    popup.scale(0.3f);
    return *inner;
}

void showMixResult(Node& content, float width, const std::vector<int>& herbs, const std::string& name,
                   const Picture& jar) {
    // Centres the row with icons 120 apart: three herbs start at width / 2 - 120 and end at width
    // / 2 + 120.
    const float x0 = width / 2 - 60 * static_cast<float>(herbs.size() - 1);
    for (std::size_t g = 0; g < herbs.size(); ++g)
        content.add<Sprite>(frame(fmt::format("herb_{}.png", herbs[g])))
            .anchor(0.5f, 0.5f)
            .at(x0 + 120 * static_cast<float>(g), 680)
            .scale(4);
    content.add<Label>(name, 50.0f).anchor(0.5f, 0.5f).at(width / 2, 800);
    content.add<Sprite>(jar).anchor(0.5f, 0.5f).at(width / 2, 900).scale(kPixelScale);
}

void popMixResult(Node& popup) {
    popup.visible(true);
    // Grows from the 0.3 that clearMixResult set; a popup already at full size would show no
    // bounce.
    popup.run(easeBounceOut(scaleTo(0.5s, 1)));
}

} // namespace marlovex
