/*
 * Counts clinic events towards achievement lines and shows the player what has been reached.
 * QuestAlgorysm turns an event code into lines, countLine stores the progress of each and compares
 * it with its goal, and questClearSetting raises a single mark above velmun. getTitlePopup works
 * apart from these and shows a rare title until its button is pressed.
 */
#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "progress/Achievements.h"
#include "progress/Titles.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/TouchCover.h"
#include "ward/BedRoomLayer.h"

#include <array>
#include <string_view>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kMarkOrder = 2;
// Above the ward coins, which fly at order 11 on the same scene.
constexpr int kTitlePopupOrder = 12;
constexpr Colour kTitleGreen{0, 255, 0, 255};

} // namespace

void GameScene::QuestAlgorysm(int code, bool perfect) {
    if (code == kEventBlanketCount || code == kEventBestBlanket) {
        // The bedding line's later stages follow the beds themselves, and raise no mark: the profile claims them.
        if (const BedRoomLayer* ward = bedRoom())
            checkStored(db.updateBedQuest(beddingProgress(code, ward->bedList)), "bedding progress");
        return;
    }
    for (const LineCount& count : linesCounted(code, perfect, Player::Quest))
        countLine(count.line, count.goalStage);
}

void GameScene::countLine(int line, std::optional<int> goalStage) {
    // The stored record comes back with the new count; without one there is nothing to compare, so
    // the failure is reported and no mark is raised.
    const auto progress = db.updqteQuest(line);
    if (!progress) {
        checkStored(false, "achievement progress");
        return;
    }
    // A goal stage given by the event takes precedence; otherwise the stage in the stored record
    // sets the goal.
    if (goalReached(line, goalStage.value_or(progress->q_lv), progress->q_now))
        questClearSetting();
}

void GameScene::questClearSetting() {
    // A house call holds the mark back.
    if (questOn || questMarkOn)
        return;
    // While this flag is up, further calls return early. A call turned away above is dropped, not
    // queued.
    questMarkOn = true;
    auto& mark = add<Sprite>();
    mark.anchor(0.5f, 0.5f).at(velmun->position().x, velmun->position().y + 250).scale(1);
    mark.order(kMarkOrder).name("Exclamation");
    loopAnimation(mark, registeredAnimation("Exclamation"));
    mark.run(easeBounceOut(scaleTo(0.8s, kPixelScale)));
}

void GameScene::getTitlePopup(int title) {
    const float centre = visibleSize.width / 2;
    auto& popup = add<Layer>();
    popup.scale(0.1f).order(kTitlePopupOrder);
    popup.run(easeBounceOut(scaleTo(0.5s, 1)));

    auto& shine = popup.add<Sprite>();
    shine.anchor(0.5f, 0.5f).at(centre, 1000).scale(kPixelScale);
    loopAnimation(shine, registeredAnimation("makepopup"));
    keepTouches(shine);
    popup.add<Label>(std::string(rareTitleName(title)), 50.0f)
        .textColour(kTitleGreen)
        .anchor(0.5f, 0.5f)
        .at(centre, 1100);
    popup.add<Label>("희귀 타이틀을 획득 했습니다!", 40.0f).anchor(0.5f, 0.5f).at(centre, 1000);

    auto& close = popup.add<Button>(Face(frame("quest_mainfinish_btn.png")));
    close.anchor(0.5f, 0.5f).at(centre, 850).name("BTNS");
    // The popup owns this button, so a strong pointer to the layer held here would form a cycle
    // and keep both alive after removal.
    close.onTouch([scene = weak<GameScene>(), layer = popup.weak<Node>()](Widget&, TouchPhase phase) {
        const Ptr<GameScene> clinic = scene.lock();
        if (phase != TouchPhase::Ended || !clinic)
            return;
        clinic->soundPlay(kButtonSound);
        if (const Ptr<Node> shown = layer.lock())
            shown->removeFromParent();
    });
}

} // namespace marlovex
