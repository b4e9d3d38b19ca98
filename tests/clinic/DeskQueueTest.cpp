/*
 * Drives the clinic's waiting line with scripted rolls and hand-stepped time: patients walk in,
 * the first takes the desk, loses health, and is served, leaves or dies. Most tests step 0.25 s a
 * frame, which makes one clinic tick each, so health and removals can be checked tick by tick.
 * `openWith` brings the line to a known state before a test changes anything. The second fixture
 * adds the consultation popup and checks taps on the desk patient and the order in which the back
 * key closes things.
 */
#include "clinic/QueueFixture.h"

#include "clinic/Patient.h"
#include "consult/Patientpopup.h"
#include "consult/newPopup.h"
#include "engine/input/Touch.h"
#include "ward/BedRoomLayer.h"

namespace marlovex::testing {
namespace {

class DeskQueueTest : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        // Every roll from 0 to 20 is 0: plain symptoms, and patients who wait to be examined.
        recording.random.script(0, 20, {0});
    }

    /// Opens the clinic and lets `count` patients come in and reach their places.
    GameScene& openWith(int count) {
        GameScene& scene = open();
        scene.spawnInterval = 1000;
        scene.spawnSpeed = SpawnSpeed::Fast;
        while (scene.patientCount < count)
            frames(1, 0.25);
        // New arrivals are stopped once enough have come, so the line keeps its length while the
        // patients walk to their places.
        scene.spawnHold = true;
        run(4);
        return scene;
    }
};

TEST_F(DeskQueueTest, PatientsWalkToTheirPlacesAndTheFirstBecomesTheDeskPatient) {
    GameScene& scene = openWith(3);
    ASSERT_EQ(scene.waitPatients.size(), 3u);
    // For a visible width of 1080 the desk is at 440, and the places behind it are at 590 and 740.
    const float deskX = scene.visibleSize.width / 2 - 100;
    for (std::size_t place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        const Patient& patient = *scene.waitPatients[place];
        EXPECT_NEAR(patient.position().x, deskX + 150 * static_cast<float>(place), 0.5f);
        EXPECT_FLOAT_EQ(patient.position().y, 1530);
        // The negative sign mirrors the sprite; the size itself is 5.
        EXPECT_FLOAT_EQ(patient.scaleX(), -5);
        EXPECT_EQ(patient.order(), 1);
        EXPECT_EQ(patient.walkState, place == 0 ? PatientWalkState::AtDesk : PatientWalkState::InLine);
    }
    EXPECT_EQ(scene.nowPatient, scene.waitPatients[0]);
    // The lock has to be open again once the first patient stands at the desk.
    EXPECT_FALSE(GameScene::nowPatientLock);
}

TEST_F(DeskQueueTest, TheDeskPatientLosesHealthEachTickTurnsSickThenCriticalAndDies) {
    GameScene& scene = openWith(1);
    ASSERT_TRUE(scene.nowPatient);
    // Held here, since a death at the desk settles the patient and takes it away.
    const Ptr<Patient> held = scene.nowPatient;
    Patient& patient = *held;
    // The record needs an owner of its own: a patient's `item` is cleared when it is taken away,
    // and the reference below would then dangle.
    const Ptr<patient_item> kept = patient.item;
    patient_item& record = *kept;
    // At the first step everyone comes in at 90 health.
    ASSERT_GT(record.p_hp, 89);
    const float before = record.p_hp;
    frames(10, 0.25);
    // Ten frames are ten ticks of 0.03, so 90 would fall to 89.7.
    EXPECT_NEAR(record.p_hp, before - 10 * 0.03f, 1e-3f);

    // Each loop stops at the first tick below its limit, so the look must change in that same
    // tick. At 0.03 a tick, 89.7 needs 324 ticks to drop below 80.
    while (record.p_hp >= 80)
        frames(1, 0.25);
    EXPECT_EQ(patient.look(), DeskLook::Sick);
    while (record.p_hp >= 30)
        frames(1, 0.25);
    EXPECT_EQ(patient.look(), DeskLook::Critical);

    // While a medicine is being given the drain does not kill.
    scene.m_lock = true;
    // Health goes on falling past zero under the lock, so the patient is well below the point of
    // death and still not dead.
    while (record.p_hp > -0.5f)
        frames(1, 0.25);
    EXPECT_NE(record.p_hpstate, TreatmentState::Dead);
    scene.m_lock = false;
    // A single tick after the lock is lifted must be enough, since the health is already negative.
    frames(1, 0.25);
    EXPECT_EQ(record.p_hpstate, TreatmentState::Dead);
    // A dead patient loses no more health.
    const float dead = record.p_hp;
    frames(10, 0.25);
    EXPECT_FLOAT_EQ(record.p_hp, dead);
}

TEST_F(DeskQueueTest, NoHealthIsLostDuringAHouseCallOrOnceServed) {
    GameScene& scene = openWith(1);
    patient_item& record = *scene.nowPatient->item;
    const float before = record.p_hp;
    scene.questOn = true;
    run(5);
    // The comparison with the starting value shows that the drain is paused, not merely slowed.
    EXPECT_FLOAT_EQ(record.p_hp, before);
    // The house call ends before the patient is served, so the second check rests on the served
    // look alone.
    scene.questOn = false;
    scene.nowPatient->look(DeskLook::Served);
    run(5);
    EXPECT_FLOAT_EQ(record.p_hp, before);
}

TEST_F(DeskQueueTest, TheQueueMovesUpAndTheLeaverIsRemoved) {
    GameScene& scene = openWith(3);
    // Both patients are held here because the line drops the first one, whose parent and item are
    // still examined afterwards.
    const Ptr<Patient> first = scene.waitPatients[0];
    const Ptr<Patient> second = scene.waitPatients[1];
    scene.patientOut();
    // The count falls at once, while the list keeps all three until the leaver is really removed.
    EXPECT_EQ(scene.patientCount, 2);
    EXPECT_TRUE(GameScene::nowPatientLock);
    EXPECT_EQ(scene.nowPatient, nullptr);
    EXPECT_EQ(first->walkState, PatientWalkState::Leaving);
    // While the queue is locked no one is removed and no one takes the desk.
    run(1);
    EXPECT_EQ(scene.waitPatients.size(), 3u);
    run(2);
    EXPECT_EQ(scene.waitPatients.size(), 2u);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->item, nullptr);
    EXPECT_EQ(scene.nowPatient, second);
    // `openWith` had set the hold; a departure lifts it, so a new patient can fill the free place.
    EXPECT_FALSE(scene.spawnHold);
}

TEST_F(DeskQueueTest, ARemovalAskedDuringTheTickWaitsForItsEnd) {
    GameScene& scene = openWith(1);
    const Ptr<Patient> patient = scene.nowPatient;
    bool presentAfterAsking = false;
    // The added step runs inside the clinic's own tick, which is the situation in which a removal
    // has to be put off.
    scene.roomTickSteps.emplace_back([&] {
        // The step stays in the list, so it must do nothing when it runs with no one at the desk.
        if (!scene.nowPatient)
            return;
        scene.removeNowpatient();
        // Recorded immediately after the request: the patient must still be at the desk and in the
        // scene for the tick's remaining steps.
        presentAfterAsking = scene.nowPatient != nullptr && patient->parent() != nullptr;
    });
    frames(1, 0.25);
    EXPECT_TRUE(presentAfterAsking);
    EXPECT_EQ(scene.nowPatient, nullptr);
    EXPECT_EQ(patient->parent(), nullptr);
    EXPECT_FALSE(scene.removeDeskPending);
    EXPECT_TRUE(scene.waitPatients.empty());
}

TEST_F(DeskQueueTest, ABedSeekerWithNoBedToGoToSaysSoOnceAndWaits) {
    // The last of these rolls is 20 instead of 0, and it makes the patient want a bed and refuse
    // examination.
    recording.random.script(0, 20, {0, 0, 20});
    GameScene& scene = openWith(1);
    Patient& patient = *scene.nowPatient;
    ASSERT_TRUE(patient.wantsBed);
    EXPECT_FALSE(patient.examinable);
    // With nine beds taken the ward is full, so the request cannot be met.
    scene.bedRoom()->bedCount = 9;
    run(3);
    EXPECT_TRUE(patient.bedAsked);
    int bubbles = 0;
    for (const auto& child : scene.children())
        bubbles += child->name() == "CHATBOX" ? 1 : 0;
    // Twelve or so ticks have passed since the ward filled, yet there is one bubble: `bedAsked`
    // keeps the request from being repeated.
    EXPECT_EQ(bubbles, 1);
    const float before = patient.item->p_hp;
    run(1);
    // Waiting for a bed does not pause the drain.
    EXPECT_LT(patient.item->p_hp, before);
}

TEST_F(DeskQueueTest, ABedSeekerWhoDiesInTheTickABedFreesGoesAsAGhostNotToTheBed) {
    recording.random.script(0, 20, {0, 0, 20});
    GameScene& scene = openWith(1);
    Patient& patient = *scene.nowPatient;
    ASSERT_TRUE(patient.wantsBed);
    scene.bedRoom()->bedCount = 9;
    run(3);
    ASSERT_TRUE(patient.bedAsked);
    // Its last health goes in the very tick in which a bed comes free.
    patient.item->p_hp = 0.01f;
    // One bed is now free and the health left is less than one tick's loss: 0.01 - 0.03 = -0.02.
    // Death and the move to the bed are both due in the next tick, and death must win.
    scene.bedRoom()->bedCount = 8;
    frames(1, 0.25);
    // The settled patient may already have lost its record, and that counts as dead too; reading
    // the state without this check would go through a null pointer.
    EXPECT_EQ(patient.item == nullptr ? TreatmentState::Dead : patient.item->p_hpstate, TreatmentState::Dead);
    EXPECT_TRUE(scene.bedPatients.empty()) << "a dead patient was laid in a bed";
    EXPECT_EQ(scene.bedRoom()->bedCount, 8);
}

/// The desk with the consultation popup that the clinic opens for it.
class DeskConsultationTest : public DeskQueueTest {
protected:
    void SetUp() override {
        DeskQueueTest::SetUp();
        for (const char* sheet :
             {"ui/symptom_img.plist", "ui/herb_img.plist", "ui/bedroom_img.plist", "ui/foundpopup.plist"})
            graphics->frames().addSheet(sheet);
    }

    /// Gives the clinic its consultation, as the set-up does once the popup joins it.
    Patientpopup& addConsultation(GameScene& scene) {
        // The popup gets its medicine lists and is hidden before it joins the scene. The scene's
        // child list then owns it, while `patientPopup` is only a plain pointer to it.
        auto popup = create<Patientpopup>();
        EXPECT_NE(popup, nullptr);
        popup->setDKItem(mixes);
        popup->setMItem(known);
        popup->visible(false);
        scene.addChild(popup, 6, std::string("PATIENTP_LAYER"));
        scene.patientPopup = popup.get();
        frames(1);
        return *popup;
    }

    // Press and release each get a frame of their own, so the scene handles them as two separate
    // events.
    void tapAt(Vec2 point) {
        director->touchBegan(1, point);
        frames(1);
        director->touchEnded(1, point);
        frames(1);
    }

    PlayerMedicines mixes;
    KnownMedicines known;
};

TEST_F(DeskConsultationTest, ATapOnTheDeskPatientOpensItsConsultationAndTheBackKeyClosesIt) {
    GameScene& scene = openWith(2);
    Patientpopup& popup = addConsultation(scene);
    const Ptr<Patient> desk = scene.nowPatient;
    ASSERT_TRUE(desk);

    // The patient behind the desk does not open it.
    tapAt(scene.waitPatients[1]->boundingBox().centre());
    EXPECT_FALSE(popup.isOpen);

    tapAt(desk->boundingBox().centre());
    ASSERT_TRUE(popup.isOpen);
    // The popup must work on the desk patient's own record, not on a copy, so the addresses are
    // compared.
    EXPECT_EQ(popup.nowItem, desk->item.get());
    // A new player has had no hint yet.
    EXPECT_EQ(popup.hintNo, 0);

    director->keyReleased(KeyCode::Back);
    frames(1);
    EXPECT_FALSE(popup.isOpen);
    // The key press is used up by closing the popup and must not reach the offer to quit as well.
    EXPECT_FALSE(scene.quitLayer->isVisible());

    // A desk patient who is drinking cannot be examined again.
    scene.m_lock = true;
    tapAt(desk->boundingBox().centre());
    EXPECT_FALSE(popup.isOpen);
}

TEST_F(DeskConsultationTest, TheBackKeyClosesWhatIsOpenTopmostFirstAndOnlyThenOffersToQuit) {
    GameScene& scene = openWith(1);
    Patientpopup& popup = addConsultation(scene);
    tapAt(scene.nowPatient->boundingBox().centre());
    ASSERT_TRUE(popup.isOpen);
    auto announcement = create<newPopup>();
    ASSERT_NE(announcement, nullptr);
    scene.addChild(announcement, 7, std::string("NEWPOPUP"));

    // One press undoes one thing: the consultation closes first, then the announcement; the third
    // press brings up the offer to quit and the fourth takes it away.
    const auto back = [&] {
        director->keyReleased(KeyCode::Back);
        frames(1);
    };
    back();
    EXPECT_FALSE(popup.isOpen);
    EXPECT_NE(scene.child("NEWPOPUP"), nullptr);
    back();
    EXPECT_EQ(scene.child("NEWPOPUP"), nullptr);
    EXPECT_FALSE(scene.quitLayer->isVisible());
    back();
    EXPECT_TRUE(scene.quitLayer->isVisible());
    back();
    EXPECT_FALSE(scene.quitLayer->isVisible());
}

TEST_F(DeskConsultationTest, APatientWhoLeavesIsTakenFromTheOpenConsultation) {
    GameScene& scene = openWith(1);
    Patientpopup& popup = addConsultation(scene);
    const Ptr<Patient> desk = scene.nowPatient;
    tapAt(desk->boundingBox().centre());
    ASSERT_EQ(popup.nowItem, desk->item.get());
    // Called outside a tick, the removal takes effect at once, so no frame is needed before the
    // checks.
    scene.removeNowpatient();
    EXPECT_TRUE(popup.isOpen);
    // The popup stays open but must let go of the record, which it does not own and which goes
    // with the patient.
    EXPECT_EQ(popup.nowItem, nullptr);
}

} // namespace
} // namespace marlovex::testing
