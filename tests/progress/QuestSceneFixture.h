#pragma once

// The clinic sent on a gentry or palace house call, with every sheet and shared animation of the game loaded, and
// the taps a player makes on the scene's patient and its panel buttons.

#include "app/LoadingLists.h"
#include "app/SharedAnimations.h"
#include "consult/Patientpopup.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "progress/ProgressFixture.h"
#include "progress/QuestScene.h"
#include "ward/PatientBed.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace marlovex::testing {

class QuestSceneTest : public ProgressTest {
protected:
    static constexpr int kReward = 5000;

    void SetUp() override {
        ProgressTest::SetUp();
        for (std::string_view sheet : loading::kSheets)
            graphics->frames().addSheet(sheet);
        sharedAnimations::registerAll(graphics->frames(), graphics->animations());
    }

    /// The clinic at clinic step `step`, switched over into a house call of `kind` that the visitor offered.
    GameScene& onCall(SceneCall kind, int step = 3) {
        store(fmt::format("UPDATE UserTable SET u_back = {};", step));
        open();
        clinic->questKind = static_cast<int>(kind);
        clinic->questReward = kReward;
        clinic->visitorOn = true;
        clinic->questTransition = 1;
        clinic->OutQuest();
        frames(1);
        return *clinic;
    }

    /// Where a screenshot goes: the folder named by MARLOVEX_SHOTS when set, else the test's own folder.
    std::string shotPath(std::string_view name) const {
        const char* kept = std::getenv("MARLOVEX_SHOTS");
        return (kept != nullptr ? std::string(kept) : directory.path.string()) + "/" + std::string(name);
    }

    PatientBed& patient() { return *clinic->questBed; }
    Node& scene() { return *clinic->child("QUESTNODE"); }
    Patientpopup& popup() { return *dynamic_cast<Patientpopup*>(clinic->patientPopup); }

    void tapAt(Vec2 point) {
        director->touchBegan(1, point);
        frames(1);
        director->touchEnded(1, point);
        frames(1);
    }
    void press(std::string_view button) { tapAt(clinic->child(button)->worldBox().centre()); }
    std::string pictureOf(std::string_view button) {
        return clinic->child<Button>(button)->picture().shownPicture().name;
    }

    /// Cures every symptom, as a fitting prescription would, and gives it as a known medicine.
    void cureAndGive(bool perfect) {
        for (SymptomState& state : patient().patient->p_symptomc)
            state = SymptomState::Cured;
        medicine_item medicine;
        clinic->patientMEat(perfect ? -1 : 0, medicine);
    }
    int achievementProgress() { return storedNumber("SELECT SUM(q_now) FROM QuestTable;"); }
};

} // namespace marlovex::testing
