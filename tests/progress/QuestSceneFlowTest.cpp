/*
 * Plays gentry and palace house calls from the switch-over into the scene until the clinic is back
 * on its ward tab. A test usually enters through onCall, then acts by taps, by doses through
 * patientMEat or by setting health and flags directly, and lets frames or wait run the loop before
 * it reads the outcome. A call has two ends that must be kept apart: it is decided first, when
 * questSettled turns true and questSceneOn then turns false, and it is over some seconds later,
 * when questOn turns false and QUESTNODE is gone. Stored tables are read beside the fields,
 * because the scene's patient must leave no row in PatientTable.
 */
#include "progress/QuestSceneFixture.h"

#include "data/Player.h"
#include "engine/core/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "progress/Achievements.h"
#include "records/ResultLayer.h"
#include "supply/GetitemLayer.h"
#include "supply/Man.h"
#include "supply/StoreLayer.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"

namespace marlovex::testing {
namespace {

using enum TreatmentState;

// The tappable area differs by kind: the gentry's touch box has its centre on the point where he
// lies, x 867 and y 1000, while the palace's equals the drawn box. He hangs under the scene node
// and stays out of bedPatients, so code that walks that list does not meet him.
TEST_F(QuestSceneTest, EachSceneLaysItsPatientWhereHeIsTappedAndKeepsThePanelsBelow) {
    const struct {
        SceneCall kind;
        Vec2 lies;
        bool centredTouch;
        const char* pharmacyButton;
        const char* storeButton;
        const char* shot;
    } kinds[] = {{SceneCall::Gentry, {540 + 327, 1000}, true, "Q_MIX", "Q_STORE", "questscene_gentry.png"},
                 {SceneCall::Palace, {540, 1460}, false, "Q_MIXX", "Q_STOREE", "questscene_palace.png"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.shot);
        onCall(k.kind);
        EXPECT_TRUE(clinic->questSceneOn);
        EXPECT_EQ(scene().tag(), 0);
        EXPECT_EQ(scene().order(), 4);
        ASSERT_TRUE(clinic->questBed);
        EXPECT_EQ(patient().parent(), &scene());
        EXPECT_TRUE(clinic->bedPatients.empty()) << "he lies in no ward bed";
        EXPECT_EQ(patient().position(), k.lies);
        EXPECT_EQ(patient().patient->p_hpstate, UnderTreatment);
        EXPECT_TRUE(patient().ready);
        EXPECT_NE(patient().child("MINUS"), nullptr);
        const Rect area = patient().touchRect;
        if (k.centredTouch)
            EXPECT_EQ(area.centre(), k.lies);
        else
            EXPECT_EQ(area, patient().boundingBox());
        EXPECT_LT(area.bottom, k.lies.y);
        // Both panels wait at kPanelDown with order 5, one above the scene's 4, so that a panel
        // sliding up is drawn over the scene.
        for (Node* panel : {clinic->mixLayer, clinic->storeLayer}) {
            EXPECT_EQ(panel->position(), Vec2(0, kPanelDown));
            EXPECT_EQ(panel->order(), 5);
        }
        ASSERT_NE(clinic->child(k.pharmacyButton), nullptr);
        ASSERT_NE(clinic->child(k.storeButton), nullptr);
        ASSERT_TRUE(shot(shotPath(k.shot)));
    }
}

TEST_F(QuestSceneTest, TheGentryIsTappedInABoxCentredWhereHeLiesAndOnlyUntilTheCallIsDecided) {
    onCall(SceneCall::Gentry);
    const Rect area = patient().touchRect;
    const Rect drawn = patient().boundingBox();
    // Below his drawn feet but inside the box about where he lies.
    const Vec2 belowFeet(area.centre().x, (area.bottom + drawn.bottom) / 2);
    // Guards the premise of the next tap: if the touch box did not reach below the drawing, a tap
    // here would not tell the two boxes apart.
    ASSERT_FALSE(drawn.contains(belowFeet));
    tapAt(belowFeet);
    EXPECT_TRUE(popup().isOpen);
    EXPECT_TRUE(popup().bedMode);
    EXPECT_EQ(popup().nowItem, patient().patient.get());
    EXPECT_EQ(clinic->feedBed, nullptr) << "he never becomes the ward's fed patient";
    // The popup has to be shut here, because the checks below read a closed popup as the sign that
    // a tap was refused.
    popup().delete_setting();

    // The two refusals are tried one at a time: m_lock is cleared before questSettled is set, so
    // each closed popup has a single cause.
    clinic->m_lock = true;
    tapAt(area.centre());
    EXPECT_FALSE(popup().isOpen) << "a dose is pending";
    clinic->m_lock = false;
    clinic->questSettled = true;
    tapAt(area.centre());
    EXPECT_FALSE(popup().isOpen) << "the call is decided";
}

TEST_F(QuestSceneTest, ADoseDarkensTheSceneAndItsOutcomeIsSettledInTheNextTick) {
    onCall(SceneCall::Palace);
    // Both counts are taken before the dose and compared afterwards, so the test does not depend
    // on what the save already holds.
    const int progress = achievementProgress();
    const int saves = storedNumber("SELECT COUNT(*) FROM SaveMix;");
    // With 30 scripted for the roll from 25 to 35, the dose takes 90 down to 60. The health is
    // read right after patientMEat, before a frame runs, so the loss belongs to the call itself
    // and not to the later animation.
    patient().patient->p_hp = 90;
    recording.random.script(25, 35, {30});
    medicine_item medicine;
    clinic->patientMEat(1, medicine);
    EXPECT_TRUE(clinic->m_lock);
    EXPECT_EQ(patient().patient->p_hpstate, Dosing);
    EXPECT_TRUE(scene().child("Q_EAT")->isVisible());
    EXPECT_FLOAT_EQ(clinic->touch_okay, 0.1f) << "the ward's tap marker is left alone";
    EXPECT_FLOAT_EQ(patient().patient->p_hp, 60);
    wait(0.8);
    ASSERT_TRUE(shot(shotPath("questscene_palace_dose.png")));
    // By 2.3 seconds after the dose the darkening is gone and he is under treatment again. The
    // lock is read only after two seconds more, so a change to the length of the dose animation
    // has to fit these waits.
    wait(1.5);
    ASSERT_TRUE(shot(shotPath("questscene_palace_damage.png")));
    EXPECT_FALSE(scene().child("Q_EAT")->isVisible());
    EXPECT_FALSE(patient().damaged);
    EXPECT_EQ(patient().patient->p_hpstate, UnderTreatment);
    wait(2);
    EXPECT_FALSE(clinic->m_lock);
    EXPECT_EQ(achievementProgress(), progress) << "a harmful dose to the king counts no failed treatment";
    EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM PatientTable;"), 0);
    EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM SaveMix;"), saves);
}

// Follows health tick by tick in both directions. Under treatment he loses 0.021 a tick, so 100
// ticks take 80 to 77.9 and his look moves from 1 to 2. Cured, he gains 0.072 a tick, so 30 ticks
// take 79 to 81.16, back across the bound at 80, and the look returns to 1.
TEST_F(QuestSceneTest, HeFallsUnderTreatmentAndRisesOnceCuredWithHisLookFollowing) {
    onCall(SceneCall::Gentry);
    // Held as decided, so that the cure wins nothing and his rise can be watched to its end.
    clinic->questSettled = true;
    patient().patient->p_hp = 80;
    patient().showLook(1);
    // He drifts whatever the ward's hold says, with the ward hidden.
    ASSERT_EQ(clinic->questTransition, 1);
    frames(100);
    EXPECT_NEAR(patient().patient->p_hp, 80 - 100 * 0.021f, 0.05f);
    EXPECT_EQ(patient().tag(), 2);
    EXPECT_EQ(patient().anchor(), Vec2(0.5f, 0.22f));

    // Cured, he rises through the result screen until the call ends.
    patient().patient->p_hp = 79;
    patient().patient->p_hpstate = AllCured;
    frames(30);
    EXPECT_TRUE(clinic->questSettled);
    EXPECT_NEAR(patient().patient->p_hp, 79 + 30 * 0.072f, 0.02f);
    EXPECT_EQ(patient().tag(), 1) << "sick turns well above 80";
    // One tick is enough from here: 99.99 plus 0.072 passes 100, where the state leaves AllCured.
    patient().patient->p_hp = 99.99f;
    frames(1);
    EXPECT_EQ(patient().patient->p_hpstate, Untreated) << "fully healed at 100";
}

// Wins a gentry call with a perfect dose, passed on as -1, and a palace call with an ordinary one,
// passed on as 0; either must pay the full reward. The clinic is dropped at the end of each pass,
// and the gold is read anew in the next, since the first 5000 is already in the save by then.
TEST_F(QuestSceneTest, AWonCallPaysTheRewardAndBringsTheClinicBackOnTheWardTab) {
    const struct {
        SceneCall kind;
        bool perfect;
        const char* pharmacyButton;
    } kinds[] = {{SceneCall::Gentry, true, "Q_MIX"}, {SceneCall::Palace, false, "Q_MIXX"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.pharmacyButton);
        onCall(k.kind);
        recording.random.script(0, 100, {50});
        const int gold = Player::u_gold;
        const int progress = achievementProgress();
        // The expected growth is asked of linesCounted instead of being written as a number. If
        // the event counts on one line, the stored sum must grow by exactly one, and any further
        // growth would mean that the cure was counted as well.
        const auto counted = static_cast<int>(linesCounted(kEventHouseCallWon, false, Player::Quest).size());
        cureAndGive(k.perfect);
        wait(1.6);
        ASSERT_TRUE(shot(shotPath(fmt::format("questscene_cured_{}.png", k.pharmacyButton))));
        // Two seconds after the dose the call is decided and questSceneOn is off, yet the call
        // itself runs on. The next wait of four seconds carries it to its end, where the reward is
        // checked in memory and in the file.
        wait(0.4);
        EXPECT_TRUE(clinic->questSettled);
        EXPECT_FALSE(clinic->questSceneOn);
        wait(4);
        EXPECT_FALSE(clinic->questOn);
        EXPECT_EQ(Player::u_gold, gold + kReward);
        EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), gold + kReward);
        // The won call counts; the cure of the gentry or the king counts no failed treatment besides.
        EXPECT_EQ(achievementProgress(), progress + counted);
        EXPECT_EQ(clinic->child("QUESTNODE"), nullptr);
        EXPECT_EQ(clinic->child(k.pharmacyButton), nullptr);
        EXPECT_EQ(clinic->questBed, nullptr);
        EXPECT_TRUE(clinic->bedLayer->isVisible());
        EXPECT_EQ(clinic->tabIndex, static_cast<int>(Tab::Ward));
        EXPECT_FALSE(clinic->m_lock);
        EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM PatientTable;"), 0);
        clinic.reset();
    }
}

// The hidden rooms keep their nodes in place under the scene, so a tap on the scene can land where
// one of their buttons lies. The rows stored first give them something to hit: a gatherer for
// manList[0] and a record for the table's cell 0. The loop runs both ways round, so each room is
// once the one left and once the one chosen later.
TEST_F(QuestSceneTest, TheRoomLeftForTheCallGoesUnderTheSceneAndAnswersNoTapThere) {
    store("UPDATE UserTable SET u_back = 3, u_gold = 10000;");
    store("INSERT INTO ManTable VALUES (NULL, 1, 1);");
    ASSERT_TRUE(dbrw().insertResult({.i_job = 0, .i_medicine = "감기약", .m_know = {1}, .m_herb = {3}}).has_value());
    for (const auto& [left, other] : {std::pair{Tab::HerbField, Tab::RecordBook}, {Tab::RecordBook, Tab::HerbField}}) {
        SCOPED_TRACE(static_cast<int>(left));
        open();
        clinic->showTab(left);
        auto& field = *clinic->child<GetitemLayer>("YAKCHO_LAYER");
        auto& book = *dynamic_cast<ResultLayer*>(clinic->resultLayer);
        Man& man = *field.manList[0];
        // A gatherer holding a herb makes a leaked tap visible, because his state is compared
        // after the taps.
        man.state = GathererState::HoldingHerb;
        man.herbNo = 1;
        // The steps of onCall are written out here because onCall opens a clinic of its own, which
        // would lose the tab shown above.
        clinic->questKind = static_cast<int>(SceneCall::Gentry);
        clinic->visitorOn = true;
        clinic->questTransition = 1;
        clinic->OutQuest();
        frames(1);
        // Where the gatherer, the hire button and the record's button lie, the scene is drawn.
        const auto tapTheRooms = [&] {
            tapAt(man.touchRect.centre());
            tapAt(field.hireButton->worldBox().centre());
            tapAt(book.tableView->cellAtIndex(0)->child("TitleButton")->worldBox().centre());
            EXPECT_EQ(man.state, GathererState::HoldingHerb);
            EXPECT_EQ(field.child("BUYPOPUP"), nullptr);
            EXPECT_EQ(book.nowItem, -1);
            EXPECT_FALSE(field.isVisible() || book.isVisible() || field.isActive);
        };
        tapTheRooms();

        // Decided, the call gives the tab bar back: the tab changes, but its room stays under the scene.
        cureAndGive(true);
        // This moment lies between the decision and the end: questSceneOn is off, so the tab bar
        // answers, while questOn still keeps the chosen room hidden.
        wait(2);
        ASSERT_FALSE(clinic->questSceneOn);
        tapAt(clinic->tabBar->child(static_cast<int>(other))->worldBox().centre());
        EXPECT_EQ(clinic->tabIndex, static_cast<int>(other));
        tapTheRooms();

        wait(4);
        EXPECT_FALSE(clinic->questOn);
        EXPECT_EQ(clinic->tabIndex, static_cast<int>(Tab::Ward));
        EXPECT_TRUE(clinic->bedLayer->isVisible());
        EXPECT_FALSE(field.isVisible() || book.isVisible() || field.isActive);
        // One row in each table, as stored at the start, shows that the taps added no record and
        // hired nobody.
        EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM ResultTable;"), 1);
        EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM ManTable;"), 1);
        clinic.reset();
    }
}

// The death must be settled even if the dialog holds up the loop that would otherwise do it.
// Health 10 less the scripted 30 falls below zero, so the dose kills him, and the Back key opens
// the dialog while he is still fading out. The death is then counted once, in Player and in the
// file, and the lock is released with the dialog still open.
TEST_F(QuestSceneTest, HisDeathDecidesTheCallAtOnceEvenWhileTheQuitDialogHoldsTheLoop) {
    onCall(SceneCall::Gentry);
    const int deaths = Player::u_death;
    patient().patient->p_hp = 10;
    patient().tag(3);
    recording.random.script(25, 35, {30});
    medicine_item medicine;
    clinic->patientMEat(1, medicine);
    wait(2);
    ASSERT_EQ(patient().patient->p_hpstate, Dead);
    director->keyReleased(KeyCode::Back);
    frames(1);
    ASSERT_TRUE(clinic->quitLayer->isVisible());
    wait(4);
    EXPECT_EQ(clinic->questBed, nullptr) << "his fade-out has ended under the dialog";
    EXPECT_TRUE(clinic->questSettled);
    EXPECT_TRUE(clinic->questLost);
    EXPECT_FALSE(clinic->m_lock);
    EXPECT_EQ(Player::u_death, deaths + 1);
    EXPECT_EQ(storedNumber("SELECT u_death FROM UserTable;"), deaths + 1);
    EXPECT_EQ(scene().child("Q_EAT")->isVisible(), false);

    // Once the dialog closes, the lost call shows its result and ends without a reward.
    const int gold = Player::u_gold;
    director->keyReleased(KeyCode::Back);
    wait(4);
    EXPECT_FALSE(clinic->questOn);
    EXPECT_EQ(clinic->child("QUESTNODE"), nullptr);
    EXPECT_EQ(Player::u_gold, gold);
}

// Health of 0.01 is less than one tick of drift takes away, so he would die in the first tick if
// nothing held him back. m_lock does so for five ticks, and the first tick after its release ends
// him. A death by drift leaves him in Gone, whereas a death by a dose passes through Dead.
TEST_F(QuestSceneTest, ADriftDeathWaitsForThePendingDoseAndLeavesNoRow) {
    onCall(SceneCall::Palace);
    patient().patient->p_hp = 0.01f;
    patient().tag(3);
    clinic->m_lock = true;
    frames(5);
    EXPECT_EQ(patient().patient->p_hpstate, UnderTreatment) << "no death while a medicine is pending";
    clinic->m_lock = false;
    frames(1);
    EXPECT_EQ(patient().patient->p_hpstate, Gone);
    EXPECT_TRUE(clinic->questLost);
    wait(1.2);
    EXPECT_EQ(clinic->questBed, nullptr);
    EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM PatientTable;"), 0);
}

// The scene's tag tells which panel is open: 0 for none, 1 for the pharmacy, 2 for the store. The
// tag, the button pictures and the touch box change with the press itself, while the positions of
// panel and scene are read only after the slide.
TEST_F(QuestSceneTest, TheGentrysPanelsSlideUpSwitchOverAndCloseWithTheSceneRisingBetween) {
    onCall(SceneCall::Gentry);
    const Rect resting = patient().touchRect;
    press("Q_MIX");
    EXPECT_EQ(scene().tag(), 1);
    EXPECT_TRUE(clinic->mixLayer->isVisible());
    EXPECT_EQ(patient().touchRect.bottom, resting.bottom + 600);
    EXPECT_EQ(pictureOf("Q_MIX"), "quest_btn_on_makemedi.png");
    // Taken as a normal press, this one would close the pharmacy again, since it is the open
    // panel's own button.
    press("Q_MIX");
    wait(0.4);
    EXPECT_EQ(clinic->mixLayer->position(), Vec2(0, 0)) << "a press in mid-slide changes nothing";
    EXPECT_EQ(scene().position(), Vec2(0, 600));
    ASSERT_TRUE(shot(shotPath("questscene_gentry_pharmacy.png")));

    press("Q_STORE");
    EXPECT_EQ(scene().tag(), 2);
    // The incoming store gets the higher order, so it slides over the pharmacy. The pharmacy is
    // hidden and put back to kPanelDown only afterwards; hidden at the start, it would leave a gap
    // while the store is still on its way.
    EXPECT_EQ(clinic->storeLayer->order(), 5);
    EXPECT_EQ(clinic->mixLayer->order(), 4);
    EXPECT_EQ(pictureOf("Q_STORE"), "quest_btn_on_store.png");
    EXPECT_EQ(pictureOf("Q_MIX"), "quest_btn_makemedi.png");
    wait(0.25);
    EXPECT_TRUE(clinic->mixLayer->isVisible()) << "the pharmacy stays until the store has covered it";
    wait(0.3);
    EXPECT_FALSE(clinic->mixLayer->isVisible());
    EXPECT_EQ(clinic->mixLayer->position(), Vec2(0, kPanelDown));
    EXPECT_EQ(clinic->storeLayer->position(), Vec2(0, 0));
    EXPECT_EQ(scene().position(), Vec2(0, 600));
    ASSERT_TRUE(shot(shotPath("questscene_gentry_store.png")));

    press("Q_STORE");
    wait(0.4);
    EXPECT_EQ(scene().tag(), 0);
    EXPECT_FALSE(clinic->storeLayer->isVisible());
    EXPECT_EQ(clinic->storeLayer->position(), Vec2(0, kPanelDown));
    EXPECT_EQ(scene().position(), Vec2(0, 0));
    EXPECT_EQ(patient().touchRect, resting);
    EXPECT_EQ(pictureOf("Q_STORE"), "quest_btn_store.png");

    // Once decided, the gentry's buttons do nothing more.
    clinic->questSceneOn = false;
    press("Q_MIX");
    wait(0.4);
    EXPECT_EQ(scene().tag(), 0);
    EXPECT_EQ(clinic->mixLayer->position(), Vec2(0, kPanelDown));
}

TEST_F(QuestSceneTest, ThePalaceStaysWhereItIsAndItsPanelsAnswerUntilTheEnd) {
    onCall(SceneCall::Palace);
    const Rect resting = patient().touchRect;
    // Cleared before the first press, so everything below happens on a decided call. The same flag
    // stops the gentry's buttons. The palace scene also keeps its position and touch box when a
    // panel opens, where the gentry's moves up by 600.
    clinic->questSceneOn = false;
    press("Q_STOREE");
    wait(0.4);
    EXPECT_EQ(clinic->storeLayer->position(), Vec2(0, 0));
    EXPECT_EQ(scene().position(), Vec2(0, 0));
    EXPECT_EQ(patient().touchRect, resting);
    ASSERT_TRUE(shot(shotPath("questscene_palace_store.png")));
    // The panel is the store as on its own tab: a row's buy button opens its popup.
    auto& shop = *clinic->child<StoreLayer>("STORE_LAYER");
    TableViewCell* row = shop.tableView->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    tapAt(row->child("BUY")->worldBox().centre());
    EXPECT_TRUE(shop.popupView.layer->isVisible());
    // The popup is hidden by hand so that the switch-over below starts from the plain store panel.
    shop.popupView.layer->visible(false);
    press("Q_MIXX");
    wait(0.5);
    EXPECT_EQ(clinic->mixLayer->position(), Vec2(0, 0));
    EXPECT_FALSE(clinic->storeLayer->isVisible());
    ASSERT_TRUE(shot(shotPath("questscene_palace_pharmacy.png")));
}

TEST_F(QuestSceneTest, TheEndInMidSlideBringsThePanelsHomeAndTheClinicBackOnTheWardTab) {
    onCall(SceneCall::Palace);
    press("Q_STOREE");
    wait(0.4);
    ASSERT_EQ(clinic->storeLayer->position(), Vec2(0, 0));
    patient().patient->p_hp = 0.01f;
    patient().tag(3);
    frames(1);
    ASSERT_TRUE(clinic->questLost);
    frames(1);
    ASSERT_FALSE(clinic->questSceneOn) << "the result shows";
    // The tab bar answers again while the result shows; the palace's panels answer until the end.
    clinic->tabCallback(Tab::Store);
    ASSERT_EQ(clinic->tabIndex, static_cast<int>(Tab::Store));
    // The two waits are tight on purpose: the call must still be on after 3.3 seconds and over 0.3
    // seconds after the press, so that it ends with the slide under way. If the result is shown
    // for longer or shorter, they have to change too, and the checks on questOn report it.
    wait(3.3);
    ASSERT_TRUE(clinic->questOn);
    press("Q_MIXX");
    ASSERT_GT(clinic->questPanelSlides, 0);
    wait(0.3);
    ASSERT_FALSE(clinic->questOn) << "the call ended while the pharmacy slid over the store";
    // Gives a slide that outlived the call time to finish, so that one still moving or hiding a
    // panel would be caught below.
    wait(1);
    EXPECT_EQ(clinic->child("QUESTNODE"), nullptr);
    for (const char* button : {"Q_MIXX", "Q_STOREE"})
        EXPECT_EQ(clinic->child(button), nullptr) << button;
    // Home for a panel is position 0, 0, hidden, with order 4, and not the kPanelDown and order 5
    // it has during a call. Left below, the store would open off its place when its tab is next
    // chosen.
    for (Node* panel : {clinic->mixLayer, clinic->storeLayer}) {
        EXPECT_EQ(panel->position(), Vec2(0, 0));
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(panel->order(), 4);
    }
    EXPECT_EQ(clinic->tabIndex, static_cast<int>(Tab::Ward));
    EXPECT_EQ(clinic->selectedTab, static_cast<int>(Tab::Ward));
    EXPECT_TRUE(clinic->bedLayer->isVisible());
    ASSERT_NE(clinic->tabBar, nullptr);
    auto* wardTab = clinic->tabBar->child<MenuItem>(static_cast<int>(Tab::Ward));
    auto* storeTab = clinic->tabBar->child<MenuItem>(static_cast<int>(Tab::Store));
    ASSERT_TRUE(wardTab != nullptr && storeTab != nullptr);
    EXPECT_FALSE(wardTab->isEnabled()) << "the ward's tab shows as the one on screen";
    EXPECT_TRUE(storeTab->isEnabled());
    EXPECT_FALSE(clinic->m_lock);

    // The clinic's tabs work as before.
    clinic->tabCallback(Tab::Store);
    EXPECT_TRUE(clinic->storeLayer->isVisible());
    EXPECT_EQ(clinic->storeLayer->position(), Vec2(0, 0));
}

// The ward patient is admitted in a first clinic and read back from the save by the one onCall
// opens. He must come through the call untouched, even when the discharge is called while the
// scene's popup is open.
TEST_F(QuestSceneTest, TheWardsOwnPatientsNeitherDriftNorAreDischargedFromTheScene) {
    open();
    auto own = std::make_shared<patient_item>();
    own->p_no = 900;
    own->p_hp = 95;
    own->p_symptom = {1};
    own->p_symptomc = {SymptomState::Cured};
    clinic->makePatientBed(own);
    wait(2.6);
    clinic->feedBed = clinic->bedPatients.back();
    clinic.reset();
    onCall(SceneCall::Gentry);
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    // The beds belong to the newly opened clinic, so feedBed is set again. It points at the ward
    // patient, which makes him the one a mistaken discharge would take.
    clinic->feedBed = clinic->bedPatients.back();
    patient().patient->p_hp = 95;
    tapAt(patient().touchRect.centre());
    ASSERT_TRUE(popup().isOpen);
    const float ownHealth = clinic->bedPatients.back()->patient->p_hp;
    clinic->paitentBedOut();
    wait(2);
    ASSERT_EQ(clinic->bedPatients.size(), 1u);
    EXPECT_FLOAT_EQ(clinic->bedPatients.back()->patient->p_hp, ownHealth) << "the ward stands still meanwhile";
    EXPECT_EQ(storedNumber("SELECT COUNT(*) FROM PatientTable;"), 1);
}

} // namespace
} // namespace marlovex::testing
