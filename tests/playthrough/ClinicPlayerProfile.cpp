// The player's dealings beyond the patients: the speed of arrivals, the profile's quests and the clinic's growth,
// and the visitors who ask for house calls.

#include "ClinicPlayer.h"

#include "clinic/Visitor.h"
#include "progress/Qman.h"

namespace marlovex::testing {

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
        pull(from, {0, 600});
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

} // namespace marlovex::testing
