/*
 * Tests the popup that lists saved mixing attempts, along with the symptom note it opens from and
 * the popup for a newly found medicine. Attempts are stored in the fixture's database before the
 * clinic's slot opens the popup, which compares their herbs with the recipe's. The note is hidden
 * while the popup is open, and the way the popup is closed decides whether it comes back. The slot
 * either opens the popup or returns a refusal text.
 */
#include "ConsultFixture.h"

#include "consult/SymptomNote.h"
#include "consult/newPopup.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace marlovex::testing {
namespace {

class SavedAttemptsTest : public ConsultTest {
protected:
    void SetUp() override {
        ConsultTest::SetUp();
        note = create<Layer>();
        clinic->addChild(note);
    }

    /// Opens the attempts of recipe 4's disease (11: herbs 4, 42 and 68) as the note names it.
    std::optional<std::string_view> openFor(int disease, const std::string& title = "옴") {
        // The header has five places; three symptoms fill the front and -1 marks the unused rest.
        const NoteSymptoms header{{6, 9, 13, -1, -1}, {0, 1, 2, -1, -1}};
        auto refusal = clinic->slot.open(*clinic, db, *note, header, title, disease);
        engine.frames();
        return refusal;
    }
    // Counts by name among all the clinic's children, so a second popup left behind would show up
    // as 2.
    int popupsOpen() const {
        int open = 0;
        for (const Ptr<Node>& node : clinic->children())
            open += node->name() == "SAVEPOPUPS";
        return open;
    }
    void storeAttempt(std::vector<int> herbs, std::vector<int> know) {
        saveItem attempt;
        attempt.s_medicine = 11;
        // Both lists take their length from herbs, so they must be filled before herbs is moved
        // away below.
        attempt.s_sympotm.assign(herbs.size(), 6);
        attempt.s_adverse.assign(herbs.size(), 14);
        attempt.s_mix = std::move(herbs);
        attempt.s_know = std::move(know);
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(db.insertSave(attempt));
    }

    // A second handle beside the clinic's, so that tests can look at the note's visibility
    // directly.
    Ptr<Layer> note;
};

TEST_F(SavedAttemptsTest, RefusesWhatCannotHelpTheSearch) {
    struct Case {
        int disease;
        std::string title;
        std::string_view toast;
    };
    knowRecipe(7, 0); // disease 0 is found
    for (const Case& c : {Case{0, "아구창", "이미 약을 발견하셨습니다!!!"},
                          Case{-1, "기록에없는병", "병명이 없는것은 퍼펙트 약이 없습니다!"},
                          Case{11, "아직알수없음", "병명을 알면 확인할 수 있습니다!"}}) {
        // Disease 11 opens under its name in the other tests, so in the last case it is the title
        // that causes the refusal. A refusal builds no popup and leaves the note in view.
        EXPECT_EQ(openFor(c.disease, c.title), c.toast) << c.disease;
        EXPECT_EQ(popupsOpen(), 0);
        EXPECT_TRUE(note->isVisible());
    }
}

TEST_F(SavedAttemptsTest, ShowsEachAttemptWithItsRightHerbs) {
    // Herbs 4, 42 and 68 belong to the recipe and 50 does not, which makes 3 right ones. The
    // second herb is stored with know 0.
    storeAttempt({4, 42, 50, 68}, {1, 0, 1, 1});
    storeAttempt({1, 2}, {1, 1});
    EXPECT_EQ(openFor(11), std::nullopt);
    newsavesPopup* popup = clinic->slot.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(note->isVisible());
    ASSERT_EQ(popup->attempts().size(), 2u);

    // Starts from the last child, which may not be a table, and then takes any table the loop
    // finds. The cast gives null for other nodes, hence the assertion after the loop.
    auto* table = dynamic_cast<TableView*>(popup->children().back().get());
    for (const Ptr<Node>& node : popup->children())
        if (auto* found = dynamic_cast<TableView*>(node.get()))
            table = found;
    ASSERT_NE(table, nullptr);
    std::vector<std::string> counts;
    counts.reserve(2);
    for (int row = 0; row < 2; ++row)
        counts.push_back(dynamic_cast<Label&>(*table->cellAtIndex(row)->child("M_COUNT")).text());
    // Newest first: the two-herb attempt has none of the recipe's herbs, the other three.
    EXPECT_EQ(counts, (std::vector<std::string>{"정답 : 0개", "정답 : 3개"}));
    // Row 1 is the older attempt, the one with four herbs.
    Node& full = *table->cellAtIndex(1);
    EXPECT_EQ(dynamic_cast<Sprite&>(*full.child(1)).shownPicture().name, "herb_4.png");
    // A herb's pictures sit at tags n, 10 + n and 20 + n. For the second herb, know 0 turns the
    // symptom at 22 into the blank picture, while the adverse effect at 12 is still shown.
    EXPECT_EQ(dynamic_cast<Sprite&>(*full.child(22)).shownPicture().name, "symptom_unnone.png");
    EXPECT_EQ(dynamic_cast<Sprite&>(*full.child(12)).shownPicture().name, "adverse_14.png");
    // Places beyond the attempt's herbs are hidden but still exist: the fifth in this row, the
    // third in the two-herb row.
    EXPECT_FALSE(full.child(5)->isVisible());
    EXPECT_FALSE(table->cellAtIndex(0)->child(3)->isVisible());
}

TEST_F(SavedAttemptsTest, ASecondOpeningClosesTheFirst) {
    ASSERT_EQ(openFor(11), std::nullopt);
    ASSERT_EQ(openFor(11), std::nullopt);
    EXPECT_EQ(popupsOpen(), 1);
    clinic->removeSave();
    EXPECT_EQ(popupsOpen(), 0);
    clinic->removeSave(); // none open: nothing happens
    EXPECT_EQ(popupsOpen(), 0);
}

TEST_F(SavedAttemptsTest, ButtonsGoBackToTheNoteOrCloseBoth) {
    ASSERT_EQ(openFor(11), std::nullopt);
    tap(*clinic->slot.popup()->child("SAVESMALL"));
    EXPECT_EQ(popupsOpen(), 0);
    EXPECT_TRUE(note->isVisible());

    ASSERT_EQ(openFor(11), std::nullopt);
    clinic->closeAllowed = false; // as the tutorial holds it back
    tap(*clinic->slot.popup()->child("SAVECLOSE"));
    // The refused press must leave the popup in place, since the same button is tapped again once
    // closing is allowed.
    EXPECT_EQ(popupsOpen(), 1);
    clinic->closeAllowed = true;
    tap(*clinic->slot.popup()->child("SAVECLOSE"));
    EXPECT_EQ(popupsOpen(), 0);
    EXPECT_FALSE(note->isVisible());

    ASSERT_EQ(openFor(11), std::nullopt);
    clinic->slot.popup()->removePopup();
    EXPECT_EQ(popupsOpen(), 0);
    // The note was hidden by SAVECLOSE before this opening, so it is removePopup() that brings it
    // back, just as SAVESMALL does.
    EXPECT_TRUE(note->isVisible());
}

TEST_F(SavedAttemptsTest, TheNoteNamesWhatThePlayerCanTell) {
    struct Case {
        std::vector<SymptomState> states;
        int danger;
        std::string title;
    };
    using S = SymptomState;
    // One hidden symptom of three still lets the disease be named, two do not. With the same
    // states, danger 1 changes the title from not yet known to not on record.
    const std::vector<Case> cases{{{S::Shown, S::Hidden, S::Cured}, 0, "옴"},
                                  {{S::Hidden, S::Hidden, S::Shown}, 0, "아직알수없음"},
                                  {{S::Hidden, S::Hidden, S::Shown}, 1, "기록에없는병"}};
    auto back = create<Node>();
    for (const Case& c : cases) {
        patient_item patient = patientWith({6, 9, 13}, 6);
        patient.p_symptomc = c.states;
        patient.p_danger = c.danger;
        const SymptomNote filled = fillSymptomNote(*note, *back, patient, 1080);
        EXPECT_EQ(filled.title, c.title);
        EXPECT_EQ(filled.disease, 6);
        // The same note is filled again in each round and the count stays at 4, so filling has to
        // remove the earlier children first.
        EXPECT_EQ(note->children().size(), 4u); // the title and three icons, the last symptom first
        EXPECT_EQ(dynamic_cast<Sprite&>(*note->children()[1]).shownPicture().name, "symptom_13.png");
        // The icons run backwards: child 1 is symptom 13, whose state is at index 2.
        EXPECT_EQ(note->children()[1]->opacity(), c.states[2] == S::Cured ? 100 : 255);
        // The header keeps the patient's order. Its second entry is 1 in each case because the
        // second symptom is hidden in all three.
        EXPECT_EQ(filled.header.states[1], 1);
    }
    // Seven symptoms are all drawn on the note, but none reach the attempts' header.
    patient_item many = patientWith({1, 2, 3, 4, 5, 6, 7});
    const SymptomNote filled = fillSymptomNote(*note, *back, many, 1080);
    EXPECT_EQ(note->children().size(), 8u);
    EXPECT_EQ(filled.header.states[0], -1);
}

// Herbs stand 150 apart and are placed outwards from the middle, left before right. An odd count
// starts at 0; an even one starts at -75 and 75, so with four herbs index 3 lands at 225. The
// offsets are whole numbers that a float holds exactly, so plain equality works.
TEST(NewPopupLayout, HerbsStandCentredByTheirCount) {
    struct Case {
        int count;
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{1, {0}}, Case{2, {-75, 75}}, Case{3, {0, -150, 150}}, Case{4, {-75, 75, -225, 225}},
                          Case{5, {0, -150, 150, -300, 300}}}) {
        std::vector<float> offsets;
        offsets.reserve(static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            offsets.push_back(newPopup::herbOffset(i, c.count));
        EXPECT_EQ(offsets, c.offsets) << c.count << " herbs";
    }
}

TEST_F(ConsultTest, TheNewMedicinePopupRevealsTheRecipeAndClosesAtThePress) {
    Ptr<newPopup> found = create<newPopup>();
    ASSERT_NE(found, nullptr);
    medicine_item recipe = db.updateMedicine(0).value(); // herbs 10, 29, 83 and 101
    found->setItem(recipe);
    // Taken before the pointer is moved into the scene, which keeps the popup alive from then on.
    newPopup& shown = *found;
    engine.scene->addChild(std::move(found), 11, std::string("NEWPOPUP"));
    engine.frames();
    EXPECT_EQ(shown.child(newPopup::kHerbTags + 3)->colour(), kBlack);
    // The last of four herbs stands 225 right of the centre at 540.
    EXPECT_EQ(shown.child(newPopup::kHerbTags + 3)->position().x, 540 + 225);
    EXPECT_EQ(shown.child("CLOSE"), nullptr);

    engine.run(2.5);
    EXPECT_EQ(shown.child(newPopup::kAdverseTags)->colour(), kWhite);
    Node* close = shown.child("CLOSE");
    ASSERT_NE(close, nullptr);
    // One hit sounds for each of the recipe's four herbs, then the closing sound of the reveal.
    EXPECT_EQ(
        engine.recording.takeEvents().sounds,
        (std::vector<std::string>{"res/hits.wav", "res/hits.wav", "res/hits.wav", "res/hits.wav", "res/chance.wav"}));
    engine.press(close->worldBox().centre());
    engine.frames();
    // Looked up through the scene, because the reference shown may no longer be valid once the
    // popup is removed.
    EXPECT_EQ(engine.scene->child("NEWPOPUP"), nullptr);
}

} // namespace
} // namespace marlovex::testing
