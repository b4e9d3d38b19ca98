/*
 * Drives the patient popup through the ConsultTest fixture: a test builds a patient, opens the
 * popup and taps its child nodes by name. Outcomes are read from the node tree, from the patient's
 * own fields, which the popup changes directly, and from the calls, toasts and sounds the clinic
 * records. Medicines are loaded before the first opening, and delete_setting() takes one patient
 * down before another is opened.
 */
#include "ConsultFixture.h"

#include "consult/PopupPieces.h"

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/MedicineRow.h"

namespace marlovex::testing {
namespace {

using State = SymptomState;

// The reference form of dynamic_cast throws on a node of another type, so a wrong node fails the
// test at once instead of yielding a null pointer.
Button& button(Node& node) {
    return dynamic_cast<Button&>(node);
}
std::string shownFrame(Button& button) {
    return button.picture().shownPicture().name;
}

TEST_F(ConsultTest, OpensWithEveryPieceOfThePatient) {
    loadMedicines();
    patient_item patient = patientWith({15, 7, 6});
    patient.p_symptomc = {State::Shown, State::Hidden, State::Cured};
    patient.p_name = 2;
    open(patient, false, 0);

    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isOpen);
    for (std::string_view name : {"CHIM", "CHUBANG", "IPWON", "MENT", "tab_0", "tab_1", "SAVE", "character", "names",
                                  "LABELBACK", "states", "hp_bar", "hp_progress", "S_LAYER", "TABLE", "ARG"})
        EXPECT_NE(popup->child(name), nullptr) << name;
    EXPECT_EQ(dynamic_cast<Label&>(named("names")).text(), "농민(남) 박춘삼");
    EXPECT_EQ(dynamic_cast<Label&>(named("states")).text(), "아구창");
    EXPECT_FLOAT_EQ(dynamic_cast<ProgressTimer&>(named("hp_progress")).percentage(), 80);
    // open() stores its choice in the patient as an index into the remark list. A negative value
    // has to stop the test here, because the next line uses it as a subscript.
    ASSERT_GE(patient.remark, 0);
    EXPECT_EQ(dynamic_cast<Label&>(named("MENT")).text(), Patientpopup::remarks()[0][patient.remark]);

    // One button a symptom: a hidden one is a blank without tag, a cured one is faded.
    const auto& row = named("S_LAYER").children();
    // The hidden symptom keeps its place in the row, so button i belongs to symptom i. The count
    // is asserted because the lines below index up to 2.
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0]->tag(), 15);
    EXPECT_EQ(shownFrame(button(*row[0])), "symptom_15.png");
    EXPECT_EQ(row[1]->tag(), kNoTag);
    EXPECT_EQ(shownFrame(button(*row[1])), "symptom_unnone.png");
    EXPECT_EQ(row[2]->opacity(), 100);

    // At the desk the patient can be admitted but not needled.
    EXPECT_TRUE(button(named("IPWON")).isEnabled());
    EXPECT_EQ(shownFrame(button(named("IPWON"))), "hospitalization_btn.png");
    EXPECT_FALSE(button(named("CHIM")).isEnabled());
}

TEST_F(ConsultTest, NamesTheDiseaseOnlyWhenMostSymptomsShow) {
    loadMedicines();
    struct Case {
        int hidden;
        int danger;
        std::string label;
    };
    // Of four symptoms, two hidden still leave the name readable and three do not. The last case
    // hides nothing, so p_danger = 1 alone withholds the name.
    for (const Case& c : {Case{2, 0, "아구창"}, Case{3, 0, "알수없음"}, Case{0, 1, "알수없음"}}) {
        patient_item patient = patientWith({1, 2, 3, 4});
        for (int i = 0; i < c.hidden; ++i)
            patient.p_symptomc[static_cast<std::size_t>(i)] = State::Hidden;
        patient.p_danger = c.danger;
        open(patient);
        EXPECT_EQ(dynamic_cast<Label&>(named("states")).text(), c.label) << c.hidden << " hidden";
        // The patient lives for one round of the loop, so the popup has to let go of it before the
        // round ends.
        popup->delete_setting();
    }
}

TEST_F(ConsultTest, ClosingTakesDownTheOpeningAndReopeningKeepsTheRemark) {
    loadMedicines();
    patient_item patient = patientWith({15});
    open(patient, false, 0);
    const int remark = patient.remark;
    popup->delete_setting();
    open(patient, false, 0); // the hint bubble is replaced, not stacked
    int bubbles = 0;
    // Counting every child is what reveals a stacked bubble; a lookup by name would be content
    // with one match.
    for (const Ptr<Node>& node : popup->children())
        bubbles += node->name() == "ARG";
    EXPECT_EQ(bubbles, 1);

    popup->delete_setting();
    EXPECT_FALSE(popup->isVisible());
    // After closing, the popup no longer points at the patient, who belongs to the caller.
    EXPECT_EQ(popup->nowItem, nullptr);
    for (std::string_view name : {"SAVE", "character", "names", "states", "hp_bar", "hp_progress", "S_LAYER"})
        EXPECT_EQ(popup->child(name), nullptr) << name;
    // The remark's label outlives the closing, unlike the pieces in the list above.
    EXPECT_NE(popup->child("MENT"), nullptr);

    open(patient);
    int saves = 0;
    for (const Ptr<Node>& node : popup->children())
        saves += node->name() == "SAVE";
    EXPECT_EQ(saves, 1);
    // The index is kept in the patient and not in the popup, so it survives both closings.
    EXPECT_EQ(patient.remark, remark);
}

TEST_F(ConsultTest, AdmitsFromTheDeskWhileABedIsFree) {
    loadMedicines();
    struct Case {
        int beds;
        bool locked;
        float hp;
        bool admitted;
        std::vector<std::string> toasts;
        std::vector<int> sounds;
    };
    // beds counts the occupied ones: 8 still admits, 9 is refused as full. The locked and the dead
    // case use 3, so that a full ward cannot be the reason for their refusal. A locked clinic
    // refuses without toast or sound.
    const std::vector<Case> cases{
        {8, false, 80, true, {}, {}},
        {9, false, 80, false, {"병실에 환자가 가득 찼습니다!"}, {5}},
        {3, true, 80, false, {}, {}},
        {3, false, 0, false, {"환자가 죽었습니다!ㅠㅠ"}, {5}},
    };
    for (const Case& c : cases) {
        patient_item patient = patientWith({15});
        patient.p_hp = c.hp;
        // Clears what the previous round recorded; the comparisons below are exact and would
        // otherwise see the earlier admission.
        clinic->forget();
        clinic->beds = c.beds;
        clinic->locked = c.locked;
        open(patient);
        tap(named("IPWON"));
        EXPECT_EQ(clinic->admitted.size(), c.admitted ? 1u : 0u) << c.beds << " beds";
        EXPECT_EQ(popup->isOpen, !c.admitted);
        if (c.admitted) {
            // The vector comparison fixes the order too: the patient enters the ward before
            // leaving the desk.
            EXPECT_EQ(clinic->calls, (std::vector<std::string>{"toWard", "patientOut"}));
        }
        EXPECT_EQ(clinic->toasts, c.toasts);
        EXPECT_EQ(clinic->sounds, c.sounds);
        // A refused round arrives here with the popup open, an admitted one with it already
        // closed, so delete_setting() has to cope with both.
        popup->delete_setting();
    }
}

TEST_F(ConsultTest, ArmsTheDischargeOnlyForACuredInPatient) {
    loadMedicines();
    patient_item treated = patientWith({15});
    treated.p_hp = 100;
    // Full health is not enough: at 100 but still under treatment, the discharge stays disabled
    // while the needle is available.
    treated.p_hpstate = TreatmentState::UnderTreatment;
    open(treated, true);
    popup->hpSetting();
    EXPECT_FALSE(button(named("IPWON")).isEnabled());
    EXPECT_TRUE(button(named("CHIM")).isEnabled());
    popup->delete_setting();

    patient_item cured = patientWith({15});
    cured.p_hp = 85;
    cured.p_hpstate = TreatmentState::AllCured;
    open(cured, true);
    EXPECT_FALSE(button(named("IPWON")).isEnabled());
    // AllCured is not enough either: 85 keeps the button disabled and 91 enables it. The changed
    // health reaches the button through hpSetting().
    cured.p_hp = 91;
    popup->hpSetting();
    EXPECT_TRUE(button(named("IPWON")).isEnabled());
    // IPWON is one button with two roles: it admits at the desk and discharges in the ward, with a
    // picture for each.
    EXPECT_EQ(shownFrame(button(named("IPWON"))), "leavehospital_btn.png");
    tap(named("IPWON"));
    EXPECT_EQ(clinic->calls, std::vector<std::string>{"paitentBedOut"});
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(ConsultTest, TheNeedleHealsOnceAndOnlyWhenItsAnimationEnds) {
    loadMedicines();
    Player::u_weapon = 4; // heals 20
    // Twelve frames at 0.07 s take 0.84 s, so the run(2) further down covers the whole animation.
    registerAnimationOnce("niddles", "niddle_shooting_{:02d}.png", 12, 0.07f);
    patient_item patient = patientWith({15});
    // 95 plus the needle's 20 would be 115; the expected 100 shows that healing stops at full
    // health.
    patient.p_hp = 95;
    patient.p_hpstate = TreatmentState::UnderTreatment;
    open(patient, true);
    tap(named("CHIM"));
    // The tap sets the speed and puts up BLAYER at once, while the health itself waits for the end
    // of the animation.
    EXPECT_EQ(patient.p_hp_speed, 1);
    EXPECT_NE(popup->child("BLAYER"), nullptr);
    engine.run(2);
    EXPECT_FLOAT_EQ(patient.p_hp, 100);
    EXPECT_EQ(popup->child("BLAYER"), nullptr);
    tap(named("CHIM"));
    EXPECT_EQ(clinic->toasts, std::vector<std::string>{"침은 환자당 한번밖에 안됩니다!"});
    popup->delete_setting();

    // Closed before the needle lands: nobody is healed, and the needle stays used.
    patient_item other = patientWith({15});
    other.p_hp = 50;
    other.p_hpstate = TreatmentState::UnderTreatment;
    open(other, true);
    tap(named("CHIM"));
    // Closing has to cancel the pending heal, or the run below would still raise the health from
    // 50.
    popup->delete_setting();
    engine.run(2);
    EXPECT_FLOAT_EQ(other.p_hp, 50);
    open(other, true);
    EXPECT_TRUE(popup->chimUsed);
}

TEST_F(ConsultTest, APatientWhoLeftIsReportedAtTheNextTouch) {
    loadMedicines();
    patient_item patient = patientWith({15});
    open(patient);
    // hpSetting() must cope with having no patient. The death is then reported once over both
    // calls, and the tap that reports it also closes the popup.
    popup->dropPatient();
    popup->hpSetting();
    tap(named("CHUBANG"));
    EXPECT_EQ(clinic->toasts, std::vector<std::string>{"환자가 죽었습니다!ㅠㅠ"});
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(engine.recording.takeEvents().sounds.size(), 1u);
}

TEST_F(ConsultTest, SaveOpensTheNoteAndCloses) {
    loadMedicines();
    patient_item patient = patientWith({15});
    open(patient, true);
    tap(named("SAVE"));
    // Compares addresses: the note receives this very patient, not a copy.
    EXPECT_EQ(clinic->noted, &patient);
    EXPECT_EQ(clinic->calls, std::vector<std::string>{"note bed"});
    EXPECT_FALSE(popup->isOpen);
}

} // namespace
} // namespace marlovex::testing
