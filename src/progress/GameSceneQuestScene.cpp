#include "clinic/GameScene.h"

#include "clinic/SavePopups.h"
#include "clinic/Ward.h"
#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "progress/QuestScene.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/OutcomeEffects.h"
#include "ui/TabBar.h"
#include "ward/PatientBed.h"
#include "ward/WardFloor.h"

#include <fmt/format.h>

// The gentry's and the palace's house calls: the scene that covers the clinic, its one patient with his tap, his
// dose and his drift, the two buttons that slide the pharmacy and the store up as side panels, and the scene's
// take-down at the end of the call.

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kSceneOrder = 4;
constexpr int kPanelOrder = 5;
constexpr int kRoomOrder = 4;
constexpr int kNoteOrder = 5;
constexpr int kButtonOrder = 6;
constexpr int kDimOrder = 3;
constexpr int kPatientOrder = 3;
constexpr int kCoverOrder = 4;
constexpr int kGhostOrder = 4;
constexpr int kFallenOrder = 1;
/// The consultation opens on him without a first-use hint.
constexpr int kNoHint = kHintCount;
const Vec2 kPhysicianAt(-20, 940);
constexpr float kButtonsX = 0;
constexpr float kPharmacyButtonY = 568;
constexpr float kStoreButtonY = 397;
constexpr auto kSlide = 0.3s;
/// The panel that was open goes down only once the other has covered it.
constexpr auto kSwitchWait = 0.4s;
/// A ward patient's position stands this far above the foot of his picture; the scene patient's effects stand
/// as far above the foot of his tap area, so that they sit on him as they do on a ward bed.
constexpr float kMarkOverFoot = 55;
constexpr float kGhostOverFoot = 250;

std::string_view openPicture(Panel panel) {
    return panel == Panel::Pharmacy ? "quest_btn_on_makemedi.png" : "quest_btn_on_store.png";
}

std::string_view closedPicture(Panel panel) {
    return panel == Panel::Pharmacy ? "quest_btn_makemedi.png" : "quest_btn_store.png";
}

void showPicture(Button* button, std::string_view picture) {
    if (button != nullptr)
        button->normalPicture(Face(frame(std::string(picture))));
}

} // namespace

void GameScene::OutQuestTwo() {
    buildQuestScene(kGentryLook);
}

void GameScene::OutQuestThree() {
    buildQuestScene(kPalaceLook);
}

void GameScene::buildQuestScene(const SceneCallLook& look) {
    questSceneOn = true;
    if (savePopups != nullptr)
        savePopups->order(kNoteOrder);
    auto& scene = add<Node>();
    scene.name("QUESTNODE").tag(static_cast<int>(Panel::None)).order(kSceneOrder);
    // The panels wait below the screen, shown or hidden as their tabs left them.
    for (Node* panel : {mixLayer, storeLayer})
        if (panel != nullptr)
            panel->order(kPanelOrder).at(0, kPanelDown);
    // The record book or the herb field, if it was on screen, goes under the scene with the ward, so that it takes
    // none of the scene's touches; the end of the call brings the clinic back on the ward tab.
    for (Node* room : {resultLayer, getitemLayer})
        if (room != nullptr)
            room->visible(false);
    showHerbField(false);
    auto dim = marlovex::create<ColourLayer>(kDimColour, visibleSize);
    dim->name("Q_EAT");
    dim->visible(false);
    scene.addChild(dim, kDimOrder);

    const float centreX = visibleSize.width / 2;
    scene.add<Sprite>(frame(std::string(look.background))).at(centreX, visibleSize.height / 2).scale(kPixelScale);
    for (const SceneDecoration& decoration : look.decorations) {
        auto& sprite = scene.add<Sprite>();
        sprite.anchor(decoration.anchorX, decoration.anchorY)
            .at(centreX + decoration.fromCentre, decoration.y)
            .scale(kPixelScale);
        if (decoration.mirrored)
            sprite.scaleX(-kPixelScale);
        loopAnimation(sprite, numberedFrames(decoration.pattern, 1, decoration.frames, decoration.secondsPerFrame));
    }
    addQuestPatient(scene, look);
    auto& physician = scene.add<Sprite>();
    physician.anchor(0.5f, 0).at(Vec2(centreX, 0) + kPhysicianAt).scale(kPixelScale);
    loopAnimation(physician, registeredAnimation(fmt::format("velmun{:02d}", kCostumes.clamp(Player::u_wear) - 1)));
    scene.add<Sprite>(frame(std::string(look.bedCover)))
        .anchor(0.5f, 1)
        .at(centreX + look.patientFromCentre, look.coverY)
        .scale(kPixelScale)
        .order(kCoverOrder);
    addPanelButtons(look);
}

void GameScene::addQuestPatient(Node& scene, const SceneCallLook& look) {
    const patient_item drawn = sceneCallPatient(look.kind, Player::u_back, patientNumber, Director::get().random());
    auto sprite = marlovex::create<PatientBed>();
    sprite->CharacterSetting(std::make_shared<patient_item>(drawn));
    sprite->patient->p_state = 0;
    sprite->patient->p_hpstate = TreatmentState::UnderTreatment;
    sprite->at(visibleSize.width / 2 + look.patientFromCentre, look.patientY).scale(kPixelScale);
    // The gentry's tap area is the box of his picture centred where he lies, the king's the box he is drawn in.
    if (look.centredTouch)
        sprite->touchRect = sprite->boundingBox();
    sprite->anchor(kLying);
    if (!look.centredTouch)
        sprite->touchRect = sprite->boundingBox();
    sprite->fallRate = kSceneCallFallRate;
    sprite->riseRate = kSceneCallRiseRate;
    patientMinus(*sprite);
    scene.addChild(sprite, kPatientOrder);
    questBed = sprite;
}

void GameScene::addPanelButtons(const SceneCallLook& look) {
    const auto clinic = weak<GameScene>();
    const struct {
        std::string_view name;
        Panel panel;
        float y;
    } buttons[] = {{look.pharmacyButton, Panel::Pharmacy, kPharmacyButtonY},
                   {look.storeButton, Panel::Store, kStoreButtonY}};
    for (const auto& entry : buttons) {
        auto& button = add<Button>(Face(frame(std::string(closedPicture(entry.panel)))));
        button.anchor(1, 0.5f).at(visibleSize.width + kButtonsX, entry.y).tag(0).name(std::string(entry.name));
        button.order(kButtonOrder);
        button.onTouch([clinic](Widget& sender, TouchPhase phase) {
            if (const auto scene = clinic.lock())
                scene->touchEvent(sender, phase);
        });
    }
}

bool GameScene::tapQuestPatient(Vec2 point) {
    const Ptr<PatientBed> sprite = questBed;
    Patientpopup* popup = consultation();
    if (!sceneCallRuns() || !sprite || popup == nullptr || popup->isOpen || m_lock ||
        !sprite->touchRect.contains(point))
        return false;
    const TreatmentState state = sprite->patient->p_hpstate;
    if (state == TreatmentState::Dosing || state == TreatmentState::Dead)
        return false;
    soundPlay(kButtonSound);
    // Once the call is decided he only answers with the sound.
    if (!questSettled)
        popup->popup_setting(sprite->patient.get(), true, kNoHint);
    return true;
}

void GameScene::questPanelPress(Widget& button) {
    const std::string& name = button.name();
    const Panel pressed = panelOfButton(name);
    const SceneCallLook& look = sceneCallLook(callOfButton(name));
    Node* scene = child("QUESTNODE");
    if (pressed == Panel::None || !panelButtonsAnswer(look.kind, questSceneOn, questOn) || scene == nullptr ||
        mixLayer == nullptr || storeLayer == nullptr)
        return;
    const Panel other = pressed == Panel::Pharmacy ? Panel::Store : Panel::Pharmacy;
    Node& own = pressed == Panel::Pharmacy ? *mixLayer : *storeLayer;
    Node& under = pressed == Panel::Pharmacy ? *storeLayer : *mixLayer;
    auto* ownButton = dynamic_cast<Button*>(&button);
    auto* otherButton = child<Button>(pressed == Panel::Pharmacy ? look.storeButton : look.pharmacyButton);
    const float lift = look.liftsWithPanel ? kGentryLift : 0;
    switch (panelPress(pressed, static_cast<Panel>(scene->tag()), own.position().y, under.position().y,
                       questPanelSlides > 0)) {
    case PanelMove::Open:
        showPicture(ownButton, openPicture(pressed));
        scene->tag(static_cast<int>(pressed));
        own.visible(true);
        slidePanel(own, kPanelUp, nullptr);
        if (lift != 0) {
            scene->run(moveTo(kSlide, {0, lift}));
            if (questBed)
                questBed->touchRect.bottom += lift;
        }
        break;
    case PanelMove::SwitchOver: {
        own.visible(true);
        showPicture(ownButton, openPicture(pressed));
        showPicture(otherButton, closedPicture(other));
        scene->tag(static_cast<int>(pressed));
        own.order(kPanelOrder);
        under.order(kRoomOrder);
        slidePanel(own, kPanelUp, nullptr);
        ++questPanelSlides;
        under.run(sequence(delay(kSwitchWait), place({0, kPanelDown}), hide(), call([clinic = weak<GameScene>()] {
                               if (const auto scene = clinic.lock())
                                   --scene->questPanelSlides;
                           })));
        break;
    }
    case PanelMove::Close:
        scene->tag(static_cast<int>(Panel::None));
        if (lift != 0) {
            scene->run(moveTo(kSlide, {0, 0}));
            if (questBed)
                questBed->touchRect.bottom -= lift;
        }
        showPicture(ownButton, closedPicture(pressed));
        slidePanel(own, kPanelDown, [panel = own.weak<Node>()] {
            if (const auto shown = panel.lock())
                shown->visible(false);
        });
        break;
    case PanelMove::Ignore:
        break;
    }
}

void GameScene::slidePanel(Node& panel, float toY, std::function<void()> after) {
    ++questPanelSlides;
    panel.run(sequence(moveTo(kSlide, {0, toY}), call([clinic = weak<GameScene>(), after = std::move(after)] {
                           const auto scene = clinic.lock();
                           if (!scene)
                               return;
                           --scene->questPanelSlides;
                           if (after)
                               after();
                       })));
}

void GameScene::showQuestDim(bool shown) {
    if (Node* scene = child("QUESTNODE"))
        if (Node* dim = scene->child("Q_EAT"))
            dim->visible(shown);
}

Vec2 GameScene::questBedMark() const {
    if (!questBed)
        return {};
    const Rect& area = questBed->touchRect;
    return {area.centre().x, area.bottom + kMarkOverFoot};
}

void GameScene::questPatientTick() {
    const Ptr<PatientBed> sprite = questBed;
    if (!sprite)
        return;
    patient_item& record = *sprite->patient;
    if (sprite->eatPhase == PatientBed::kDoseEnded) {
        sprite->eatPhase = PatientBed::kIdle;
        showQuestDim(false);
        releaseDose(*sprite);
        // A harmful dose to the gentry or the king counts as no failed treatment.
        showBedDoseOutcome(*sprite, false);
    }
    // He drifts whatever the ward's hold says, decided or not, and nothing of it is stored.
    const BedDrift drift = driftInBed(record.p_hp, record.p_hpstate, static_cast<BedLook>(sprite->tag()),
                                      sprite->fallRate, sprite->riseRate, m_lock);
    record.p_hp = drift.hp;
    record.p_hpstate = drift.state;
    if (drift.look) {
        sprite->showLook(static_cast<int>(*drift.look));
        sprite->anchor(kLying);
    }
    if (drift.dies)
        patientBedchkState(*sprite);
}

void GameScene::settleQuestBed(PatientBed& sprite) {
    patient_item& record = *sprite.patient;
    if (record.p_hpstate == TreatmentState::Gone) {
        releaseDose(sprite);
        return;
    }
    if (record.p_hpstate != TreatmentState::Dead) {
        if (sprite.newMedicine) {
            sprite.newMedicine = false;
            makeNewMedicine(sprite.foundRecipe);
        }
        releaseDose(sprite);
        return;
    }
    record.p_hpstate = TreatmentState::Gone;
    // His death decides the call at once: the scene may be paused, and he is gone before the loop looks again.
    if (!questSettled) {
        if (Patientpopup* popup = consultation(); popup && popup->isOpen)
            popup->delete_setting();
        questSettled = true;
        questLost = true;
    }
    sprite.order(kFallenOrder);
    updateDeaths();
    updateFame(record.p_requtation, false, 0);
    const std::array<Vec2, 3> still = ghostFlight(true, Director::get().random());
    const Vec2 ghostAt(questBedMark().x, sprite.touchRect.bottom + kGhostOverFoot);
    addGhost(*this, ghostAt, record.p_job, kGhostOrder, bezierBy(0s, still[0], still[1], still[2]));
    sprite.run(sequence(fadeOut(1s), call([scene = weak<GameScene>(), bed = sprite.weak<PatientBed>()] {
                            const auto clinic = scene.lock();
                            const auto patient = bed.lock();
                            if (!clinic || !patient)
                                return;
                            if (clinic->isQuestBed(*patient))
                                clinic->questBed = nullptr;
                            clinic->patientBedBye(*patient);
                        }),
                        removeSelf()));
    releaseDose(sprite);
}

void GameScene::removeQuestScene() {
    // A panel caught in mid-slide is stopped first, so that nothing parks it off screen afterwards.
    for (Node* panel : {mixLayer, storeLayer})
        if (panel != nullptr)
            panel->stopAllActions();
    questPanelSlides = 0;
    if (questBed) {
        releaseDose(*questBed);
        patientBedBye(*questBed);
    }
    for (const SceneCallLook* look : {&kGentryLook, &kPalaceLook}) {
        removeChildByName(look->pharmacyButton);
        removeChildByName(look->storeButton);
    }
    removeChildByName("QUESTNODE");
    questBed = nullptr;
    if (bedLayer != nullptr)
        bedLayer->visible(true);
    for (const Ptr<Patient>& patient : waitPatients)
        patient->visible(true);
    for (Node* panel : {mixLayer, storeLayer})
        if (panel != nullptr)
            panel->order(kRoomOrder).at(0, 0).visible(false);
    showTab(Tab::Ward);
    questOn = false;
}

} // namespace marlovex
