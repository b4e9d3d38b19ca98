// A long day at the clinic played by taps: a few hundred patients examined at the desk, dosed there or admitted,
// dosed and discharged in bed, with doses made in the pharmacy and herbs bought in the store as stocks run low.
// Whenever the clinic is at rest, what it holds in memory is what the file holds, and nothing was missing or
// went wrong on the way.

#include "scenario/PlayerHands.h"

#include "consult/ConsultChecks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "pharmacy/MixLayer.h"
#include "supply/StoreLayer.h"

#include <iostream>
#include <random>

namespace marlovex::testing {
namespace {

constexpr int kPatientsToSee = 300;
/// A recipe with fewer doses than this is made again before the next patient.
constexpr int kLowStock = 2;

class LongRunScenario : public ClinicScenario {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        // The step's recipes known, a few doses of each; skill enough for the quicker arrivals of the step.
        store("UPDATE MedicineTable SET i_perfect = 1, i_have = 3 WHERE i_level = 1;");
        store("UPDATE UserTable SET u_gold = 50000, u_medical = 70;");
    }

    /// What the day held, so that the test knows it went through every room.
    struct Done {
        int admissions = 0;
        int bedDoses = 0;
        int discharges = 0;
        int mixed = 0;
        int madeInOneStep = 0;
    } done;

    BedRoomLayer& ward() { return *clinic().bedRoom(); }
    MixLayer& pharmacy() { return dynamic_cast<MixLayer&>(*clinic().mixLayer); }

    /// Coins on their way to the gold counter: the gold in memory catches up with the file as they land.
    bool coinsFlying() {
        for (const Ptr<Node>& child : clinic().children())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                sprite != nullptr && sprite != clinic().hud.coinIcon &&
                sprite->shownPicture().name.starts_with("spincoin"))
                return true;
        return false;
    }
    /// Nothing is on its way: no dose, admission, discharge, level-up or payment under way, and no popup open.
    bool atRest() {
        GameScene& scene = clinic();
        return !scene.m_lock && !scene.bedBusy && !scene.levelUpOn && !popup().isOpen && !coinsFlying() &&
               scene.child("NEWPOPUP") == nullptr && scene.feedBed == nullptr;
    }
    /// Closes what a finished action left open: a discovery, a level-up, the pharmacy's result.
    void closeLeftovers() {
        GameScene& scene = clinic();
        if (Node* found = scene.child("NEWPOPUP"))
            if (Node* close = found->child("CLOSE"))
                tap(*close);
        if (scene.levelUpOn && !scene.levelUpBusy)
            if (const Node* close = game->findShown("LEVELCLOSE"))
                tap(*close);
        if (scene.mixResultShown())
            tap(Vec2(540, 1000));
    }
    void settle() {
        for (int tries = 0; tries < 40 && !atRest(); ++tries) {
            game->wait(0.5);
            closeLeftovers();
        }
    }

    /// What memory and file must agree on at rest.
    void expectMemoryIsTheFile(int seen) {
        SCOPED_TRACE("after " + std::to_string(seen) + " patients");
        EXPECT_EQ(Player::u_gold, stored("SELECT u_gold FROM UserTable;"));
        EXPECT_EQ(goldShown(), std::to_string(Player::u_gold));
        EXPECT_EQ(Player::u_fame, stored("SELECT u_fame FROM UserTable;"));
        EXPECT_EQ(Player::u_death, stored("SELECT u_death FROM UserTable;"));
        for (const medicine_item& recipe : clinic().medicines)
            EXPECT_EQ(recipe.i_have,
                      stored("SELECT i_have FROM MedicineTable WHERE i_no = " + std::to_string(recipe.i_no)))
                << recipe.i_name;
        for (const HerbRef& herb : pharmacy().herbList)
            EXPECT_EQ(herb->i_have, stored("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herb->i_no)))
                << herb->i_name;
        EXPECT_EQ(ward().bedCount, stored("SELECT COUNT(*) FROM PatientTable;"));
        for (const Ptr<PatientBed>& bed : clinic().bedPatients)
            EXPECT_EQ(bed->bedIndex,
                      stored("SELECT p_hp_value FROM PatientTable WHERE p_no = " + std::to_string(bed->patient->p_no)));
        EXPECT_EQ(static_cast<int>(clinic().results.size()), stored("SELECT COUNT(*) FROM ResultTable;"));
        expectClean();
    }

    /// A recipe running low is made again in one step in the pharmacy, its missing herbs paid for.
    void restock() {
        std::vector<int> low;
        for (const medicine_item& recipe : clinic().medicines)
            if (recipe.i_have < kLowStock)
                low.push_back(recipe.i_no);
        if (low.empty())
            return;
        openTab(Tab::Pharmacy);
        tap(*pharmacy().child("AUTO"));
        game->wait(0.5);
        for (const int recipeNo : low) {
            Node* entry = nullptr;
            for (const Ptr<Node>& button : pharmacy().autoPopup->child<ScrollView>("SCROLL")->inner().children())
                if (button->name() == "AUTOMIX" &&
                    pharmacy().autoList[static_cast<std::size_t>(button->tag())].i_no == recipeNo)
                    entry = button.get();
            if (entry == nullptr)
                continue;
            for (int dose = 0; dose < 3; ++dose) {
                tap(*entry);
                game->wait(0.3);
                if (const Node* make = game->findShown("MIXAUTO")) {
                    tap(*make);
                    ++done.madeInOneStep;
                }
                game->wait(0.3);
            }
        }
        if (pharmacy().autoOpen)
            if (const Node* exit = game->findShown("EXIT"))
                tap(*exit);
        game->wait(0.5);
        closeLeftovers();
        openTab(Tab::Ward);
    }

    /// Herbs of the known recipe at `index` bought in the store and mixed in the pot.
    void buyAndMix(std::size_t index) {
        // A copy: a medicine found while mixing grows the list that the recipe comes from.
        const medicine_item recipe = clinic().medicines[index];
        settle();
        const int before = stored("SELECT i_have FROM MedicineTable WHERE i_no = " + std::to_string(recipe.i_no));
        openTab(Tab::Store);
        StoreLayer& shop = *clinic().child<StoreLayer>("STORE_LAYER");
        for (const int herb : recipe.i_mixherb) {
            const auto row = std::find_if(shop.showHerbs.begin(), shop.showHerbs.end(),
                                          [&](std::size_t at) { return shop.herbItems[at].number == herb; });
            if (row == shop.showHerbs.end())
                return;
            Node& cell = rowInView(*shop.tableView, static_cast<int>(row - shop.showHerbs.begin()));
            tap(*cell.child("BUY"));
            game->wait(0.3);
            tap(*shop.popupView.layer->child("OKAY"));
            game->wait(0.3);
        }
        // A level-up that came meanwhile is closed first, as it holds every tap.
        settle();
        openTab(Tab::Pharmacy);
        for (const int herb : recipe.i_mixherb) {
            const std::vector<NodeInfo> nodes = game->tree();
            const auto card = std::find_if(nodes.rbegin(), nodes.rend(), [&](const NodeInfo& info) {
                return info.shown && info.picture == "herb_" + std::to_string(herb) + ".png" && info.node->parent() &&
                       info.node->parent()->name().starts_with("CBTN");
            });
            if (card == nodes.rend())
                continue;
            const Vec2 from = card->box.centre();
            game->press(from);
            game->move(from - Vec2(0, 50));
            game->move(from - Vec2(0, 120));
            game->move({500, 550});
            game->release();
            game->wait(0.3);
        }
        const std::size_t inPot = pharmacy().dragTokens.size();
        tap(*pharmacy().child("MIX"));
        game->wait(1.5);
        // The step's recipes are all known: the pot makes a dose of the one its herbs match.
        if (inPot == recipe.i_mixherb.size()) {
            EXPECT_EQ(stored("SELECT i_have FROM MedicineTable WHERE i_no = " + std::to_string(recipe.i_no)),
                      before + 1)
                << recipe.i_name;
        }
        ++done.mixed;
        closeLeftovers();
        openTab(Tab::Ward);
    }

    /// The first in-patient that wants a dose or may go home is tended to; true when one was.
    bool tendWard(std::mt19937& chance) {
        // A copy, with each record held: the game runs on while a patient is examined and may change the ward.
        const std::vector<Ptr<PatientBed>> beds = clinic().bedPatients;
        for (const Ptr<PatientBed>& bed : beds) {
            const Ptr<patient_item> held = bed->patient;
            const patient_item& record = *held;
            const bool goesHome = armsDischarge(true, record.p_hp, false, record.p_hpstate);
            const bool wantsDose = record.p_hpstate == TreatmentState::UnderTreatment && record.p_hp > 0;
            if (!bed->ready || (!goesHome && !wantsDose))
                continue;
            if (!examine(*bed)) {
                game->back();
                return false;
            }
            if (goesHome) {
                tap(*popup().child("IPWON"));
                ++done.discharges;
            } else {
                const bool right = chance() % 4 != 0;
                if (!pickRecipe(
                        [&](const medicine_item& recipe) { return !right || recipe.i_medicine == record.p_content; })) {
                    game->back();
                    return false;
                }
                give();
                ++done.bedDoses;
            }
            return true;
        }
        return false;
    }

    /// Examines the desk patient and gives it something, or lays it in a bed; true when it was seen.
    bool seeDeskPatient(Patient& patient, std::mt19937& chance) {
        const Ptr<Patient> held = patient.self<Patient>();
        if (!examine(patient))
            return false;
        const patient_item& record = *patient.item;
        const auto roll = chance() % 100;
        if (roll < 15 && ward().bedCount < 9) {
            tap(*popup().child("IPWON"));
            ++done.admissions;
            return true;
        }
        // Most of the time the right medicine, else whatever comes to hand.
        const bool right = roll < 80;
        if (pickRecipe([&](const medicine_item& recipe) { return !right || recipe.i_medicine == record.p_content; })) {
            give();
            return true;
        }
        game->back();
        return false;
    }
};

TEST_F(LongRunScenario, AFewHundredPatientsLeaveMemoryAndFileAgreeingAtEveryRest) {
    launch(11);
    std::mt19937 chance(11);
    // The quickest arrivals.
    for (int press = 0; press < 2; ++press)
        tap(*clinic().speedButton);
    int seen = 0;
    int checks = 0;
    while (seen < kPatientsToSee) {
        settle();
        if (atRest()) {
            expectMemoryIsTheFile(seen);
            ++checks;
            if (::testing::Test::HasFailure())
                break;
        }
        restock();
        if (seen % 40 == 39)
            buyAndMix(chance() % clinic().medicines.size());
        if (tendWard(chance)) {
            settle();
            continue;
        }
        if (Patient* patient = deskPatient(60); patient != nullptr && seeDeskPatient(*patient, chance))
            ++seen;
    }
    settle();
    EXPECT_GT(checks, kPatientsToSee / 2);
    expectMemoryIsTheFile(seen);
    EXPECT_GT(done.admissions, 0);
    EXPECT_GT(done.bedDoses, 0);
    EXPECT_GT(done.discharges, 0);
    EXPECT_GT(done.mixed, 0);
    EXPECT_GT(done.madeInOneStep, 0);
    EXPECT_GT(Player::u_death, 0) << "a day with no death tried no wrong medicine";
    std::cout << "admitted " << done.admissions << ", dosed in bed " << done.bedDoses << ", discharged "
              << done.discharges << ", mixed " << done.mixed << ", made " << done.madeInOneStep << ", deaths "
              << Player::u_death << ", level " << Player::u_tear << "\n";
}

} // namespace
} // namespace marlovex::testing
