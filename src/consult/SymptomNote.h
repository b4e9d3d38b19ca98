#pragma once

#include "consult/SavedAttempts.h"
#include "data/records.h"

#include <string>

// The symptom note at the top of the clinic screen: the patient's disease, as far as the player can tell it, and
// its symptoms, kept in view while the player mixes. The scene owns the note window; this fills its content.

namespace marlovex {

class Node;

/// What the note shows, and what its enlarge button hands to the saved attempts.
struct SymptomNote {
    int disease = kNone;
    std::string title;
    NoteSymptoms header;
};

/// Empties `data` and fills it with the patient's title and symptom icons, right-aligned on the note, and sizes
/// `back`, drawn at scale 5, to hold them. `width` is the visible width of the screen.
SymptomNote fillSymptomNote(Node& data, Node& back, const patient_item& patient, float width);

} // namespace marlovex
