/*
 * Builds the bubble from the inside out: the label is created first because its measured width
 * decides the size of the box, and text and tail are then placed by that size.
 */
#include "ui/SpeechBubble.h"

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace marlovex {
namespace {

constexpr float kTextMargin = 50;
constexpr float kBubbleHeight = 80;
constexpr float kTextSize = 30;

} // namespace

NineSlice& addSpeechBubble(Node& parent, std::string text, BubbleTail tail) {
    auto& bubble = parent.add<NineSlice>(file("ui/bubblebox.9.png"));
    auto label = create<Label>(std::move(text), kTextSize);
    label->textColour(kBlack);
    // A text 200 wide gives a box of 250, leaving 25 on each side.
    const Size box(label->contentSize().width + kTextMargin, kBubbleHeight);
    bubble.contentSize(box);
    bubble.anchor(0.5f, 0);
    label->anchor(0.5f, 0.5f).at(box.width / 2, box.height / 2);
    bubble.addChild(label);
    auto& tailPicture = bubble.add<Sprite>(file("ui/bubbleboxtail.png"));
    // Anchored at its top edge, the tail hangs below the box at y 0; flipped at the box's height,
    // it rises above it instead. Either way it lies outside the content size.
    tailPicture.anchor(0.5f, 1);
    if (tail == BubbleTail::Down)
        tailPicture.at(box.width / 2, 0);
    else
        tailPicture.at(box.width / 2, box.height).scaleY(-1);
    return bubble;
}

} // namespace marlovex
