#pragma once

#include "data/records.h"

#include <vector>

// What the tutorial's consultation popup needs of the tutorial, which owns the patients, the ward's in-patient and
// the medicines made in the lesson. The popup finds it among its ancestors.
//
// The medicine lists are the tutorial's, handed to the popup once: the medicines made without a known recipe in
// the order they were made (a new one is appended at the end), and the known recipes. Giving a medicine of the
// first list erases its record from the list, so the give operations read what they need of it first.

namespace marlovex {

class TPopupHost {
public:
    virtual ~TPopupHost() = default;

    /// A player-made medicine to the patient at the desk; `result` is -1 for a perfect prescription, else the
    /// number of harmful adverse effects. Uses the medicine up (`TPatientpopup::deleteDKItem`) and closes the popup.
    virtual void patientDKEatOut(int result, dkmedicine_item& medicine) = 0;
    /// A known recipe to the patient at the desk; uses one dose (`TPatientpopup::deleteMItem`) and closes the popup.
    virtual void patientMEatOut(int result, medicine_item& medicine) = 0;
    /// A player-made medicine to the in-patient under treatment; as patientDKEatOut.
    virtual void patientDKEatOut2(int result, dkmedicine_item& medicine) = 0;
    /// The desk patient leaves the queue, just before it is laid in a bed.
    virtual void patientOut() = 0;
    /// Lays the popup's patient in the first free bed.
    virtual void makePatientBed(patient_item& patient) = 0;
    /// Opens the symptom memo for the patient; the popup closes with it.
    virtual void savePopupMake(patient_item& patient) = 0;
    /// A dose of a known recipe used: one less in the stored stock.
    virtual void updateMedicine(int recipeNo) = 0;
    /// A player-made medicine used; the tutorial stores nothing for it.
    virtual void deleteDKMedicine(int no) = 0;
};

} // namespace marlovex
