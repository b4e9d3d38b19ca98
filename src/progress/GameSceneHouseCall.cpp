/*
 * Swaps the clinic's patients for a call's and back again, both times in the middle of a black
 * fade that hides the change. makeQuestPopup leads to OutQuest; houseCallStep looks for a result
 * and leads to RemoveQuest, with questResult carrying the outcome between them. A questKind of 0
 * is a village in the ward, while 1 and 2 are scenes with one patient in questBed. During a
 * village bedPatients holds the villagers and the clinic's own beds wait in keptBedPatients, so
 * code reading bedPatients then means the call's patients.
 */
#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "clinic/SavePopups.h"
#include "clinic/Ward.h"
#include "consult/Patientpopup.h"
#include "data/Numbering.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "progress/Achievements.h"
#include "progress/HouseCall.h"
#include "progress/QuestTables.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/SpeechBubble.h"
#include "ward/BedRoomLayer.h"
#include "ward/PatientBed.h"

#include <algorithm>
#include <array>
#include <memory>

// A house call from its fade-in to its end: the switch-over, the village laid in the ward's borrowed beds, the
// decision and its result screen, and the end that pays a win and gives the clinic back as it was.

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kFadeOrder = 10;
constexpr int kQuestChatOrder = 3;
constexpr int kNoteOrder = 2;
constexpr int kSceneNoteOrder = 4;
constexpr float kSceneNoteDrop = -70;
/// The consultation opened on a house call's patient shows no first-time hint.
constexpr int kNoHint = 8;
/// The house-call line of the achievements, in Player's stages.
constexpr std::size_t kHouseCallLine = 8;
constexpr std::string_view kVillageLine = "모든 환자를 퇴원 시켜야하네!";
constexpr std::string_view kNotStored = "저장에 실패했습니다.";
const Vec2 kQuestChatRise(0, 200);

} // namespace

void GameScene::makeQuestPopup() {
    auto fade = marlovex::create<ColourLayer>(kBlack, visibleSize);
    fade->opacity(0);
    addChild(fade, kFadeOrder);
    // Stays 1 through the switch-over; OutQuestOne sets it back for a village, and RemoveQuest
    // does so at the end of a call.
    questTransition = 1;
    fade->run(sequence(fadeTo(1.5s, 255), call([scene = weak<GameScene>()] {
                           if (const auto clinic = scene.lock())
                               clinic->OutQuest();
                       }),
                       fadeOut(1.5s), removeSelf()));
}

void GameScene::OutQuest() {
    // A second run would put the villagers into keptBedPatients as if they were the clinic's own.
    if (questOn)
        return;
    if (Node* waiting = child("CHATBOX"))
        waiting->visible(false);
    questOn = true;
    if (bedMarker != nullptr)
        bedMarker->visible(false);
    if (savePopups != nullptr)
        savePopups->visible(false);
    // An open consultation belongs to a clinic patient about to be hidden, so it closes before the
    // call's patients appear.
    if (Patientpopup* popup = consultation(); popup && popup->isOpen)
        popup->delete_setting();
    if (BedRoomLayer* ward = bedRoom(); ward && ward->popupOpen)
        ward->removePopup();
    for (const Ptr<Patient>& patient : waitPatients)
        patient->visible(false);
    if (questKind == 0) {
        OutQuestOne(questVariant);
        return;
    }
    if (questKind != 1 && questKind != 2)
        return;
    // Raised and lowered for the scenes only; RemoveQuest puts the order and the place back.
    if (savePopups != nullptr)
        savePopups->order(kSceneNoteOrder).at(0, kSceneNoteDrop);
    if (bedLayer != nullptr)
        bedLayer->visible(false);
    if (questKind == 1)
        OutQuestTwo();
    else
        OutQuestThree();
}

void GameScene::OutQuestOne(int variant) {
    BedRoomLayer* ward = bedRoom();
    if (ward == nullptr)
        return;
    for (const Ptr<PatientBed>& own : bedPatients) {
        own->visible(false);
        // Keeping the pointer here holds the hidden bed for RemoveQuest once bedPatients is
        // emptied.
        keptBedPatients.push_back(own);
    }
    bedPatients.clear();
    // It may still point to one of the beds just hidden.
    feedBed = nullptr;
    // The ward counts its variants from 1, so variant 0 is passed as 1.
    ward->settingQuest(true, variant + 1);
    const VillageReach reach = villageReach(Player::u_back, Player::u_medical);
    Random& chance = Director::get().random();
    // A variant outside 0 to 3 takes the nearest entry of the table: 5 gives as many patients as
    // 3.
    const int count = houseCallPatients[static_cast<std::size_t>(std::clamp(variant, 0, 3))];
    for (int i = 0; i < count; ++i)
        makePatientBed(std::make_shared<patient_item>(drawVillagePatient(chance, reach, variant, i)));
    questTransition = 0;

    auto& bubble = addSpeechBubble(*this, std::string(kVillageLine));
    bubble.name("QUESTCHAT");
    bubble.at(velmun->position() + kQuestChatRise).scale(0).order(kQuestChatOrder);
    bubble.run(sequence(delay(1s), easeBounceOut(scaleTo(0.5s, 1))));
}

// Checks the call once per run: it settles the result, starts the closing fade and ticks a scene's
// patient. The result is settled one time only, since questSettled bars the first block until
// RemoveQuest clears it.
void GameScene::houseCallStep() {
    if (!questSettled && questKind >= 0 && questKind <= 2) {
        // A scene patient already gone without its death being seen has lost the call all the same.
        const TreatmentState single =
            questBed && questBed->patient ? questBed->patient->p_hpstate : TreatmentState::Gone;
        // No value means the call is still undecided and play goes on.
        if (const auto result = houseCallResult(questKind, bedPatients.empty(), single)) {
            questSettled = true;
            (*result == HouseCallResult::Won ? questWon : questLost) = true;
            if (Patientpopup* popup = consultation(); popup && popup->isOpen)
                popup->delete_setting();
        }
    }
    if (questWon || questLost) {
        const bool won = questWon;
        questTransition = 1;
        questSceneOn = false;
        // Both flags drop as soon as the ending starts; left set, they would add another fade and
        // result picture at the next run.
        questWon = false;
        questLost = false;
        // Keeps the outcome for RemoveQuest, which runs seconds later: 1 is won, 2 is lost.
        questResult = won ? 1 : 2;
        auto fade = marlovex::create<ColourLayer>(kBlack, visibleSize);
        fade->opacity(0);
        addChild(fade, kFadeOrder);
        auto& result = add<Sprite>();
        result.at(visibleSize.width / 2, visibleSize.height / 2).scale(kPixelScale).order(kFadeOrder);
        result.run(
            sequence(animate(registeredAnimation(won ? "quest_success" : "quest_fail")), delay(1.5s), removeSelf()));
        // The screen is fully black 3.5 seconds after the decision, and only then is the clinic
        // put back.
        fade->run(sequence(delay(2s), fadeTo(1.5s, 255), call([scene = weak<GameScene>()] {
                               if (const auto clinic = scene.lock())
                                   clinic->RemoveQuest();
                           }),
                           fadeOut(1.5s), removeSelf()));
    }
    if (questBed && questKind != 0)
        questPatientTick();
}

// Gives the clinic back while the screen is black. The order matters: pay first, then stop the
// patients' actions, then clear the beds, and reset the flags last.
void GameScene::RemoveQuest() {
    if (!questOn)
        return;
    if (savePopups != nullptr)
        savePopups->visible(false);
    if (bedMarker != nullptr)
        bedMarker->visible(false);
    if (Patientpopup* popup = consultation(); popup && popup->isOpen)
        popup->delete_setting();
    // Has to come before questReward is set to 0, since the pay is worked out from it.
    if (questResult == 1)
        payHouseCall();
    questResult = 0;
    questReward = 0;
    if (savePopups != nullptr)
        savePopups->order(kNoteOrder).at(0, 0);
    // Goes through bedPatients, so it must run while the villagers are still listed there.
    endHouseCallDoses();
    for (const Ptr<Patient>& patient : waitPatients)
        patient->visible(true);
    if (questKind == 0) {
        feedBed = nullptr;
        // Taking the nodes off the ward and emptying the list are separate steps; the list alone
        // would leave the villagers on screen.
        for (const Ptr<PatientBed>& villager : bedPatients)
            villager->removeFromParent();
        bedPatients.clear();
        for (const Ptr<PatientBed>& own : keptBedPatients) {
            own->visible(true);
            bedPatients.push_back(own);
        }
        keptBedPatients.clear();
        if (BedRoomLayer* ward = bedRoom())
            ward->settingQuest(false, 1);
    } else {
        removeQuestScene();
    }
    questOn = false;
    if (Node* waiting = child("CHATBOX"); waiting && !waiting->isVisible())
        waiting->visible(true);
    removeChildByName("QUESTCHAT");
    questSettled = false;
    questWon = false;
    questLost = false;
    visitorOn = false;
    questTransition = 0;
}

void GameScene::endHouseCallDoses() {
    // Whatever the call's patients still had under way ends with them: no dose, spotlight or discharge outlives
    // the call to reach a patient who is gone or to keep the clinic locked.
    if (questKind == 0)
        for (const Ptr<PatientBed>& villager : bedPatients)
            villager->stopAllActions();
    if (questBed)
        questBed->stopAllActions();
    if (BedRoomLayer* ward = bedRoom())
        ward->endEatSetting();
    // The stopped actions can no longer release these locks themselves, so they are all set back
    // by hand.
    doseLock = DoseLock();
    m_lock = false;
    bedBusy = false;
    // The resting value that tapVillagePatient asks for; any other would make it refuse touches.
    touch_okay = 0.1f;
    bedEffectsShowing = 0;
}

// Pays a won call. The reward and the main quest's progress go to the store in one call, and if
// that fails nothing else is given: no gold, no achievement count and no gift.
void GameScene::payHouseCall() {
    const int reward = paidReward(questReward);
    const std::optional<int> mainQuest = houseCallMainQuest(Player::u_back);
    if (!db.updateHouseCallWin(reward, mainQuest)) {
        showToast(std::string(kNotStored));
        return;
    }
    updateMoney(-reward);
    // A finished line counts no more wins.
    if (Player::Quest[kHouseCallLine] != kQuestStages.high)
        QuestAlgorysm(kEventHouseCallWon, false);
    // A village win ends here; only the two scenes can bring a gift.
    if (questKind != 1 && questKind != 2)
        return;
    const auto gift = houseCallGift(Director::get().random(), questKind, chimHave, wearHave);
    // giveRareItem checks ownership and stores the gift itself, so a refused write leaves the item
    // unowned.
    if (gift)
        giveRareItem(gift->item, gift->costume, gift->giver);
}

// Opens the consultation for a villager under the touch and returns whether the touch was used. It
// steps aside while a popup is open or a lock is on. Comparing touch_okay exactly works because
// its resting value is set from the same literal.
bool GameScene::tapVillagePatient(Vec2 point) {
    BedRoomLayer* ward = bedRoom();
    Patientpopup* popup = consultation();
    if (!questOn || questKind != 0 || ward == nullptr || ward->popupOpen || popup == nullptr || popup->isOpen ||
        (velmunPopup != nullptr && velmunPopup->isVisible()) || m_lock || touch_okay != 0.1f)
        return false;
    for (const Ptr<PatientBed>& villager : bedPatients) {
        const TreatmentState state = villager->patient->p_hpstate;
        // A villager being dosed or dead is passed over rather than ending the search, so another
        // one lying under the same point can still answer.
        if (state == TreatmentState::Dosing || state == TreatmentState::Dead ||
            !villager->boundingBox().contains(point))
            continue;
        soundPlay(kButtonSound);
        // Once the call is decided its patients only answer with the sound.
        if (!questSettled && questKind >= 0 && questKind <= 2) {
            // Names the bed being treated before its consultation opens.
            feedBed = villager;
            popup->popup_setting(villager->patient.get(), true, kNoHint);
        }
        return true;
    }
    return false;
}

} // namespace marlovex
