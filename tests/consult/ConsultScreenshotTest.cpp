#include "ConsultFixture.h"

#include "consult/newPopup.h"
#include "engine/render/SdlRenderer.h"

#include <filesystem>

namespace marlovex::testing {
namespace {

/// Draws the consultation's screens as a player sees them and leaves the pictures in the build's screenshots folder.
class ConsultScreenshotTest : public ConsultTest {
protected:
    /// `inside` is a pixel of the half-size picture that the screen covers.
    void shoot(const std::string& name, int insideX, int insideY) {
        SdlRenderer& renderer = pictures->renderer();
        renderer.beginFrame();
        engine.director.draw(renderer);
        renderer.endFrame();
        const std::filesystem::path shot = std::filesystem::current_path() / "screenshots" / name;
        std::filesystem::create_directories(shot.parent_path());
        ASSERT_TRUE(renderer.savePng(shot.string()));
        // Drawn over nothing, the picture would be as dark there as in its bottom corner.
        EXPECT_NE(renderer.pixel(insideX, insideY), renderer.pixel(5, 955)) << name;
    }
};

TEST_F(ConsultScreenshotTest, Consultation) {
    knowRecipe(2, 2);
    knowRecipe(9, 3);
    storeMix("6/21", "9/99", "1/0");
    storeMix("8/13/30", "15/12/99", "1/1/1");
    loadMedicines();
    patient_item patient = patientWith({6, 21, 13}, 4, 5);
    patient.p_symptomc[1] = SymptomState::Hidden;
    patient.p_hp = 62;
    open(patient, false, 1);
    tap(*popup->tableView->cellAtIndex(1));
    engine.run(0.6);
    shoot("consultation.png", 270, 100);
}

TEST_F(ConsultScreenshotTest, SavedAttempts) {
    saveItem attempt;
    attempt.s_medicine = 11;
    attempt.s_mix = {4, 42, 50};
    attempt.s_sympotm = {6, 9, 13};
    attempt.s_adverse = {14, 8, 99};
    attempt.s_know = {1, 0, 1};
    ASSERT_TRUE(db.insertSave(attempt));
    auto note = create<Layer>();
    clinic->addChild(note);
    const NoteSymptoms header{{6, 9, 13, -1, -1}, {0, 1, 2, -1, -1}};
    ASSERT_EQ(clinic->slot.open(*clinic, db, *note, header, "옴", 11), std::nullopt);
    engine.frames();
    shoot("saved_attempts.png", 270, 200);
}

TEST_F(ConsultScreenshotTest, NewMedicine) {
    Ptr<newPopup> found = create<newPopup>();
    found->setItem(db.updateMedicine(1).value());
    engine.scene->addChild(std::move(found), 11, std::string("NEWPOPUP"));
    engine.run(2.6);
    shoot("new_medicine.png", 270, 360);
}

} // namespace
} // namespace marlovex::testing
