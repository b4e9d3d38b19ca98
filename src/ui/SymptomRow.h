#pragma once

#include "data/records.h"
#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// The small square icons of symptoms and adverse effects that the consultation, the symptom note, the saved
// attempts, the record book and the discovery popup all draw. A symptom the patient hides shows as a blank, a cured
// one fades, and an adverse effect that was not known when a mix was made stays a blank for good.

namespace marlovex {

class Layer;
class Node;
class Sprite;

/// Fading of a cured symptom.
inline constexpr int kCuredOpacity = 100;

/// "symptom_07.png" and the like; the blank for a hidden symptom.
Picture symptomPicture(int id);
Picture symptomPicture(int id, SymptomState state);
Picture hiddenSymptomPicture();
/// An adverse effect's icon: the blank while it was not known, the "none" icon for a herb without one.
Picture adversePicture(int id, bool known = true);
/// The "nothing here" icon of an empty slot.
Picture emptySlotPicture();

/// An icon of the symptom in its state, added to `parent` (faded when cured).
Sprite& addSymptomIcon(Node& parent, int id, SymptomState state);

/// The consultation's row of symptom buttons: one per symptom of the patient, `step` units apart from `first`. A
/// hidden symptom is a blank that does nothing; the others carry their id as tag and answer with `onTouch`.
struct SymptomRow {
    Vec2 first;
    float step = 80;
    float scale = 5;

    void build(Layer& row, const std::vector<int>& symptoms, const std::vector<SymptomState>& states,
               const Widget::TouchHandler& onTouch) const;
};

} // namespace marlovex
