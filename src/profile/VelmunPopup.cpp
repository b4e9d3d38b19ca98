/*
 * Builds the profile once as hidden, named children, then refreshes them by looking the names up,
 * so a name given in an add method must match the one used later. What is shown comes from
 * Player's shared values and the scene's title list. setArr supplies that list, resetArr derives
 * the owned titles from it, and setPopup redraws the numbers. Buttons all report to touchEvent,
 * which picks the action by the sender's name and the touch phase. A title swipe goes from there
 * through swipeTitle to setTitle, which stores the choice before showing it.
 */
#include "profile/VelmunPopup.h"

#include "data/Player.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "profile/ProfileHost.h"
#include "profile/ProfileRules.h"
#include "progress/Pay.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr Colour kBackdrop{0, 0, 0, 180};
constexpr Colour kPlateText{215, 199, 183};
constexpr int kOverOrder = 2;
/// The swipe hint's tag: 0 until it first runs.
constexpr int kHintIdle = 0;
// Set once the hint's loop has started, so that later calls of resetArr do not start another.
constexpr int kHintRunning = 1;
constexpr float kTitleRow = 1870;
constexpr float kLevelRow = 1335;
constexpr float kBarRow = 1305;

// Costume 1 gives 0, the index for Player's costume tables and the number in the picture names; a
// value out of range takes the nearest costume.
std::size_t costumeIndex() {
    return static_cast<std::size_t>(kCostumes.clamp(Player::u_wear) - 1);
}

std::size_t needleIndex() {
    return static_cast<std::size_t>(kNeedles.clamp(Player::u_weapon) - 1);
}

Label& addText(Node& parent, std::string text, float size, float x, float y, Vec2 anchor) {
    auto& label = parent.add<Label>(std::move(text), size);
    label.anchor(anchor).at(x, y);
    return label;
}

/// The level suffix stands further right once the level has two digits.
float suffixX(float centre) {
    return centre + (Player::u_tear < 10 ? -200.0f : -190.0f);
}

} // namespace

Ptr<VelmunPopup> VelmunPopup::create() {
    return marlovex::create<VelmunPopup>();
}

// The size must be read before the add methods, which place everything from the centre, and the
// animations registered before resetArr asks for "title_change".
bool VelmunPopup::init() {
    if (!ColourLayer::init(kBackdrop))
        return false;
    visibleSize = Director::get().visibleSize();
    AnimationCache& animations = Director::get().animations();
    animations.add("quest_back", numberedFrames("quest_getreward_twink_{:02d}.png", 1, 13, 0.09f));
    animations.add("title_change", numberedFrames("title_change_guide_{:02d}.png", 1, 16, 0.1f));
    now_title_index = 0;

    const float cx = visibleSize.width / 2;
    add<Sprite>(frame("quest_pop_base.png")).anchor(0, 1).at(cx - 440, 1920).scale(kPixelScale);
    addFigure();
    addTitlePlate();
    addStats();
    addEquipment();
    addLevel();

    // Modal while it shows: what the popup's own widgets leave, nothing beneath it hears.
    listenTouches(true).began = [this](const Touch&) { return isShown(); };
    visible(false);
    return true;
}

// The sprite needs its name before wearFigure runs, as that finds it by name and otherwise does
// nothing.
void VelmunPopup::addFigure() {
    auto& figure = add<Sprite>();
    figure.anchor(0.5f, 0).at(visibleSize.width / 2 - 249, 1530).scale(kPixelScale).name("VELMUN");
    wearFigure();
}

void VelmunPopup::wearFigure() {
    auto* figure = child<Sprite>("VELMUN");
    if (figure == nullptr)
        return;
    const std::size_t costume = costumeIndex();
    const std::string name = fmt::format("velmun{:02d}", costume);
    AnimationCache& animations = Director::get().animations();
    // Registered once per costume and then reused. The doubled braces survive the first
    // formatting: costume index 2 turns the pattern into "velmun02_{:02d}.png", whose remaining
    // slot is for the frame number.
    if (!animations.find(name))
        animations.add(name, numberedFrames(fmt::format("velmun{:02d}_{{:02d}}.png", costume), 1,
                                            Player::velmunCount[costume], Player::velmundelay[costume]));
    // The former costume's loop has to stop first, or both loops would drive the same sprite.
    figure->stopAllActions();
    loopAnimation(*figure, animations.find(name));
}

// The name and bonus texts start empty and are filled by setArr; the hint sprite has no picture
// until resetArr finds more than one owned title.
void VelmunPopup::addTitlePlate() {
    const float cx = visibleSize.width / 2;
    titleLabel = &addText(*this, "", 30, cx - 249, kTitleRow, {0.5f, 0.5f});
    titleLabel->textColour(kPlateText).name("MTITLE");
    auto& plate = add<Button>(Face(frame("title_bases.png")));
    plate.at(cx - 249, kTitleRow).scale(kPixelScale).order(kOverOrder).name("BTITLE");
    bindButton(plate);
    add<Sprite>().at(cx - 249, kTitleRow).scale(kPixelScale).order(kOverOrder).tag(kHintIdle).name("ani_title");
    addText(*this, std::string(rankName(Player::u_tear)), 35, cx - 247, 1440, {0.5f, 0.5f}).name("UPJEOK");
    addText(*this, "", 27, cx - 50, 1876, {0, 0}).textColour(kPlateText).name("MTITLE_MEDICAL");
    addText(*this, "", 27, cx + 89, 1876, {0, 0}).textColour(kPlateText).name("MTITLE_GOLD");
    addText(*this, "", 27, cx - 50, 1874, {0, 1}).textColour(kPlateText).name("MTITLE_CONTENT");
}

void VelmunPopup::addStats() {
    const float cx = visibleSize.width / 2;
    addText(*this, "의술", 45, cx - 17, 1737, {0, 0});
    auto& skill = addText(*this, "0", 45, cx + 80, 1737, {0, 0});
    skill.name("DATA2");
    // Stands 10 beyond the end of the skill number, so showSkill has to place it again whenever
    // that number changes width.
    addText(*this, "", 45, cx + 90 + skill.contentSize().width, 1737, {0, 0}).textColour(kGreen).name("DATA2_2");
    addText(*this, "수익", 45, cx - 17, 1660, {0, 0});
    addText(*this, "0", 45, cx + 80, 1660, {0, 0}).name("DATA3");
}

void VelmunPopup::addEquipment() {
    const float cx = visibleSize.width / 2;
    const std::size_t costume = costumeIndex();
    const std::size_t needle = needleIndex();
    addText(*this, std::string(Player::wearName[costume]), 35, cx + 32, 1471, {0.5f, 1}).name("WEARNAME");
    addText(*this, std::string(Player::weaponName[needle]), 35, cx + 283, 1471, {0.5f, 1}).name("CHIMNAME");
    addText(*this, "", 32, cx + 205, 1430, {0, 1}).name("chimdata1");
    addText(*this, "", 32, cx + 205, 1390, {0, 1}).name("chimdata2");
    addText(*this, "", 32, cx - 44, 1430, {0, 1}).name("weardata1");
    addText(*this, "", 32, cx - 44, 1390, {0, 1}).name("weardata2");
    // Costume pictures are numbered from 0 and take the index as it is; needle pictures below are
    // numbered from 1, hence the + 1 there.
    auto& wear = add<Button>(Face(frame(fmt::format("costume_{:02d}.png", costume))));
    wear.at(cx + 30, 1552).scale(kPixelScale).name("WEAR");
    bindButton(wear);
    auto& chim = add<Button>(Face(frame(fmt::format("neddle_{:02d}.png", needle + 1))));
    chim.at(cx + 280, 1552).scale(kPixelScale).name("CHIM");
    bindButton(chim);
}

void VelmunPopup::addLevel() {
    const float cx = visibleSize.width / 2;
    add<Sprite>(file("ui/exp_bar_base_s.png")).at(cx - 252, kBarRow).scale(kPixelScale);
    auto& bar = add<ProgressTimer>(file("ui/exp_bar_color_s.png"));
    bar.type(ProgressTimer::Type::Bar).midpoint({0, 0}).barChangeRate({1, 0});
    bar.at(cx - 252, kBarRow).scale(kPixelScale).name("exprogress");
    add<CharMapLabel>("", "ui/exp_num.png", 5, 5, U'/').at(cx - 252, kBarRow).scale(kPixelScale).name("explabel");
    auto& level = add<Sprite>();
    level.anchor(0, 0).at(cx - 265, kLevelRow).scale(kPixelScale).name("GOLDNUMBER");
    loopAnimation(level, registeredAnimation(fmt::format("levelnumber_{}", kLevels.clamp(Player::u_tear))));
    add<Sprite>(frame("zzb.png")).anchor(0, 0).at(cx - 342, kLevelRow).name("MS");
    add<Sprite>(frame("zza.png")).anchor(0, 0).at(suffixX(cx), kLevelRow).name("DAN");
    auto& fame = add<Sprite>();
    fame.at(cx - 380, 1380).scale(kPixelScale).order(kOverOrder);
    loopAnimation(fame, registeredAnimation("fameicon"));
    // Has to follow the bar and its label, which showFame looks up by name and uses without a null
    // check.
    showFame();
}

// `button` must really be a Widget, as the cast is unchecked. The handler holds the popup weakly:
// a strong pointer kept by the popup's own child would form a cycle and keep both alive.
void VelmunPopup::bindButton(Node& button) {
    static_cast<Widget&>(button).onTouch([popup = weak<VelmunPopup>()](Widget& sender, TouchPhase phase) {
        if (const Ptr<VelmunPopup> self = popup.lock())
            self->touchEvent(sender, phase);
    });
}

// Null while the popup has no parent or its parent is not a ProfileHost; sound and toast then do
// nothing.
ProfileHost* VelmunPopup::host() const {
    return dynamic_cast<ProfileHost*>(parent());
}

void VelmunPopup::sound(int n) const {
    if (ProfileHost* scene = host())
        scene->profileSound(n);
}

void VelmunPopup::toast(std::string text) const {
    if (ProfileHost* scene = host())
        scene->profileToast(std::move(text));
}

// Uses the title's number as its position in the list, so the list must be ordered by number from
// 0. The pointer leads into the scene's vector and must not be kept past a change to that vector.
const titleItem* VelmunPopup::wornTitle() const {
    if (title_arr == nullptr || !kTitles.contains(Player::u_title) ||
        static_cast<std::size_t>(Player::u_title) >= title_arr->size())
        return nullptr;
    return &(*title_arr)[static_cast<std::size_t>(Player::u_title)];
}

// Keeps a pointer, not a copy, so the caller's vector must stay in place. The labels written here
// exist only after init.
void VelmunPopup::setArr(std::vector<titleItem>& titles) {
    title_arr = &titles;
    const titleItem* title = wornTitle();
    showTitleTexts(title);
    Player::u_goldup = incomeBonus(Player::u_wear, titles, Player::u_title);
}

// With no title the name and description are blank and both bonuses read +0.
void VelmunPopup::showTitleTexts(const titleItem* title) {
    titleLabel->text(title ? title->t_name : "");
    child<Label>("MTITLE_MEDICAL")->text(fmt::format("의술 +{}", title ? title->t_medical : 0));
    child<Label>("MTITLE_GOLD")->text(fmt::format("수익율 +{}", title ? title->t_gold : 0));
    child<Label>("MTITLE_CONTENT")->text(title ? title->t_content : "");
}

// now_arr holds positions in title_arr, while now_title_index is a position in now_arr: with
// titles 0, 2 and 3 owned and 3 worn, now_arr is {0, 2, 3} and the index is 2.
void VelmunPopup::resetArr() {
    if (title_arr == nullptr)
        return;
    now_arr.clear();
    for (std::size_t i = 0; i < title_arr->size(); ++i) {
        const titleItem& title = (*title_arr)[i];
        if (title.t_have != 1)
            continue;
        if (title.t_no == Player::u_title)
            now_title_index = static_cast<int>(now_arr.size());
        now_arr.push_back(i);
    }
    now_title_count = static_cast<int>(now_arr.size());
    auto* hint = child<Sprite>("ani_title");
    if (now_title_count > 1 && hint != nullptr && hint->tag() == kHintIdle) {
        loopAnimation(*hint, registeredAnimation("title_change"));
        hint->tag(kHintRunning);
    }
}

// Prints Player::u_goldup as it stands, so callers recompute it beforehand.
void VelmunPopup::showSkill(const titleItem* title) {
    auto* skill = child<Label>("DATA2");
    skill->text(fmt::format("{}", Player::u_medical));
    child<Label>("DATA2_2")
        ->text(fmt::format("+{}", shownSkillBonus(Player::u_wear, title ? title->t_medical : 0)))
        .at(visibleSize.width / 2 + 90 + skill->contentSize().width, 1737);
    child<Label>("DATA3")->text(fmt::format("{}", Player::u_goldup));
}

// `index` counts owned titles, not positions in title_arr; one outside the owned list is ignored.
void VelmunPopup::setTitle(int index, bool toLeft) {
    if (title_arr == nullptr || index < 0 || index >= now_title_count)
        return;
    const titleItem& next = (*title_arr)[now_arr[static_cast<std::size_t>(index)]];
    // Stored first, so a refused write leaves the worn title and its texts untouched. resetArr
    // then moves now_title_index back to the worn title, since swipeTitle has already advanced it.
    if (!db.updatePlayerTitle(next.t_no)) {
        toast(std::string(kProfileNotStored));
        resetArr();
        return;
    }
    const float cx = visibleSize.width / 2;
    // A temporary copy carries the old name away while titleLabel fades in with the new one. It
    // fades within 0.3 s, and removes itself after the 0.5 s move. Both share the name "MTITLE",
    // so the lasting label is reached through its pointer.
    auto& leaving = addText(*this, titleLabel->text(), 30, cx - 249, kTitleRow, {0.5f, 0.5f});
    leaving.textColour(kPlateText).name("MTITLE");
    leaving.run(spawn(sequence(moveBy(0.5s, {toLeft ? -200.0f : 200.0f, 0}), removeSelf()), fadeOut(0.3s)));

    Player::u_title = next.t_no;
    titleLabel->opacity(0);
    titleLabel->run(fadeIn(0.5s));
    showTitleTexts(&next);
    // Depends on the new u_title and must precede showSkill, which prints the result.
    Player::u_goldup = incomeBonus(Player::u_wear, *title_arr, Player::u_title);
    showSkill(&next);
}

void VelmunPopup::showFame() {
    auto* bar = child<ProgressTimer>("exprogress");
    auto* text = child<CharMapLabel>("explabel");
    if (Player::u_tear >= kLastLevel) {
        // The last level has no fame to reach: a full bar and the mark in place of the numbers.
        bar->percentage(100);
        text->text("");
        // showFame runs on each refresh, so the mark is added only when it is not there yet.
        if (child("MAXLEVEL") == nullptr) {
            auto& mark = add<Sprite>();
            mark.at(visibleSize.width / 2 - 252, kBarRow).scale(3).name("MAXLEVEL");
            loopAnimation(mark, registeredAnimation("maxlevel"));
        }
        return;
    }
    // Indexed by the level itself, not level - 1: at level 3 entry 3 is the fame needed.
    const int needed = imageController::_exp[static_cast<std::size_t>(kLevels.clamp(Player::u_tear))];
    // With 400 needed, a fame of 100 gives 100 * (100 / 400) = 25 percent. A need of zero or less
    // fills the bar instead of dividing by it.
    bar->percentage(needed > 0 ? static_cast<float>(Player::u_fame) * (100.0f / static_cast<float>(needed)) : 100);
    text->text(fmt::format("{} / {}", Player::u_fame, needed));
}

// Recomputes the income bonus before showSkill prints it; without a title list u_goldup keeps its
// value.
void VelmunPopup::setPopup(bool withQuests) {
    const titleItem* title = wornTitle();
    const std::size_t costume = costumeIndex();
    const std::size_t needle = needleIndex();
    if (title_arr != nullptr)
        Player::u_goldup = incomeBonus(Player::u_wear, *title_arr, Player::u_title);
    showSkill(title);
    child<Label>("chimdata1")->text(fmt::format("의술제한 {}", Player::chimCount[needle]));
    child<Label>("chimdata2")->text(fmt::format("회복율 {}", Player::chimHp[needle]));
    child<Label>("weardata1")->text(fmt::format("의술 {}", Player::wearMedicine[costume]));
    child<Label>("weardata2")->text(fmt::format("수익율 {}", Player::wearCount[costume]));
    showFame();
    // Only the costume's part of the bonus colours it.
    const int costumeBonus = Player::wearCount[costume];
    child<Label>("DATA3")->textColour(costumeBonus > 0 ? kGreen : (costumeBonus < 0 ? kRed : kWhite));
    if (withQuests)
        makeQuiestPopup();
}

void VelmunPopup::levelupLabel() {
    child<Label>("UPJEOK")->text(std::string(rankName(Player::u_tear)));
    if (auto* level = child<Sprite>("GOLDNUMBER")) {
        // Ends the old number's loop before the new one starts on the same sprite.
        level->stopAllActions();
        loopAnimation(*level, registeredAnimation(fmt::format("levelnumber_{}", kLevels.clamp(Player::u_tear))));
    }
    child("DAN")->at(suffixX(visibleSize.width / 2), kLevelRow);
}

void VelmunPopup::levelupChange() {
    // The level-up has won and worn the costume already; a refused write leaves it worn for this run.
    if (!db.updateItem(Player::u_wear, true))
        logError("the costume won at the level is worn but not stored");
    wearFigure();
    const std::size_t costume = costumeIndex();
    child<Label>("WEARNAME")->text(std::string(Player::wearName[costume]));
    child<Button>("WEAR")->normalPicture(Face(frame(fmt::format("costume_{:02d}.png", costume))));
    // Refreshes the values for the new costume without building the quest panel again.
    setPopup(false);
}

// Began, Moved and Cancelled matter to the title plate alone. Ended plays the button sound, then
// acts by name; the choice window opens only in state 0 and its close button answers only in state
// 2.
void VelmunPopup::touchEvent(Widget& sender, TouchPhase phase) {
    const std::string& name = sender.name();
    switch (phase) {
    case TouchPhase::Began:
        if (name == "BTITLE") {
            savePoint = sender.touchBeganPosition();
            // Forgets the previous touch's movement, so a plain tap is not taken for a swipe.
            titleMovedX.reset();
        }
        return;
    case TouchPhase::Moved:
        if (name == "BTITLE")
            titleMovedX = sender.touchMovedPosition().x;
        return;
    case TouchPhase::Cancelled:
        // A cancelled touch still applies its swipe, but without the button sound, which comes
        // after the switch.
        if (name == "BTITLE")
            swipeTitle();
        return;
    case TouchPhase::Ended:
        break;
    }
    sound(kButtonSound);
    if (name == "WEAR" && popupState == 0) {
        wearItem_arr = db.selectWearItem();
        makeItemPopup(true);
    } else if (name == "CHIM" && popupState == 0) {
        wearItem_arr = db.selectChimItem();
        makeItemPopup(false);
    } else if (name == "MAINBTN") {
        pressUpgrade(sender);
    } else if (name == "BTNS") {
        // The button's parent is the notice itself: it shrinks for 0.25 s, hides and then removes
        // itself, taking the button along.
        if (Node* notice = sender.parent())
            notice->run(sequence(scaleTo(0.25s, 0), hide(), removeSelf()));
    } else if (name == "BTITLE") {
        swipeTitle();
    } else if (name == "JANGCHAK" && popupState == 2) {
        closeItemPopup();
    }
}

// Starting at 300 and last moved to 180, index 1 of 3 becomes 2 and the old name slides left.
// Clearing the movement keeps one touch from being applied twice.
void VelmunPopup::swipeTitle() {
    const std::optional<int> next = swipedTitle(savePoint.x, titleMovedX, now_title_index, now_title_count);
    titleMovedX.reset();
    if (!next)
        return;
    const bool toLeft = *next > now_title_index;
    // Advanced before the write; if that is refused, setTitle restores it through resetArr.
    now_title_index = *next;
    setTitle(now_title_index, toLeft);
}

// One press closes one layer: with the choice window open the profile stays. Closing the profile
// only hides it, so the same object can be shown again, while the quest panel is cleared.
void VelmunPopup::backKey() {
    if (popupState == 2) {
        closeItemPopup();
        return;
    }
    visible(false);
    clearQuestPanel();
    logDebug("ALL CLEAR!");
}

} // namespace marlovex
