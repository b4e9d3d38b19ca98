/*
 * Turns symptom and adverse effect ids into icon pictures and builds sprites or buttons from them.
 * The picture functions decide what is hidden or empty; fading a cured symptom is left to the code
 * that creates the node, since a Picture is chosen by id and hidden state alone.
 */
#include "ui/SymptomRow.h"

#include "data/Numbering.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace marlovex {

Picture symptomPicture(int id) {
    return frame(fmt::format("symptom_{:02d}.png", id));
}

Picture hiddenSymptomPicture() {
    return frame("symptom_unnone.png");
}

Picture symptomPicture(int id, SymptomState state) {
    return state == SymptomState::Hidden ? hiddenSymptomPicture() : symptomPicture(id);
}

Picture emptySlotPicture() {
    return frame("unknowadverse.png");
}

Picture adversePicture(int id, bool known) {
    // Tested before the id, so an unknown entry looks the same even when it is kNoAdverse and does
    // not give away that there is no effect.
    if (!known)
        return hiddenSymptomPicture();
    if (id == kNoAdverse)
        return emptySlotPicture();
    return frame(fmt::format("adverse_{:02d}.png", id));
}

Sprite& addSymptomIcon(Node& parent, int id, SymptomState state) {
    auto& icon = parent.add<Sprite>(symptomPicture(id, state));
    if (state == SymptomState::Cured)
        icon.opacity(kCuredOpacity);
    return icon;
}

void SymptomRow::build(Layer& row, const std::vector<int>& symptoms, const std::vector<SymptomState>& states,
                       const Widget::TouchHandler& onTouch) const {
    for (std::size_t i = 0; i < symptoms.size(); ++i) {
        // A symptom without an entry in `states` counts as shown.
        const SymptomState state = i < states.size() ? states[i] : SymptomState::Shown;
        auto& button = row.add<Button>(Face(symptomPicture(symptoms[i], state)));
        button.at(first.x + step * static_cast<float>(i), first.y).scale(scale);
        // Skipping the rest leaves a hidden symptom without tag or handler, yet it keeps its place
        // in the row. A cured one is only faded and still answers touches.
        if (state == SymptomState::Hidden)
            continue;
        button.tag(symptoms[i]);
        button.onTouch(onTouch);
        if (state == SymptomState::Cured)
            button.opacity(kCuredOpacity);
    }
}

} // namespace marlovex
