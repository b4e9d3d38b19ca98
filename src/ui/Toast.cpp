/*
 * Builds the toast as one zero-scaled sprite with its picture and its text as children, so that
 * scaling or hiding that one node acts on both.
 */
#include "ui/Toast.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Looks.h"

namespace marlovex {

using namespace std::chrono_literals;

Sprite& addToast(Node& parent, float x, float y, int order) {
    auto& toast = parent.add<Sprite>();
    toast.anchor(0.5f, 0.5f).at(x, y).scale(0).visible(false).order(order);
    toast.add<Sprite>(file("ui/toastmessage_base.png")).anchor(0.5f, 0.5f).scale(kPixelScale);
    toast.add<Label>("", 35.0f).tag(kToastTextTag);
    return toast;
}

void showToast(Sprite& toast, std::string text) {
    if (auto* label = toast.child<Label>(kToastTextTag))
        label->text(std::move(text));
    // Without this, the hide at the end of an earlier sequence could cut the new message short.
    toast.stopAllActions();
    toast.visible(true);
    toast.run(sequence(easeBackOut(scaleTo(0.3s, 1)), delay(1.5s), scaleTo(0.3s, 0), hide()));
}

} // namespace marlovex
