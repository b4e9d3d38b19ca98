#include "ClinicPlayer.h"

#include "data/IdList.h"
#include "engine/ui/TableView.h"
#include "ward/PatientBed.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace marlovex::testing {
namespace {

/// Where a herb token is let go to fall into the pot.
constexpr Vec2 kPot{500, 550};
/// A point on the store's list, and how far one drag scrolls it.
constexpr Vec2 kStoreList{540, 380};
constexpr float kStoreScroll = 500;
/// The clinic waits this long for its coins and numbers to settle.
constexpr double kSettleSeconds = 6;

/// With MARLOVEX_PLAYTHROUGH_LOG set, the player says what it does.
template <class... Args>
void note(fmt::format_string<Args...> format, Args&&... args) {
    static const bool on = std::getenv("MARLOVEX_PLAYTHROUGH_LOG") != nullptr;
    if (on)
        std::cerr << fmt::format(format, std::forward<Args>(args)...) << "\n";
}

} // namespace

std::vector<KnownRecipe> ClinicPlayer::recipeBook() {
    std::vector<KnownRecipe> book;
    for (const seed::MedicineRow& row : seed::kMedicines)
        book.push_back({row.no, row.medicine, row.level, parseIdList(row.mixherb)});
    return book;
}

const KnownRecipe* ClinicPlayer::recipeFor(int disease) {
    static const std::vector<KnownRecipe> book = recipeBook();
    const auto found = std::ranges::find(book, disease, &KnownRecipe::disease);
    return found == book.end() ? nullptr : &*found;
}

std::optional<int> ClinicPlayer::diseaseShown() const {
    const std::optional<NodeInfo> label = shownNode("states");
    if (!label || !label->text)
        return std::nullopt;
    const auto& names = imageController::_condition;
    const auto found = std::ranges::find(names, *label->text);
    if (found == names.end())
        return std::nullopt;
    return static_cast<int>(found - names.begin());
}

GameScene& ClinicPlayer::game() const {
    GameScene* scene = clinic();
    if (scene == nullptr)
        throw std::runtime_error("the clinic is not on screen");
    return *scene;
}

Patientpopup* ClinicPlayer::popupShown() const {
    auto* popup = dynamic_cast<Patientpopup*>(game().patientPopup);
    return popup != nullptr && popup->isOpen && popup->isVisible() ? popup : nullptr;
}

MixLayer* ClinicPlayer::pharmacy() const {
    return dynamic_cast<MixLayer*>(game().mixLayer);
}

StoreLayer* ClinicPlayer::store() const {
    return dynamic_cast<StoreLayer*>(game().storeLayer);
}

std::optional<NodeInfo> ClinicPlayer::shownNode(std::string_view name, std::optional<int> tag) const {
    std::optional<NodeInfo> found;
    for (const NodeInfo& node : harness->tree())
        if (node.shown && node.name == name && (!tag || node.tag == *tag))
            found = node;
    return found;
}

// ---- the clinic at rest -----------------------------------------------------------------------------------------

ClinicPlayer::Holdings ClinicPlayer::inMemory() const {
    Holdings held{.gold = Player::u_gold, .fame = Player::u_fame, .level = Player::u_tear};
    if (const MixLayer* mix = pharmacy())
        for (const HerbRef& herb : mix->herbList)
            if (herb->i_have > 0)
                held.herbs.emplace_back(herb->i_no, herb->i_have);
    for (const medicine_item& medicine : game().medicines)
        if (medicine.i_have > 0)
            held.medicines.emplace_back(medicine.i_no, medicine.i_have);
    held.beds = game().occupiedBeds();
    std::ranges::sort(held.herbs);
    std::ranges::sort(held.medicines);
    return held;
}

ClinicPlayer::Holdings ClinicPlayer::inFile() const {
    Database db(savePath);
    Holdings held;
    Statement user = db.prepare("SELECT u_gold, u_fame, u_tear FROM UserTable;");
    if (user.step())
        held = {.gold = user.integer(0), .fame = user.integer(1), .level = user.integer(2)};
    for (const auto& [table, list] :
         {std::pair{"HerbTable", &held.herbs}, std::pair{"MedicineTable", &held.medicines}}) {
        Statement rows = db.prepare(fmt::format("SELECT i_no, i_have FROM {} WHERE i_have > 0 ORDER BY i_no;", table));
        while (rows.step())
            list->emplace_back(rows.integer(0), rows.integer(1));
    }
    Statement beds = db.prepare("SELECT COUNT(*) FROM PatientTable;");
    if (beds.step())
        held.beds = beds.integer(0);
    return held;
}

bool ClinicPlayer::atRest() const {
    const GameScene& scene = game();
    if (scene.m_lock || scene.bedBusy || scene.levelUpOn || scene.questOn || scene.expanding || popupShown())
        return false;
    // A coin in the air has been stored but not yet counted.
    for (const NodeInfo& node : harness->tree())
        if (node.picture && node.picture->starts_with("spincoin") && node.depth == 1)
            return false;
    return true;
}

void ClinicPlayer::checkAtRest() {
    Holdings memory;
    Holdings file;
    for (double waited = 0; waited < kSettleSeconds; waited += 0.25) {
        if (atRest()) {
            memory = inMemory();
            file = inFile();
            if (memory == file) {
                ++checks;
                return;
            }
        }
        harness->wait(0.25);
    }
    ADD_FAILURE() << "memory and file differ at rest: gold " << memory.gold << " / " << file.gold << ", fame "
                  << memory.fame << " / " << file.fame << ", level " << memory.level << " / " << file.level
                  << ", herbs " << memory.herbs.size() << " / " << file.herbs.size() << ", medicines "
                  << memory.medicines.size() << " / " << file.medicines.size() << ", beds " << memory.beds << " / "
                  << file.beds;
}

// ---- acts -------------------------------------------------------------------------------------------------------

void ClinicPlayer::restart() {
    checkAtRest();
    ServiceEvents events = harness->events();
    EXPECT_TRUE(events.missing.empty()) << "missing: " << events.missing.front();
    harness.reset();
    // A new process starts from the values the game holds before it reads the file.
    Player::applyRow(kLoadTimePlayer);
    Player::u_start = StartKind::NotYet;
    launch(++nextSeed);
    ASSERT_TRUE(harness->runUntil("SETTING", 30));
    harness->wait(1);
    ++restarts;
}

void ClinicPlayer::showTab(Tab tab) {
    tapTab(tab);
    harness->wait(0.3);
}

void ClinicPlayer::dismissPopups() {
    for (int i = 0; i < 8; ++i) {
        GameScene& scene = game();
        if (scene.levelUpOn) {
            harness->wait(3);
            if (!harness->tap("LEVELCLOSE"))
                harness->back();
        } else if (harness->findShown("NEWPOPUP") || shownNode("CLOSE")) {
            harness->wait(1);
            harness->tap("CLOSE");
        } else if (scene.dropPopupOn) {
            harness->wait(1);
            if (!harness->tap("BTNS"))
                harness->back();
        } else if (popupShown()) {
            harness->back();
        } else {
            return;
        }
        harness->wait(0.5);
    }
}

bool ClinicPlayer::openDeskPatient() {
    GameScene& scene = game();
    const Ptr<Patient> patient = scene.nowPatient;
    if (!patient || patient->walkState != PatientWalkState::AtDesk || patient->selfTreat || !patient->examinable ||
        scene.m_lock)
        return false;
    tapNode(*patient);
    harness->wait(0.3);
    return popupShown() != nullptr;
}

bool ClinicPlayer::treatShown() {
    Patientpopup* popup = popupShown();
    if (popup == nullptr)
        return false;
    const std::optional<int> disease = diseaseShown();
    const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr;
    if (recipe == nullptr) {
        harness->back();
        return false;
    }
    // The known medicine first, then a mix of the player's own that matches the recipe.
    for (const std::uint8_t tab : {std::uint8_t{1}, std::uint8_t{0}}) {
        if (popup->activeTab != tab) {
            if (const std::optional<NodeInfo> button = shownNode(tab == 0 ? "tab_0" : "tab_1"))
                harness->tap(button->box.centre());
            popup = popupShown();
            if (popup == nullptr || popup->activeTab != tab)
                continue;
        }
        const std::size_t count = tab == 0 ? popup->shownDKItems.size() : popup->shownMItems.size();
        for (std::size_t row = 0; row < count; ++row) {
            const int r = static_cast<int>(row);
            const bool fits = tab == 0 ? popup->shownMix(r) && popup->shownMix(r)->i_count == recipe->no
                                       : popup->shownRecipe(r) && popup->shownRecipe(r)->i_no == recipe->no;
            if (!fits)
                continue;
            TableViewCell* cell = popup->tableView->cellAtIndex(r);
            if (cell == nullptr)
                break;
            tapNode(*cell);
            if (popup->selectedRow != r)
                break;
            note("  give {} from tab {}", recipe->no, tab);
            harness->tap("CHUBANG");
            harness->wait(4);
            dismissPopups();
            ++treated;
            return true;
        }
    }
    if (popupShown())
        harness->back();
    return false;
}

bool ClinicPlayer::autoMake(int recipeNo) {
    note("  make {}", recipeNo);
    showTab(Tab::Pharmacy);
    if (!harness->tap("AUTO"))
        return false;
    harness->wait(0.5);
    MixLayer* mix = pharmacy();
    bool made = false;
    for (std::size_t j = 0; mix != nullptr && j < mix->autoList.size(); ++j)
        if (mix->autoList[j].i_no == recipeNo) {
            if (const std::optional<NodeInfo> button = shownNode("AUTOMIX", static_cast<int>(j))) {
                harness->tap(button->box.centre());
                harness->wait(0.5);
                made = harness->tap("MIXAUTO");
                harness->wait(1);
            }
            break;
        }
    for (int i = 0; i < 3 && game().mixAutoOpen(); ++i) {
        harness->back();
        harness->wait(0.3);
    }
    return made;
}

bool ClinicPlayer::buyHerb(int herb, int count) {
    showTab(Tab::Store);
    // The herb's colour narrows the list to a few screens.
    const auto row = std::ranges::find(seed::kHerbs, herb, &seed::HerbRow::no);
    if (row == seed::kHerbs.end() || !harness->tap(fmt::format("btn_{}", row->tag)))
        return false;
    harness->wait(0.3);
    // Down the list until the herb's row shows, and back up once its end is reached.
    std::optional<NodeInfo> buy;
    float direction = 1;
    std::string lastSeen;
    for (int scroll = 0; scroll < 24 && !(buy = shownNode("BUY", kBuyTagBase + herb)); ++scroll) {
        std::string seen;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "BUY")
                seen += fmt::format("{} ", node.tag);
        if (seen == lastSeen)
            direction = -direction;
        lastSeen = seen;
        // A slow pull that stops before letting go, so that the list does not fly on.
        const float from = direction > 0 ? kStoreList.y : kStoreList.y + kStoreScroll;
        harness->press({kStoreList.x, from});
        for (int step = 1; step <= 8; ++step)
            harness->move({kStoreList.x, from + direction * kStoreScroll * static_cast<float>(step) / 8});
        harness->wait(0.2);
        harness->release();
        harness->wait(0.4);
    }
    if (!buy) {
        note("  no buy button for herb {}", herb);
        return false;
    }
    harness->tap(buy->box.centre());
    harness->wait(0.3);
    for (int more = 1; more < count; ++more)
        harness->tap("RIGHT");
    const int gold = Player::u_gold;
    harness->tap("OKAY");
    harness->wait(0.5);
    return Player::u_gold < gold;
}

bool ClinicPlayer::brewToDiscover(const KnownRecipe& recipe) {
    note("  brew {}", recipe.no);
    for (const int herb : recipe.herbs)
        if (herbsHeld(herb) == 0 && !buyHerb(herb, 1))
            return false;
    showTab(Tab::Pharmacy);
    for (const int herb : recipe.herbs) {
        std::optional<Vec2> card;
        for (const NodeInfo& node : harness->tree())
            if (const auto* button = dynamic_cast<const itemBtn*>(node.node);
                button && node.shown && button->item_herbItem && button->item_herbItem->i_no == herb &&
                !button->dragging && button->tag() != kLockedTag)
                card = node.box.centre();
        if (!card) {
            note("  no card of herb {}", herb);
            return false;
        }
        harness->press(*card);
        harness->move({card->x, card->y - 50});
        harness->move({card->x, card->y - 120});
        harness->move(kPot);
        harness->release();
    }
    brewed.insert(recipe.no);
    const bool mixed = harness->tap("MIX");
    harness->wait(2);
    // The result is put away with a tap.
    harness->tap(Vec2(540, 1000));
    harness->wait(0.5);
    dismissPopups();
    return mixed;
}

int ClinicPlayer::herbsHeld(int herb) const {
    if (const MixLayer* mix = pharmacy())
        for (const HerbRef& held : mix->herbList)
            if (held->i_no == herb)
                return held->i_have;
    return 0;
}

bool ClinicPlayer::knows(int recipeNo) const {
    return std::ranges::find(game().medicines, recipeNo, &medicine_item::i_no) != game().medicines.end();
}

int ClinicPlayer::stockOf(int recipeNo) const {
    const auto& known = game().medicines;
    const auto found = std::ranges::find(known, recipeNo, &medicine_item::i_no);
    return found == known.end() ? 0 : found->i_have;
}

bool ClinicPlayer::holdsMix(int recipeNo) const {
    return std::ranges::find(game().dkMedicines, recipeNo, &dkmedicine_item::i_count) != game().dkMedicines.end();
}

int ClinicPlayer::herbCost(const KnownRecipe& recipe) {
    int cost = 0;
    for (const int herb : recipe.herbs)
        if (const auto found = std::ranges::find(seed::kHerbs, herb, &seed::HerbRow::no); found != seed::kHerbs.end())
            cost += found->gold;
    return cost;
}

bool ClinicPlayer::prepare(const KnownRecipe& recipe) {
    if (knows(recipe.no))
        return stockOf(recipe.no) > 0 || (Player::u_gold >= herbCost(recipe) + kReserve && autoMake(recipe.no));
    if (holdsMix(recipe.no))
        return true;
    return Player::u_gold >= herbCost(recipe) + kReserve && brewToDiscover(recipe) && holdsMix(recipe.no);
}

bool ClinicPlayer::openInPatient(const PatientBed& bed) {
    if (!bed.ready || bed.eatPhase != PatientBed::kIdle || game().m_lock || game().touch_okay != 0.1f)
        return false;
    tapNode(bed);
    harness->wait(0.3);
    return popupShown() != nullptr;
}

void ClinicPlayer::careForWard() {
    const std::vector<Ptr<PatientBed>> beds = game().bedPatients;
    if (beds.empty())
        return;
    showTab(Tab::Ward);
    for (const Ptr<PatientBed>& bed : beds) {
        const Ptr<patient_item> record = bed->patient;
        if (!record || record->p_hpstate == TreatmentState::Dosing ||
            record->p_hpstate == TreatmentState::UnderTreatment || !openInPatient(*bed))
            continue;
        Patientpopup* popup = popupShown();
        const bool cured =
            std::ranges::none_of(record->p_symptomc, [](SymptomState state) { return state == SymptomState::Shown; });
        if (cured && popup->leaveArmed) {
            note("  discharge in-patient {}", record->p_no);
            harness->tap("IPWON");
            harness->wait(2);
            ++discharged;
        } else if (!cured) {
            const std::optional<int> disease = diseaseShown();
            const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr;
            note("  in-patient {} with disease {}", record->p_no, disease.value_or(-1));
            if (recipe == nullptr || !treatShown()) {
                if (popupShown())
                    harness->back();
                if (recipe != nullptr && prepare(*recipe)) {
                    showTab(Tab::Ward);
                    if (openInPatient(*bed))
                        treatShown();
                }
            }
        }
        if (popupShown())
            harness->back();
        dismissPopups();
    }
}

void ClinicPlayer::playRound() {
    dismissPopups();
    careForWard();
    GameScene& scene = game();
    const Ptr<Patient> patient = scene.nowPatient;
    if (patient && patient->item && !passedOver.contains(patient->item->p_no) && openDeskPatient()) {
        const int number = patient->item->p_no;
        const std::optional<int> disease = diseaseShown();
        const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr;
        note("{:.0f} s: fame {} deaths {} patient {} with disease {}, recipe {}, known {}, stock {}, mix {}, gold {}",
             harness->time(), Player::u_fame, Player::u_death, number, disease.value_or(-1), recipe ? recipe->no : -1,
             recipe && knows(recipe->no), recipe ? stockOf(recipe->no) : 0, recipe && holdsMix(recipe->no),
             Player::u_gold);
        if (recipe != nullptr && (knows(recipe->no) ? stockOf(recipe->no) > 0 : holdsMix(recipe->no))) {
            if (treatShown())
                return;
        }
        harness->back();
        harness->wait(0.2);
        // Off to the pharmacy for it, while the patient waits; back at the desk after.
        if (recipe != nullptr && prepare(*recipe) && openDeskPatient() && treatShown())
            return;
        passedOver.insert(number);
        return;
    }
    harness->wait(1);
}

} // namespace marlovex::testing
