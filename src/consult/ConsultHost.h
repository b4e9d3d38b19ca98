#pragma once

#include "data/records.h"

#include <string>
#include <vector>

// What the consultation popup needs of the scene it opens in. The clinic and the tutorial each implement it; the
// popup finds it among its ancestors, so it never knows which of the two it serves.

namespace marlovex {

/// The known recipes, the one copy in memory that the scene keeps and its screens share.
using KnownMedicines = std::vector<medicine_item>;
/// The player's own mixes, newest first, kept the same way.
using PlayerMedicines = std::vector<dkmedicine_item>;

class ConsultHost {
public:
    virtual ~ConsultHost() = default;

    // ---- giving a medicine: each gives the dose, uses it up through the popup and closes the popup ----------
    // The medicine is the scene's own record: using up a mix takes it out of the scene's list, so the operation
    // reads what it needs of the mix before it asks the popup to use it up.
    /// A known recipe to the patient at the desk.
    virtual void patientMEatOut(int result, medicine_item& medicine) = 0;
    /// A mix of the player's own to the patient at the desk.
    virtual void patientDKEatOut(int result, dkmedicine_item& medicine) = 0;
    /// A known recipe to the in-patient being fed.
    virtual void patientMEat(int result, medicine_item& medicine) = 0;
    /// A mix of the player's own to the in-patient being fed.
    virtual void patientDKMEat(int result, dkmedicine_item& medicine) = 0;

    // ---- the ward ---------------------------------------------------------------------------------------------
    /// Beds taken in the ward.
    virtual int occupiedBeds() const = 0;
    /// Set while the ward admits a patient, and from a discharge's start until the patient has left.
    virtual bool bedLock() const = 0;
    /// Lays the record in the first free bed; the bed owns it from then on.
    virtual void makePatientBed(patient_item& patient) = 0;
    /// Tells the desk patient that its record went to a bed, so that leaving does not end it.
    virtual void deskPatientToWard() = 0;
    /// The desk patient walks off and the queue moves up.
    virtual void patientOut() = 0;
    /// Discharges the in-patient being fed: it pays and leaves.
    virtual void paitentBedOut() = 0;

    // ---- the symptom note and the medicine lists in the save file ---------------------------------------------
    /// Opens the symptom note for the patient.
    virtual void savePopupMake(patient_item& patient, bool fromBed) = 0;
    /// Removes the stored row of a player-made medicine; the lists in memory are the caller's.
    virtual void deleteDKMedicine(int no) = 0;
    /// Takes one dose of a known recipe from the stored stock; the lists in memory are the caller's.
    virtual void updateMedicine(int recipeNo) = 0;
    /// Marks first-time hint n as given.
    virtual void setArg(int n) = 0;

    // ---- feedback -----------------------------------------------------------------------------------------------
    /// The shared toast.
    virtual void showToast(const std::string& text) = 0;
    /// One of the scene's numbered sound effects; silent when sound is off.
    virtual void soundPlay(int effect) = 0;
};

/// What the saved-attempts popup needs of its scene.
class SavesHost {
public:
    virtual ~SavesHost() = default;
    /// Removes the open saved-attempts popup; does nothing when none is open.
    virtual void removeSave() = 0;
    /// Whether closing the note together with the popup is allowed now; the tutorial holds it back until its
    /// script reaches that step.
    virtual bool saveCloseAllowed() { return true; }
};

} // namespace marlovex
