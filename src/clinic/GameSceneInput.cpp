/*
 * Turns touches, button presses, tab changes and the back key into actions of the clinic.
 * addListeners connects them: taps on the scene pass through onTouchBegan and onTouchEnded, named
 * buttons through touchEvent, the speed toggle through speedEvent and keys through onKeyReleased.
 * Taps, tabs and keys check which dialogs are open before they act, each with its own list, so a
 * new dialog has to be entered in each list it should block. showTab keeps tabIndex, selectedTab
 * and the rooms' visibility in step.
 */
#include "clinic/GameScene.h"

#include "records/CollectScene.h"

#include "clinic/InputRules.h"
#include "clinic/Physician.h"
#include "clinic/SavePopups.h"
#include "consult/Patientpopup.h"
#include "consult/newPopup.h"
#include "consult/newsavesPopup.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "progress/QuestScene.h"
#include "supply/GetitemLayer.h"
#include "ui/EffectSound.h"
#include "ui/TabBar.h"
#include "ui/TouchCover.h"
#include "ward/BedRoomLayer.h"

#include <array>
#include <string>

using namespace std::chrono_literals;

namespace marlovex {
namespace {

constexpr int kQuitDimOrder = 199;
constexpr Colour kQuitDim{0, 0, 0, 210};
constexpr int kSpeedBubbleOrder = 2;
// firstState holds this value while the speed hints are still due; maketoggle moves it to
// kHintsRetired, here and in the save file.
constexpr int kHintsDue = 2;
constexpr int kHintsRetired = 3;
/// The stop icon's tag says whether it is up.
constexpr int kStopHidden = 1013;
constexpr int kStopShown = 1014;

// A dialog that was not built counts as hidden, so callers need no null check of their own.
bool shown(const Node* node) {
    return node != nullptr && node->isVisible();
}

} // namespace

void GameScene::addListeners() {
    TouchListener& touches = listenTouches();
    touches.began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches.ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listenKeys().released = [this](KeyCode key) { onKeyReleased(key); };
    bindButtons();
}

// Gives each named button that is a direct child of the scene or of one of the three dialogs the
// same handler. Buttons nested deeper, unnamed ones and those added after this call are not
// reached, so it has to run once the dialogs exist.
void GameScene::bindButtons() {
    // Handlers hold the scene weakly: a strong pointer would let the scene's own buttons keep it
    // alive. Each handler copies this weak pointer, because bindAll's reference to it ends with
    // the function.
    const auto clinic = weak<GameScene>();
    const auto bindAll = [&clinic](Node* holder) {
        if (holder == nullptr)
            return;
        for (const auto& child : holder->children())
            if (auto* button = dynamic_cast<Button*>(child.get()); button && !button->name().empty())
                button->onTouch([clinic](Widget& sender, TouchPhase phase) {
                    if (const auto scene = clinic.lock())
                        scene->touchEvent(sender, phase);
                });
    };
    for (Node* holder : std::array<Node*, 4>{this, quitLayer, questDialog, savePopups})
        bindAll(holder);
    for (Button* toggle : {speedButton, speedText})
        if (toggle != nullptr)
            toggle->onTouch([clinic](Widget& sender, TouchPhase phase) {
                if (const auto scene = clinic.lock())
                    scene->speedEvent(sender, phase);
            });
}

void GameScene::touchEvent(Widget& sender, TouchPhase phase) {
    // A press is acted on once, at its end; the earlier phases would otherwise repeat the action.
    if (phase != TouchPhase::Ended)
        return;
    const std::string& name = sender.name();
    // The quit dialog is modal and silent: only its own two buttons answer.
    if (shown(quitLayer)) {
        if (name == "GOKAY")
            Director::get().end();
        else if (name == "GCANCEL")
            closeQuitDialog();
        return;
    }
    soundPlay(kButtonSound);
    // SETTING and COLLECT wait until the profile and the consultation are closed; the branches
    // after them make no such check.
    const bool screensClosed = !shown(velmunPopup) && !shown(patientPopup);
    if (name == "SETTING" && screensClosed) {
        if (settingsScene)
            Director::get().pushScene(settingsScene());
    } else if (name == "COLLECT" && screensClosed) {
        removeChildByName("MPINK");
        Director::get().pushScene(CollectScene::createScene());
    } else if (name == "SAVEBIG") {
        makeSaveMedicine();
    } else if (name == "SAVECLOSE") {
        if (savePopups != nullptr)
            savePopups->visible(false);
        // The marker over the bed goes with the note, while markedBed keeps its number until
        // forgetNotedBed clears it.
        if (shown(bedMarker))
            bedMarker->visible(false);
    } else if (panelOfButton(name) != Panel::None) {
        questPanelPress(sender);
    } else if (name == "OKAY") {
        acceptVisitor();
    } else if (name == "CANCEL") {
        refuseVisitor();
    }
    // The level-up's, the title popup's and the rare-item popup's close buttons answer through their own dialogs.
}

void GameScene::speedEvent(Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    soundPlay(kButtonSound);
    // The speed steps on first, because both the toggle's look and the bubble's text are made from
    // the new value.
    spawnSpeed = nextSpeed(spawnSpeed);
    showSpeed();
    maketoggle(false);
}

void GameScene::maketoggle(bool automatic) {
    const std::string_view text = speedBubbleText(automatic, spawnSpeed);
    // Either kind of call retires the hint, whatever automatic says.
    if (firstState == kHintsDue) {
        // The player has found the toggle: the hint never comes back, in this run or the next.
        firstState = kHintsRetired;
        db.updateDb(kHintsRetired);
        if (speedHint != nullptr)
            speedHint->removeFromParent();
        // oneSecondStep tests this pointer, and the removed node may be gone, so the address must
        // not stay behind.
        speedHint = nullptr;
    }
    auto& bubble = addSpeedBubble(*this, text);
    bubble.name("SPEEDCHAT2");
    bubble.order(kSpeedBubbleOrder);
    // addSpeedBubble leaves the bubble at scale 0. It grows for half a second, stands for one
    // second and then removes itself, 1.5 seconds in all.
    bubble.run(sequence(easeBounceOut(scaleTo(0.5s, 1)), delay(1s), removeSelf()));
}

void GameScene::tabCallback(Tab tab) {
    const Patientpopup* popup = consultation();
    const TabBlockers blockers{.consultationOpen = popup != nullptr && popup->isOpen,
                               .profileVisible = shown(velmunPopup),
                               .mixResultVisible = mixResultShown(),
                               .houseCallScene = questSceneOn,
                               .levelUpShown = levelUpOn,
                               .rareItemShown = dropPopupOn,
                               .quitVisible = shown(quitLayer)};
    // tabPress weighs the blockers and gives one answer. A press that hides the mix result is used
    // up by that, so the player has to press again to change the tab.
    switch (tabPress(blockers)) {
    case TabPress::Switch:
        break;
    case TabPress::HideMixResult:
        hideMixPopups(false);
        return;
    case TabPress::Refuse:
        return;
    }
    soundPlay(kTabSound);
    showTab(tab);
}

// Changes the room without asking the blockers; that check belongs to tabCallback. Until the last
// line selectedTab still names the room being left, while tabIndex already names the new one, and
// the steps between compare the two.
void GameScene::showTab(Tab tab) {
    if (tabBar != nullptr)
        selectTab(*tabBar, tab);
    // Indexed by the value of Tab, so the order here must match the enum's and the value must lie
    // between 0 and 4. A room may be null and is then skipped.
    const std::array<Node*, 5> rooms{bedLayer, mixLayer, storeLayer, resultLayer, getitemLayer};
    const int next = static_cast<int>(tab);
    tabIndex = next;
    // A room is told when it is entered or left: the pharmacy empties its pot, the herb field takes its touches.
    if (next != selectedTab && selectedTab == static_cast<int>(Tab::Pharmacy))
        mixTabChanged(false);
    // Sent also when the pharmacy's tab is pressed while it is already open, unlike the notice of
    // leaving, which needs a change of tab.
    if (tab == Tab::Pharmacy)
        mixTabChanged(true);
    // Under a gentry's or palace's scene the tab changes, but of the rooms only its side panels, the pharmacy and
    // the store, come on screen: any other would take the touches meant for the scene above it.
    const bool covered = child("QUESTNODE") != nullptr && tab != Tab::Pharmacy && tab != Tab::Store;
    if (Node* room = rooms[static_cast<std::size_t>(next)]; room != nullptr && !covered)
        room->visible(true);
    // Runs on entering and on leaving the herb field. Leaving passes false, and so does entering
    // while a house call's scene covers the rooms.
    if (tab == Tab::HerbField || selectedTab == static_cast<int>(Tab::HerbField))
        showHerbField(tab == Tab::HerbField && !covered);
    // recordDeath shows this arrow after a death; opening the record book takes it down.
    if (tab == Tab::RecordBook && shown(tutorialArrow))
        tutorialArrow->visible(false);
    showStopIcon(tab != Tab::Ward);
    // The old room is hidden only on a real change; without this check, pressing the current tab
    // would hide the room shown above.
    if (next != selectedTab)
        if (Node* room = rooms[static_cast<std::size_t>(selectedTab)])
            room->visible(false);
    selectedTab = next;
}

void GameScene::showStopIcon(bool shown) {
    if (stopIcon == nullptr)
        return;
    // Only a change bounces: moving between two rooms that both pause the ward keeps the icon still.
    if (shown && stopIcon->tag() == kStopHidden) {
        // The tag changes before the animation starts, so a second call while the icon is still
        // growing finds it already up and does not start the bounce again.
        stopIcon->tag(kStopShown);
        stopIcon->scale(0.1f).visible(true);
        stopIcon->run(easeBounceOut(scaleTo(0.3s, 5)));
    } else if (!shown && stopIcon->tag() == kStopShown) {
        stopIcon->tag(kStopHidden);
        // The icon shrinks first and is hidden as the last step; hiding it at once would swallow
        // the animation.
        stopIcon->run(sequence(scaleTo(0.1s, 0.3f), hide()));
    }
}

bool GameScene::onTouchBegan(const Touch& touch) {
    if (expanding || levelUpOn || shown(quitLayer) || dropPopupOn)
        return false;
    // A lying curio takes the whole touch.
    if (!questOn && collectCurio(touch.location))
        return false;
    // The touch is claimed whether or not a bed was pressed, because onTouchEnded has more to
    // offer it to than beds.
    pressWardBed(touch.location);
    return true;
}

void GameScene::onTouchEnded(const Touch& touch) {
    logDebug("loacation_x : {}, location_y : {}", touch.location.x, touch.location.y);
    // An open dialog and the new-medicine popup keep the tap from the clinic below them; a bed lifted before
    // one opened stays lifted until a tap reaches it.
    if (expanding || levelUpOn || shown(quitLayer) || dropPopupOn)
        return;
    if (child("NEWPOPUP") != nullptr)
        return;
    // The pharmacy's result popup comes first: a tap anywhere on the clinic only hides it.
    if (mixResultShown()) {
        hideMixPopups(false);
        return;
    }
    // A lifted bed opens its bedding shop wherever the touch ends, and the tap ends there.
    if (releaseWardBed() || tapInPatient(touch.location))
        return;
    // Its result does not end the tap, so a touch on the physician is still offered to the
    // patients below.
    tapPhysician(touch.location);
    if (tapQuestPatient(touch.location))
        return;
    // The queue answers outside house calls, and while no list of saved attempts lies over it. The
    // tap goes on to the later checks here too.
    if (!questOn && !houseCallStarting() && child("SAVEPOPUPS") == nullptr)
        tapQueuePatient(touch.location);
    // The order counts: the visitor is asked only if no villager took the tap, and neither is
    // asked outside the ward.
    if (tabIndex == static_cast<int>(Tab::Ward) && (tapVillagePatient(touch.location) || tapVisitor(touch.location)))
        return;
    if (tabIndex == static_cast<int>(Tab::HerbField))
        if (auto* field = dynamic_cast<GetitemLayer*>(getitemLayer))
            field->tapAt(touch.location);
}

void GameScene::onKeyReleased(KeyCode key) {
    // Records what is open at this moment. backKeyAction picks a single action from it, so one
    // press closes one thing even when several are open.
    const OpenDialogs open{.quit = shown(quitLayer),
                           .levelUpShown = levelUpOn,
                           .levelUpPlaying = levelUpBusy,
                           .savedAttempts = child<newsavesPopup>("SAVEPOPUPS") != nullptr,
                           .visitorDialog = shown(questDialog),
                           .profile = shown(velmunPopup),
                           .consultation = shown(patientPopup),
                           .bedding = bedRoom() != nullptr && bedRoom()->popupOpen,
                           .newMedicine = child<newPopup>("NEWPOPUP") != nullptr,
                           .mixResult = mixResultShown(),
                           .autoMake = mixAutoOpen(),
                           .rareItem = dropPopupOn};
    switch (backKeyAction(static_cast<int>(key), open)) {
    case BackKeyAction::CloseQuit:
        closeQuitDialog();
        break;
    case BackKeyAction::CloseLevelUp:
        closeLevelUp();
        break;
    case BackKeyAction::HideVisitorDialog:
        closeVisitorDialog();
        break;
    case BackKeyAction::CloseSavedAttempts:
        // Used without a null check: this relies on backKeyAction choosing the action only when
        // savedAttempts is set, which comes from the same lookup. The bedding case relies on
        // popupOpen in the same way.
        child<newsavesPopup>("SAVEPOPUPS")->removePopup();
        break;
    case BackKeyAction::ProfileBack:
        profileBack();
        break;
    case BackKeyAction::CloseConsultation:
        if (Patientpopup* popup = consultation())
            popup->delete_setting();
        break;
    case BackKeyAction::CloseBedding:
        bedRoom()->removePopup();
        break;
    case BackKeyAction::CloseNewMedicine:
        removeChildByName("NEWPOPUP");
        break;
    case BackKeyAction::HideMixResult:
        hideMixPopups(false);
        break;
    case BackKeyAction::CloseAutoMake:
        hideMixPopups(true);
        break;
    case BackKeyAction::OpenQuit:
        openQuitDialog();
        break;
    case BackKeyAction::Nothing:
        break;
    }
}

// The quit dialog itself is built once and shown again here; the dim layer is made anew each time.
// Showing quitLayer also pauses the clinic, since paused reads its visibility.
void GameScene::openQuitDialog() {
    if (quitLayer == nullptr)
        return;
    logDebug("Game End!!?");
    auto dim = marlovex::create<ColourLayer>(kQuitDim, visibleSize);
    // The dim layer keeps the touches from what lies below it while the dialog is up.
    keepTouches(*dim);
    addChild(dim, kQuitDimOrder, "QUITLAYER");
    // Starts at 0.3 of its size and bounces to full size in half a second; setting the scale here
    // lets a reopened dialog play this again.
    quitLayer->scale(0.3f).visible(true);
    quitLayer->run(easeBounceOut(scaleTo(0.5s, 1)));
}

// QUITLAYER names the dim layer, not the dialog. The dim layer is removed for good, while the
// dialog is hidden and kept for the next opening.
void GameScene::closeQuitDialog() {
    removeChildByName("QUITLAYER");
    if (quitLayer != nullptr)
        quitLayer->visible(false);
}

} // namespace marlovex
