/*
 * Lets tests drive the real popup with taps and then inspect the popup, the patient, the save file
 * and the clinic's records. A test first writes recipes and mixes into the save file, then calls
 * loadMedicines, which reads them and puts the popup on screen, and then opens it for a patient.
 * The popup's requests arrive at FakeClinic through the host interfaces. The popup works on the
 * fixture's own medicine lists, so a change made on either side is visible on the other.
 */
#pragma once

// The consultation over a stand-in clinic: a headless engine, a real save file in a fresh directory, and a layer
// that plays the scene's part, doing what the save file needs and writing down the rest.

#include "consult/ConsultHost.h"
#include "consult/Patientpopup.h"
#include "consult/newsavesPopup.h"
#include "data/Player.h"
#include "data/SaveFileFixture.h"
#include "data/dbrw.h"
#include "engine/EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GraphicsSet.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace marlovex::testing {

// Answers the popup's questions from public fields that a test may set beforehand, and appends
// what it is asked to do to vectors the test reads afterwards. Nothing is decided here, so an
// unexpected entry comes from the code under test.
class FakeClinic : public Layer, public ConsultHost, public SavesHost {
public:
    // One medicine handed to a patient. The kind tells desk from bed and known recipe from the
    // player's own mix, because the two sorts of medicine are numbered separately: number 2 can be
    // a recipe and a mix at once.
    struct Given {
        std::string kind;
        int result;
        int number;
    };

    void patientMEatOut(int result, medicine_item& medicine) override { give("desk known", result, medicine.i_no); }
    void patientDKEatOut(int result, dkmedicine_item& medicine) override { give("desk mix", result, medicine.i_no); }
    void patientMEat(int result, medicine_item& medicine) override { give("bed known", result, medicine.i_no); }
    void patientDKMEat(int result, dkmedicine_item& medicine) override { give("bed mix", result, medicine.i_no); }

    int occupiedBeds() const override { return beds; }
    bool bedLock() const override { return locked; }
    // Keeps the address, not a copy, so the patient must outlive the clinic's record of it.
    void makePatientBed(patient_item& patient) override { admitted.push_back(&patient); }
    void deskPatientToWard() override { calls.emplace_back("toWard"); }
    void patientOut() override { calls.emplace_back("patientOut"); }
    void paitentBedOut() override { calls.emplace_back("paitentBedOut"); }

    void savePopupMake(patient_item& patient, bool fromBed) override {
        // Remembers which patient the note was asked for, while the call text tells whether the
        // request came from a bed or the desk.
        noted = &patient;
        calls.emplace_back(fromBed ? "note bed" : "note desk");
    }
    // These two requests reach the real save file, so a test can query the database after a row is
    // deleted or a dose is used. Both need db to be set.
    void deleteDKMedicine(int no) override { db->deleteDK(no); }
    void updateMedicine(int recipeNo) override { db->deleteMedicine(recipeNo); }
    void setArg(int n) override { hints.push_back(n); }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    void soundPlay(int effect) override { sounds.push_back(effect); }
    void removeSave() override { slot.remove(); }
    bool saveCloseAllowed() override { return closeAllowed; }

    /// Forgets what it was asked so far.
    void forget() {
        // Clears the records only. The settings beds, locked and closeAllowed, the database and
        // the slot keep their state, so a test can go on in the same situation.
        given.clear();
        admitted.clear();
        calls.clear();
        hints.clear();
        toasts.clear();
        sounds.clear();
        noted = nullptr;
    }

    // Borrowed from the fixture, which sets it in SetUp before the popup is created.
    dbrw* db = nullptr;
    int beds = 0;
    bool locked = false;
    bool closeAllowed = true;
    SavesPopupSlot slot;
    std::vector<Given> given;
    std::vector<patient_item*> admitted;
    std::vector<std::string> calls;
    std::vector<int> hints;
    std::vector<std::string> toasts;
    std::vector<int> sounds;
    patient_item* noted = nullptr;

private:
    void give(std::string kind, int result, int number) { given.push_back({std::move(kind), result, number}); }
};

/// A patient of the given symptoms, all shown, in good health.
inline patient_item patientWith(std::vector<int> symptoms, int disease = 0, int job = 0) {
    // The states are sized from the symptoms before these are moved into the patient; the other
    // way round the size would be read from a moved-from vector. One state per symptom is what
    // keeps the two lists parallel.
    patient_item patient;
    patient.p_job = job;
    patient.p_content = disease;
    patient.p_symptomc.assign(symptoms.size(), SymptomState::Shown);
    patient.p_symptom = std::move(symptoms);
    patient.p_hp = 80;
    return patient;
}

// Owns everything a consultation needs and builds it afresh for each test. The save file path
// comes from the SaveFileFixture base, which is constructed before the members, so db can be
// initialised from it.
class ConsultTest : public ::testing::Test, public SaveFileFixture {
protected:
    /// The sprite sheets of the game's pictures, from the baked assets beside the test program.
    static constexpr std::array<std::string_view, 24> kSheets{"ui/questbtn.plist",
                                                              "ui/bedroom_img.plist",
                                                              "ui/effects/effect_img.plist",
                                                              "ui/another_img.plist",
                                                              "ui/lastimg.plist",
                                                              "ui/danup.plist",
                                                              "ui/jejosil_img.plist",
                                                              "ui/deaddog.plist",
                                                              "ui/popup_img.plist",
                                                              "ui/mainback.plist",
                                                              "ui/gemgem.plist",
                                                              "ui/symptom_img.plist",
                                                              "ui/herb_img.plist",
                                                              "ui/tutorial_last.plist",
                                                              "ui/velmunui.plist",
                                                              "ui/storeimg.plist",
                                                              "ui/rareitem.plist",
                                                              "ui/foundpopup.plist",
                                                              "ui/yakchoui.plist",
                                                              "ui/collectimg.plist",
                                                              "ui/deathnote.plist",
                                                              "ui/sickshop.plist",
                                                              "character/characterlist.plist",
                                                              "character/velmun_costume.plist"};

    void SetUp() override {
        // Without an offscreen renderer nothing below can work, so the assertion ends the setup
        // here.
        ASSERT_NE(pictures, nullptr);
        engine.graphics = pictures->graphics();
        // The sheets are registered before the popup is created, so that pictures can be found by
        // name when its widgets are built.
        for (std::string_view sheet : kSheets)
            pictures->frames().addSheet(sheet);
        ASSERT_TRUE(start().ok());
        // Player is used through its class and not through an object, so its values would carry
        // over from one test to the next. Loading the same row each time gives every test the same
        // start.
        Player::applyRow(kLoadTimePlayer);
        Player::InitData();
        Player::u_sound = 1;
        clinic = create<FakeClinic>();
        clinic->db = &db;
        engine.scene->addChild(clinic);
        // The popup is created but not yet placed in the clinic; loadMedicines does that once a
        // test has prepared its save file.
        popup = create<Patientpopup>();
        ASSERT_NE(popup, nullptr);
    }

    /// Known recipes in stock and mixes of the player's own, as the save file holds them, handed to the popup.
    void loadMedicines() {
        // The lists are members because the popup goes on using them: deleting a mix in the popup
        // shortens mixes, and a test that edits known sees the new stock in the rows. Rows written
        // to the save file after this point are not in them.
        known = db.selectM();
        mixes = db.selectDK();
        popup->setDKItem(mixes);
        popup->setMItem(known);
        clinic->addChild(popup, 6, std::string("PATIENTP_LAYER"));
        engine.frames();
    }

    /// A recipe made known with `have` doses, and a mix of the player's own, in the save file.
    void knowRecipe(int no, int have) {
        // Call this before loadMedicines. It updates an existing row, so a number that the table
        // lacks changes nothing and still succeeds.
        ASSERT_TRUE(run("UPDATE MedicineTable SET i_perfect = 1, i_have = " + std::to_string(have) +
                        " WHERE i_no = " + std::to_string(no) + ";"));
    }
    void storeMix(const std::string& symptoms, const std::string& adverse, const std::string& know) {
        // NULL lets SQLite assign the number, so mixes stored in an empty table become 1, 2, 3 in
        // the order of the calls. The lists are separated by slashes, and know holds one mark for
        // each adverse effect: "9/99" goes with "1/0".
        ASSERT_TRUE(run("INSERT INTO DKMedicineTable VALUES (NULL, '" + symptoms + "', '" + adverse + "', '1/2/3', '" +
                        know + "', -1, 0, -1);"));
    }

    void open(patient_item& patient, bool bed = false, int hint = 1) {
        // The popup gets the patient's address and a prescription changes that very patient, so it
        // must stay alive while the popup is open. The default hint of 1 stands for a hint already
        // given; pass 0 to see the first one.
        popup->popup_setting(&patient, bed, hint);
        engine.frames();
    }

    /// Taps the centre of a widget on screen.
    void tap(const Node& node) {
        // The box is taken at the moment of the tap, so the node must already be laid out. The
        // frames afterwards let the popup react before the test looks at it.
        engine.tap(node.worldBox().centre());
        engine.frames();
    }
    Node& named(std::string_view name) {
        Node* node = popup->child(name);
        // A missing child is reported without ending the test. The empty static node then stands
        // in for it, so the caller has a valid reference and the remaining checks still run.
        EXPECT_NE(node, nullptr) << name;
        static Node none;
        return node ? *node : none;
    }

    /// Drawn at half the design size; it outlives the engine, whose pictures it holds.
    std::unique_ptr<GraphicsSet> pictures = GraphicsSet::offscreen(540, 960, Size(1080, 1920));
    // Declared after the pictures and before the clinic and popup. Members are destroyed in
    // reverse order, so the nodes held below are released before the engine.
    HeadlessEngine engine;
    dbrw db{path};
    Ptr<FakeClinic> clinic;
    Ptr<Patientpopup> popup;
    KnownMedicines known;
    PlayerMedicines mixes;
};

} // namespace marlovex::testing
