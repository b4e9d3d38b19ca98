#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

// The settings, pushed over the clinic by its settings button: sound on or off, the tutorial again, a review in
// the store, and back to the clinic. Above the buttons the fifth clinic room with five physicians in the worn
// costume and a bubble asking for a review.

namespace marlovex {

class SettingScene : public Layer {
public:
    static Ptr<Scene> createScene();
    static Ptr<SettingScene> create();

    using Layer::init;
    bool init() override;

    void touchEvent(Widget& sender, TouchPhase type);
    /// Stores the sound setting, 1 on and 0 off; false, with an error line, when it was not stored.
    static bool dbrws(int value);

private:
    void addTiles();
    void addClinicRoom();
    void addPhysicians();
    void addBubble();
    void addButtons();
    void switchSound(Widget& button);

    Size visible_;
};

} // namespace marlovex
