// While the new-medicine popup celebrates a recipe, a tap on the ward reaches no bed and no in-patient below it;
// once the popup is closed the same taps work again.

#include "scenario/PlayerHands.h"

namespace marlovex::testing {
namespace {

class NewMedicineTapScenario : public ClinicScenario {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        store("INSERT INTO PatientTable VALUES (300, 1, 0, '6', '6/9', '0/0', 100, 5, 0, 90.0, 0, 2, 4, 0, 0, 0);");
        launch();
    }

    BedRoomLayer& ward() { return *clinic().child<BedRoomLayer>("BED_LAYER"); }
    void tapFreeBed() {
        BedUnder* free = ward().underList[0];
        tap(free->worldBox().centre());
        game->wait(0.5);
    }
};

TEST_F(NewMedicineTapScenario, TheWardAnswersNoTapUnderTheNewMedicinePopup) {
    PatientBed* lying = inBed(4);
    ASSERT_NE(lying, nullptr);
    clinic().makeNewMedicine(6);
    game->wait(0.2);
    ASSERT_NE(clinic().child("NEWPOPUP"), nullptr);

    EXPECT_FALSE(examine(*lying)) << "the consultation opened under the new-medicine popup";
    tapFreeBed();
    EXPECT_FALSE(ward().popupOpen) << "the bedding shop opened under the new-medicine popup";

    game->back();
    game->wait(0.2);
    ASSERT_EQ(clinic().child("NEWPOPUP"), nullptr);
    // The bed lifted under the popup opens its shop at the next tap; then the in-patient answers.
    tapFreeBed();
    EXPECT_TRUE(ward().popupOpen);
    game->back();
    game->wait(0.2);
    EXPECT_TRUE(examine(*lying));
}

} // namespace
} // namespace marlovex::testing
