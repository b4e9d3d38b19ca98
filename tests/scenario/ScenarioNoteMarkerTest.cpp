// The marker over the bed of an in-patient whose symptom note is open: it stands over that bed while the note is
// up, goes when the note and its saved attempts are closed together, and goes when that patient leaves its bed,
// but not when another one does.

#include "scenario/PlayerHands.h"

#include "clinic/SavePopups.h"

namespace marlovex::testing {
namespace {

class NoteMarkerScenario : public ClinicScenario {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        // Two in-patients of the first step's disease 6, both under treatment and in good health.
        for (int bed = 0; bed < 2; ++bed)
            store("INSERT INTO PatientTable VALUES (" + std::to_string(200 + bed) +
                  ", 1, 0, '6', '6/9', '0/0', 100, "
                  "5, 0, 70.0, 0, 2, " +
                  std::to_string(bed * 4) + ", 0, 0, 0);");
        // Patients wait at the desk to be examined.
        launch(1, [](ScriptedRandom& rolls) { rolls.script(0, 20, {0}); });
    }

    Sprite& marker() { return *clinic().bedMarker; }

    /// Opens the symptom note from the in-patient's consultation.
    void noteOf(PatientBed& bed) {
        ASSERT_TRUE(examine(bed));
        tap(*popup().child("SAVE"));
        game->wait(0.5);
        ASSERT_TRUE(clinic().savePopups->isVisible());
    }
};

TEST_F(NoteMarkerScenario, TheMarkerPointsAtTheNotedBedUntilTheNoteAndItsAttemptsCloseTogether) {
    PatientBed* noted = inBed(4);
    ASSERT_NE(noted, nullptr);
    ASSERT_FALSE(marker().isVisible());
    noteOf(*noted);
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(marker().position(), noted->position() + Vec2(0, 100));
    EXPECT_EQ(clinic().markedBed, 201);

    // Back to the note from the attempts: the bed stays marked.
    tap("SAVEBIG");
    game->wait(0.5);
    ASSERT_NE(clinic().child("SAVEPOPUPS"), nullptr);
    tap(*clinic().child("SAVEPOPUPS")->child("SAVESMALL"));
    game->wait(0.5);
    EXPECT_TRUE(clinic().savePopups->isVisible());
    EXPECT_TRUE(marker().isVisible());

    // Closing both lets go of the bed.
    tap("SAVEBIG");
    game->wait(0.5);
    tap(*clinic().child("SAVEPOPUPS")->child("SAVECLOSE"));
    game->wait(0.5);
    EXPECT_EQ(clinic().child("SAVEPOPUPS"), nullptr);
    EXPECT_FALSE(clinic().savePopups->isVisible());
    EXPECT_FALSE(marker().isVisible());
    expectClean();
}

TEST_F(NoteMarkerScenario, OnlyTheNotedPatientsDeathTakesTheMarkerAway) {
    PatientBed* noted = inBed(4);
    PatientBed* other = inBed(0);
    ASSERT_NE(noted, nullptr);
    ASSERT_NE(other, nullptr);
    noteOf(*noted);
    ASSERT_TRUE(marker().isVisible());

    other->patient->p_hp = 0.01f;
    ASSERT_TRUE(waitUntil([&] { return inBed(0) == nullptr; }, 10));
    EXPECT_TRUE(marker().isVisible()) << "another patient's death took the marker";

    noted->patient->p_hp = 0.01f;
    ASSERT_TRUE(waitUntil([&] { return inBed(4) == nullptr; }, 10));
    EXPECT_FALSE(marker().isVisible());
    EXPECT_EQ(clinic().markedBed, kNone);
}

TEST_F(NoteMarkerScenario, TheDeskPatientsNoteMarksNoBed) {
    Patient* patient = deskPatient();
    ASSERT_NE(patient, nullptr);
    PatientBed* noted = inBed(4);
    ASSERT_NE(noted, nullptr);
    noteOf(*noted);
    ASSERT_TRUE(marker().isVisible());
    tap("SAVECLOSE");
    game->wait(0.5);
    EXPECT_FALSE(marker().isVisible());

    noteOf(*noted);
    ASSERT_TRUE(marker().isVisible());
    ASSERT_TRUE(examine(*patient));
    tap(*popup().child("SAVE"));
    game->wait(0.5);
    EXPECT_TRUE(clinic().savePopups->isVisible());
    EXPECT_FALSE(marker().isVisible());
}

} // namespace
} // namespace marlovex::testing
