#include "ClinicPlayer.h"

#include "data/IdList.h"
#include "ward/BedRoomLayer.h"

#include <algorithm>
#include <iostream>

namespace marlovex::testing {
namespace {

/// The clinic waits this long for its coins and numbers to settle.
constexpr double kSettleSeconds = 6;
/// Rounds of play between two restarts of the game, and in all; a round is one patient or one second's wait.
constexpr int kRoundsPerSession = 600;
constexpr int kRounds = 20000;
/// How often the stores are compared with the file.
constexpr int kRoundsPerCheck = 10;
/// The king's calls waited for at the end, and for how many rounds at most.
constexpr int kPalaceCalls = 3;
constexpr int kRoundsForTheKing = 1000;

} // namespace

std::vector<KnownRecipe> ClinicPlayer::recipeBook() {
    std::vector<KnownRecipe> book;
    book.reserve(seed::kMedicines.size());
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

GameScene* ClinicPlayer::clinicShown() const {
    // The clinic is the running scene's layer; the settings or the collection may stand over it for a while.
    GameScene* scene = nullptr;
    if (const Scene* running = harness->director().runningScene())
        for (const Ptr<Node>& child : running->children())
            if (auto* layer = dynamic_cast<GameScene*>(child.get()))
                scene = layer;
    return scene != nullptr ? scene : clinic();
}

GameScene& ClinicPlayer::game() const {
    GameScene* scene = clinicShown();
    if (scene == nullptr)
        throw std::runtime_error("the clinic is not on screen");
    return *scene;
}

std::uint64_t ClinicPlayer::firstSeed() {
    const char* seed = std::getenv("MARLOVEX_PLAYTHROUGH_SEED");
    return seed != nullptr ? std::strtoull(seed, nullptr, 10) : 1;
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
    // A village call lends the ward's beds to its patients and keeps the clinic's own count aside meanwhile.
    const auto* ward = dynamic_cast<const BedRoomLayer*>(game().bedLayer);
    held.beds = ward != nullptr && ward->questMode ? ward->bedCountSave : game().occupiedBeds();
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
    if (scene.m_lock || scene.bedBusy || scene.levelUpOn || scene.expanding || popupShown())
        return false;
    // A house call rests only while it runs undecided: not in its fades, nor on its result screen.
    if (scene.questTransition == 1 && !scene.questSceneOn)
        return false;
    if (scene.questOn && (scene.questSettled || scene.questResult != 0))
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
                if (game().questOn)
                    ++callChecks;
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
    harness->watchFrames([this] { watchHouseCall(); });
    ASSERT_TRUE(harness->runUntil("SETTING", 30));
    harness->wait(1);
    hurryPatients();
    ++restarts;
}

void ClinicPlayer::showTab(Tab tab) {
    // On the gentry's or the king's call the tab bar waits, and the pharmacy and the store slide up as panels.
    if (game().sceneCallRuns()) {
        showPanel(tab == Tab::Pharmacy ? Panel::Pharmacy : tab == Tab::Store ? Panel::Store : Panel::None);
        return;
    }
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
        } else if (shownNode("BTNS")) {
            // A rare title won stands over whatever the player was doing until its button is pressed.
            harness->wait(0.5);
            harness->tap("BTNS");
        } else if (popupShown()) {
            harness->back();
        } else {
            return;
        }
        harness->wait(0.5);
    }
}

void ClinicPlayer::playRound() {
    if (Player::u_title == kInspectorTitle && Player::u_back >= kRoyalStep)
        ++royalRounds;
    const int deaths = Player::u_death;
    playOnce();
    if (Player::u_death != deaths)
        note("  died: {} -> {}, beds {}", deaths, Player::u_death, game().bedPatients.size());
}

void ClinicPlayer::playOnce() {
    dismissPopups();
    if (callEnded) {
        callEnded = false;
        checkAtRest();
    }
    // The gentry's house or the king's chamber covers the clinic until the call is over.
    if (game().sceneCallRuns()) {
        tendSceneCall();
        return;
    }
    answerVisitor();
    // The crowd slows arrivals down by itself; once the queue is short again the player speeds them up.
    if (game().waitPatients.size() <= 2)
        hurryPatients();
    careForWard();
    GameScene& scene = game();
    const Ptr<Patient> patient = scene.nowPatient;
    // Read before the tap: a patient who dies at the desk meanwhile leaves his record, and the next one may step up.
    const int number = patient && patient->item ? patient->item->p_no : kNone;
    if (number != kNone && !passedOver.contains(number) && openDeskPatient()) {
        if (tendShown([this] { return openDeskPatient(); }))
            return;
        note("  passed over {}", number);
        passedOver.insert(number);
        return;
    }
    harness->wait(1);
}

// ---- the whole game ---------------------------------------------------------------------------------------------

int ClinicPlayer::unclaimedMainQuests() const {
    Database db(savePath);
    Statement open = db.prepare("SELECT COUNT(*) FROM MainQuest WHERE _clear = 0;");
    return open.step() ? open.integer(0) : -1;
}

double ClinicPlayer::gameSeconds() const {
    return static_cast<double>(frames + (harness ? harness->frames() : 0)) * Harness::kFrame;
}

void ClinicPlayer::playThrough(const Milestone& milestone) {
    const auto reached = [&milestone](int round) {
        if (milestone)
            milestone(round);
    };
    startFirstRun(nextSeed);
    if (HasFatalFailure())
        return;
    harness->watchFrames([this] { watchHouseCall(); });
    playToTheEnd(false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(harness->runUntil("SETTING", 5));
    ASSERT_NE(clinic(), nullptr);
    checkAtRest();
    hurryPatients();
    reached(0);

    const auto finished = [] { return Player::u_tear >= kLastLevel && Player::u_back >= kLastStep; };
    // Under the inspector's title the king may send for the physician: a player who has won it, or has cured half
    // the inspectors it asks for, stays on a while for a few of the king's calls.
    int roundsForTheKing = 0;
    const auto kingMayCall = [this, &roundsForTheKing] {
        const std::vector<titleItem>& titles = game().titles;
        if (titles.size() <= kInspectorTitle || Player::u_back < kRoyalStep ||
            callsWon[2] + callsLost[2] >= kPalaceCalls || ++roundsForTheKing > kRoundsForTheKing)
            return false;
        const titleItem& inspector = titles[kInspectorTitle];
        return inspector.t_have == 1 || inspector.t_count * 2 >= inspector.t_limit;
    };
    int sinceRestart = 0;
    int round = 0;
    for (; round < kRounds && (!(finished() && unclaimedMainQuests() == 0) || kingMayCall()); ++round) {
        playRound();
        if (HasFatalFailure())
            return;
        if (round % kRoundsPerCheck == 0)
            checkAtRest();
        // The physician is away on a house call.
        if ((round % 100 == 0 || game().questMarkOn) && !game().questOn)
            claimQuests();
        if (round % 100 == 50)
            buyBlankets();
        if (round % 30 == 15)
            tendField();
        // The player closes the game between house calls.
        if (++sinceRestart >= kRoundsPerSession && !game().questOn) {
            sinceRestart = 0;
            std::cout << "round " << round << ": level " << Player::u_tear << ", step " << Player::u_back << ", gold "
                      << Player::u_gold << ", deaths " << Player::u_death << ", skill " << Player::u_medical
                      << ", treated " << treated << ", claims " << claims << ", house calls " << callFigures() << "\n";
            reached(round);
            restart();
            if (HasFatalFailure())
                return;
        }
    }
    // The last house call is played to its end.
    for (int last = 0; last < 500 && game().questOn; ++last)
        playRound();
    dismissPopups();
    checkAtRest();
    reached(round);
    restart();
}

} // namespace marlovex::testing
