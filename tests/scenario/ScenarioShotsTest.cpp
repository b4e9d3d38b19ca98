// Screenshots of every room and popup of the clinic as a player reaches them, over a new player's short lists and
// over a long-played save whose lists run past the screen, to look at beside the art. Each shot is taken by taps
// alone, and every screen must have drawn without a missing picture or an error.

#include "scenario/PlayerHands.h"

#include "clinic/SavePopups.h"
#include "engine/render/Sprite.h"
#include "pharmacy/MixLayer.h"
#include "records/ResultLayer.h"
#include "supply/BuyPopup.h"
#include "supply/GetitemLayer.h"
#include "supply/Man.h"
#include "supply/StoreLayer.h"

namespace marlovex::testing {
namespace {

class ShotsScenario : public ClinicScenario, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        if (GetParam())
            prepareLongPlayedSave();
        launch(1, [](ScriptedRandom& rolls) {
            // Patients wait at the desk to be examined, and no gatherer dozes off.
            rolls.script(0, 20, {0});
            rolls.script(0, 1000, {1000});
        });
    }

    /// Every recipe of the second and third steps known, every herb held, a mix and saved attempts for each
    /// disease of the first step, death records, seven beds taken and eight gatherers at work.
    void prepareLongPlayedSave() {
        store("UPDATE UserTable SET u_gold = 987654, u_fame = 25, u_medical = 350, u_death = 12, p_count = 500;");
        store("UPDATE MedicineTable SET i_perfect = 1, i_have = 12 WHERE i_level IN (2, 3);");
        store("UPDATE HerbTable SET i_have = 23;");
        store("INSERT INTO DKMedicineTable SELECT NULL, i_symptom, i_adverse, i_mixherb, '1/0', i_medicine, 0, i_no "
              "FROM MedicineTable WHERE i_level = 1;");
        for (int record = 0; record < 12; ++record)
            store("INSERT INTO ResultTable VALUES (NULL, " + std::to_string(record % 7) + ", " +
                  std::to_string(record % 9) + ", " + std::to_string(record % 6) +
                  ", '6/9/14', '알수없는약', '6/9', "
                  "'14/8', '0/1', '4/42', 999, 0);");
        for (int disease = 0; disease <= 8; ++disease)
            for (int attempt = 0; attempt < 4; ++attempt)
                store("INSERT INTO SaveMix VALUES (NULL, " + std::to_string(disease) + ", '" +
                      std::to_string(3 + attempt) + "/42/46/" + std::to_string(71 + attempt) +
                      "', '6/9/10/14', '14/8/11/3', '0/1/1/0');");
        for (int bed = 0; bed < 7; ++bed)
            store("INSERT INTO PatientTable VALUES (" + std::to_string(100 + bed) + ", " + std::to_string(bed) + ", " +
                  std::to_string(bed % 9) + ", '6', '6/9', '0/0', 100, 5, 50, " + std::to_string(25 + 10 * bed) +
                  ".0, 0, 2, " + std::to_string(bed) + ", 0, 0, 0);");
        for (int man = 0; man < 8; ++man)
            store("INSERT INTO ManTable VALUES (NULL, 1, " + std::to_string(1 + man) + ");");
        store("UPDATE BedTable SET i_now = i_no % 7 + 1, i_limit = 7;");
    }

    std::string named(const std::string& shot) { return shot + (GetParam() ? "_full" : "_short"); }
    StoreLayer& shop() { return *clinic().child<StoreLayer>("STORE_LAYER"); }
    GetitemLayer& field() { return *clinic().child<GetitemLayer>("YAKCHO_LAYER"); }

    /// The desk patient's consultation, its symptom note and saved attempts, and an in-patient's.
    void shootConsultations() {
        Patient* patient = deskPatient();
        ASSERT_NE(patient, nullptr);
        ASSERT_TRUE(examine(*patient));
        game->wait(1);
        shot(named("consult_desk_mixes"));
        showList(1);
        shot(named("consult_desk_recipes"));
        // The symptom note, and the saved attempts it opens.
        tap(*popup().child("SAVE"));
        game->wait(1);
        shot(named("symptom_note"));
        tap("SAVEBIG");
        game->wait(1);
        ASSERT_NE(clinic().child("SAVEPOPUPS"), nullptr);
        shot(named("saved_attempts"));
        game->back();
        game->wait(1);
        EXPECT_EQ(clinic().child("SAVEPOPUPS"), nullptr);
        tap("SAVECLOSE");
        game->wait(1);
        expectClean();

        if (!clinic().bedPatients.empty()) {
            PatientBed& bed = *clinic().bedPatients.back();
            ASSERT_TRUE(examine(bed));
            game->wait(1);
            shot(named("consult_ward"));
            // The in-patient's note marks its bed until the note and its attempts are closed together.
            tap(*popup().child("SAVE"));
            game->wait(1);
            ASSERT_TRUE(clinic().bedMarker->isVisible());
            EXPECT_EQ(clinic().bedMarker->position(), bed.position() + Vec2(0, 100));
            shot(named("ward_note"));
            tap("SAVEBIG");
            game->wait(1);
            ASSERT_NE(clinic().child("SAVEPOPUPS"), nullptr);
            tap("SAVECLOSE");
            game->wait(1);
            EXPECT_EQ(clinic().child("SAVEPOPUPS"), nullptr);
            EXPECT_FALSE(clinic().savePopups->isVisible());
            EXPECT_FALSE(clinic().bedMarker->isVisible());
        }
    }

    /// Each room on its tab, with the popup it opens.
    void shootRooms() {
        openTab(Tab::Pharmacy);
        shot(named("pharmacy"));
        tap(*clinic().mixLayer->child("AUTO"));
        game->wait(1);
        shot(named("pharmacy_auto"));
        if (const Node* exit = game->findShown("EXIT"))
            tap(*exit);
        game->wait(1);

        openTab(Tab::Store);
        for (const StoreTab tab : {StoreTab::Herbs, StoreTab::Books, StoreTab::Needles}) {
            shop().tabCallback(static_cast<int>(tab));
            game->wait(0.5);
            shot(named("store_" + std::to_string(static_cast<int>(tab))));
        }
        shop().tabCallback(static_cast<int>(StoreTab::Herbs));
        tap(*rowInView(*shop().tableView, 0).child("BUY"));
        game->wait(0.5);
        shot(named("store_buy"));
        tap(*shop().popupView.layer->child("CANCEL"));
        game->wait(0.5);

        openTab(Tab::RecordBook);
        game->wait(1);
        shot(named("records"));

        openTab(Tab::HerbField);
        game->wait(2);
        shot(named("field"));
        const auto working = std::find_if(field().manList.begin(), field().manList.end(),
                                          [](const Ptr<Man>& man) { return man->state == GathererState::Working; });
        if (working != field().manList.end()) {
            // A tap on one at work opens its raise; one holding a herb would hand it over instead.
            tap((*working)->touchRect.centre());
            game->wait(0.5);
            EXPECT_NE(field().upgradeButton, nullptr);
            shot(named("field_upgrade"));
        } else {
            tap(*field().hireButton);
            game->wait(0.5);
            shot(named("field_hire"));
        }
        expectClean();
    }
};

TEST_P(ShotsScenario, EveryRoomAndPopupDrawsWhole) {
    shot(named("ward"));
    ASSERT_NO_FATAL_FAILURE(shootConsultations());
    ASSERT_NO_FATAL_FAILURE(shootRooms());
}

INSTANTIATE_TEST_SUITE_P(Lists, ShotsScenario, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Full" : "Short"; });

} // namespace
} // namespace marlovex::testing
