#include "TutorialRoomsFixture.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tutorial/TMixLayer.h"
#include "ui/HerbCell.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

class TMixLayerTest : public TutorialRoomsTest {
protected:
    TMixLayer& pharmacy() { return room<TMixLayer>(); }

    /// Where the herb cards of the first column stand on the screen.
    static Vec2 card(CardSlot slot) { return {165, slot == CardSlot::Upper ? 1200.0f : 950.0f}; }
    static Vec2 inPot() { return {500, 550}; }

    /// A herb pulled down out of its card and let go at `to`.
    void dragHerb(CardSlot slot, Vec2 to) {
        const Vec2 from = card(slot);
        drag(from, {{from.x, from.y - 50}, {from.x, from.y - 120}, to});
    }

    static std::vector<int> numbers(const std::vector<HerbRef>& herbs) {
        std::vector<int> result;
        result.reserve(herbs.size());
        for (const HerbRef& herb : herbs)
            result.push_back(herb->i_no);
        return result;
    }
    static std::string adverseIcon(TableView& table, int column, const char* name) {
        Node* cell = table.cellAtIndex(column);
        Node* base = cell ? cell->child(name[4] == '2' ? "CLAYER1" : "CLAYER2") : nullptr;
        auto* icon = base ? base->child<Sprite>(name) : nullptr;
        return icon ? icon->shownPicture().name : "(none)";
    }
    static std::string resultName(TMixLayer& mix) {
        for (const Ptr<Node>& node : mix.resultPopup->child("INNERLAYER")->children())
            if (auto* label = dynamic_cast<Label*>(node.get()))
                return label->text();
        return "(no label)";
    }
};

TEST_F(TMixLayerTest, HerbsComeInNewestFirstOneOfEachWithTheirAdverseEffectHidden) {
    store("UPDATE HerbTable SET i_have = 7, i_knowadverse = 1;");
    TMixLayer& mix = pharmacy();
    EXPECT_EQ(mix.table->numberOfCells(), 0) << "the list starts empty, whatever the save file holds";

    mix.addHerb(3);
    mix.addHerb(71);
    ASSERT_EQ(numbers(mix.shownHerbs), (std::vector<int>{71, 3}));
    EXPECT_EQ(mix.table->numberOfCells(), 1);
    for (const HerbRef& herb : mix.herbs) {
        EXPECT_EQ(herb->i_have, 1);
        EXPECT_EQ(herb->i_knowadverse, 0);
    }
    EXPECT_EQ(adverseIcon(*mix.table, 0, "CSPR2"), "symptom_unnone.png");
    EXPECT_TRUE(mix.evenCount);

    // A herb listed already keeps its place.
    mix.addHerb(3);
    EXPECT_EQ(numbers(mix.shownHerbs), (std::vector<int>{71, 3}));

    // The guide's lesson on adverse effects shows herb 3's alone.
    mix.openHerb();
    EXPECT_EQ(adverseIcon(*mix.table, 0, "CSPR4"), "adverse_09.png");
    EXPECT_EQ(adverseIcon(*mix.table, 0, "CSPR2"), "symptom_unnone.png");

    // An odd herb hides the lower card of the last column, lock and all.
    mix.addHerb(72);
    EXPECT_EQ(mix.table->numberOfCells(), 2);
    EXPECT_FALSE(mix.evenCount);
    Node* last = mix.table->cellAtIndex(1);
    ASSERT_NE(last, nullptr);
    for (const char* name : {"CBTN2", "CLAYER2", "CLABEL2", "XBOX2"})
        EXPECT_FALSE(last->child(name)->isVisible()) << name;
}

TEST_F(TMixLayerTest, TheFirstHerbOfAMixWaitsForTheGuideAndOnlyTheLessonsHerbsMove) {
    FakeTutorial& guide = tutorial();
    TMixLayer& mix = pharmacy();
    mix.addHerb(72);
    mix.addHerb(3);
    mix.addHerb(71);
    // Columns: 71 over 3, then 72.
    guide.mixAllowed = false;
    dragHerb(CardSlot::Upper, {700, 1000});
    EXPECT_TRUE(mix.liftedButtons.empty()) << "refused while the guide is not at a mixing step";
    EXPECT_EQ(guide.mixMessages, 0);

    guide.mixAllowed = true;
    const Vec2 from = card(CardSlot::Upper);
    drag(from, {{from.x, from.y - 99}});
    EXPECT_TRUE(mix.liftedButtons.empty()) << "99 units down lift nothing";
    drag(from, {{from.x + 300, from.y + 100}});
    EXPECT_TRUE(mix.liftedButtons.empty()) << "sideways and upwards lift nothing";

    dragHerb(CardSlot::Upper, {700, 1000});
    ASSERT_EQ(mix.liftedButtons.size(), 1u);
    EXPECT_EQ(guide.mixMessages, 1);
    EXPECT_EQ(mix.herbs[0]->i_use, HerbUse::Dragged);
    EXPECT_EQ(mix.liftedButtons[0]->position(), Vec2(700, 1000));

    // The second herb of the mix needs no word from the guide.
    guide.mixAllowed = false;
    dragHerb(CardSlot::Lower, {800, 1000});
    EXPECT_EQ(mix.liftedButtons.size(), 2u);
    EXPECT_EQ(guide.mixMessages, 1);

    // Herb 72 waits for the second mix.
    guide.mixAllowed = true;
    drag({365, 1200}, {{365, 1150}, {365, 1050}, {700, 900}});
    EXPECT_EQ(mix.liftedButtons.size(), 2u);

    // A lifted herb follows the finger, never below the line over the pot's buttons.
    drag({700, 1000}, {{700, 420}});
    EXPECT_EQ(mix.liftedButtons[0]->position(), Vec2(700, 1000));
}

TEST_F(TMixLayerTest, AMixOfTheLessonsHerbsBecomesAnUnknownMedicineAndUsesThemUp) {
    FakeTutorial& guide = tutorial();
    TMixLayer& mix = pharmacy();
    mix.addHerb(3);
    mix.addHerb(71);
    dragHerb(CardSlot::Upper, inPot());
    ASSERT_EQ(mix.pot.count(), 1);
    EXPECT_EQ(mix.herbs[0]->i_use, HerbUse::InPot);
    tapNamed(mix, "MIX");
    EXPECT_FALSE(mix.resultPopup->isVisible()) << "one herb is not a mix";
    EXPECT_EQ(guide.mixMessages, 1);

    dragHerb(CardSlot::Lower, inPot());
    ASSERT_EQ(mix.pot.count(), 2);
    guide.calls.clear();
    tapNamed(mix, "MIX");
    // Herbs 3 and 71 are a recipe that this run has not discovered.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"mix_message", "makeDKMedicine 1 6/14 9/3 3/71 0/0 8 0 36"}));
    EXPECT_TRUE(mix.resultPopup->isVisible());
    EXPECT_EQ(resultName(mix), "알수없는약");
    EXPECT_TRUE(mix.herbs.empty());
    EXPECT_EQ(mix.table->numberOfCells(), 0);
    EXPECT_EQ(mix.pot.count(), 0);
    EXPECT_TRUE(mix.mixedOnce);
    EXPECT_FALSE(mix.mixStarted);

    // A touch on a herb only closes the result; the menu key does as well.
    mix.addHerb(3);
    tap(card(CardSlot::Upper));
    EXPECT_FALSE(mix.resultPopup->isVisible());
    mix.onKeyReleased(KeyCode::Menu);
    EXPECT_FALSE(mix.resultPopup->isVisible());
}

TEST_F(TMixLayerTest, AMixTheTutorialKnowsIsOneMoreDoseAndAStrangeMixMatchesNothing) {
    FakeTutorial& guide = tutorial();
    guide.knownRecipe = 2;
    TMixLayer& mix = pharmacy();
    mix.mixedOnce = true;
    mix.addHerb(72);
    mix.addHerb(3);
    dragHerb(CardSlot::Upper, inPot());
    dragHerb(CardSlot::Lower, inPot());
    guide.calls.clear();
    tapNamed(mix, "MIX");
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"mix_message", "makeMedicine 2"}));
    EXPECT_EQ(resultName(mix), "습수환");

    mix.hideResult();
    store("UPDATE MedicineTable SET i_mixherb = '1/2' WHERE i_no = 36;");
    mix.addHerb(71);
    mix.addHerb(3);
    mix.mixedOnce = false;
    dragHerb(CardSlot::Upper, inPot());
    dragHerb(CardSlot::Lower, inPot());
    guide.calls.clear();
    // The recipes were read once; set them as the file now has them.
    mix.recipes = mix.mixDb.selectMixItem();
    tapNamed(mix, "MIX");
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"mix_message", "makeDKMedicine 1 6/14 9/3 3/71 0/0 -1 0 -1"}));
}

TEST_F(TMixLayerTest, AHerbDroppedTwiceOrOnAFullPotFloatsBack) {
    TMixLayer& mix = pharmacy();
    mix.addHerb(71);
    mix.addHerb(3);
    dragHerb(CardSlot::Upper, inPot());
    ASSERT_EQ(mix.pot.count(), 1);
    // The same herb, let go over the pot again, floats back to the shelf.
    mix.addHerb(3);
    mix.herbs[0]->i_use = HerbUse::Listed;
    mix.table->reloadData();
    dragHerb(CardSlot::Upper, inPot());
    EXPECT_EQ(mix.pot.count(), 1);
    frames(40);
    const Vec2 back{mix.visibleSize.width / 2 - 40, 800};
    EXPECT_EQ(mix.liftedButtons.back()->position(), back);

    // A lifted herb left outside the pot stays where it fell and can be picked up again.
    dragHerb(CardSlot::Lower, {900, 1000});
    EXPECT_EQ(mix.liftedButtons.back()->position(), Vec2(900, 1000));
    drag({900, 1000}, {inPot()});
    EXPECT_EQ(mix.pot.count(), 2);
}

} // namespace
} // namespace marlovex::testing
