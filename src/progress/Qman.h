#pragma once

#include "clinic/Visitor.h"
#include "engine/render/Sprite.h"

#include <string>

// The quest-giver on the clinic's floor: it walks in from the left, waits with an exclamation mark over its head
// until the physician answers, and walks off again, complaining when it was refused. The clinic decides who comes
// and what is offered, and removes the visitor once it has gone.

namespace marlovex {

class Qman : public Sprite {
public:
    /// Takes on the look named `look` (its walk and stand animations, made once for each look) and walks in.
    void CharacterSetting(std::string look);
    /// Accepted: turns about and walks off.
    void MoveOut();
    /// Refused: says what it thinks of that, turns about and walks off after a second.
    void MoveCancel();
    /// The end of every walk.
    void MoveEndCallFunc();
    /// The look's standing animation, for the dialog's picture.
    Ptr<Animation> standAnimation() const;

    std::string prefix;
    VisitorState state = VisitorState::WalkingIn;
    int kind = 0;
    int variant = 0;
    int reward = 0;

private:
    Ptr<Animation> lookAnimation(const std::string& action, float delay) const;
    void walk(Ptr<Action> lead);
};

} // namespace marlovex
