/*
 * Opens, runs and closes a consultation over a patient record that the scene owns. popup_setting
 * fills the popup from the record and delete_setting takes that down again, so the two must
 * alternate. In between, hpSetting follows the health and touchEvent sends a finished button touch
 * to prescribing, admitting or discharging, the needle or the note. Giving, beds and the note are
 * carried out by the scene through ConsultHost. nowItem links all of it and may turn null while
 * the popup is open, which is why steps that run later check it again.
 */
#include "consult/Patientpopup.h"

#include "consult/ConsultChecks.h"
#include "consult/PopupPieces.h"
#include "consult/Prescription.h"
#include "data/Player.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/SymptomRow.h"
#include "ui/TouchCover.h"

#include <fmt/format.h>

namespace marlovex {

namespace {

constexpr int kHighest = 10;
constexpr int kMostBeds = 8;
constexpr std::string_view kSymptomHint = "증상을 클릭하면 약이 정렬됩니다!";
/// The nodes each opening builds and closing takes down again.
constexpr std::array<std::string_view, 8> kOpeningNodes{"LABELBACK", "hp_progress", "S_LAYER", "character",
                                                        "hp_bar",    "states",      "names",   "SAVE"};

std::size_t indexOf(int number) {
    return static_cast<std::size_t>(number);
}

} // namespace

bool Patientpopup::init() {
    if (!ColourLayer::init(Colour{0, 0, 0, 0}))
        return false;
    // The layer itself is clear; what it holds is not.
    cascadeOpacity(false);
    visible(false);
    visibleSize = Director::get().visibleSize();
    registerAnimationOnce("popup_twingkle", "choice_twinkle_{:02d}.png", 2, 0.13f);
    bedMode = false;
    tabHeld = false;
    selectedRow = -1;
    activeTab = 0;
    isOpen = false;
    chimUsed = false;
    addFixedNodes();
    addTabs();
    return true;
}

ConsultHost* Patientpopup::host() {
    return ancestor<ConsultHost>();
}

void Patientpopup::toast(std::string_view text) {
    if (ConsultHost* scene = host())
        scene->showToast(std::string(text));
}

// These nodes last from one opening to the next; popup_setting only changes their faces, state and
// text.
void Patientpopup::addFixedNodes() {
    const float centre = visibleSize.width / 2;
    // The popup stands over the room of whatever tab is open; the room's buttons must not answer through it.
    keepTouches(add<Sprite>(frame("patientinfo_popupbase.png")).anchor(0, 1).at(centre - 364, 1816).scale(kPixelScale));
    const ConsultButtons buttons =
        addConsultButtons(*this, centre, 400, {320, 160}, handler(&Patientpopup::touchEvent));
    chim_ = buttons.needle;
    chubang_ = buttons.give;
    ipwon_ = buttons.admit;
    ment_ = buttons.remark;
}

void Patientpopup::addTabs() {
    tabs_ = addConsultTabs(*this, visibleSize.width / 2, handler(&Patientpopup::tabCallback));
}

// ---- opening ------------------------------------------------------------------------------------------------------

void Patientpopup::popup_setting(patient_item* item, bool bed, int hint) {
    if (!item)
        return;
    hintNo = hint;
    item->remark = remarkNumber(item->remark, Director::get().random());
    // Clears what the last patient left on both buttons, since the branch below turns on just one:
    // the needle in the ward, admission at the desk.
    resetButtons();
    addSaveButton();
    bedMode = bed;
    if (bedMode) {
        chim_->normalPicture(Face(file("ui/patientinfo_needle.png")));
        chim_->enabled(true);
    } else {
        ipwon_->normalPicture(Face(frame("hospitalization_btn.png")));
        ipwon_->enabled(true);
    }
    nowItem = item;
    // useNeedle writes 1 into p_hp_speed, so a record opened again later still counts as having
    // had the needle.
    chimUsed = item->p_hp_speed == 1;
    // Needs bedMode and nowItem from above; an in-patient who has already recovered can then be
    // discharged without waiting for a tick.
    armDischarge();
    isOpen = true;
    visible(true);
    // Rebuilding both lists drops a symptom filter left from the last opening and takes in
    // medicines made while the popup was hidden.
    refillLists();
    addPortrait();
    // Precondition for the lookup: p_job lies in 0 to 21 and remark in 0 to 9. The remark number
    // was settled and stored in the record at the top.
    ment_->text(std::string(remarks()[indexOf(item->p_job)][indexOf(item->remark)]));
    addGauge();
    addName();
    addDisease();
    addSymptoms();
    if (hint == 0)
        addHint();
}

void Patientpopup::resetButtons() {
    chim_->normalPicture(Face(frame("chim_off.png")));
    chim_->enabled(false);
    ipwon_->normalPicture(Face(frame("leavehospital_n_btn.png")));
    ipwon_->enabled(false);
}

void Patientpopup::addSaveButton() {
    auto& save = add<Button>(Face(frame("symptomnote_btn.png")));
    save.onTouch(handler(&Patientpopup::touchEvent));
    save.at(visibleSize.width / 2 - 364, 1445).scale(kPixelScale).order(2).name("SAVE");
}

// Called at opening and from hpSetting. leaveArmed records that the button has been switched on
// and goes back into the check; delete_setting clears it for the next patient.
void Patientpopup::armDischarge() {
    if (!nowItem || !armsDischarge(bedMode, nowItem->p_hp, leaveArmed, nowItem->p_hpstate))
        return;
    leaveArmed = true;
    ipwon_->normalPicture(Face(frame("leavehospital_btn.png")));
    ipwon_->enabled(true);
}

void Patientpopup::refillLists() {
    listMixes();
    listKnown();
    if (tableView)
        tableView->reloadData();
}

void Patientpopup::addPortrait() {
    addPatientPortrait(*this, *nowItem, visibleSize.width / 2);
}

void Patientpopup::addGauge() {
    addHealthGauge(*this, nowItem->p_hp, visibleSize.width / 2);
}

void Patientpopup::addName() {
    addPatientName(*this, *nowItem, visibleSize.width / 2);
}

void Patientpopup::addDisease() {
    addDiseasePlate(*this, *nowItem, visibleSize.width / 2);
}

void Patientpopup::addSymptoms() {
    auto& row = add<Layer>();
    row.name("S_LAYER");
    const SymptomRow layout{{visibleSize.width / 2 - 252, 1445}};
    layout.build(row, nowItem->p_symptom, nowItem->p_symptomc, handler(&Patientpopup::symptomTouch));
}

void Patientpopup::addHint() {
    if (Node* old = child("ARG")) {
        old->stopAllActions();
        old->removeFromParent();
    }
    addConsultBubble(*this, kSymptomHint, {visibleSize.width / 2 - 252, 1500}).name("ARG");
}

// ---- the tick and closing -------------------------------------------------------------------------------------

void Patientpopup::hpSetting() {
    auto* gauge = child<ProgressTimer>("hp_progress");
    if (!gauge || !nowItem)
        return;
    gauge->percentage(nowItem->p_hp);
    armDischarge();
}

// Lets go of the record without changing it, so a caller that still needs nowItem must use it
// first. activeTab is kept, so the next opening starts on the same tab unless a new medicine
// switches it.
void Patientpopup::delete_setting() {
    leaveArmed = false;
    selectedRow = -1;
    nowItem = nullptr;
    isOpen = false;
    visible(false);
    if (Node* bubble = child("JSANG")) {
        bubble->stopAllActions();
        bubble->removeFromParent();
    }
    for (std::string_view name : kOpeningNodes)
        removeChildByName(name);
}

// ---- the buttons ----------------------------------------------------------------------------------------------

void Patientpopup::touchEvent(Widget& sender, TouchPhase phase) {
    if (!isVisible())
        return;
    // Checked before the phase, so whichever phase arrives first reports the loss and closes. The
    // popup is hidden from then on, and the rest of that touch ends at the visibility check.
    if (!nowItem) {
        toast(kPatientDied);
        playEffectIfOn(kButtonEffect);
        delete_setting();
        return;
    }
    if (phase != TouchPhase::Ended)
        return;
    playEffectIfOn(kButtonEffect);
    const std::string& name = sender.name();
    if (name == "CHUBANG")
        prescribe();
    else if (name == "IPWON")
        admitOrDischarge();
    else if (name == "CHIM")
        useNeedle();
    else if (name == "SAVE") {
        // The note gets the record before closing sets nowItem to null.
        if (ConsultHost* scene = host())
            scene->savePopupMake(*nowItem, bedMode);
        delete_setting();
    }
}

void Patientpopup::prescribe() {
    const PrescribeCheck check = checkPrescription(selectedRow != -1, bedMode, *nowItem);
    if (check != PrescribeCheck::Give) {
        if (auto refusal = refusalText(check))
            toast(*refusal);
        return;
    }
    ConsultHost* scene = host();
    if (!scene)
        return;
    // Judged before the scene is called, since giving uses the medicine up and closes the popup,
    // which clears nowItem and selectedRow.
    const int result = ChubangAlgorysm();
    // Tab and mode pick one of four calls: a mix in the ward goes to patientDKMEat, a known recipe
    // at the desk to patientMEatOut. A row whose record is gone gives nothing.
    if (activeTab == 0) {
        if (dkmedicine_item* mix = shownMix(selectedRow))
            bedMode ? scene->patientDKMEat(result, *mix) : scene->patientDKEatOut(result, *mix);
    } else if (medicine_item* recipe = shownRecipe(selectedRow)) {
        bedMode ? scene->patientMEat(result, *recipe) : scene->patientMEatOut(result, *recipe);
    }
}

// 0 can mean no selection, a missing record or a prescription without harmful effects, so a caller
// must rule out the first two itself.
int Patientpopup::ChubangAlgorysm() {
    if (selectedRow < 0 || !nowItem)
        return 0;
    if (activeTab == 1) {
        const medicine_item* recipe = shownRecipe(selectedRow);
        return recipe ? judgePrescription(effectOf(*recipe), *nowItem) : 0;
    }
    const dkmedicine_item* mix = shownMix(selectedRow);
    return mix ? judgePrescription(effectOf(*mix), *nowItem) : 0;
}

void Patientpopup::admitOrDischarge() {
    ConsultHost* scene = host();
    if (!scene)
        return;
    if (bedMode) {
        scene->paitentBedOut();
        delete_setting();
        return;
    }
    // A patient who has just died is never admitted, even before its health reads 0.
    const bool dead = nowItem->p_hp <= 0 || nowItem->p_hpstate == TreatmentState::Dead;
    if (scene->occupiedBeds() <= kMostBeds && !dead) {
        // While the ward is busy the touch does nothing and the popup stays open.
        if (scene->bedLock())
            return;
        // The order matters: the bed takes over the record, the desk patient is told so, and only
        // then does it walk off. Otherwise its leaving would end a record that the bed now owns.
        scene->makePatientBed(*nowItem);
        scene->deskPatientToWard();
        scene->patientOut();
        delete_setting();
        return;
    }
    scene->soundPlay(kErrorSound);
    toast(dead ? kPatientDied : kWardFull);
}

void Patientpopup::useNeedle() {
    if (auto refusal = needleRefusal(chimUsed, *nowItem)) {
        toast(*refusal);
        return;
    }
    // Marked before the animation starts, so that a second touch meets needleRefusal with the
    // needle already used. The mark in the record outlasts the popup's own flag.
    chimUsed = true;
    nowItem->p_hp_speed = 1;
    add<ColourLayer>(kDimColour).order(kHighest).name("BLAYER");
    auto& needle = add<Sprite>();
    needle.anchor(0.5f, 0.5f).at(visibleSize.width / 2, visibleSize.height / 2).scale(kPixelScale).order(kHighest);
    std::vector<Ptr<Action>> steps;
    if (Ptr<Animation> shooting = Director::get().animations().find("niddles"))
        steps.push_back(animate(shooting));
    // The popup may be gone when the animation ends, hence the weak pointer; a patient dropped
    // meanwhile is caught in healAnimation.
    steps.push_back(call([popup = weak<Patientpopup>()] {
        if (Ptr<Patientpopup> self = popup.lock())
            self->chkChim();
    }));
    steps.push_back(removeSelf());
    needle.run(sequence(std::move(steps)));
}

void Patientpopup::chkChim() {
    healAnimation(needleHeal(Player::u_weapon));
}

void Patientpopup::healAnimation(int amount) {
    // The cover goes before the check, so that it is lifted even when the patient was dropped
    // during the animation.
    removeChildByName("BLAYER");
    if (!nowItem)
        return;
    // Health stops at 100, so 90 plus 30 gives 100. The gauge follows at the next hpSetting.
    nowItem->p_hp = healed(nowItem->p_hp, amount);
    if (Node* portrait = child("character"))
        playHealEffects(portrait->position());
}

void Patientpopup::playHealEffects(Vec2 portrait) {
    AnimationCache& animations = Director::get().animations();
    auto played = [&](std::string_view name) -> Ptr<Action> {
        Ptr<Animation> animation = animations.find(name);
        // An animation that was not found becomes a zero delay, so the sequence still runs through
        // and removes its sprite.
        return animation ? animate(animation) : delay(0);
    };
    // Three nodes run side by side and each removes itself: shine and flash start after 0.1 s, the
    // flash shows for 0.05 s, and the mark starts after 0.5 s.
    auto& shine = add<Sprite>();
    shine.anchor(0.5f, 0).at(portrait.x, portrait.y - 30).scale(kPixelScale);
    shine.run(
        sequence(delay(0.1f), call([] { playEffectIfOn(kPerfectEffect); }), played("perfect_shine"), removeSelf()));
    auto& flash = add<ColourLayer>(Colour{255, 242, 220, 255}, visibleSize);
    flash.visible(false);
    flash.run(sequence(delay(0.1f), show(), delay(0.05f), removeSelf()));
    auto& mark = add<Sprite>();
    mark.anchor(0.5f, 0).at(portrait.x + 20, portrait.y + 200).scale(kPixelScale);
    mark.run(sequence(delay(0.5f), played("imo_perfect"), removeSelf()));
}

} // namespace marlovex
