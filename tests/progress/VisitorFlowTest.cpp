/*
 * Follows a visitor through the clinic: walking in, waiting, the dialog, and then leaving refused
 * or accepted. The tests tap the visitor and the dialog's buttons and let time pass in between,
 * since taps, walks and the fade-in each depend on the state reached before. qman is the visitor
 * on screen, while visitorOn outlives him when his call is accepted.
 */
#include "progress/HouseCallFixture.h"

#include "clinic/Visitor.h"
#include "data/Player.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"

namespace marlovex::testing {
namespace {

using VisitorTest = HouseCallScene;

TEST_F(VisitorTest, NoVisitorComesAtTheFirstStep) {
    store("UPDATE UserTable SET u_back = 1;");
    openQuiet();
    recording.random.script(0, 500, {500});
    wait(3.1);
    EXPECT_FALSE(clinic->qman);
    EXPECT_FALSE(clinic->visitorOn);
}

// Kind 1 with variant 2 selects the line visitorLines[1][2] and an offer of 6000. The fame is
// charged for the refusal and not for closing the dialog: it is still 10 after the back key and 6
// once the refused visitor has gone.
TEST_F(VisitorTest, ARefusedVisitorComplainsLeavesAndCostsFameByItsKind) {
    openQuiet();
    Qman& visitor = bringVisitor(1, 2);
    // The clinic lets go of qman when the visitor leaves; this pointer keeps him alive so that his
    // final state can still be read.
    const Ptr<Qman> keep = clinic->qman;
    EXPECT_EQ(visitor.state, VisitorState::WalkingIn);
    EXPECT_TRUE(clinic->visitorOn);
    EXPECT_EQ(clinic->questKind, 1);
    EXPECT_EQ(clinic->questReward, 6000);
    EXPECT_EQ(visitor.prefix, "gentrychild");
    wait(1.6);
    EXPECT_EQ(visitor.state, VisitorState::Waiting);
    EXPECT_NE(visitor.child("Exclamation"), nullptr);
    EXPECT_NEAR(visitor.position().x, 100, 0.5);
    EXPECT_NEAR(visitor.position().y, 1480, 0.5);

    tap(visitor);
    ASSERT_TRUE(clinic->questDialog->isVisible());
    EXPECT_EQ(clinic->questDialog->child<Label>("QLABEL")->text(), visitorLines[1][2]);
    EXPECT_EQ(clinic->questDialog->child<CharMapLabel>("QGOLD")->text(), "6000");
    screenshot("visitor_dialog");

    // The back key only closes the dialog; the visitor waits on.
    backKey();
    EXPECT_FALSE(clinic->questDialog->isVisible());
    EXPECT_EQ(visitor.state, VisitorState::Waiting);
    EXPECT_EQ(storedFame(), 10);

    tap(visitor);
    tapDialog("CANCEL");
    EXPECT_FALSE(clinic->questDialog->isVisible());
    EXPECT_EQ(visitor.state, VisitorState::LeavingRefused);
    EXPECT_EQ(visitor.child("Exclamation"), nullptr);
    frames(20);
    screenshot("visitor_refused");
    wait(3.6);
    EXPECT_EQ(keep->state, VisitorState::Removed);
    EXPECT_EQ(keep->parent(), nullptr);
    EXPECT_FALSE(clinic->qman);
    EXPECT_FALSE(clinic->visitorOn);
    EXPECT_EQ(storedFame(), 6) << "a gentry house refused costs 4 fame";
    EXPECT_EQ(Player::u_fame, 6);
}

// The refusal from before still counts when the dialog is open again as he leaves: kind 0 costs 2
// fame, from 10 to 8.
TEST_F(VisitorTest, ARefusedVisitorWalkingAwayMayStillBeAcceptedAndItsDialogGoesWithIt) {
    openQuiet();
    Qman& visitor = bringVisitor(0, 1);
    const Ptr<Qman> keep = clinic->qman;
    EXPECT_EQ(visitor.prefix, "soldier");
    wait(1.6);
    screenshot("visitor_waiting");
    tap(visitor);
    tapDialog("CANCEL");
    // Tapped again on its way out, the dialog opens; the visitor then leaves the screen before an answer.
    wait(0.5);
    tap(visitor);
    ASSERT_TRUE(clinic->questDialog->isVisible());
    wait(3.5);
    EXPECT_FALSE(clinic->qman);
    EXPECT_FALSE(clinic->questDialog->isVisible()) << "the dialog closes with its visitor";
    EXPECT_EQ(storedFame(), 8);
    // Its buttons, pressed anyway, reach no visitor and start nothing.
    clinic->acceptVisitor();
    wait(2);
    EXPECT_FALSE(clinic->questOn);
    EXPECT_EQ(clinic->questTransition, 0);
}

TEST_F(VisitorTest, AnAcceptedVisitorTakesNoTapsAndTheCallKeepsItsOffer) {
    openQuiet();
    Qman& visitor = bringVisitor(0, 2);
    const Ptr<Qman> keep = clinic->qman;
    wait(1.6);
    tap(visitor);
    tapDialog("OKAY");
    EXPECT_EQ(visitor.state, VisitorState::LeavingAccepted);
    EXPECT_EQ(clinic->questTransition, 1);
    EXPECT_FALSE(clinic->questOn);
    // During the fade-in the visitor walking out does not answer.
    wait(0.5);
    tap(visitor);
    EXPECT_FALSE(clinic->questDialog->isVisible());
    // The village's rolls have to be scripted before the switch-over, which falls within the next
    // wait and fills the beds.
    scriptVillage();
    wait(1.2);
    EXPECT_TRUE(clinic->questOn);
    EXPECT_EQ(clinic->questKind, 0);
    EXPECT_EQ(clinic->questVariant, 2);
    EXPECT_EQ(clinic->questReward, 6000);
    EXPECT_EQ(clinic->bedPatients.size(), 6u);
    wait(1.5);
    EXPECT_FALSE(clinic->qman) << "removed at a one-second step after its walk";
    EXPECT_TRUE(clinic->visitorOn) << "no other visitor comes while the call runs";
    EXPECT_EQ(storedFame(), 10);
}

// An answer given during a dose is held off without being lost: the dialog stays open, and its
// button works once m_lock is cleared, with no new tap on the visitor.
TEST_F(VisitorTest, OkayWaitsWhileADoseIsPendingAndNoConsultationOpensDuringTheFadeIn) {
    openQuiet();
    Qman& visitor = bringVisitor(0, 0);
    wait(1.6);
    tap(visitor);
    clinic->m_lock = true;
    tapDialog("OKAY");
    EXPECT_TRUE(clinic->questDialog->isVisible()) << "the answer waits for the dose";
    EXPECT_EQ(visitor.state, VisitorState::Waiting);
    EXPECT_EQ(clinic->questTransition, 0);
    clinic->m_lock = false;

    // Admitted before the answer, so that he is there to be tapped while the fade-in runs.
    const Ptr<PatientBed> own = admitOwnPatient(1, 70);
    tapDialog("OKAY");
    EXPECT_EQ(visitor.state, VisitorState::LeavingAccepted);
    tap(*own);
    EXPECT_FALSE(popup().isOpen) << "no consultation opens between the acceptance and the switch-over";
}

} // namespace
} // namespace marlovex::testing
