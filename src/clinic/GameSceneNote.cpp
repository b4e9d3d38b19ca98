/*
 * Shows the symptom note of one patient and opens the saved mixing attempts from it. savePopupMake
 * fills the note and keeps its disease, title and symptoms in members, which makeSaveMedicine
 * later passes on, so the note has to be filled first.
 */
#include "clinic/GameScene.h"

#include "clinic/SavePopups.h"
#include "consult/SymptomNote.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "ward/PatientBed.h"

#include <algorithm>

namespace marlovex {
namespace {

/// The marker floats this far above the noted in-patient's bed.
constexpr float kMarkerRise = 100;

} // namespace

void GameScene::savePopupMake(patient_item& patient, bool fromBed) {
    if (savePopups == nullptr)
        return;
    logDebug("savePopupMake fromBed : {}", fromBed);
    // The bed of a noted in-patient is marked, so that the player finds it again.
    if (bedMarker != nullptr) {
        // The bed is found by the address of its record, so the caller must pass the very object
        // the bed holds; an equal copy would not match.
        const auto bed = std::find_if(bedPatients.begin(), bedPatients.end(),
                                      [&](const Ptr<PatientBed>& sprite) { return sprite->patient.get() == &patient; });
        if (!fromBed) {
            bedMarker->visible(false);
        } else if (bed != bedPatients.end()) {
            markedBed = patient.p_no;
            bedMarker->at((*bed)->position() + Vec2(0, kMarkerRise)).visible(true);
        }
    }
    // The note holds the patient's address, not a copy, so the record has to outlive its use
    // there.
    savePopups->item = &patient;
    savePopups->visible(true);
    Node* data = savePopups->child("DATA");
    Node* paper = savePopups->child("DATABACK");
    if (data == nullptr || paper == nullptr)
        return;
    const SymptomNote note = fillSymptomNote(*data, *paper, patient, visibleSize.width);
    noteDisease = saveDisease = note.disease;
    noteName = note.title;
    noteSymptoms = note.header.symptoms;
    noteStates = note.header.states;
}

void GameScene::makeSaveMedicine() {
    if (savePopups == nullptr)
        return;
    // A value returned by open is the reason for its refusal, shown to the player as a toast; an
    // empty result shows none.
    if (auto refusal =
            savesPopup.open(*this, db, *savePopups, NoteSymptoms{noteSymptoms, noteStates}, noteName, noteDisease))
        showToast(std::string(*refusal));
}

void GameScene::forgetNotedBed(int p_no) {
    // Compares patient numbers, so another patient's departure leaves the marker alone.
    if (markedBed != p_no)
        return;
    markedBed = kNone;
    if (bedMarker != nullptr)
        bedMarker->visible(false);
}

} // namespace marlovex
