#pragma once

// The tutorial's rooms offscreen over a fresh save file, each in a stand-in for the tutorial that answers the
// rooms' questions as the test sets them and writes down what the rooms told it.

#include "clinic/ClinicFixture.h"
#include "engine/core/Scene.h"
#include "tutorial/TMixHost.h"
#include "tutorial/TPopupHost.h"
#include "tutorial/TStoreHost.h"

#include <string>
#include <vector>

namespace marlovex::testing {

/// What the rooms said to the tutorial, in order, one line a call.
class FakeTutorial : public Layer, public TMixHost, public TStoreHost, public TPopupHost {
public:
    // ---- the answers ----------------------------------------------------------------------------------------
    bool mixAllowed = true;
    bool filterStep = true;
    int knownRecipe = -1;

    // ---- what was said --------------------------------------------------------------------------------------
    std::vector<std::string> calls;
    int mixMessages = 0;
    std::vector<bool> herb3FirstSet;
    std::vector<int> restocked;
    /// The tutorial's own lists, as it hands them to the popup.
    PlayerMedicines dkMedicines;
    KnownMedicines medicines;

    bool mix_okay() override {
        calls.emplace_back("mix_okay");
        return mixAllowed;
    }
    void mix_message() override {
        ++mixMessages;
        calls.emplace_back("mix_message");
    }
    int checkPerfect(int recipeNo) override { return recipeNo == knownRecipe ? 1 : 0; }
    void makeMedicine(int recipeNo) override { calls.push_back("makeMedicine " + std::to_string(recipeNo)); }
    void makeDKMedicine(int no, const std::string& symptoms, const std::string& adverse, const std::string& herbs,
                        const std::string& know, int medicine, int perfect, int recipe) override {
        calls.push_back("makeDKMedicine " + std::to_string(no) + " " + symptoms + " " + adverse + " " + herbs + " " +
                        know + " " + std::to_string(medicine) + " " + std::to_string(perfect) + " " +
                        std::to_string(recipe));
    }

    bool mixTag() override {
        calls.emplace_back("mixTag");
        return filterStep;
    }
    void buy_message(bool open) override { calls.emplace_back(open ? "buy_message open" : "buy_message closed"); }
    void herbRestting(int herb) override {
        restocked.push_back(herb);
        calls.push_back("herbRestting " + std::to_string(herb));
    }
    void setHerb3First(bool first) override { herb3FirstSet.push_back(first); }

    void patientDKEatOut(int result, dkmedicine_item& medicine) override {
        calls.push_back("patientDKEatOut " + std::to_string(result) + " " + std::to_string(medicine.i_medicine));
    }
    void patientMEatOut(int result, medicine_item& medicine) override {
        calls.push_back("patientMEatOut " + std::to_string(result) + " " + std::to_string(medicine.i_no));
    }
    void patientDKEatOut2(int result, dkmedicine_item& medicine) override {
        calls.push_back("patientDKEatOut2 " + std::to_string(result) + " " + std::to_string(medicine.i_medicine));
    }
    void patientOut() override { calls.emplace_back("patientOut"); }
    void makePatientBed(patient_item& patient) override {
        calls.push_back("makePatientBed " + std::to_string(patient.p_no));
    }
    void savePopupMake(patient_item& patient) override {
        calls.push_back("savePopupMake " + std::to_string(patient.p_no));
    }
    void updateMedicine(int recipeNo) override { calls.push_back("updateMedicine " + std::to_string(recipeNo)); }
    void deleteDKMedicine(int no) override { calls.push_back("deleteDKMedicine " + std::to_string(no)); }
};

class TutorialRoomsTest : public ClinicTest {
protected:
    /// A running scene holding the stand-in tutorial; the rooms are added to it.
    FakeTutorial& tutorial() {
        if (!fake) {
            Ptr<Scene> scene = create<Scene>();
            fake = create<FakeTutorial>();
            scene->addChild(fake, 0);
            director->runWithScene(scene);
            frames(1);
        }
        return *fake;
    }

    /// A room built on the save file in the writable directory, added to the tutorial as the tutorial adds it.
    template <class Room>
    Room& room(int order = 3) {
        Ptr<Room> made = create<Room>();
        EXPECT_NE(made, nullptr);
        tutorial().addChild(made, order);
        frames(1);
        return *made;
    }

    /// A tap on the middle of a node.
    void tapOn(const Node& node) { tap(node.toWorld({node.contentSize().width / 2, node.contentSize().height / 2})); }
    void tapNamed(Node& root, std::string_view name) {
        Node* node = root.child(name);
        ASSERT_NE(node, nullptr) << name;
        tapOn(*node);
    }

    void TearDown() override {
        fake.reset();
        ClinicTest::TearDown();
    }

    Ptr<FakeTutorial> fake;
};

} // namespace marlovex::testing
