/*
 * Brings the pharmacy, the store and the consultation popup into chosen states by touch and by
 * direct calls, then saves pictures of them. Frames are run before each picture so that what the
 * last touch started can play. The pictures are not compared with anything: a shot counts as good
 * when it could be taken, and judging the look is left to a person.
 */
#include "TutorialRoomsFixture.h"

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "tutorial/TMixLayer.h"
#include "tutorial/TPatientpopup.h"
#include "tutorial/TStoreLayer.h"
#include "ward/BedRoomLayer.h"

#include <filesystem>

namespace marlovex::testing {
namespace {

/// Draws the tutorial's rooms as a player sees them and leaves the pictures in the build's screenshots folder.
class TRoomsShotTest : public TutorialRoomsTest {
protected:
    // A failed assertion leaves only this helper, so the test goes on to its later pictures.
    void shoot(const std::string& name) {
        const std::filesystem::path path = std::filesystem::current_path() / "screenshots" / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(shot(path.string())) << name;
    }
};

TEST_F(TRoomsShotTest, Pharmacy) {
    TMixLayer& mix = room<TMixLayer>();
    mix.addHerb(3);
    mix.addHerb(71);
    mix.openHerb();
    // Pulls the card straight down before moving it aside, and leaves the herb at (700, 1000) for
    // the first picture. The next drag picks it up from that same point, so the two must change
    // together.
    drag({165, 1200}, {{165, 1150}, {165, 1050}, {700, 1000}});
    frames(30);
    shoot("tutorial_pharmacy.png");
    drag({700, 1000}, {{500, 550}});
    drag({165, 950}, {{165, 900}, {165, 800}, {500, 550}});
    frames(150);
    shoot("tutorial_pharmacy_pot.png");
    director->touchBegan(2, {540, 354});
    director->touchEnded(2, {540, 354});
    frames(60);
    shoot("tutorial_pharmacy_result.png");
}

TEST_F(TRoomsShotTest, Store) {
    TStoreLayer& shop = room<TStoreLayer>();
    tapNamed(shop, "btn_1");
    // Buying starts closed; without this the BUY tap below would open no popup.
    shop.setBuyingClosed(false);
    frames(10);
    shoot("tutorial_store.png");
    tapOn(*shop.table->cellAtIndex(1)->child("BUY"));
    frames(10);
    shoot("tutorial_store_popup.png");
}

TEST_F(TRoomsShotTest, Consultation) {
    graphics->frames().addSheet("character/characterlist.plist");
    FakeTutorial& guide = tutorial();
    dkmedicine_item mix;
    mix.i_symptom = {6, 14};
    mix.i_adverse = {9, 3};
    // One flag for each entry of `i_adverse`, in the same order: effect 9 is known, 3 is not.
    mix.i_know = {1, 0};
    mix.i_makeherb = {3, 71};
    guide.dkMedicines.push_back(mix);
    medicine_item known;
    known.i_no = 2;
    known.i_name = "습수환";
    known.i_symptom = {6, 14};
    known.i_adverse = {9, 48};
    known.i_have = 2;
    guide.medicines.push_back(known);
    auto ward = create<BedRoomLayer>();
    guide.addChild(ward, 3);
    TPatientpopup& sheet = room<TPatientpopup>(5);
    sheet.setLayer(*ward);
    sheet.setDKItem(guide.dkMedicines);
    sheet.setMItem(guide.medicines);
    sheet.setListSize({770, 400});
    guide.dkMedicines.push_back(mix);
    // The copy in the list is cut down to one cure and one effect before `changeDKItem` makes its
    // row; effects and flags are shortened together to stay in step.
    guide.dkMedicines.back().i_symptom = {6};
    guide.dkMedicines.back().i_adverse = {9};
    guide.dkMedicines.back().i_know = {1};
    sheet.changeDKItem(true);
    patient_item farmer;
    farmer.p_job = 0;
    farmer.p_content = 4;
    farmer.p_symptom = {6, 14, 3};
    // Puts all three looks of a symptom into one picture, and with only one hidden the disease is
    // still named.
    farmer.p_symptomc = {SymptomState::Shown, SymptomState::Hidden, SymptomState::Cured};
    farmer.p_hp = 62;
    sheet.popup_setting(farmer, false);
    // Row 0 is the older mix, so the selection shows on the lower of the two rows.
    tapOn(*sheet.dkmItemRows[0]->backButton);
    frames(30);
    shoot("tutorial_consultation.png");
    tapNamed(sheet, "tab_1");
    // Switching tabs dropped the selection, so the known medicine needs a tap of its own.
    tapOn(*sheet.mItemRows[0]->backButton);
    frames(30);
    shoot("tutorial_consultation_known.png");
}

} // namespace
} // namespace marlovex::testing
