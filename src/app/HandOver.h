#pragma once

#include "engine/core/Ptr.h"

// Where start-up, the consent screen and the settings hand the player over to the tutorial and to the clinic.

namespace marlovex {

class Scene;

/// The guided first game, a new scene each time: the first run when start-up has marked it so, else a replay.
Ptr<Scene> tutorialScene();
/// The clinic, a new scene each time.
Ptr<Scene> clinicScene();

} // namespace marlovex
