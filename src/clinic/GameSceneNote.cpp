#include "clinic/GameScene.h"

#include "clinic/SavePopups.h"
#include "consult/SavedAttempts.h"
#include "engine/base/Log.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Looks.h"
#include "ward/PatientBed.h"

#include <algorithm>
#include <fmt/format.h>

namespace marlovex {
namespace {

/// The note's title and icons stand in a row from the right edge of the screen, an icon every 80 units.
constexpr float kIconStep = 80;
constexpr float kMarkerRise = 100;

} // namespace

void GameScene::savePopupMake(patient_item& patient, bool fromBed) {
    if (savePopups == nullptr)
        return;
    logDebug("savePopupMake fromBed : {}", fromBed);
    // The bed of a noted in-patient is marked, so that the player finds it again.
    if (bedMarker != nullptr) {
        const auto bed = std::find_if(bedPatients.begin(), bedPatients.end(),
                                      [&](const Ptr<PatientBed>& sprite) { return sprite->patient.get() == &patient; });
        if (!fromBed) {
            bedMarker->visible(false);
        } else if (bed != bedPatients.end()) {
            markedBed = (*bed)->bedIndex;
            bedMarker->at((*bed)->position() + Vec2(0, kMarkerRise)).visible(true);
        }
    }
    savePopups->item = &patient;
    savePopups->visible(true);
    Node* data = savePopups->child("DATA");
    if (data == nullptr)
        return;
    data->removeAllChildren();

    const std::string title(noteTitle(patient));
    const NoteSymptoms note = marlovex::noteSymptoms(patient);
    noteDisease = patient.p_content;
    saveDisease = patient.p_content;
    noteName = title;
    noteSymptoms = note.symptoms;
    noteStates = note.states;

    const float right = visibleSize.width / 2;
    const auto count = static_cast<float>(patient.p_symptom.size());
    Label& name = data->add<Label>(title, 40.0f);
    name.anchor(1, 0.5f).at(right + 485 - kIconStep * count, 0);
    if (auto* paper = savePopups->child<NineSlice>("DATABACK"))
        paper->contentSize(Size(name.contentSize().width / kPixelScale + 16 * count + 12, 31));
    for (std::size_t j = patient.p_symptom.size(); j-- > 0;) {
        const SymptomState state = j < patient.p_symptomc.size() ? patient.p_symptomc[j] : SymptomState::Shown;
        const std::string picture = state == SymptomState::Hidden
                                        ? std::string("symptom_unnone.png")
                                        : fmt::format("symptom_{:02d}.png", patient.p_symptom[j]);
        auto& icon = data->add<Sprite>(frame(picture));
        icon.anchor(1, 0.5f).at(right + 495 - kIconStep * static_cast<float>(j), 0).scale(kPixelScale);
        if (state == SymptomState::Cured)
            icon.opacity(100);
    }
}

void GameScene::makeSaveMedicine() {
    if (savePopups == nullptr)
        return;
    if (auto refusal =
            savesPopup.open(*this, db, *savePopups, NoteSymptoms{noteSymptoms, noteStates}, noteName, noteDisease))
        showToast(std::string(*refusal));
}

} // namespace marlovex
