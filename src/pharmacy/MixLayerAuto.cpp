/*
 * Makes a known medicine without the pot, in three steps driven by touches. MakeAutoPopup lists
 * the medicines, and each button's tag is its position in autoList. MakeAutoPopup_popup takes that
 * position, works out the held herbs and the price of the rest into autoHerbs and autoCost, and
 * shows them in the result popup shared with the pot. makeAuto then spends exactly those two
 * values for the recipe number on the make button's tag. The save is written before the lists in
 * memory and the scene change.
 */
#include "pharmacy/MixLayer.h"

#include "data/Player.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pharmacy/AutoMake.h"
#include "pharmacy/MixHost.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

#include <algorithm>

namespace marlovex {
namespace {

constexpr float kPressZoom = -0.15f;
constexpr int kHighlightTag = 999;

// A disease number outside the table of names gives an empty text, so its button is still made but
// carries no words.
std::string_view diseaseName(const medicine_item& medicine) {
    const auto& names = imageController::_condition;
    return medicine.i_medicine >= 0 && medicine.i_medicine < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(medicine.i_medicine)]
               : std::string_view();
}

} // namespace

// Opens the list of known medicines. With no host scene it opens without buttons.
void MixLayer::MakeAutoPopup() {
    MixHost* scene = host();
    autoOpen = true;
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    auto& popup = add<Node>();
    popup.anchor(0.5f, 0.5f).at(w / 2, h / 2 - 210).order(10);
    autoPopup = &popup;
    const Widget::TouchHandler named = handler(&MixLayer::touchMixEvent);
    popup.add<Sprite>(file("ui/automake_base.png")).anchor(0.5f, 0.5f).scale(kPixelScale);
    auto& close = popup.add<Button>(file("ui/blank_exit.png"));
    close.pressZoom(kPressZoom).name("EXIT");
    close.anchor(0.5f, 0.5f).at(440, 500).scale(kPixelScale);
    close.onTouch(named);
    popup.add<Label>("병명을 선택하면 자동으로 약을 만듭니다.", 35.0f).anchor(0, 0.5f).at(-470, 500);
    popup.add<Label>("재료가 부족하면 재료비가 들어갑니다.", 35.0f).anchor(0, 0.5f).at(-470, 450);

    autoList.clear();
    if (scene != nullptr)
        for (const std::size_t i : autoMakeOrder(scene->knownMedicines(), imageController::_condition))
            autoList.push_back(scene->knownMedicines()[i]);
    const AutoMakeGrid grid = autoMakeGrid(autoList.size());
    auto& scroll = popup.add<ScrollView>(Size{1000, 950});
    scroll.name("SCROLL");
    scroll.at(-500, 420 - 950);
    scroll.innerSize({1000, grid.height});
    for (std::size_t j = 0; j < autoList.size() && j < grid.buttons.size(); ++j) {
        auto& button = scroll.inner().add<Button>(frame("automake_dizname_base.png"));
        button.pressZoom(kPressZoom).name("AUTOMIX");
        button.tag(static_cast<int>(j));
        button.anchor(0.5f, 0.5f).at(grid.buttons[j]);
        button.add<Label>(std::string(diseaseName(autoList[j])), 45.0f)
            .anchor(0.5f, 0.5f)
            .at(button.contentSize().width / 2, button.contentSize().height / 2);
        button.onTouch(named);
    }
}

// Shows what the chosen medicine takes. An index outside autoList is ignored, which covers a press
// arriving after RemovePopup has cleared the list.
void MixLayer::MakeAutoPopup_popup(int index) {
    if (index < 0 || index >= static_cast<int>(autoList.size()))
        return;
    if (auto* scroll = autoPopup != nullptr ? autoPopup->child<ScrollView>("SCROLL") : nullptr) {
        Node& rows = scroll->inner();
        Node* chosen = nullptr;
        // The name is checked as well as the tag, so the highlight, which lives among the same
        // children, cannot be mistaken for a button.
        for (const Ptr<Node>& child : rows.children())
            if (child->name() == "AUTOMIX" && child->tag() == index)
                chosen = child.get();
        Node* shine = rows.child(kHighlightTag);
        // One highlight serves the whole list: it is made at the first choice and afterwards only
        // moved.
        if (shine == nullptr && chosen != nullptr) {
            auto& made = rows.add<Sprite>(frame("automake_dizname_cho_01.png"));
            made.tag(kHighlightTag);
            made.anchor(0.5f, 0.5f).scale(kPixelScale).order(1);
            loopAnimation(made, registeredAnimation("twinkleword"));
            shine = &made;
        }
        if (chosen != nullptr)
            shine->at(chosen->position());
    }

    const medicine_item& medicine = autoList[static_cast<std::size_t>(index)];
    // Clears the previous outcome first, so the popup holds a single make button for makeAuto to
    // find.
    Node& inner = resultContent();
    const float w = visibleSize.width;
    const AutoMakePlan plan = planAutoMake(medicine.i_mixherb, herbValues(herbList));
    // Both values are replaced at every choice and stay until the next one; makeAuto relies on
    // them matching the button shown. For recipe {3, 8, 12} with 3 and 12 in stock, autoHerbs is
    // {3, 12} and autoCost is the price of 8.
    autoHerbs = plan.held;
    autoCost = plan.missing.empty() ? 0 : mixDbrw.selectHerbGold(plan.missing);

    inner.add<Sprite>(file("ui/left_medicount_base.png")).anchor(0, 0.5f).at(w / 2 - 320, 995).scale(kPixelScale);
    inner.add<CharMapLabel>(fmt::format("{:02d}", medicine.i_have), "ui/left_medicount_text.png", 5, 5, U'0')
        .anchor(0, 0.5f)
        .at(w / 2 - 240, 995)
        .scale(kPixelScale);
    // With nothing missing the button has its own picture at its own size, and no coin or price is
    // drawn over it.
    auto& make = plan.missing.empty() ? inner.add<Button>(frame("automake_pop_btn02.png"))
                                      : inner.add<Button>(frame("automake_pop_btn.png"));
    make.pressZoom(kPressZoom).name("MIXAUTO");
    make.tag(medicine.i_no);
    make.anchor(0.5f, 0.5f).at(w / 2, 640).scale(plan.missing.empty() ? 1 : kPixelScale).order(1);
    make.onTouch(handler(&MixLayer::touchMixEvent));
    if (!plan.missing.empty()) {
        inner.add<Sprite>(frame("spincoin_01.png")).anchor(0.5f, 0.5f).at(w / 2 - 80, 640).scale(kPixelScale).order(2);
        inner.add<CharMapLabel>(std::to_string(autoCost), "ui/automake_pop_num.png", 6, 7, U'0')
            .anchor(0, 0.5f)
            .at(w / 2 - 40, 640)
            .scale(kPixelScale)
            .order(2);
    }
    // Centres the row of herbs 120 apart: three herbs stand at w/2 - 120, w/2 and w/2 + 120.
    const float x0 = w / 2 - 60 * static_cast<float>(medicine.i_mixherb.size() - 1);
    for (std::size_t k = 0; k < medicine.i_mixherb.size(); ++k)
        inner.add<Sprite>(frame(fmt::format("herb_{}.png", medicine.i_mixherb[k])))
            .anchor(0.5f, 0.5f)
            .at(x0 + 120 * static_cast<float>(k), 780)
            .scale(4);
    inner.add<Label>(medicine.i_name, 40.0f).anchor(0.5f, 0.5f).at(w / 2, 870);
    // Picture numbers start at 1 and recipe numbers at 0, so recipe 4 shows medicine_05.png.
    inner.add<Sprite>(frame(fmt::format("medicine_{:02d}.png", medicine.i_no + 1)))
        .anchor(0.5f, 0.5f)
        .at(w / 2, 960)
        .scale(4);
    popResult();
}

// Carries out the choice last shown. A refusal closes both the list and the result, while a failed
// save leaves both open and every count as it was.
void MixLayer::makeAuto() {
    auto refuse = [&](const std::string& text) {
        makeSound(kWakeEffect);
        toast(text);
        if (autoOpen)
            RemovePopup();
        hideResult();
    };
    // The pot and the tokens are checked before the gold, so a player short on both hears about
    // the pot first. A cost equal to the gold is accepted: 300 against 300 passes, 301 does not.
    switch (autoMakeRefusal(pot.count(), static_cast<int>(dragTokens.size()), autoCost, Player::u_gold)) {
    case AutoMakeRefusal::PotInUse:
        return refuse(std::string(kPotInUseText));
    case AutoMakeRefusal::TooLittleGold:
        return refuse("금전이 부족합니다!");
    case AutoMakeRefusal::None:
        break;
    }
    Node* make = nullptr;
    for (const Ptr<Node>& child : resultPopup->child("INNERLAYER")->children())
        if (child->name() == "MIXAUTO")
            make = child.get();
    if (make == nullptr)
        return;
    // The recipe number travels on the button's tag; without a make button in the popup nothing is
    // made.
    const int recipeNo = make->tag();
    // Must succeed before anything in memory changes, or the screen would show stock and gold that
    // the save does not have.
    if (!mixDbrw.storeAutoMake(autoHerbs, recipeNo, autoCost)) {
        makeSound(kWakeEffect);
        toast("저장에 실패했습니다.");
        return;
    }
    // Repeats in memory what was just saved: a herb with 3 left goes to 2, and one with 1 goes to
    // 0 and leaves the list below. The table is rebuilt only after that.
    for (const int herbNo : autoHerbs)
        for (const HerbRef& herb : herbList)
            if (herb->i_no == herbNo)
                --herb->i_have;
    std::erase_if(herbList, [](const HerbRef& herb) { return herb->i_have < 1; });
    showHerbs();
    makeSound(kTillEffect);
    hideResult();
    if (MixHost* scene = host()) {
        // The scene is told last, because both calls expect the change to be stored already.
        scene->makeMedicine(recipeNo);
        scene->payForHerbs(autoCost);
    }
    toast(std::string(kAutoMadeText));
}

// Can be called when no list is open. The pointer is reset because the popup's node is no longer
// the screen's to use once removed.
void MixLayer::RemovePopup() {
    autoOpen = false;
    if (autoPopup != nullptr)
        autoPopup->removeFromParent();
    autoPopup = nullptr;
    autoList.clear();
}

} // namespace marlovex
