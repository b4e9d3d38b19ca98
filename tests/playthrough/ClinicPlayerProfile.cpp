// The player's dealings beyond the patients: the speed of arrivals, the profile's quests, titles and the clinic's
// growth.

#include "ClinicPlayer.h"

#include "data/seed.h"

namespace marlovex::testing {

// Each tap moves the toggle on one setting and the loop looks again before the next, so it stops
// at Fast and gives up after three taps.
void ClinicPlayer::hurryPatients() {
    for (int i = 0; i < 3 && game().spawnSpeed != SpawnSpeed::Fast && game().speedButton != nullptr; ++i) {
        tapNode(*game().speedButton);
        harness->wait(0.2);
    }
}

// Popups are closed first so that the tap reaches the physician. False means he is absent, the
// scene is locked, or the profile is not visible half a second after the tap.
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
    // The title is changed here because its plate is looked for on the profile just opened.
    wearInspectorTitle();
    const std::optional<NodeInfo> list = shownNode("QUESTLIST");
    if (!list) {
        harness->back();
        return;
    }
    // Down the list claiming every glinting row, then back up for the upgrade.
    const Rect box = list->box;
    std::string lastSeen;
    // A claim uses up a pass just as a pull does: after five claims, seven passes are left for
    // moving down the list.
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
                // The claim may have changed the rows, so the tree is read afresh before another
                // is tapped.
                break;
            }
        if (claimed)
            continue;
        std::string seen;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "PBACK" && box.contains(node.box.centre()))
                seen += fmt::format("{:.0f} ", node.box.bottom);
        // The rows' lower edges serve as the list's position: if a pull leaves them unchanged, the
        // end is reached. With no row in view the text is empty and matches at once.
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
        // Waits up to 20 seconds, 40 times 0.5, for the expansion to finish before the profile is
        // closed.
        for (int i = 0; i < 40 && game().expanding; ++i)
            harness->wait(0.5);
        note("  clinic step {} -> {}", step, Player::u_back);
    }
    for (int i = 0; i < 3 && game().velmunPopup != nullptr && game().velmunPopup->isVisible(); ++i) {
        harness->back();
        harness->wait(0.3);
    }
}

void ClinicPlayer::wearInspectorTitle() {
    const std::vector<titleItem>& titles = game().titles;
    // The size is tested before the title is indexed, so a short list ends here.
    if (Player::u_back < kRoyalStep || titles.size() <= kInspectorTitle || titles[kInspectorTitle].t_have != 1)
        return;
    const std::string_view wanted = seed::kTitles[kInspectorTitle].name;
    // The plate shows the titles won in their order; a swipe to the left brings the next one.
    for (int swipe = 0; swipe < static_cast<int>(titles.size()); ++swipe) {
        const std::optional<NodeInfo> plate = shownNode("BTITLE");
        const std::optional<NodeInfo> worn = shownNode("MTITLE");
        if (!plate || !worn || !worn->text || *worn->text == wanted)
            return;
        const auto shown = std::ranges::find(seed::kTitles, *worn->text, &seed::TitleRow::name);
        // Titles numbered above 6 need a swipe to the right, lower or unrecognised ones to the
        // left: from 8 the finger goes right, from 3 left.
        const float direction = shown != seed::kTitles.end() && shown->no > kInspectorTitle ? 1.0f : -1.0f;
        const Vec2 from = plate->box.centre();
        harness->press(from);
        // Six moves of 40 carry the finger 240 across before it lets go.
        for (int step = 1; step <= 6; ++step)
            harness->move(from + Vec2(direction * 40.0f * static_cast<float>(step), 0));
        harness->release();
        harness->wait(0.6);
        note("  title {}", Player::u_title);
    }
}

} // namespace marlovex::testing
