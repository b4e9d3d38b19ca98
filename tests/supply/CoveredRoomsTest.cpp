#include "SupplyFixture.h"

#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/input/Touch.h"

#include <gtest/gtest.h>

#include <functional>

namespace marlovex::testing {
namespace {

// The store and the herb field under what the clinic raises over them: the consultation, the level-up dialog, the
// quit dialog and the rare-item popup. A tap that lands on the cover reaches nothing beneath it.
class CoveredRoomsTest : public SupplyTest {
protected:
    void SetUp() override {
        SupplyTest::SetUp();
        // Four fame short of the next level, and five gatherers: the fifth stands clear of the dialogs' buttons.
        store("UPDATE UserTable SET u_fame = 28;");
        for (int i = 0; i < 5; ++i)
            store("INSERT INTO ManTable VALUES (NULL, 1, 1);");
    }

    patient_item waiting{.p_no = 1, .p_symptom = {1, 2}, .p_symptomc = {SymptomState::Shown, SymptomState::Shown}};
};

TEST_F(CoveredRoomsTest, NoTapOnACoverReachesTheStoresButtonsOrTheGatherersBeneath) {
    const struct {
        const char* cover;
        /// A dim layer over the whole screen, where the consultation's frame leaves the field's left edge free.
        bool wholeScreen;
        std::function<void(GameScene&, patient_item&)> raise;
    } covers[] = {
        {"consultation", false,
         [](GameScene& scene, patient_item& patient) {
             dynamic_cast<Patientpopup*>(scene.patientPopup)->popup_setting(&patient, false, kHintCount);
         }},
        {"level-up", true, [](GameScene& scene, patient_item&) { scene.updateFame(4, true, 0); }},
        {"quit dialog", true, [](GameScene& scene, patient_item&) { scene.onKeyReleased(KeyCode::Back); }},
        {"rare item", true, [](GameScene& scene, patient_item&) { scene.getItemPopup(15, true, 11); }},
    };
    for (const auto& c : covers) {
        SCOPED_TRACE(c.cover);
        open();
        clinic->spawnHold = true;
        openTab(Tab::Store);
        c.raise(*clinic, waiting);
        wait(1);
        // The fourth row's buy button lies under the consultation's frame as under the dim layers.
        tap(buyOnRow(3));
        EXPECT_FALSE(storeRoom().popupView.layer->isVisible());

        clinic->showTab(Tab::HerbField);
        Man& man = *field().manList[4];
        man.state = GathererState::HoldingHerb;
        man.herbNo = 1;
        const int before = stock(1);
        tapAt(man.touchRect.centre());
        if (c.wholeScreen)
            tapAt(field().hireButton->worldBox().centre());
        EXPECT_EQ(man.state, GathererState::HoldingHerb);
        EXPECT_EQ(field().child("BUYPOPUP"), nullptr);
        EXPECT_EQ(stock(1), before);
    }
}

} // namespace
} // namespace marlovex::testing
