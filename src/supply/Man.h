#pragma once

#include "clinic/GathererWork.h"
#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

// A hired gatherer on the herb field: it works, now and then dozes off, finds a herb and holds it up in a bubble
// until it is taken. Only its level is kept in the save file; the rest starts afresh with the clinic.

namespace marlovex {

class Man : public Sprite {
public:
    /// Starts the animation of its state. A surprised gatherer moves on to returning and then to work by itself.
    /// A raise's look change runs apart and is never cut short here.
    void animationChange();
    /// The herb is taken: the bubble and the herb shrink away and the work starts over.
    void getItem();
    /// The raise's look change has ended.
    void upgradeEnd();
    /// Blinks into its new look after a raise; taps and the work step pass it by until the blink has ended.
    void startUpgrade(int newLook);
    /// Sets the level and what follows from it; the look follows a raise's blink instead.
    void setLevel(int newLevel);

    GathererState state = GathererState::Working;
    int workCount = 0;
    int workLimit = 0;
    int sleepChance = 0;
    int manNo = 0;
    int level = 1;
    int herbNo = 0;
    int look = 1;
    bool isUpgrading = false;
    Rect touchRect;

private:
    void loop(const char* kind);
    void showHerb();
};

} // namespace marlovex
