// The player on house calls: the visitor asked in and answered, the gentry's and the king's patient eased a few
// symptoms at a time with medicines made in the side panels, and every call's result looked for in the file.

#include "ClinicPlayer.h"

#include "clinic/Visitor.h"
#include "data/seed.h"
#include "pharmacy/Pot.h"
#include "progress/Qman.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace marlovex::testing {
namespace {

/// Gold the player wants in hand before it takes on a call: the herbs of a few potfuls and some to spare.
constexpr int kCallPurse = 20000;
/// Herbs bought at a time on a call: the next patient may have the same symptoms and little time to wait.
constexpr int kHerbsBought = 3;
/// A won call's gift, by kind: the gentry's and the king's needle and costume; the village gives none.
struct Gift {
    int needle;
    int costume;
};
constexpr std::array<std::optional<Gift>, 3> kGifts{std::nullopt, Gift{7, 15}, Gift{8, 17}};

/// The symptoms still shown, each once.
std::vector<int> symptomsShown(const patient_item& patient) {
    std::vector<int> shown;
    for (std::size_t j = 0; j < patient.p_symptom.size(); ++j)
        if (j >= patient.p_symptomc.size() || patient.p_symptomc[j] == SymptomState::Shown)
            if (std::ranges::find(shown, patient.p_symptom[j]) == shown.end())
                shown.push_back(patient.p_symptom[j]);
    return shown;
}

/// The most of those symptoms that one medicine of the consultation's lists cures without harm.
int mostEased(const Patientpopup& popup, const std::vector<int>& shown) {
    int most = 0;
    for (std::size_t row = 0; row < popup.shownDKItems.size(); ++row)
        if (const dkmedicine_item* mix = popup.shownMix(static_cast<int>(row)))
            most = std::max(most, Remedy::eases(mix->i_symptom, mix->i_adverse, shown));
    for (std::size_t row = 0; row < popup.shownMItems.size(); ++row)
        if (const medicine_item* known = popup.shownRecipe(static_cast<int>(row)))
            most = std::max(most, Remedy::eases(known->i_symptom, known->i_adverse, shown));
    return most;
}

/// The items of the list that the file's table marks as owned.
std::vector<int> owned(Database& db, std::string_view table, std::initializer_list<int> items) {
    std::vector<int> have;
    for (const int item : items) {
        Statement row = db.prepare(fmt::format("SELECT i_have FROM {} WHERE i_no = {};", table, item));
        if (row.step() && row.integer(0) == 1)
            have.push_back(item);
    }
    return have;
}

} // namespace

void ClinicPlayer::answerVisitor() {
    GameScene& scene = game();
    if (!scene.qman || scene.questOn || !visitorAnswers(scene.qman->state) || scene.questDialog == nullptr)
        return;
    // The physician leaves with a patient waiting at the desk to be seen: one already served, or treating himself,
    // would settle his visit only once the call is over.
    const Ptr<Patient> desk = scene.nowPatient;
    if (!desk || desk->walkState != PatientWalkState::AtDesk || desk->selfTreat || !desk->examinable || scene.m_lock)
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
    // The village's patients lie in the ward and are tended there; the gentry and the king need medicines made
    // on the spot, which takes gold in hand.
    const int kind = scene.qman->kind;
    const bool accept = kind == 0 || Player::u_gold >= kCallPurse;
    const std::optional<NodeInfo> offer = shownNode("QGOLD");
    offeredReward = offer && offer->text ? std::atoi(offer->text->c_str()) : 0;
    note("  visitor of kind {} offering {}: {}", kind, offeredReward, accept ? "accepted" : "refused");
    harness->tap(accept ? "OKAY" : "CANCEL");
    harness->wait(accept ? 4 : 0.5);
    // A dose under way holds the answer back; the dialog is closed and the visitor asked again later.
    if (scene.questDialog->isVisible())
        harness->back();
}

bool ClinicPlayer::openSceneCallPatient() {
    const Ptr<PatientBed> bed = game().questBed;
    if (!bed || game().m_lock)
        return false;
    harness->tap(bed->touchRect.centre());
    harness->wait(0.3);
    return popupShown() != nullptr;
}

void ClinicPlayer::showPanel(Panel panel) {
    const GameScene& scene = game();
    const Node* room = scene.child("QUESTNODE");
    if (room == nullptr || !scene.sceneCallRuns())
        return;
    const auto open = static_cast<Panel>(room->tag());
    if (open == panel)
        return;
    const SceneCallLook& look = sceneCallLook(static_cast<SceneCall>(scene.questKind));
    // The open panel's button closes it; the other's slides its own panel over it.
    const Panel pressed = panel == Panel::None ? open : panel;
    harness->tap(pressed == Panel::Pharmacy ? look.pharmacyButton : look.storeButton);
    harness->wait(0.8);
}

void ClinicPlayer::tendSceneCall() {
    GameScene& scene = game();
    const Ptr<PatientBed> patient = scene.questBed;
    const bool waiting = !patient || !patient->patient || scene.questSettled || scene.m_lock ||
                         patient->patient->p_hpstate != TreatmentState::UnderTreatment;
    if (waiting) {
        harness->wait(0.5);
        return;
    }
    // He is tapped with the panels down, in the room as it first showed.
    showPanel(Panel::None);
    if (!openSceneCallPatient()) {
        harness->wait(0.5);
        return;
    }
    const Patientpopup* popup = popupShown();
    if (popup->nowItem == nullptr) {
        harness->back();
        return;
    }
    const std::vector<int> shown = symptomsShown(*popup->nowItem);
    note("{:.0f} s: house call of kind {}, health {:.0f}, symptoms {}", harness->time(), scene.questKind,
         popup->nowItem->p_hp, fmt::join(shown, "/"));
    if (const int most = mostEased(*popup, shown); most > 0 && treatShown(Remedy::easing(shown, most)))
        return;
    harness->back();
    harness->wait(0.2);
    // Nothing at hand eases him: a potful of herbs, each for one of his symptoms, made in the side panels.
    const std::vector<int> herbs = easingHerbs(shown);
    if (herbs.empty() || Player::u_gold < purchaseCost(herbs, kHerbsBought) + kReserve || !brew(herbs, kHerbsBought)) {
        note("  nothing to make for him");
        harness->wait(1);
        return;
    }
    // What was bought and brewed is stored while he waits.
    showPanel(Panel::None);
    checkAtRest();
}

// ---- what a call leaves in the file -----------------------------------------------------------------------------

ClinicPlayer::CallLedger ClinicPlayer::callLedger() const {
    Database db(savePath);
    CallLedger ledger;
    if (Statement user = db.prepare("SELECT u_gold FROM UserTable;"); user.step())
        ledger.gold = user.integer(0);
    // The quest book asks for house calls at the clinic steps 2 to 4.
    const auto quest = std::ranges::find_if(seed::kMainQuests, [](const seed::MainQuestRow& row) {
        return row.level == Player::u_back && row.content.find("출장") != std::string_view::npos;
    });
    if (quest != seed::kMainQuests.end())
        if (Statement row = db.prepare(fmt::format("SELECT _now FROM MainQuest WHERE _no = {};", quest->no));
            row.step())
            ledger.mainQuest = row.integer(0);
    ledger.needles = owned(db, "ChimTable", {7, 8});
    ledger.costumes = owned(db, "WearTable", {15, 17});
    return ledger;
}

void ClinicPlayer::watchHouseCall() {
    const GameScene* scene = clinicShown();
    if (scene == nullptr)
        return;
    if (!call.running) {
        if (scene->questOn)
            call = {.running = true, .kind = scene->questKind, .reward = offeredReward, .step = Player::u_back};
        return;
    }
    // The result shows for a few seconds before the call ends and a win is paid.
    if (!call.result && scene->questOn && scene->questResult != 0) {
        call.result = scene->questResult;
        call.before = callLedger();
        return;
    }
    if (scene->questOn)
        return;
    call.running = false;
    callEnded = true;
    const auto kind = static_cast<std::size_t>(std::clamp(call.kind, 0, 2));
    if (!call.result) {
        ADD_FAILURE() << "a house call of kind " << call.kind << " ended undecided";
        return;
    }
    const bool won = *call.result == 1;
    ++(won ? callsWon : callsLost)[kind];
    const CallLedger after = callLedger();
    const CallLedger& before = call.before;
    EXPECT_EQ(after.gold, before.gold + (won ? call.reward : 0)) << "reward of a call of kind " << call.kind;
    // The main quest's count is read at the same step; a win counts one at the steps whose quest asks for calls.
    const bool counts = std::ranges::any_of(seed::kMainQuests, [&](const seed::MainQuestRow& row) {
        return row.level == call.step && row.content.find("출장") != std::string_view::npos;
    });
    if (Player::u_back == call.step) {
        EXPECT_EQ(after.mainQuest, before.mainQuest + (won && counts ? 1 : 0)) << "main quest of a call";
    }
    // Nothing is taken away, and only a won gentry's or king's call gives his own needle or costume.
    std::vector<int> gifts;
    for (const auto& [was, is] : {std::pair{&before.needles, &after.needles}, {&before.costumes, &after.costumes}}) {
        EXPECT_TRUE(std::ranges::includes(*is, *was)) << "an owned item was lost on a house call";
        std::ranges::set_difference(*is, *was, std::back_inserter(gifts));
    }
    const std::optional<Gift>& gift = kGifts[kind];
    for (const int item : gifts) {
        EXPECT_TRUE(won && gift && (item == gift->needle || item == gift->costume))
            << "item " << item << " given by a call of kind " << call.kind;
        ++callGifts;
    }
    // What the file now owns, the clinic owns too.
    if (gift) {
        const auto& needles = scene->chimHave;
        const auto& costumes = scene->wearHave;
        const auto holds = [](const std::vector<int>& list, std::size_t at) {
            return at < list.size() && list[at] == 1;
        };
        EXPECT_EQ(holds(needles, static_cast<std::size_t>(gift->needle - 1)),
                  std::ranges::find(after.needles, gift->needle) != after.needles.end());
        EXPECT_EQ(holds(costumes, static_cast<std::size_t>(gift->costume)),
                  std::ranges::find(after.costumes, gift->costume) != after.costumes.end());
    }
    note("  house call of kind {} {}, gold in the file {} -> {}", call.kind, won ? "won" : "lost", before.gold,
         after.gold);
}

std::string ClinicPlayer::callFigures() const {
    constexpr std::array<std::string_view, 3> kKinds{"village", "gentry", "palace"};
    std::string figures;
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind)
        figures +=
            fmt::format("{}{} {} won / {} lost", kind == 0 ? "" : ", ", kKinds[kind], callsWon[kind], callsLost[kind]);
    return figures;
}

} // namespace marlovex::testing
