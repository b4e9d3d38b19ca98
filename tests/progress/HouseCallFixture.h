#pragma once

// The clinic past its first step over a fresh save file, every sheet and shared animation loaded, with the ways a
// player meets a visitor and goes on a house call: the visitor's arrival by a scripted roll, and taps.

#include "app/LoadingLists.h"
#include "app/SharedAnimations.h"
#include "clinic/Ward.h"
#include "consult/Patientpopup.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "progress/ProgressFixture.h"
#include "progress/Qman.h"
#include "ui/Toast.h"
#include "ward/BedRoomLayer.h"
#include "ward/PatientBed.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace marlovex::testing {

class HouseCallScene : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        for (std::string_view sheet : loading::kSheets)
            graphics->frames().addSheet(sheet);
        sharedAnimations::registerAll(graphics->frames(), graphics->animations());
        store("UPDATE UserTable SET u_back = 2, u_fame = 10, u_gold = 1000;");
        // The recipe of disease 0 is known and in stock, and every village patient has that disease.
        store("UPDATE MedicineTable SET i_perfect = 1, i_have = 20 WHERE i_medicine = 0;");
    }

    /// Opens the clinic with no patients coming, so that only the visitor and the house call happen.
    GameScene& openQuiet() {
        GameScene& scene = open();
        scene.spawnHold = true;
        return scene;
    }

    /// Lays an in-patient of the clinic's own, under treatment, in the lowest free bed and lets it settle there.
    Ptr<PatientBed> admitOwnPatient(int no, float hp) {
        auto record = std::make_shared<patient_item>();
        record->p_no = no;
        record->p_hp = hp;
        record->p_pay = 100;
        record->p_requtation = 2;
        record->p_symptom = {1, 2};
        record->p_symptomc = {SymptomState::Shown, SymptomState::Shown};
        clinic->makePatientBed(record);
        Ptr<PatientBed> own = clinic->bedPatients.back();
        wait(2.6);
        return own;
    }

    /// The quiet clinic with one in-patient of its own, lying in bed 0 under treatment.
    Ptr<PatientBed> openWithInPatient() {
        openQuiet();
        return admitOwnPatient(40, 60);
    }

    /// The next one-second step sends a visitor offering this call; no other visitor follows.
    Qman& bringVisitor(int kind, int variant) {
        recording.random.script(0, 3, {variant});
        recording.random.script(0, 1, {kind});
        recording.random.script(0, 500, {500, 0});
        wait(1.1);
        if (!clinic->qman)
            throw std::runtime_error("no visitor came");
        return *clinic->qman;
    }

    /// Village patients of disease 0 with plain symptoms, health 90 and the first job.
    void scriptVillage() {
        recording.random.script(0, 14, {0});
        recording.random.script(70, 90, {90});
        recording.random.script(0, 20, {0});
    }

    void tapAt(Vec2 point) {
        director->touchBegan(1, point);
        frames(1);
        director->touchEnded(1, point);
        frames(1);
    }
    void tap(const Node& node) { tapAt(node.worldBox().centre()); }
    void press(std::string_view button) { tap(*clinic->child(button)); }
    void tapDialog(std::string_view button) { tap(*clinic->questDialog->child(button)); }
    void backKey() {
        director->keyReleased(KeyCode::Back);
        frames(1);
    }

    Patientpopup& popup() { return *dynamic_cast<Patientpopup*>(clinic->patientPopup); }
    BedRoomLayer& ward() { return *clinic->bedRoom(); }

    /// Treats an in-patient whose consultation the tap opened with the first known medicine, by the popup's taps.
    void giveKnownMedicine() {
        tap(*popup().child("tab_1"));
        tap(*popup().tableView->cellAtIndex(0));
        tap(*popup().child("CHUBANG"));
    }
    /// Cures a village patient perfectly and discharges it once its health allows, as a player waits for it.
    void cureAndDischarge(const Ptr<PatientBed>& patient) {
        tap(*patient);
        ASSERT_TRUE(popup().isOpen);
        ASSERT_EQ(popup().nowItem, patient->patient.get());
        giveKnownMedicine();
        wait(3);
        ASSERT_EQ(patient->patient->p_hpstate, TreatmentState::AllCured);
        for (int second = 0; second < 12 && patient->patient->p_hp < 90; ++second)
            wait(1);
        tap(*patient);
        ASSERT_TRUE(popup().isOpen);
        // The discharge button arms at the popup's first tick.
        wait(0.1);
        tap(*popup().child("IPWON"));
        EXPECT_FALSE(popup().isOpen);
        wait(1.5);
    }

    int storedGold() { return storedNumber("SELECT u_gold FROM UserTable;"); }
    int storedFame() { return storedNumber("SELECT u_fame FROM UserTable;"); }
    int inPatientRows() { return storedNumber("SELECT COUNT(*) FROM PatientTable;"); }

    /// Saves a picture of the running scene into the folder that MARLOVEX_SHOTS names, else beside the save file.
    void screenshot(const std::string& name) {
        const char* kept = std::getenv("MARLOVEX_SHOTS");
        EXPECT_TRUE(shot((kept != nullptr ? std::string(kept) : directory.path.string()) + "/" + name + ".png"));
    }

    /// Holds the whole save file until it goes out of scope.
    struct Lock {
        explicit Lock(const std::string& path) : holder(path) { EXPECT_TRUE(holder.execute("BEGIN EXCLUSIVE;")); }
        Database holder;
    };
};

} // namespace marlovex::testing
