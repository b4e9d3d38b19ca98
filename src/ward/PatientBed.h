#pragma once

#include "data/records.h"
#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

#include <string>

// An admitted patient lying in a ward bed. It holds the patient's record, shows a look that follows the record's
// health, carries the falling or rising health marker and plays a dose taken in bed; the clinic decides the rest.

namespace marlovex {

/// An in-patient's anchor, so that it lies on its bed's mattress.
inline constexpr Vec2 kLying{0.5f, 0.22f};
/// An in-patient's drawing order on the ward, over its bed.
inline constexpr int kInPatientOrder = 1;

class PatientBed : public Sprite {
public:
    /// Sprite's marker values for a dose's hand-off to the clinic's loop.
    static constexpr float kIdle = 0.05f;
    static constexpr float kDoseEnded = 0.999f;

    /// Binds the sprite to its record and shows the look its health calls for.
    void CharacterSetting(Ptr<patient_item> record);
    void setMinus();
    void setPlus();
    /// One dose: -1 a perfect prescription, else the count of adverse effects that meet uncured symptoms.
    void EatMedicine(int n);
    void EatEnd(Sprite& effect);
    /// Shows one of the looks (1 normal, 2 sick, 3 critical) as frame and tag.
    void showLook(int look);

    std::string imageStem;
    Ptr<patient_item> patient;
    int perfect = 0;
    int unknownRecipe = -1;
    int damage = 0;
    int bedIndex = -1;
    float fallRate = 0;
    float riseRate = 0;
    int foundRecipe = -1;
    bool newMedicine = false;
    bool damaged = false;
    float eatPhase = kIdle;
    bool ready = false;
    Rect touchRect;
    /// The patient has a row in the save file: a ward patient, not one of a house call's.
    bool ownRow = false;
};

/// The look a health calls for: below 30 critical, below 80 sick, else normal.
int bedLookFor(float hp);

} // namespace marlovex
