/*
 * Builds the quest panel, pays out claimed quests and starts the clinic upgrade. makeQuiestPopup
 * reads three lists from the save file and lays them out as one list view: the medicine strip,
 * then the main quests, then the achievement lines. A selection comes back through
 * selectedItemEvent, which turns the list position into an array position and hands it to
 * claimMainQuest or claimLine. Both write to the file first and only then change the arrays,
 * Player and the row, so the three stay in step. The arrays must match the rows on screen, which
 * is why clearQuestPanel drops them together.
 */
#include "profile/VelmunPopup.h"

#include "data/Player.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "profile/ProfileHost.h"
#include "profile/QuestRules.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kUpgradeOff = 0;
constexpr int kUpgradeOn = 1;
constexpr int kBarOrder = 1;
constexpr int kBadgeOrder = 2;
constexpr int kNoticeOrder = 5;
// Half of the 785 row width, so that pictures placed here sit in the middle of the row.
constexpr float kRowCentre = 392.5f;
constexpr Colour kTint{53, 53, 53};
constexpr std::string_view kClaimedText = "퀘스트를 완료했습니다!";

/// The pictures of a quest row: a main quest's or an achievement line's, open or finished.
struct RowLook {
    // These three are the open look; fillRow replaces base and bar with shared finished pictures
    // and hides the fill.
    const char* base;
    const char* bar;
    const char* fill;
};
constexpr RowLook kMainLook{"quest_main_base.png", "quest_main_prograssbar_base.png",
                            "quest_main_prograssbar_colored.png"};
constexpr RowLook kLineLook{"quest_base.png", "quest_prograssbar_base.png", "quest_prograssbar_colored.png"};

Label& addText(Node& parent, std::string text, float size, float x, float y, Vec2 anchor) {
    auto& label = parent.add<Label>(std::move(text), size);
    label.anchor(anchor).at(x, y);
    return label;
}

// A number outside kDiseases gives an empty text instead of reading past the table of names.
std::string diseaseName(int disease) {
    return kDiseases.contains(disease) ? std::string(imageController::_condition[static_cast<std::size_t>(disease)])
                                       : std::string();
}

/// The parts that every quest row has; `fillRow` gives them their pictures and texts.
Ptr<Widget> questRow(float height, const RowLook& look, const std::string& title) {
    auto row = marlovex::create<Layout>(Size(785, height));
    auto& back = row->add<Button>(Face(frame(look.base)));
    // fillRow finds the parts again by these names and uses them without a null check, so a
    // renamed part must be renamed there too.
    back.at(kRowCentre, 85).scale(kPixelScale).name("PBACK");
    row->add<Sprite>(frame(look.bar)).anchor(0, 0).at(15, 20).scale(kPixelScale).name("PBASICC");
    auto& bar = row->add<ProgressTimer>(frame(look.fill));
    bar.type(ProgressTimer::Type::Bar).midpoint({0, 0}).barChangeRate({1, 0});
    bar.anchor(0, 0).at(15, 20).scale(kPixelScale).order(kBarOrder).name("hp_progress");
    addText(*row, title, 40, 15, 100, {0, 0}).outline(kBlack, 3);
    addText(*row, "", 30, 15, 60, {0, 0}).outline(kBlack, 3).name("PCONTENT");
    row->add<Sprite>(frame("quest_coin_icon.png")).anchor(0, 0.5f).at(553, 35).scale(kPixelScale).name("PCOIN");
    addSmallDigits(*row, 0).anchor(1, 0.5f).at(760, 35).scale(kPixelScale).name("PLCOIN");
    auto& badge = row->add<Sprite>(frame("quest_title_base.png"));
    badge.anchor(0, 0).at(553, 68).scale(kPixelScale).order(kBadgeOrder).name("PBTN");
    addText(*row, "퀘스트 보상받기", 25, 660, 94, {0.5f, 0.5f}).name("PQLABEL").order(kBadgeOrder);
    return row;
}

/// Gives a quest row the look of its state: its count against its goal, its reward and the title it grants.
struct RowState {
    // Kept apart from claimable: a quest may be open without being claimable, and a row just
    // claimed is redrawn with claimable false.
    bool finished;
    bool claimable;
    float percent;
    std::string content;
    int reward;
    std::string_view title;
};

void fillRow(Widget& row, const RowLook& look, const RowState& state) {
    auto* back = row.child<Button>("PBACK");
    back->normalPicture(Face(frame(state.finished ? "quest_finished_base.png" : look.base)));
    // The back takes touches only while there is a reward to fetch; the claim methods still test
    // the quest themselves.
    back->touchEnabled(state.claimable);
    row.child<Sprite>("PBASICC")->picture(frame(state.finished ? "quest_prograssbar_done.png" : look.bar));
    auto* bar = row.child<ProgressTimer>("hp_progress");
    bar->percentage(state.percent);
    // A finished row shows the done picture in place of the bar, so the fill on top of it has to
    // go.
    bar->visible(!state.finished);
    row.child<Label>("PCONTENT")->text(state.content);
    row.child<Sprite>("PCOIN")->picture(frame(state.finished ? "quest_finished_coin_icon.png" : "quest_coin_icon.png"));
    row.child<CharMapLabel>("PLCOIN")->text(fmt::format("{}", state.reward));
    auto* badge = row.child<Sprite>("PBTN");
    badge->picture(frame(state.finished ? "quest_finished_title_base.png" : "quest_title_base.png"));
    // A quest that grants no title has an empty one, and then both the badge and its label are
    // hidden.
    badge->visible(!state.title.empty());
    row.child<Label>("PQLABEL")->text(std::string(state.title)).visible(!state.title.empty());
    // Rows are filled again after a claim. Removing the old glint first clears it from a claimed
    // row and keeps a second one from piling up on a row that is still claimable.
    row.removeChildByName("PCOMPLETE");
    if (state.claimable) {
        auto& glint = row.add<Sprite>();
        glint.at(kRowCentre, 85).scale(kPixelScale).order(kBadgeOrder).name("PCOMPLETE");
        loopAnimation(glint, registeredAnimation("quest_back"));
    }
}

RowState mainState(const mainItem& quest, bool claimable) {
    const auto title = mainQuestTitle(quest);
    return RowState{.finished = quest._clear != 0,
                    .claimable = claimable,
                    .percent = progressPercent(quest._now, quest._limit),
                    .content = quest._content,
                    .reward = quest._reward,
                    .title = title ? grantedTitleName(*title) : std::string_view()};
}

RowState lineState(const questItem& line, bool claimable) {
    // Looked up before the finished test, so that a finished line can show a badge as well.
    const auto title = stageTitle(line.q_no, line.q_lv);
    const std::string_view badge = title ? grantedTitleName(*title) : std::string_view();
    // Must come before the table lookups below, which index by stage with no check of their own.
    if (lineFinished(line.q_no, line.q_lv))
        return RowState{.finished = true,
                        .claimable = false,
                        .percent = 100,
                        .content = std::string(kAllStagesDone),
                        .reward = 0,
                        .title = badge};
    const auto at = [&line](const auto& table) {
        return table[static_cast<std::size_t>(line.q_no - 1)][static_cast<std::size_t>(line.q_lv - 1)];
    };
    return RowState{.finished = false,
                    .claimable = claimable,
                    .percent = progressPercent(line.q_now, stageGoal(line.q_no, line.q_lv).value_or(0)),
                    .content = std::string(at(questText)),
                    .reward = at(questReward),
                    .title = badge};
}

} // namespace

void VelmunPopup::makeQuiestPopup() {
    // Clears first, so that calling this again replaces the panel instead of adding a second one.
    clearQuestPanel();
    const auto quests = db.selectMainItem(Player::u_back);
    const auto medicines = db.selectMainMItem(Player::u_back);
    const auto lines = db.selectquestItem();
    // A failed read becomes an empty array, so the panel still opens, just without those rows.
    mainItem_arr = quests.value_or(std::vector<mainItem>{});
    mainMItem_arr = medicines.value_or(std::vector<mainMItem>{});
    questItem_arr = lines.value_or(std::vector<questItem>{});

    auto& panel = add<Layer>();
    panel.name("QUEST_POPUP");
    // Gets the results as read and not the arrays, in which a failed read and an empty list look
    // the same.
    addPanelHead(panel, upgradable(quests, medicines, Player::u_back));
    auto* list = panel.child<ListView>("QUESTLIST");
    // The strip is added even when there are no medicines, because selectedItemEvent counts on it
    // holding position 0.
    list->pushBackItem(medicineStrip());
    for (const mainItem& quest : mainItem_arr)
        list->pushBackItem(mainRow(quest));
    for (const questItem& line : questItem_arr)
        list->pushBackItem(lineRow(line));
}

void VelmunPopup::addPanelHead(Node& panel, bool canUpgrade) {
    const float cx = visibleSize.width / 2;
    addText(panel, "메인퀘스트를 모두 완료하여", 32, cx - 395, 1200, {0, 0.5f});
    addText(panel, "다음단계로 업그레이드 시켜보세요!", 32, cx - 395, 1160, {0, 0.5f});
    auto& upgrade =
        panel.add<Button>(Face(frame(canUpgrade ? "quest_mainfinish_btn.png" : "quest_mainfinish_n_btn.png")));
    // The tag carries the answer to pressUpgrade, which does nothing for a button tagged
    // kUpgradeOff. Picture and tag are chosen from the same flag and have to agree.
    upgrade.anchor(1, 0.5f).at(cx + 400, 1180).tag(canUpgrade ? kUpgradeOn : kUpgradeOff).name("MAINBTN");
    bindButton(upgrade);

    auto& list = panel.add<ListView>(Size(785, 880));
    list.scrollBarMargin({7, 7});
    list.anchor(0.5f, 1).at(cx, 1130).name("QUESTLIST");
    // The callback lives in a list that the popup itself owns, so it holds the popup weakly; a
    // strong pointer would keep the two alive through each other. Locking it also keeps the popup
    // alive while the event runs.
    list.onSelect([popup = weak<VelmunPopup>()](ListView&, ListEvent event, int index) {
        if (const Ptr<VelmunPopup> self = popup.lock())
            self->selectedItemEvent(event, index);
    });
}

Ptr<Widget> VelmunPopup::medicineStrip() const {
    auto strip = marlovex::create<Layout>(Size(785, 260));
    strip->add<Sprite>(frame("quest_findmedi_frame.png")).at(kRowCentre, 120).scale(kPixelScale);
    strip->add<Sprite>(frame("quest_main_mark.png")).at(90, 240).scale(kPixelScale);
    addText(*strip, "신약발견!", 35, 740, 240, {1, 0.5f});
    auto& view = strip->add<ScrollView>(Size(785, 240), ScrollDirection::Horizontal);
    // Each medicine takes a column 200 wide with its picture in the middle: five medicines make
    // the inner area 1000 wide, and the third stands at x 500.
    view.innerSize({200.0f * static_cast<float>(mainMItem_arr.size()), 230});
    view.anchor(0, 0).at(0, 0).name("SCROLLVIEW");
    for (std::size_t i = 0; i < mainMItem_arr.size(); ++i) {
        const mainMItem& medicine = mainMItem_arr[i];
        const float x = 200.0f * static_cast<float>(i) + 100;
        // Medicine numbers count from 0 and their pictures from 1, so i_no 0 shows
        // medicine_01.png.
        auto& picture = view.inner().add<Sprite>(frame(fmt::format("medicine_{:02d}.png", medicine.i_no + 1)));
        picture.at(x, 110).scale(4);
        // A medicine with i_perfect set is darkened under a finish mark; the others keep their
        // colours and get a small mark up and to the right.
        if (medicine.i_perfect != 0) {
            picture.colour(kTint);
            view.inner().add<Sprite>(frame("quest_findmedimark_finish.png")).at(x, 110).scale(kPixelScale);
        } else {
            view.inner().add<Sprite>(frame("quest_findmedimark_unnon.png")).at(x + 50, 140).scale(kPixelScale);
        }
        addText(view.inner(), diseaseName(medicine.i_medicine), 35, x, 190, {0.5f, 0.5f});
        addText(view.inner(), medicine.i_name, 35, x, 25, {0.5f, 0.5f});
    }
    return strip;
}

Ptr<Widget> VelmunPopup::mainRow(const mainItem& quest) const {
    Ptr<Widget> row = questRow(185, kMainLook, quest._title);
    row->add<Sprite>(frame("quest_main_mark.png")).at(90, 165).scale(kPixelScale).order(kBadgeOrder);
    fillRow(*row, kMainLook, mainState(quest, mainClaimable(quest)));
    return row;
}

Ptr<Widget> VelmunPopup::lineRow(const questItem& line) const {
    Ptr<Widget> row = questRow(170, kLineLook, line.q_name);
    fillRow(*row, kLineLook, lineState(line, lineClaimable(line)));
    return row;
}

void VelmunPopup::selectedItemEvent(ListEvent event, int index) {
    // The start of a press is just logged; the claim waits for the later event, so one tap does
    // not claim twice.
    if (event == ListEvent::SelectionStart) {
        logDebug("quest item {} pressed", index);
        return;
    }
    auto* list = child("QUEST_POPUP") ? child("QUEST_POPUP")->child<ListView>("QUESTLIST") : nullptr;
    Widget* row = list ? list->item(index) : nullptr;
    const int mains = static_cast<int>(mainItem_arr.size());
    if (row == nullptr || index < 1)
        return;
    if (index <= mains)
        claimMainQuest(index - 1, *row);
    else if (index - mains - 1 < static_cast<int>(questItem_arr.size()))
        claimLine(index - mains - 1, *row);
}

void VelmunPopup::claimMainQuest(int quest, Widget& row) {
    mainItem& claimed = mainItem_arr[static_cast<std::size_t>(quest)];
    if (!mainClaimable(claimed))
        return;
    const std::optional<int> title = mainQuestTitle(claimed);
    // The write comes before any change in memory, so on failure the quest stays claimable and no
    // gold appears.
    if (!db.clearMainQuest(claimed._no, claimed._reward, title)) {
        toast(std::string(kProfileNotStored));
        return;
    }
    claimed._clear = 1;
    // Player::mainQuest is marked by the quest's position in the list, not by its _no, and a
    // position beyond its end is skipped.
    if (static_cast<std::size_t>(quest) < Player::mainQuest.size())
        Player::mainQuest[static_cast<std::size_t>(quest)] = 1;
    showRewardNotice(claimed._title, claimed._content, claimed._reward, title);
    if (title)
        grantTitle(*title);
    // clearMainQuest has already added the same amount to the gold in the file; this brings the
    // copy in memory level with it.
    Player::u_gold += claimed._reward;
    if (ProfileHost* scene = host())
        scene->profileGoldChanged();
    sound(kButtonSound);
    fillRow(row, kMainLook, mainState(claimed, false));
}

void VelmunPopup::claimLine(int line, Widget& row) {
    questItem& claimed = questItem_arr[static_cast<std::size_t>(line)];
    // Holds what the claim pays, the count the line goes on with and the title, if one is granted;
    // without a value there is nothing to claim.
    const std::optional<LineClaim> claim = lineClaim(claimed, Player::Quest);
    if (!claim)
        return;
    if (!db.levelup(claimed.q_no, claim->gold, claim->nextCount, claim->title)) {
        toast(std::string(kProfileNotStored));
        return;
    }
    const std::size_t at = static_cast<std::size_t>(claimed.q_no - 1);
    const std::string stageText(questText[at][static_cast<std::size_t>(claimed.q_lv - 1)]);
    claimed.q_now = claim->nextCount;
    // The stage is kept in three places: levelup has raised it in the file, this raises it in
    // Player, and q_lv below raises it in the panel's row. All three must move by the same one
    // stage.
    Player::Quest[at] += 1;
    Player::u_gold += claim->gold;
    if (ProfileHost* scene = host())
        scene->profileGoldChanged();
    sound(kButtonSound);
    showRewardNotice(claimed.q_name, stageText, claim->gold, claim->title);
    if (claim->title)
        grantTitle(*claim->title);
    claimed.q_lv += 1;
    // Not claimable again until the panel is built anew, even where the count already meets the next goal.
    fillRow(row, kLineLook, lineState(claimed, false));
    toast(std::string(kClaimedText));
}

// Marks the title as owned in memory only; the claim has already stored it in the file. Without a
// title list there is nothing to update, and resetArr is not called.
void VelmunPopup::grantTitle(int title) {
    if (title_arr == nullptr)
        return;
    for (titleItem& owned : *title_arr)
        if (owned.t_no == title)
            owned.t_have = 1;
    resetArr();
}

void VelmunPopup::showRewardNotice(const std::string& title, const std::string& content, int gold,
                                   std::optional<int> grantedTitle) {
    const float cx = visibleSize.width / 2;
    // With a title the two texts move up by 19 and the coin row by 28, which makes room for the
    // badge at 934: the heading goes from 1139 to 1158.
    const float lift = grantedTitle ? 19.0f : 0.0f;
    auto& notice = add<Layer>();
    notice.order(kNoticeOrder);
    auto& shine = notice.add<Sprite>();
    shine.at(cx, 1000).scale(kPixelScale);
    loopAnimation(shine, registeredAnimation("makepopup"));
    addText(notice, title, 50, cx, 1139 + lift, {0.5f, 0.5f}).name("TITLE");
    addText(notice, content, 40, cx, 1079 + lift, {0.5f, 0.5f}).name("CONTENT");
    const float coinRow = grantedTitle ? 1008.0f : 980.0f;
    auto& amount = addSmallDigits(notice, gold);
    amount.at(cx + 50, coinRow).scale(6).name("COIN");
    auto& coin = notice.add<Sprite>();
    // The coin gives way to the left as the amount gets wider: a content width of 20 puts it 60
    // left of the centre, a width of 40 puts it 120 left.
    coin.at(cx - 3 * amount.contentSize().width, coinRow).scale(6).name("SPINCOIN");
    loopAnimation(coin, registeredAnimation("spincoin"));
    auto& close = notice.add<Button>(Face(frame("quest_mainfinish_btn.png")));
    close.at(cx, 850).name("BTNS");
    bindButton(close);
    if (grantedTitle) {
        notice.add<Sprite>(frame("quest_title_base.png")).at(cx, 934).scale(kPixelScale);
        addText(notice, std::string(grantedTitleName(*grantedTitle)), 25, cx, 934, {0.5f, 0.5f});
    }
    // Starts small and bounces to full size in half a second, so the positions above are those of
    // the notice at scale 1.
    notice.scale(0.3f);
    notice.run(easeBounceOut(scaleTo(0.5s, 1)));
}

void VelmunPopup::pressUpgrade(Widget& button) {
    // Refuses at the last clinic step as well: if the highest were 5, step 4 could still upgrade
    // and step 5 could not.
    if (button.tag() != kUpgradeOn || Player::u_back > kClinicSteps.high - 1)
        return;
    // The choice window closes as its own button closes it, so that the new costume's bonus is counted first.
    if (popupState == 2)
        closeItemPopup();
    // The upgrades made, this one included, are the clinic-upgrade line's count.
    if (!db.updateNowQuest(Player::u_back)) {
        toast(std::string(kProfileNotStored));
        return;
    }
    // The popup is hidden and its panel cleared before the host is told, so profileUpgrade starts
    // with no quest rows left on screen.
    visible(false);
    clearQuestPanel();
    if (ProfileHost* scene = host())
        scene->profileUpgrade();
}

void VelmunPopup::clearQuestPanel() {
    mainItem_arr.clear();
    mainMItem_arr.clear();
    questItem_arr.clear();
    removeChildByName("QUEST_POPUP");
}

} // namespace marlovex
