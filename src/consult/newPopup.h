#pragma once

#include "data/records.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

// The celebration of a newly known recipe, after a perfect cure with a mix of the player's own or the purchase of
// a prescription book. It shows the recipe's symptoms, adverse effects and herbs as black shapes under an unknown
// jar while its title plays, then bursts with light, reveals the jar, the name and the icons in colour, and offers
// a close button. A new one is made for every recipe; it removes itself when closed and writes nothing.

namespace marlovex {

class Sprite;

class newPopup : public ColourLayer {
public:
    /// Tags of the icons: symptoms from 0, adverse effects from 10, herbs from 20.
    static constexpr int kSymptomTags = 0;
    static constexpr int kAdverseTags = 10;
    static constexpr int kHerbTags = 20;
    static constexpr int kMostIcons = 5;

    bool init() override;
    /// The recipe revealed; called right after creation.
    void setItem(const medicine_item& recipe);

    /// Where the herb of that index stands across, for a recipe of `count` herbs, from the popup's centre.
    static float herbOffset(int index, int count);

private:
    void startSound();
    void endAnimation();
    void endAnimation2();
    void touchEvent(Widget& sender, TouchPhase phase);
    void colourIcons(Colour colour);
    /// A step that calls a member of this popup while it exists.
    Ptr<class Action> step(void (newPopup::*member)());

    Size visibleSize;
    medicine_item medicine;
    Sprite* icon = nullptr;
    bool closing_ = false;
};

} // namespace marlovex
