#include "ClinicPlayer.h"

#include "clinic/Visitor.h"
#include "data/IdList.h"
#include "engine/ui/TableView.h"
#include "progress/Qman.h"
#include "ward/PatientBed.h"

#include <fmt/ranges.h>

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
    // The clinic is the running scene's layer; the settings or the collection may stand over it for a while.
    GameScene* scene = nullptr;
    if (const Scene* running = harness->director().runningScene())
        for (const Ptr<Node>& child : running->children())
            if (auto* layer = dynamic_cast<GameScene*>(child.get()))
                scene = layer;
    if (scene == nullptr)
        scene = clinic();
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
    return std::ranges::none_of(scene.children(), [&scene](const Ptr<Node>& child) {
        const auto* coin = dynamic_cast<const Sprite*>(child.get());
        return coin != nullptr && coin != scene.hud.coinIcon && coin->shownPicture().name.starts_with("spincoin");
    });
}

void ClinicPlayer::checkAtRest() {
    Holdings memory;
    Holdings file;
    for (double waited = 0; waited < kSettleSeconds; waited += 0.25) {
        // The level-up dialog waits for the player.
        if (game().levelUpOn)
            dismissPopups();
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
    if (!atRest()) {
        const GameScene& scene = game();
        ADD_FAILURE() << "the clinic never comes to rest: dose " << scene.m_lock << ", bed " << scene.bedBusy
                      << ", level-up " << scene.levelUpOn << ", house call " << scene.questOn << ", growth "
                      << scene.expanding << ", consultation " << (popupShown() != nullptr);
        return;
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
    const std::vector<std::string> logged = errors.take();
    EXPECT_TRUE(logged.empty()) << "logged: " << logged.front();
    frames += harness->frames();
    harness.reset();
    // A new process starts from the values the game holds before it reads the file.
    Player::applyRow(kLoadTimePlayer);
    Player::u_start = StartKind::NotYet;
    launch(++nextSeed);
    ASSERT_TRUE(harness->runUntil("SETTING", 30));
    harness->wait(1);
    hurryPatients();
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

Remedy Remedy::perfect(const KnownRecipe& recipe) {
    return {.name = fmt::format("recipe {}", recipe.no),
            .mix = [no = recipe.no](const dkmedicine_item& mix) { return mix.i_count == no; },
            .known = [no = recipe.no](const medicine_item& known) { return known.i_no == no; }};
}

bool Remedy::soothes(const std::vector<int>& cures, const std::vector<int>& adverse, const std::vector<int>& symptoms) {
    const auto has = [](const std::vector<int>& list, int value) {
        return std::ranges::find(list, value) != list.end();
    };
    return std::ranges::all_of(symptoms, [&](int symptom) { return has(cures, symptom) && !has(adverse, symptom); });
}

Remedy Remedy::soothing(std::vector<int> symptoms) {
    return {.name = "a soothing medicine",
            .mix = [symptoms](const dkmedicine_item& mix) { return soothes(mix.i_symptom, mix.i_adverse, symptoms); },
            .known =
                [symptoms](const medicine_item& known) { return soothes(known.i_symptom, known.i_adverse, symptoms); }};
}

bool ClinicPlayer::treatShown(const Remedy& remedy) {
    // The known medicines first, then the mixes of the player's own.
    for (const std::uint8_t tab : {std::uint8_t{1}, std::uint8_t{0}}) {
        Patientpopup* popup = popupShown();
        if (popup == nullptr || popup->tableView == nullptr)
            return false;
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
            const dkmedicine_item* mix = tab == 0 ? popup->shownMix(r) : nullptr;
            const medicine_item* known = tab == 1 ? popup->shownRecipe(r) : nullptr;
            if (!(mix && remedy.mix(*mix)) && !(known && remedy.known(*known)))
                continue;
            TableViewCell* cell = scrollTo(*popup->tableView, r);
            if (cell == nullptr)
                break;
            tapNode(*cell);
            if (popup->selectedRow != r)
                break;
            note("  give {} from tab {}", remedy.name, tab);
            harness->tap("CHUBANG");
            harness->wait(4);
            dismissPopups();
            ++treated;
            return true;
        }
    }
    return false;
}

TableViewCell* ClinicPlayer::scrollTo(TableView& table, int row) {
    // Back to the top, then down a little at a time until the row shows whole.
    const Rect box = table.worldBox();
    const auto whole = [&]() -> TableViewCell* {
        TableViewCell* cell = table.cellAtIndex(row);
        if (cell == nullptr)
            return nullptr;
        const Rect at = cell->worldBox();
        return at.bottom >= box.bottom - 1 && at.top() <= box.top() + 1 ? cell : nullptr;
    };
    for (int attempt = 0; attempt < 40 && whole() == nullptr; ++attempt) {
        const bool below =
            table.cellAtIndex(row) != nullptr ? table.cellAtIndex(row)->worldBox().bottom < box.bottom : attempt >= 10;
        const float direction = below ? 1.0f : -1.0f;
        const Vec2 from{box.centre().x, below ? box.bottom + 80 : box.top() - 80};
        pull(from, direction * 180);
    }
    return whole();
}

std::optional<Remedy> ClinicPlayer::remedyShown() const {
    const Patientpopup* popup = popupShown();
    if (popup == nullptr || popup->nowItem == nullptr)
        return std::nullopt;
    const std::optional<int> disease = diseaseShown();
    if (const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr)
        return Remedy::perfect(*recipe);
    return Remedy::soothing(popup->nowItem->p_symptom);
}

bool ClinicPlayer::prepareSoothing(const std::vector<int>& symptoms) {
    const Remedy remedy = Remedy::soothing(symptoms);
    for (const medicine_item& known : game().medicines)
        if (remedy.known(known))
            return known.i_have > 0 || (Player::u_gold >= kReserve * 4 && autoMake(known.i_no));
    // One herb for each symptom, none of whose adverse effects strikes the patient, the cheapest first.
    std::vector<int> herbs;
    int cost = 0;
    for (const int symptom : symptoms) {
        const seed::HerbRow* best = nullptr;
        for (const seed::HerbRow& herb : seed::kHerbs)
            if (herb.symptom == symptom && std::ranges::find(symptoms, herb.adverse) == symptoms.end() &&
                std::ranges::find(herbs, herb.no) == herbs.end() && (best == nullptr || herb.gold < best->gold))
                best = &herb;
        if (best == nullptr)
            return false;
        herbs.push_back(best->no);
        cost += best->gold;
    }
    std::ranges::sort(herbs);
    return Player::u_gold >= cost + kReserve && brew(herbs) &&
           std::ranges::any_of(game().dkMedicines, [&](const dkmedicine_item& mix) { return remedy.mix(mix); });
}

void ClinicPlayer::pull(Vec2 from, float distance) {
    harness->press(from);
    for (int step = 1; step <= 8; ++step)
        harness->move({from.x, from.y + distance * static_cast<float>(step) / 8});
    harness->wait(0.2);
    harness->release();
    harness->frame();
}

std::optional<NodeInfo> ClinicPlayer::bringIntoView(std::string_view view, std::string_view name, int tag) {
    const std::optional<NodeInfo> frame = shownNode(view);
    if (!frame)
        return std::nullopt;
    const Rect box = frame->box;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::optional<NodeInfo> found = shownNode(name, tag);
        if (!found)
            return std::nullopt;
        const Vec2 at = found->box.centre();
        if (at.y > box.bottom + 20 && at.y < box.top() - 20)
            return found;
        // Below the view the list is pulled up, above it down, a slow pull that stops before letting go.
        const float direction = at.y <= box.bottom + 20 ? 1.0f : -1.0f;
        const Vec2 from{box.centre().x, box.centre().y - direction * 150};
        pull(from, direction * 300);
    }
    return std::nullopt;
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
            if (const std::optional<NodeInfo> button = bringIntoView("SCROLL", "AUTOMIX", static_cast<int>(j))) {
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
    const Rect list = store()->tableView->worldBox();
    const auto buyButton = [&]() -> std::optional<NodeInfo> {
        // A row cut off by the list's edge takes no touch there.
        const std::optional<NodeInfo> found = shownNode("BUY", kBuyTagBase + herb);
        if (found && found->box.bottom > list.bottom + 10 && found->box.top() < list.top() - 10)
            return found;
        return std::nullopt;
    };
    for (int scroll = 0; scroll < 24 && !(buy = buyButton()); ++scroll) {
        std::string seen;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "BUY")
                seen += fmt::format("{} ", node.tag);
        if (seen == lastSeen)
            direction = -direction;
        lastSeen = seen;
        // A slow pull that stops before letting go, so that the list does not fly on.
        const float from = direction > 0 ? kStoreList.y : kStoreList.y + kStoreScroll;
        pull({kStoreList.x, from}, direction * kStoreScroll);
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
    const bool offered = harness->tap("OKAY");
    harness->wait(0.5);
    note("   bought herb {}: offered {}, gold {} -> {}", herb, offered, gold, Player::u_gold);
    return Player::u_gold < gold;
}

bool ClinicPlayer::brew(const std::vector<int>& herbs) {
    note("  brew {}", fmt::join(herbs, "/"));
    for (const int herb : herbs)
        if (herbsHeld(herb) == 0 && !buyHerb(herb, 1))
            return false;
    showTab(Tab::Pharmacy);
    for (const int herb : herbs) {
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
    note("   pot holds {} of {}, mixes {}", pharmacy()->potItems.size(), herbs.size(), game().dkMedicines.size());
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
    return Player::u_gold >= herbCost(recipe) + kReserve && brew(recipe.herbs) && holdsMix(recipe.no);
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
        if (!record || record->p_hpstate == TreatmentState::Dosing || record->p_hpstate == TreatmentState::Gone ||
            !openInPatient(*bed))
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
            note("  in-patient {}", record->p_no);
            tendShown([this, bed] {
                showTab(Tab::Ward);
                return openInPatient(*bed);
            });
        }
        if (popupShown())
            harness->back();
        dismissPopups();
    }
}

void ClinicPlayer::hurryPatients() {
    for (int i = 0; i < 3 && game().spawnSpeed != SpawnSpeed::Fast && game().speedButton != nullptr; ++i) {
        tapNode(*game().speedButton);
        harness->wait(0.2);
    }
}

bool ClinicPlayer::openProfile() {
    dismissPopups();
    GameScene& scene = game();
    if (scene.velmun == nullptr || scene.m_lock)
        return false;
    harness->tap(scene.velmun->touchRect.centre());
    harness->wait(0.5);
    return scene.velmunPopup != nullptr && scene.velmunPopup->isVisible();
}

void ClinicPlayer::claimQuests() {
    if (!openProfile())
        return;
    const std::optional<NodeInfo> list = shownNode("QUESTLIST");
    if (!list) {
        harness->back();
        return;
    }
    // Down the list claiming every glinting row, then back up for the upgrade.
    const Rect box = list->box;
    std::string lastSeen;
    for (int page = 0; page < 12; ++page) {
        bool claimed = false;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "PCOMPLETE" && box.contains(node.box.centre())) {
                harness->tap(node.box.centre());
                harness->wait(0.5);
                note("  claimed a quest, gold {}", Player::u_gold);
                ++claims;
                if (harness->findShown("BTNS")) {
                    harness->wait(0.5);
                    harness->tap("BTNS");
                    harness->wait(0.3);
                }
                claimed = true;
                break;
            }
        if (claimed)
            continue;
        std::string seen;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "PBACK" && box.contains(node.box.centre()))
                seen += fmt::format("{:.0f} ", node.box.bottom);
        if (seen == lastSeen)
            break;
        lastSeen = seen;
        const Vec2 from{box.centre().x, box.bottom + 100};
        pull(from, 600);
        harness->wait(0.3);
    }
    if (const std::optional<NodeInfo> upgrade = shownNode("MAINBTN", 1)) {
        const int step = Player::u_back;
        harness->tap(upgrade->box.centre());
        harness->wait(1);
        for (int i = 0; i < 40 && game().expanding; ++i)
            harness->wait(0.5);
        note("  clinic step {} -> {}", step, Player::u_back);
    }
    for (int i = 0; i < 3 && game().velmunPopup != nullptr && game().velmunPopup->isVisible(); ++i) {
        harness->back();
        harness->wait(0.3);
    }
}

bool ClinicPlayer::tendShown(const std::function<bool()>& reopen) {
    const std::optional<Remedy> remedy = remedyShown();
    const Patientpopup* popup = popupShown();
    if (!remedy || popup == nullptr || popup->nowItem == nullptr)
        return false;
    const std::optional<int> disease = diseaseShown();
    const KnownRecipe* recipe = disease ? recipeFor(*disease) : nullptr;
    const std::vector<int> symptoms = popup->nowItem->p_symptom;
    note("{:.0f} s: fame {} deaths {} patient {} with disease {}, gold {}", harness->time(), Player::u_fame,
         Player::u_death, popup->nowItem->p_no, disease.value_or(-1), Player::u_gold);
    if (treatShown(*remedy))
        return true;
    harness->back();
    harness->wait(0.2);
    // Off to the pharmacy for it, while the patient waits; back to the patient after.
    const bool ready = recipe != nullptr ? prepare(*recipe) : prepareSoothing(symptoms);
    return ready && reopen() && treatShown(*remedy);
}

void ClinicPlayer::playRound() {
    const int deaths = Player::u_death;
    playOnce();
    if (Player::u_death != deaths)
        note("  died: {} -> {}, beds {}", deaths, Player::u_death, game().bedPatients.size());
}

void ClinicPlayer::answerVisitor() {
    GameScene& scene = game();
    if (!scene.qman || scene.questOn || !visitorAnswers(scene.qman->state) || scene.questDialog == nullptr)
        return;
    // The visitor is asked in from the ward, where the village's patients will lie.
    showTab(Tab::Ward);
    // The visitor may have walked off meanwhile.
    if (!scene.qman)
        return;
    tapNode(*scene.qman);
    harness->wait(0.3);
    if (!scene.questDialog->isVisible() || !scene.qman)
        return;
    // The village's patients lie in the ward, where the player tends them as its own; the gentry's and the
    // king's houses are left to others.
    const bool village = scene.qman->kind == 0;
    note("  visitor of kind {}: {}", scene.qman->kind, village ? "accepted" : "refused");
    harness->tap(village ? "OKAY" : "CANCEL");
    harness->wait(village ? 4 : 0.5);
    if (village)
        ++houseCalls;
}

void ClinicPlayer::playOnce() {
    dismissPopups();
    answerVisitor();
    // The crowd slows arrivals down by itself; once the queue is short again the player speeds them up.
    if (game().waitPatients.size() <= 2)
        hurryPatients();
    careForWard();
    GameScene& scene = game();
    const Ptr<Patient> patient = scene.nowPatient;
    if (patient && patient->item && !passedOver.contains(patient->item->p_no) && openDeskPatient()) {
        const int number = patient->item->p_no;
        if (tendShown([this] { return openDeskPatient(); }))
            return;
        note("  passed over {}", number);
        passedOver.insert(number);
        return;
    }
    harness->wait(1);
}

} // namespace marlovex::testing
