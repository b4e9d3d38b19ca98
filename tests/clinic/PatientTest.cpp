#include "clinic/PatientFixture.h"

#include "engine/action/Actions.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "ui/OutcomeEffects.h"

#include <filesystem>
#include <vector>

namespace marlovex::testing {
namespace {

// Looks at direct children only; null when there is no label, and bubblesIn then leaves that
// bubble out.
const Label* bubbleText(const Node& bubble) {
    for (const Ptr<Node>& child : bubble.children())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            return label;
    return nullptr;
}

/// The room's bubbles, by their text.
std::vector<std::string> bubblesIn(const Node& room) {
    std::vector<std::string> texts;
    // Patients and ghosts are children of the room too, so anything that is not a nine-slice is
    // passed over.
    for (const Ptr<Node>& child : room.children())
        if (dynamic_cast<const NineSlice*>(child.get()))
            if (const Label* label = bubbleText(*child))
                texts.push_back(label->text());
    return texts;
}

TEST_F(PatientTest, WalksToItsPlaceInTheQueueAndStandsThereInItsJobsLook) {
    struct Case {
        int job;
        std::string_view walk;
        std::string_view stand;
    };
    // Job 20 uses the same frames for walking and standing, so for it only walkState tells the two
    // apart.
    const std::vector<Case> cases{{0, "peasantmalewalk_0", "peasantmalestand_0"},
                                  {5, "gisaeng01walk_0", "gisaeng01stand_0"},
                                  {9, "classicalscholarwalk_0", "classicalscholarstand_0"},
                                  {20, "grimreaper_0", "grimreaper_0"},
                                  {13, "richmanwalk_0", "richmanstand_0"}};
    missingAssets::take();
    std::vector<Patient*> queue;
    // The place doubles as the number of patients ahead, which sets how far and how long each one
    // walks.
    for (std::size_t place = 0; place < cases.size(); ++place)
        queue.push_back(&walkIn(record(cases[place].job), static_cast<int>(place)));
    run(0.5);
    for (std::size_t place = 0; place < cases.size(); ++place) {
        EXPECT_EQ(queue[place]->walkState, PatientWalkState::Walking);
        // rfind from position 0 tests for a prefix; the frame number is left open because it
        // depends on the moment.
        EXPECT_EQ(frameShown(*queue[place]).rfind(cases[place].walk, 0), 0u) << frameShown(*queue[place]);
    }
    // 3.05 s in all, the same time atDesk() allows for a walk to the desk.
    run(2.55);
    const float deskX = kWidth / 2 - 100;
    for (std::size_t place = 0; place < cases.size(); ++place) {
        Patient& patient = *queue[place];
        SCOPED_TRACE(place);
        // The desk is at 1080 / 2 - 100 = 440, and each place behind it lies one kQueueGap further
        // right.
        EXPECT_NEAR(patient.position().x, deskX + kQueueGap * static_cast<float>(place), 0.01);
        EXPECT_EQ(patient.walkState, place == 0 ? PatientWalkState::AtDesk : PatientWalkState::InLine);
        EXPECT_EQ(patient.look(), DeskLook::Fresh);
        EXPECT_EQ(frameShown(patient).rfind(cases[place].stand, 0), 0u) << frameShown(patient);
        // The tap area is the frame's box: 50 pixels square at scale 5, standing on its place.
        EXPECT_EQ(patient.boundingBox(), Rect(patient.position().x - 125, kQueueY, 250, 250));
    }
    EXPECT_EQ(room->lockReleases, 1) << "only the patient who reached the desk releases the queue";
    // Job 20's walk is kept under its own name even though its frames are named like the standing
    // ones.
    EXPECT_NE(director->animations().find("grimreaperwalk"), nullptr);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
}

TEST_F(PatientTest, DrawsOnceHowItBehavesAtTheDesk) {
    struct Case {
        std::vector<int> rolls;
        bool selfTreat;
        bool wantsBed;
    };
    // A first roll above 16 means self-treatment and needs no second roll. Otherwise a second roll
    // of 15 or more means a bed, so {16, 14} does neither and {16, 15} wants one.
    const std::vector<Case> cases{{{16, 14}, false, false},
                                  {{17}, true, false},
                                  {{20}, true, false},
                                  {{16, 15}, false, true},
                                  {{0, 20}, false, true}};
    for (const Case& c : cases) {
        recording.random.script(0, 20, c.rolls);
        Ptr<Patient> patient = Patient::create();
        patient->CharacterSetting(0, record(0), 100, 1, 440);
        EXPECT_EQ(patient->selfTreat, c.selfTreat);
        EXPECT_EQ(patient->wantsBed, c.wantsBed);
        EXPECT_EQ(patient->examinable, !c.wantsBed) << "a bed seeker is never examined";
        // The tutorial overrides both draws, and a bed seeker becomes examinable again.
        patient->setTutorial();
        EXPECT_FALSE(patient->selfTreat || patient->wantsBed);
        EXPECT_TRUE(patient->examinable);
    }
}

TEST_F(PatientTest, AWaitingPatientExclaimsAtTheDesk) {
    Patient& patient = atDesk(record(0));
    const Node* mark = patient.child("Exclamation");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->position(), Vec2(27, 45));
    EXPECT_TRUE(patient.exclaimed);
    EXPECT_TRUE(patient.examinable);
    EXPECT_EQ(room->sounds, std::vector<int>{8});
    // Unlike the self-treating patient and the bed seeker, this one never reports by itself,
    // however long it stands.
    run(5);
    EXPECT_EQ(patient.eatPhase, EatPhase::Idle) << "it waits to be examined";
}

TEST_F(PatientTest, ASelfTreatingPatientTakesItsOwnMedicineAndReports) {
    Patient& patient = atDesk(record(0), Behaviour::TreatsItself);
    EXPECT_EQ(patient.child("Exclamation"), nullptr);
    ASSERT_EQ(patient.children().size(), 1u);
    EXPECT_EQ(frameShown(dynamic_cast<const Sprite&>(*patient.children()[0])), "imo_in_autohealing_01.png");
    // Its medicine plays 24 frames of 0.1 s, so the report is due 2.4 s after it reaches the desk.
    run(2.3);
    EXPECT_EQ(patient.eatPhase, EatPhase::Idle);
    run(0.2);
    EXPECT_EQ(patient.eatPhase, EatPhase::DoseEnded);
    // Its own medicine changes neither health nor treatment state; eatPhase is the only sign that
    // it is done.
    EXPECT_FLOAT_EQ(patient.item->p_hp, 90);
    EXPECT_EQ(patient.item->p_hpstate, TreatmentState::Untreated);
    run(0.4);
    EXPECT_TRUE(patient.children().empty()) << "the bubble of its medicine fades away";
    EXPECT_TRUE(room->sounds.empty());
}

TEST_F(PatientTest, ABedSeekerSaysSoAndReportsAfterItsBubble) {
    Patient& patient = atDesk(record(0), Behaviour::WantsBed);
    EXPECT_EQ(patient.child("Exclamation"), nullptr);
    EXPECT_FALSE(patient.examinable);
    // This bubble hangs in the room, not on the patient, so the patient's own children would not
    // show it.
    EXPECT_EQ(bubblesIn(*room), std::vector<std::string>{"저 입원을 해야겠어요!"});
    run(1.25);
    EXPECT_EQ(patient.eatPhase, EatPhase::Idle);
    run(0.1);
    EXPECT_EQ(patient.eatPhase, EatPhase::DoseEnded) << "1.35 s after it reached the desk";
    EXPECT_TRUE(bubblesIn(*room).empty());
    EXPECT_EQ(patient.item->p_hpstate, TreatmentState::Untreated);
}

TEST_F(PatientTest, ADoseTakesItsDamageAtOnceAndEndsInTheOutcomeState) {
    // No health left goes before everything, even a perfect dose. Next a perfect dose stays
    // Dosing, and otherwise the symptoms choose between AllCured and UnderTreatment. Health is not
    // held at zero: 40 - 2 x 30 leaves -20.
    struct Case {
        std::string_view what;
        int n;
        bool allCured;
        float hp;
        bool perfect;
        bool newRecipe;
        int damage;
        TreatmentState outcome;
    };
    // The damage roll is scripted to 30: n matches cost n x 30.
    const std::vector<Case> cases{
        {"harmless, symptoms left", 0, false, 90, false, false, 0, TreatmentState::UnderTreatment},
        {"two matches, symptoms left", 2, false, 90, false, false, 60, TreatmentState::UnderTreatment},
        {"one match, all cured", 1, true, 90, false, false, 30, TreatmentState::AllCured},
        {"perfect, its recipe known", -1, true, 90, true, false, 0, TreatmentState::Dosing},
        {"perfect, revealing its recipe", -1, true, 90, true, true, 0, TreatmentState::Dosing},
        {"perfect with no health left", -1, true, 0, true, true, 0, TreatmentState::Dead},
        {"two matches that kill", 2, false, 40, false, false, 60, TreatmentState::Dead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the room owns the earlier patient, so this ends it and a reference to it must not
        // be kept.
        room->removeAllChildren();
        // The patient shares this record, so the test can cure symptoms in it after the walk and
        // read the outcome from it.
        Ptr<patient_item> item = record(0, c.hp);
        Patient& patient = atDesk(item);
        if (c.allCured)
            std::ranges::fill(item->p_symptomc, SymptomState::Cured);
        patient.perfect = c.perfect;
        patient.newMedicine = c.newRecipe ? 7 : kNone;
        // One roll is multiplied by n; an n of 0 or -1 costs nothing, whatever the roll.
        recording.random.script(25, 35, {30});
        patient.EatMedicine(c.n);
        EXPECT_EQ(patient.damage, c.damage);
        EXPECT_FLOAT_EQ(item->p_hp, c.hp - static_cast<float>(c.damage)) << "the damage is taken at once";
        EXPECT_EQ(patient.child("Exclamation"), nullptr);
        EXPECT_FALSE(patient.exclaimed);
        EXPECT_FALSE(patient.examinable) << "nothing more is given while it drinks";
        // Until the drink ends, the health has already dropped but the state has not changed, so
        // code that reads both must wait for DoseEnded.
        EXPECT_EQ(item->p_hpstate, TreatmentState::Untreated);
        // The drink lasts between 1.55 and 1.65 s.
        run(1.55);
        EXPECT_EQ(patient.eatPhase, EatPhase::Idle);
        run(0.1);
        EXPECT_EQ(patient.eatPhase, EatPhase::DoseEnded);
        EXPECT_EQ(item->p_hpstate, c.outcome);
        EXPECT_EQ(patient.damaged, c.damage != 0);
        EXPECT_EQ(patient.foundNew, c.newRecipe);
        run(0.4);
        EXPECT_TRUE(patient.children().empty()) << "the bowl fades and goes";
    }
    // This animation is not among those the fixture registers for the effects.
    EXPECT_NE(director->animations().find("medicine_effect"), nullptr);
}

TEST_F(PatientTest, TheQueueMovesOnPlaceByPlace) {
    const float deskX = kWidth / 2 - 100;
    Patient& first = atDesk(record(0));
    Patient& second = walkIn(record(1), 1);
    run(2.55);
    ASSERT_EQ(second.walkState, PatientWalkState::InLine);
    Patient& third = walkIn(record(2), 2);
    run(1);

    // The desk patient leaves: the one in line steps up, the one still walking in walks one place more.
    first.MoveOut();
    // A patient standing in line is moved at once. One still walking in gets the step added to
    // pendingSteps and takes it as part of its arrival, which brings the count back to 0.
    second.MoveStep(1);
    third.pendingSteps += 1;
    EXPECT_EQ(first.walkState, PatientWalkState::Leaving);
    run(0.55);
    EXPECT_EQ(second.walkState, PatientWalkState::AtDesk);
    EXPECT_NEAR(second.position().x, deskX, 0.01);
    EXPECT_NE(second.child("Exclamation"), nullptr);
    // One release for each patient who reached the desk: the first on arrival, the second on
    // stepping up.
    EXPECT_EQ(room->lockReleases, 2);
    // The third has walked for 1.85 s by now, and for 2.55 s after the next wait.
    run(0.3);
    EXPECT_EQ(third.walkState, PatientWalkState::Walking) << "its walk in is not over yet";
    run(0.7);
    EXPECT_EQ(third.walkState, PatientWalkState::InLine);
    // It walked in for place 2 but ends at place 1, because of the step it was owed.
    EXPECT_NEAR(third.position().x, deskX + kQueueGap, 0.01);
    EXPECT_EQ(third.pendingSteps, 0);

    run(0.5);
    EXPECT_EQ(first.walkState, PatientWalkState::Gone);
    // 440 - 1.2 x 440 = -88, beyond the left edge.
    EXPECT_NEAR(first.position().x, deskX - 1.2f * deskX, 0.01);
    EXPECT_NEAR(first.position().y, kQueueY - 40, 0.01);
}

TEST_F(PatientTest, ItsLookFollowsHowItFeels) {
    struct Case {
        int job;
        int look;
        DeskLook tag;
        std::string_view frame;
    };
    // Look 0 is critical, 1 is sick and 2 is the ordinary standing look.
    const std::vector<Case> cases{{0, 1, DeskLook::Sick, "peasantmalesick_0"},
                                  {0, 0, DeskLook::Critical, "peasantmalecritical_0"},
                                  {20, 1, DeskLook::Sick, "grimreapersick_0"},
                                  {7, 0, DeskLook::Critical, "gisaeng02critical_0"},
                                  {3, 2, DeskLook::Fresh, "peddlerstand_0"}};
    missingAssets::take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job * 10 + c.look);
        room->removeAllChildren();
        Patient& patient = atDesk(record(c.job));
        // An anchor no look uses, to show which looks set their own: sick and critical put it back
        // to the middle of the feet, while the fresh look leaves it alone.
        patient.anchor(0, 0);
        patient.changeEmoticon(c.look);
        run(0.6);
        EXPECT_EQ(patient.look(), c.tag);
        EXPECT_EQ(frameShown(patient).rfind(c.frame, 0), 0u) << frameShown(patient);
        EXPECT_EQ(patient.anchor(), c.tag == DeskLook::Fresh ? Vec2(0, 0) : Vec2(0.5f, 0));
    }
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
}

TEST_F(PatientTest, AfterADeathTheQueueRunsAwayToTheRight) {
    // 0 makes the patient hop in its fright, 1 keeps it still.
    for (const int flip : {0, 1}) {
        SCOPED_TRACE(flip);
        room->removeAllChildren();
        Patient& patient = walkIn(record(0), 2);
        // Long enough to reach place 2, so the fright starts from standing.
        run(2.05);
        const Vec2 standing = patient.position();
        recording.random.script(0, 1, {flip});
        recording.random.script(2, 8, {8});
        patient.runAway();
        ASSERT_EQ(patient.children().size(), 1u) << "its fright shows over its head";
        EXPECT_EQ(patient.children()[0]->position(), Vec2(20, 50));
        run(0.9);
        if (flip == 0) {
            EXPECT_GT(patient.position().y, standing.y + 10) << "it hops on half of the flips";
        } else {
            EXPECT_EQ(patient.position(), standing);
        }
        run(0.85);
        EXPECT_EQ(patient.walkState, PatientWalkState::Leaving);
        // Patients walk in with an x scale of -5; the positive sign mirrors the picture to face
        // right.
        EXPECT_FLOAT_EQ(patient.scaleX(), 5) << "it faces the way out";
        EXPECT_TRUE(patient.children().empty());
        run(2.05);
        EXPECT_EQ(patient.walkState, PatientWalkState::Gone);
        // It runs a full screen width, 1080, from where it stood, so it ends outside the screen
        // from any place on it.
        EXPECT_NEAR(patient.position().x, standing.x + kWidth, 0.01);
        EXPECT_NEAR(patient.position().y, standing.y, 0.01);
    }
}

TEST_F(PatientTest, ARunawayStillWalkingInWalksOnButNeverTakesTheDesk) {
    Patient& patient = walkIn(record(0), 0);
    // Still walking: the way to the desk takes about 3 s.
    run(2);
    const float before = patient.position().x;
    recording.random.script(0, 1, {1});
    patient.runAway();
    patient.pendingSteps = 1;
    run(0.5);
    EXPECT_LT(patient.position().x, before - 100) << "its walk in goes on";
    EXPECT_EQ(patient.walkState, PatientWalkState::Walking);
    run(0.6);
    // It walked in for place 0 and even has a step pending, yet it ends in line, so it neither
    // exclaims nor releases the queue.
    EXPECT_EQ(patient.walkState, PatientWalkState::InLine);
    EXPECT_EQ(patient.child("Exclamation"), nullptr);
    EXPECT_EQ(room->lockReleases, 0) << "a fleeing patient is nobody's desk patient";
    // 1.8 s after the fright it leaves, much like one who was standing in line.
    run(0.7);
    EXPECT_EQ(patient.walkState, PatientWalkState::Leaving);
}

TEST_F(PatientTest, ADeadPatientBecomesAGhostThatRisesAndIsRemoved) {
    struct Case {
        int job;
        std::string_view ghost;
    };
    // Jobs 1, 5 and 7 leave the female ghost, 0 and 6 the male one.
    const std::vector<Case> cases{{0, "ghostmale_fade_"},
                                  {1, "ghostfemale_fade_"},
                                  {5, "ghostfemale_fade_"},
                                  {7, "ghostfemale_fade_"},
                                  {6, "ghostmale_fade_"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        room->removeAllChildren();
        room->removals = 0;
        Patient& patient = atDesk(record(c.job));
        const Vec2 at = patient.position();
        patient.becomeGhost();
        EXPECT_EQ(patient.order(), 1);
        ASSERT_EQ(room->children().size(), 2u);
        // The ghost is the newest child. Holding it here lets the last check read its parent after
        // the room has let it go.
        const Ptr<Node> ghostNode = room->children().back();
        const auto* ghost = dynamic_cast<const Sprite*>(ghostNode.get());
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(frameShown(*ghost), std::string(c.ghost) + "01.png");
        EXPECT_EQ(ghost->position(), at);
        // One above the patient's order, so the ghost is drawn over the fading body.
        EXPECT_EQ(ghost->order(), 2);
        EXPECT_FLOAT_EQ(ghost->scaleX(), -5);
        EXPECT_EQ(ghost->opacity(), 180);
        run(0.15);
        EXPECT_EQ(room->removals, 1) << "the desk patient is taken away once it has faded";
        EXPECT_EQ(patient.opacity(), 0);
        // About 4 s to rise 100 while the opacity grows from 180 to 255.
        run(3.9);
        EXPECT_NEAR(ghost->position().y, at.y + 100, 0.01);
        EXPECT_EQ(ghost->opacity(), 255);
        EXPECT_EQ(ghostNode->parent(), room.get());
        // The dissolve plays 19 frames of 0.1 s, which fits into these 2 s.
        run(2);
        EXPECT_EQ(ghostNode->parent(), nullptr) << "the ghost dissolves and goes";
    }
}

TEST_F(PatientTest, AShotOfPatientsInTheirLooks) {
    GameScene& clinic = open();
    missingAssets::take();
    const float deskX = clinic.visibleSize.width / 2 - 100;
    struct Placed {
        int job;
        int look;
    };
    // At the desk a peasant waits to be examined; behind it a gisaeng feels sick, a scholar is critical, death's
    // messenger stands by and a rich man drinks.
    const std::vector<Placed> line{{0, 2}, {5, 1}, {9, 0}, {20, 2}, {13, 2}};
    // Plain pointers are enough here, because the clinic owns the patients once they are added.
    std::vector<Patient*> shown;
    for (std::size_t place = 0; place < line.size(); ++place) {
        recording.random.script(0, 20, {0, 0});
        Ptr<Patient> patient = Patient::create();
        // A walk of no distance in 0.1 s: each patient arrives on the spot it is put on below.
        patient->CharacterSetting(0, record(line[place].job), 0, 0.1f, deskX);
        patient->at(deskX + kQueueGap * static_cast<float>(place), kQueueY).scale(5).scaleX(-5).anchor(0.5f, 0);
        clinic.addChild(patient, 1);
        shown.push_back(patient.get());
    }
    // 0.2 s covers the arrivals. They put on the standing look, so the other looks are set
    // afterwards.
    frames(12);
    for (std::size_t place = 0; place < line.size(); ++place)
        shown[place]->changeEmoticon(line[place].look);
    shown[4]->EatMedicine(0);
    addOutcomeBubble(clinic, shown[2]->position(), "조금 아프지만 괜찮군요!", {});
    addGhost(clinic, {deskX - 250, kQueueY}, 1, 2, moveBy(2.5f, {0, 100}));
    // After half a second the rich man is still drinking, the bubble is up and the ghost is part
    // of the way through its rise.
    frames(30);
    EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});
    ASSERT_TRUE(shot((std::filesystem::current_path() / "queue_patients.png").string()));
}

} // namespace
} // namespace marlovex::testing
