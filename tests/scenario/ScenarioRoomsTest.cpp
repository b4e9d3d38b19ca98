// The rooms behind the desk played by taps and drags: the store, the pharmacy's pot and its one-step making, the
// ward with its needle, doses, discharge and bedding shop, and the herb field's gatherers. What they stored is
// there again after a restart, and the in-patients lie in their own beds.

#include "scenario/PlayerHands.h"

#include "engine/ui/Button.h"
#include "pharmacy/MixLayer.h"
#include "supply/BuyPopup.h"
#include "supply/GetitemLayer.h"
#include "supply/Man.h"
#include "supply/StoreLayer.h"
#include "supply/SupplyData.h"
#include "ward/Discharge.h"

#include <algorithm>

namespace marlovex::testing {
namespace {

/// The in-patients of the prepared save: a patient of the disease of recipe 9 (herbs 4 and 42) in bed 4, and one
/// more in bed 7.
constexpr int kCuredBed = 4;
constexpr int kOtherBed = 7;
constexpr int kRecipe = 9;

class RoomsScenario : public ClinicScenario {
protected:
    void SetUp() override {
        ClinicScenario::SetUp();
        // Skill enough for the second needle, the fifth one worn; patients numbered past the in-patients.
        store("UPDATE UserTable SET u_gold = 200000, u_medical = 150, p_count = 200, u_weapon = 5;");
        store("UPDATE ChimTable SET i_have = 1 WHERE i_no = 5;");
        store("INSERT INTO PatientTable VALUES (100, 0, 3, '6', '6/9', '0/0', 100, 5, 50, 50.0, 0, 2, 4, 0, 0, 0);");
        store("INSERT INTO PatientTable VALUES (101, 1, 2, '0', '15', '0', 80, 3, 50, 60.0, 0, 2, 7, 0, 0, 0);");
    }
    void start(std::uint64_t seed) {
        launch(seed, [](ScriptedRandom& rolls) {
            // No gatherer dozes off, and the desk patients wait to be examined instead of asking for a bed.
            rolls.script(0, 1000, {1000});
            rolls.script(0, 20, {0});
        });
    }

    StoreLayer& shop() { return *clinic().child<StoreLayer>("STORE_LAYER"); }
    GetitemLayer& field() { return *clinic().child<GetitemLayer>("YAKCHO_LAYER"); }
    BedRoomLayer& ward() { return *clinic().bedRoom(); }

    /// Buys `count` of what the store's row `index` sells, in the tab shown.
    void buyRow(int index, int count = 1) {
        Node& cell = rowInView(*shop().tableView, index);
        tap(*cell.child("BUY"));
        game->wait(0.5);
        for (int more = 1; more < count; ++more)
            tap(*shop().popupView.layer->child("RIGHT"));
        tap(*shop().popupView.layer->child("OKAY"));
        game->wait(0.5);
    }
    void openStoreTab(StoreTab tab) {
        shop().tabCallback(static_cast<int>(tab));
        for (const NodeInfo& info : game->tree())
            if (info.shown && info.tag == static_cast<int>(tab) &&
                dynamic_cast<const MenuItem*>(info.node) != nullptr && isInside(*info.node, shop())) {
                tap(info.box.centre());
                break;
            }
        game->wait(0.5);
        ASSERT_EQ(shop().nowtab, tab);
    }
    static bool isInside(const Node& node, const Node& root) {
        for (const Node* up = &node; up != nullptr; up = up->parent())
            if (up == &root)
                return true;
        return false;
    }
    /// The topmost shown node that shows this picture; the test stops when there is none.
    Vec2 pictureAt(std::string_view picture, const Node& inside) {
        const std::vector<NodeInfo> nodes = game->tree();
        const auto top = std::find_if(nodes.rbegin(), nodes.rend(), [&](const NodeInfo& info) {
            return info.shown && info.picture == std::string(picture) && isInside(*info.node, inside);
        });
        if (top == nodes.rend())
            throw std::runtime_error(std::string(picture) + " is not on screen");
        return top->box.centre();
    }
    /// A herb pulled down out of its card in the pharmacy and let go over the pot.
    void dragIntoPot(int herb) {
        const Vec2 from = pictureAt("herb_" + std::to_string(herb) + ".png", *clinic().mixLayer);
        game->press(from);
        game->move(from - Vec2(0, 50));
        game->move(from - Vec2(0, 120));
        game->move({500, 550});
        game->release();
        game->wait(0.5);
    }

    // What the story carries from room to room: the gold as it should stand, the book bought, the herb gathered.
    int gold = 0;
    int bookNumber = -1;
    int foundHerb = -1;

    /// The store: one of each herb of the recipe.
    void buyRecipeHerbs() {
        openTab(Tab::Store);
        for (const int herb : {4, 42}) {
            const int stockBefore = stored("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herb));
            const auto row = std::find_if(shop().showHerbs.begin(), shop().showHerbs.end(),
                                          [&](std::size_t at) { return shop().herbItems[at].number == herb; });
            ASSERT_NE(row, shop().showHerbs.end());
            const int price = shop().herbItems[*row].price;
            buyRow(static_cast<int>(row - shop().showHerbs.begin()));
            gold -= price;
            EXPECT_EQ(stored("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herb)), stockBefore + 1);
            EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold);
        }
        shot("store_herbs");
    }

    /// The pharmacy: both into the pot, and mixed.
    void mixRecipe() {
        openTab(Tab::Pharmacy);
        shot("pharmacy");
        dragIntoPot(4);
        dragIntoPot(42);
        shot("pharmacy_pot");
        tap("MIX");
        game->wait(2);
        shot("pharmacy_result");
        EXPECT_EQ(stored("SELECT COUNT(*) FROM DKMedicineTable WHERE i_count = " + std::to_string(kRecipe)), 1);
        EXPECT_EQ(stored("SELECT i_have FROM HerbTable WHERE i_no = 42"), 0);
        tap(Vec2(540, 1000));
        game->wait(0.5);
    }

    /// The ward: the needle, then the mix, for the in-patient of bed 4.
    void cureAndDischarge() {
        openTab(Tab::Ward);
        PatientBed* bed = inBed(kCuredBed);
        ASSERT_NE(bed, nullptr);
        const Ptr<patient_item> record = bed->patient;
        ASSERT_TRUE(examine(*bed));
        shot("ward_consultation");
        const float hpBefore = record->p_hp;
        tap("CHIM");
        game->wait(4);
        // The fifth needle restores 30, less what the ward's drift took meanwhile.
        EXPECT_GT(record->p_hp, hpBefore + 20);
        EXPECT_EQ(record->p_hp_speed, 1);
        tap("CHIM");
        EXPECT_EQ(toastShown(), "침은 환자당 한번밖에 안됩니다!");
        ASSERT_TRUE(pickMix([](const dkmedicine_item& mix) { return mix.i_count == kRecipe; }));
        give();
        ASSERT_TRUE(waitUntil([&] { return clinic().child("NEWPOPUP") != nullptr; }, 10))
            << "the recipe was not revealed";
        EXPECT_EQ(record->p_hpstate, TreatmentState::AllCured);
        EXPECT_EQ(stored("SELECT p_hpstate FROM PatientTable WHERE p_no = 100"), 3);
        EXPECT_EQ(stored("SELECT i_perfect FROM MedicineTable WHERE i_no = " + std::to_string(kRecipe)), 1);
        EXPECT_EQ(stored("SELECT COUNT(*) FROM DKMedicineTable"), 0);
        ASSERT_TRUE(waitUntil([&] { return game->findShown("CLOSE") != nullptr; }, 10));
        tap("CLOSE");
        game->wait(1);

        // Well again, it is discharged and pays.
        ASSERT_TRUE(waitUntil([&] { return record->p_hp >= 90; }, 120)) << record->p_hp;
        ASSERT_TRUE(examine(*bed));
        const DischargePay pay = dischargePay(record->p_pay, Player::u_goldup, true);
        tap("IPWON");
        ASSERT_TRUE(waitUntil([&] { return inBed(kCuredBed) == nullptr; }, 10));
        game->wait(4);
        gold += pay.gold * pay.coins;
        EXPECT_EQ(stored("SELECT COUNT(*) FROM PatientTable WHERE p_no = 100"), 0);
        EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold);
        EXPECT_EQ(goldShown(), std::to_string(gold));
        EXPECT_EQ(ward().bedCount, 1);
    }

    /// The bedding shop of a free bed: the next blanket bought and laid.
    void buyBlanket() {
        tap(*ward().underList[0]);
        game->wait(1);
        ASSERT_NE(ward().popupNode, nullptr);
        shot("bedding_shop");
        const int blanketPrice = std::stoi(textOf(ward().popupNode->child("NODE")->child("NEXTCOIN")));
        tap(*ward().popupNode->child("NODE")->child("BUY"));
        gold -= blanketPrice;
        tap(*ward().popupNode->child("BASIC")->child("RIGHT"));
        game->wait(1);
        tap(*ward().popupNode->child("BASIC")->child("CLOSE"));
        game->wait(1);
        EXPECT_EQ(stored("SELECT i_limit FROM BedTable WHERE i_no = 0"), 2);
        EXPECT_EQ(stored("SELECT i_now FROM BedTable WHERE i_no = 0"), 2);
        EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold);
    }

    /// A book and a needle from the store.
    void buyBookAndNeedle() {
        openTab(Tab::Store);
        openStoreTab(StoreTab::Books);
        shot("store_books");
        const storetab2 book = shop().bookItems.front();
        bookNumber = book.number;
        buyRow(0);
        gold -= book.price;
        EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold) << book.number << " " << book.price;
        EXPECT_EQ(stored("SELECT i_perfect FROM MedicineTable WHERE i_no = " + std::to_string(book.number)), 1);
        ASSERT_TRUE(waitUntil([&] { return game->findShown("CLOSE") != nullptr; }, 10));
        tap("CLOSE");
        game->wait(1);
        openStoreTab(StoreTab::Needles);
        shot("store_needles");
        const auto needle = std::find_if(shop().needleItems.begin(), shop().needleItems.end(),
                                         [](const wearItem& item) { return item.i_no == 2; });
        ASSERT_NE(needle, shop().needleItems.end());
        gold -= needle->i_gold;
        buyRow(static_cast<int>(needle - shop().needleItems.begin()));
        EXPECT_EQ(stored("SELECT i_have FROM ChimTable WHERE i_no = 2"), 1);
        EXPECT_EQ(stored("SELECT u_gold FROM UserTable;"), gold);
    }

    /// One step in the pharmacy makes a dose of the recipe found, paying for its herbs.
    void makeInOneStep() {
        openTab(Tab::Pharmacy);
        tap("AUTO");
        game->wait(1);
        shot("pharmacy_auto");
        auto* mix = clinic().mixLayer;
        const auto entry = [&] {
            for (const NodeInfo& info : game->tree())
                if (info.shown && info.name == "AUTOMIX" && isInside(*info.node, *mix)) {
                    const auto& list = dynamic_cast<MixLayer&>(*mix).autoList;
                    if (list[static_cast<std::size_t>(info.tag)].i_no == kRecipe)
                        return info.box.centre();
                }
            throw std::runtime_error("the recipe found is not in the one-step list");
        }();
        tap(entry);
        game->wait(1);
        tap("MIXAUTO");
        game->wait(1);
        shot("pharmacy_auto_made");
        EXPECT_EQ(stored("SELECT i_have FROM MedicineTable WHERE i_no = " + std::to_string(kRecipe)), 1);
        gold = stored("SELECT u_gold FROM UserTable;");
        EXPECT_EQ(Player::u_gold, gold);
        tap("EXIT");
        game->wait(1);
    }

    /// The herb field: a gatherer hired, raised, and its herb taken.
    void hireGatherer() {
        openTab(Tab::HerbField);
        tap(*field().hireButton);
        game->wait(0.5);
        shot("field_hire");
        tap(*field().child("BUYPOPUP")->child("OKAY"));
        game->wait(1);
        ASSERT_EQ(field().manList.size(), 1u);
        Man& man = *field().manList[0];
        tap(man.touchRect.centre());
        game->wait(0.5);
        ASSERT_NE(field().upgradeButton, nullptr);
        shot("field_upgrade");
        tap(*field().upgradeButton);
        game->wait(1);
        EXPECT_EQ(stored("SELECT i_lv FROM ManTable"), 2);
        ASSERT_TRUE(waitUntil([&] { return man.state == GathererState::HoldingHerb; }, 120));
        const int found = man.herbNo;
        foundHerb = found;
        const int foundBefore = stored("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(found));
        shot("field_herb");
        tap(man.touchRect.centre());
        game->wait(0.5);
        EXPECT_EQ(stored("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(found)), foundBefore + 1);
        gold = stored("SELECT u_gold FROM UserTable;");
        expectClean();
    }

    /// After a restart all of it is there again.
    void expectAllAfterRestart() {
        const std::vector<int> stocks = [&] {
            std::vector<int> held;
            for (const int herb : {4, 42, foundHerb})
                held.push_back(stored("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herb)));
            return held;
        }();
        restart();
        EXPECT_EQ(Player::u_gold, gold);
        EXPECT_EQ(goldShown(), std::to_string(gold));
        EXPECT_EQ(inBed(kCuredBed), nullptr);
        ASSERT_NE(inBed(kOtherBed), nullptr);
        EXPECT_EQ(inBed(kOtherBed)->patient->p_no, 101);
        EXPECT_EQ(ward().bedCount, 1);
        EXPECT_EQ(ward().bedState[kOtherBed], 1);
        EXPECT_EQ(ward().bedList[0].i_now, 2);
        EXPECT_EQ(clinic().checkPerfect(kRecipe), 1);
        const auto made = std::find_if(clinic().medicines.begin(), clinic().medicines.end(),
                                       [](const medicine_item& recipe) { return recipe.i_no == kRecipe; });
        ASSERT_NE(made, clinic().medicines.end());
        EXPECT_EQ(made->i_have, 1) << "the dose made in one step";
        EXPECT_EQ(clinic().checkPerfect(bookNumber), 1);
        EXPECT_EQ(clinic().chimHave[1], 1);
        std::vector<int> heldNow;
        for (const int herb : {4, 42, foundHerb}) {
            const auto held = std::find_if(dynamic_cast<MixLayer&>(*clinic().mixLayer).herbList.begin(),
                                           dynamic_cast<MixLayer&>(*clinic().mixLayer).herbList.end(),
                                           [&](const HerbRef& ref) { return ref->i_no == herb; });
            heldNow.push_back(held == dynamic_cast<MixLayer&>(*clinic().mixLayer).herbList.end() ? 0 : (*held)->i_have);
        }
        EXPECT_EQ(heldNow, stocks);
        ASSERT_EQ(field().manList.size(), 1u);
        EXPECT_EQ(field().manList[0]->level, 2);
        openTab(Tab::Ward);
        shot("ward_after_restart");
        expectClean();
    }
};

TEST_F(RoomsScenario, WhatThePlayerBuysMakesAndCuresIsStillThereAfterARestart) {
    start(1);
    ASSERT_NE(inBed(kCuredBed), nullptr);
    ASSERT_NE(inBed(kOtherBed), nullptr);
    gold = Player::u_gold;
    ASSERT_NO_FATAL_FAILURE(buyRecipeHerbs());
    ASSERT_NO_FATAL_FAILURE(mixRecipe());
    ASSERT_NO_FATAL_FAILURE(cureAndDischarge());
    ASSERT_NO_FATAL_FAILURE(buyBlanket());
    ASSERT_NO_FATAL_FAILURE(buyBookAndNeedle());
    ASSERT_NO_FATAL_FAILURE(makeInOneStep());
    ASSERT_NO_FATAL_FAILURE(hireGatherer());
    ASSERT_NO_FATAL_FAILURE(expectAllAfterRestart());
}

} // namespace
} // namespace marlovex::testing
