#pragma once

#include "engine/app/Application.h"
#include "engine/core/Ptr.h"

// The game's application object: it opens the desktop window when there is no view yet, sets the screen up and
// starts the intro.

namespace marlovex {

class Scene;

class GameApplication : public Application {
public:
    bool launch() override;
    /// Only the frame loop stops; nothing is paused or stored.
    void enterBackground() override;
    void enterForeground() override;
    ContextAttributes contextAttributes() const override;

protected:
    /// The scene the game opens on: the intro. Launching fails when it cannot be built.
    virtual Ptr<Scene> firstScene();
};

} // namespace marlovex
