/*
 * Rebuilds the note's content from the patient on each call and returns the same facts as plain
 * values, so the saved attempts can be opened later without the patient.
 */
#include "consult/SymptomNote.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Looks.h"
#include "ui/SymptomRow.h"

namespace marlovex {

SymptomNote fillSymptomNote(Node& data, Node& back, const patient_item& patient, float width) {
    SymptomNote note{patient.p_content, std::string(noteTitle(patient)), noteSymptoms(patient)};
    data.removeAllChildren();
    const auto count = static_cast<float>(patient.p_symptom.size());
    auto& title = data.add<Label>(note.title, 40.0f);
    // For width 1080 and two symptoms the title ends at 865, while the icons end at 1035 and 955.
    title.anchor(1, 0.5f).at(width / 2 + 485 - 80 * count, 0);
    // In the background's own units: the title, 80 units an icon and a margin, at scale 5.
    back.contentSize(Size(title.contentSize().width / 5 + 16 * count + 12, 31));
    // Counts down from the last symptom; testing before the decrement keeps the unsigned index
    // from wrapping and skips an empty list.
    for (std::size_t j = patient.p_symptom.size(); j-- > 0;) {
        const SymptomState state = j < patient.p_symptomc.size() ? patient.p_symptomc[j] : SymptomState::Shown;
        addSymptomIcon(data, patient.p_symptom[j], state)
            .anchor(1, 0.5f)
            .at(width / 2 + 495 - 80 * static_cast<float>(j), 0)
            .scale(kPixelScale);
    }
    return note;
}

} // namespace marlovex
