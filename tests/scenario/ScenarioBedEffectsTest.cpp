// What a dose does to an in-patient shows over its own bed, wherever in the ward that bed stands: the light and
// the happy face of a cure, the number and the pained face of a harmful dose.

#include "scenario/PlayerHands.h"

#include "ui/OutcomeEffects.h"

#include <set>

namespace marlovex::testing {
namespace {

/// The first, the middle and the last bed of the ward.
constexpr std::array<int, 3> kBeds{0, 4, 8};
/// Recipe 9 cures disease 6 perfectly.
constexpr int kCure = 9;

class BedEffectsScenario : public ClinicScenario, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        store("UPDATE MedicineTable SET i_perfect = 1, i_have = 5 WHERE i_no = " + std::to_string(kCure));
        // A mix that strikes both symptoms of the in-patients, three doses of it.
        for (int dose = 0; dose < 3; ++dose)
            store("INSERT INTO DKMedicineTable VALUES (NULL, '1', '6/9', '1', '0/0', -1, 0, -1);");
        store("UPDATE UserTable SET p_count = 200;");
        for (const int bed : kBeds)
            store("INSERT INTO PatientTable VALUES (" + std::to_string(100 + bed) +
                  ", 0, 3, '6', '6/9', '0/0', 100, 5, "
                  "50, 100.0, 0, 2, " +
                  std::to_string(bed) + ", 0, 0, 0);");
        // The desk patients wait to be examined and stay out of the ward.
        launch(1, [](ScriptedRandom& rolls) {
            rolls.script(0, 20, {0});
            rolls.script(25, 35, {25});
        });
    }

    /// The effect pieces on the clinic that were not there before, by where they stand.
    std::set<std::pair<float, float>> newEffects(const std::set<const Node*>& before) {
        std::set<std::pair<float, float>> places;
        for (const Ptr<Node>& child : clinic().children())
            if (child->order() == kEffectOrder && !before.contains(child.get()))
                places.insert({child->position().x, child->position().y});
        return places;
    }
};

TEST_P(BedEffectsScenario, ShowOverTheBedOfTheirPatient) {
    const bool cure = GetParam();
    for (const int number : kBeds) {
        SCOPED_TRACE("bed " + std::to_string(number));
        PatientBed* bed = inBed(number);
        ASSERT_NE(bed, nullptr);
        const Vec2 at = bed->position();
        ASSERT_TRUE(examine(*bed));
        if (cure)
            ASSERT_TRUE(pickRecipe([](const medicine_item& recipe) { return recipe.i_no == kCure; }));
        else
            ASSERT_TRUE(pickMix([](const dkmedicine_item& mix) { return mix.i_medicine == kNone; }));
        std::set<const Node*> before;
        for (const Ptr<Node>& child : clinic().children())
            before.insert(child.get());
        give();
        ASSERT_TRUE(waitUntil([&] { return newEffects(before).size() >= 3; }, 10)) << "no effect came";
        const auto places = newEffects(before);
        auto shows = [&](Vec2 offset) { return places.contains({at.x + offset.x, at.y + offset.y}); };
        if (cure) {
            EXPECT_TRUE(shows(kBedCure.shine));
            EXPECT_TRUE(shows(kBedCure.face));
            EXPECT_TRUE(places.contains({540, 1600})) << "a perfect cure has its banner";
            game->wait(1.3);
        } else {
            EXPECT_TRUE(shows({0, 100})) << "the number";
            EXPECT_TRUE(shows(kBedDamageFace));
            game->wait(1.5);
        }
        shot(std::string(cure ? "bed_cure_" : "bed_damage_") + std::to_string(number + 1));
        game->wait(3);
        // Cured, it rises (3) or is well already (1); harmed, it is still under treatment.
        const int state = stored("SELECT p_hpstate FROM PatientTable WHERE p_no = " + std::to_string(100 + number));
        if (cure)
            EXPECT_TRUE(state == 3 || state == 1) << state;
        else
            EXPECT_EQ(state, 2);
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(CureAndHarm, BedEffectsScenario, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Cure" : "Harm"; });

} // namespace
} // namespace marlovex::testing
