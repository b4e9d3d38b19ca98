/*
 * Plays clinic scenes with scripted rolls and checks where a curio or rare item comes from and
 * where it ends up. The rolls are scripted first, then a cure, a discharge or a direct call makes
 * the drop. A curio is followed from its sprite in dropSprites through a tap to its count, a rare
 * item from its roll to WearTable or ChimTable and the popup. A tapped curio leaves dropSprites at
 * once, but its sprite is given a moment to leave the scene, so the cases wait before they check
 * the rest.
 */
#include "progress/DropsFixture.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "progress/Drops.h"
#include "progress/Pay.h"

namespace marlovex::testing {
namespace {

TEST_F(PlayedClinicTest, ACuredPatientDropsACurioThatATapCollectsOnceWithItsBadge) {
    // The peasant's chance of 6 in 100 comes up, and the second of its two curios drops.
    recording.random.script(1, 100, {6});
    recording.random.script(0, 1, {1});
    Patient& patient = deskPatient(0);
    // Keeps the patient alive through the cure, since `patient` is a bare reference and the desk
    // no longer holds it afterwards.
    const Ptr<Patient> held = patient.self<Patient>();
    cureAtDesk(patient, true);
    EXPECT_EQ(clinic->nowPatient, nullptr) << "paid, it has left the desk";

    ASSERT_EQ(clinic->dropSprites.size(), 1u);
    // Held here so that the sprite can still be asked for its parent once the tap has taken it out
    // of dropSprites.
    const Ptr<Sprite> curio = clinic->dropSprites.front();
    EXPECT_EQ(curio->parent(), clinic.get());
    EXPECT_EQ(curio->tag(), 1);
    EXPECT_EQ(curio->order(), 3);
    EXPECT_EQ(curio->shownPicture().name, "dropitem_01.png");
    EXPECT_EQ(curioCount(1), 0) << "a lying curio is not kept yet";

    // Clears the sounds of the cure, so that the later check hears the tap alone.
    recording.audio.takePlayed();
    tap(*curio);
    EXPECT_TRUE(clinic->dropSprites.empty());
    wait(0.3);
    EXPECT_EQ(curio->parent(), nullptr);
    EXPECT_EQ(curioCount(1), 1);
    EXPECT_EQ(storedNumber("SELECT c_value1 FROM CollectTable WHERE c_no = 1;"), 1);
    const Node* badge = clinic->child("MPINK");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(dynamic_cast<const Sprite*>(badge)->shownPicture().name, "quest_alram.png");
    EXPECT_EQ(recording.audio.takePlayed(), std::vector<std::string>{"res/btn_01.wav"});

    // A second copy only counts; the badge that stands is the only one.
    clinic->dropItemCollect(0, {300, 1700}, 0);
    wait(1);
    tap(*clinic->dropSprites.front());
    wait(0.3);
    EXPECT_EQ(curioCount(1), 2);
    int badges = 0;
    for (const auto& child : clinic->children())
        badges += child->name() == "MPINK" ? 1 : 0;
    EXPECT_EQ(badges, 1);
}

TEST_F(PlayedClinicTest, APatientWhoTreatsItselfPaysTwoCoinsAndMayDropACurio) {
    // This roll is what the assertion on selfTreat below relies on; the two after it decide the
    // curio.
    recording.random.script(0, 20, {17});
    recording.random.script(1, 100, {1});
    recording.random.script(0, 1, {0});
    open();
    clinic->spawnInterval = 1000;
    clinic->spawnSpeed = SpawnSpeed::Fast;
    while (clinic->patientCount < 1)
        frames(1, 0.25);
    // Holds back further patients, whose pay would blur the gold compared below.
    clinic->spawnHold = true;
    const Ptr<Patient> patient = clinic->waitPatients.front();
    ASSERT_TRUE(patient->selfTreat);
    // Read before the run, because both coins add to this gold. The bonus is already inside pay: a
    // base of 100 at 15 percent would give 115, and the gold would rise by 230.
    const int gold = storedNumber("SELECT u_gold FROM UserTable;");
    const int pay = withBonus(patient->item->p_pay, Player::u_goldup);
    const int job = patient->item->p_job;
    run(12);
    EXPECT_EQ(storedNumber("SELECT u_gold FROM UserTable;"), gold + 2 * pay);
    EXPECT_EQ(Player::u_gold, gold + 2 * pay);
    EXPECT_EQ(clinic->nowPatient, nullptr);
    ASSERT_EQ(clinic->dropSprites.size(), 1u);
    EXPECT_EQ(clinic->dropSprites.front()->tag(), dropItems[static_cast<std::size_t>(job)][0]);
}

TEST_F(PlayedClinicTest, ABanditChiefsCureMayGiveItsCostumeOnceAndTheClinicWaitsForThePopup) {
    // 9 is the highest roll that wins this costume; 10 gives nothing.
    recording.random.script(0, 100, {9});
    Patient& patient = deskPatient(19);
    cureAtDesk(patient, false);
    EXPECT_EQ(storedNumber("SELECT i_have FROM WearTable WHERE i_no = 14;"), 1);
    EXPECT_EQ(clinic->wearHave[14], 1);
    ASSERT_TRUE(clinic->dropPopupOn);
    ASSERT_TRUE(clinic->dropWear);
    EXPECT_EQ(clinic->dropWear->i_no, 14);
    EXPECT_EQ(popupsWith("BTNSQ"), 1);

    // The back key leaves it open, and the clinic stands still under it.
    director->keyReleased(KeyCode::Back);
    frames(1);
    EXPECT_TRUE(clinic->dropPopupOn);
    const int spawned = clinic->patientNumber;
    // Lifts any hold on arrivals, so that an unchanged patientNumber after five seconds is the
    // popup's doing.
    clinic->spawnHold = false;
    run(5);
    EXPECT_EQ(clinic->patientNumber, spawned);

    // The close button sits one level down, in the first child of the RAREITEM node, so it can't
    // be asked of the clinic directly.
    Node* close = nullptr;
    for (const auto& child : clinic->children())
        if (child->name() == "RAREITEM")
            close = child->children().front()->child("BTNSQ");
    ASSERT_NE(close, nullptr);
    tap(*close);
    EXPECT_FALSE(clinic->dropPopupOn);
    EXPECT_FALSE(clinic->dropWear);
    EXPECT_EQ(popupsWith("BTNSQ"), 0);

    // Owned now: the same lucky roll gives nothing again.
    clinic->jobAlgorysm(19);
    EXPECT_FALSE(clinic->dropPopupOn);
    EXPECT_EQ(popupsWith("BTNSQ"), 0);
}

TEST_F(PlayedClinicTest, ADischargeCountsTheJobsTitleRollsItsNeedleAndDropsACurioOnTheWardFloor) {
    // The popular gisaeng's one-in-a-thousand needle, and its curio.
    recording.random.script(0, 1000, {1});
    recording.random.script(1, 100, {4});
    recording.random.script(0, 1, {1});
    open();
    const int count = storedNumber("SELECT t_count FROM TitleTable WHERE t_no = 8;");
    const int patients = lineProgress(4);
    PatientBed& bed = curedInPatient(7);
    bed.perfect = 1;
    dischargeByTaps(bed);
    wait(1.5);

    EXPECT_EQ(storedNumber("SELECT t_count FROM TitleTable WHERE t_no = 8;"), count + 1);
    EXPECT_EQ(clinic->titles[8].t_count, count + 1);
    EXPECT_EQ(storedNumber("SELECT i_have FROM ChimTable WHERE i_no = 6;"), 1);
    // chimHave counts from 0 while i_no counts from 1, so needle 6 is at index 5. wearHave is
    // indexed by i_no itself, as costume 14 at index 14 shows.
    EXPECT_EQ(clinic->chimHave[5], 1);
    EXPECT_TRUE(clinic->dropPopupOn);
    EXPECT_EQ(lineProgress(4), patients + 1);

    ASSERT_EQ(clinic->dropSprites.size(), 1u);
    const Ptr<Sprite> curio = clinic->dropSprites.front();
    // A curio from a discharge hangs on the ward, not on the clinic as one from the desk does, so
    // it is hidden together with the ward.
    EXPECT_EQ(curio->parent(), &ward());
    EXPECT_EQ(curio->order(), 5);
    EXPECT_EQ(curio->tag(), 11);

    // The clinic stands still under an open popup, so it is closed before the curio is tapped.
    clinic->closeItemPopup();
    wait(1);
    tap(*curio);
    wait(0.3);
    EXPECT_EQ(curioCount(11), 1);
}

TEST_F(PlayedClinicTest, ACurioOutOfSightOrDuringAHouseCallIsNotTaken) {
    recording.random.script(1, 100, {1});
    open();
    clinic->dropItemCollect(3, {540, 800}, 1);
    wait(1);
    const Ptr<Sprite> curio = clinic->dropSprites.front();
    // The point is fixed once, so that all three presses hit the same spot whatever the ward's
    // state.
    const Vec2 at = curio->worldBox().centre();

    // Two presses must miss, one with questOn set and one with the ward hidden. Each state is
    // undone before the next press, so that each is tested alone. The last press, with neither in
    // force, takes the curio and so proves that the point was right.
    clinic->questOn = true;
    press(at);
    clinic->questOn = false;
    ward().visible(false);
    press(at);
    ward().visible(true);
    wait(0.3);
    EXPECT_EQ(clinic->dropSprites.size(), 1u);
    EXPECT_EQ(curioCount(4), 0);
    press(at);
    wait(0.3);
    EXPECT_EQ(curioCount(4), 1);
}

} // namespace
} // namespace marlovex::testing
