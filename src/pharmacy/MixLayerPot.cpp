/*
 * Follows a herb from the drop over the pot to the brewed result. CheckInput puts it in, takeOut
 * gives one back, and resetPot gives back everything. The pot's own slots, potItems and potIcons
 * run in parallel, so slot k means the same herb in all three and each change must reach them all.
 * checkAlgorysm finds the recipe and storeOutcome saves the brew, shows it and only then uses up
 * the herbs. The herb records are shared with the table, which is why i_use is set before each
 * reload.
 */
#include "pharmacy/MixLayer.h"

#include "data/IdList.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "pharmacy/MixHost.h"
#include "pharmacy/MixRoom.h"
#include "ui/EffectSound.h"
#include "ui/HerbCell.h"
#include "ui/Looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace marlovex {

using namespace std::chrono_literals;
namespace {

constexpr float kIconStep = 154;
constexpr float kIconScale = 3.5f;
constexpr int kIconOrder = 10;

} // namespace

void MixLayer::makeSound(std::string_view effect) {
    playEffectIfOn(effect);
}

bool MixLayer::resultShowing() const {
    return resultPopup != nullptr && resultPopup->isVisible();
}

void MixLayer::hideResult() {
    if (resultPopup != nullptr)
        resultPopup->visible(false);
}

Node& MixLayer::resultContent() {
    return clearMixResult(*resultPopup);
}

void MixLayer::popResult() {
    popMixResult(*resultPopup);
}

// A token let go outside the drop zone is left untouched here. The pot decides before anything
// else changes, so a refused herb only floats back and gets no icon.
void MixLayer::CheckInput(itemBtn& token) {
    if (!potDropZone(visibleSize.width).contains(token.position()))
        return;
    const HerbRef herb = token.item_herbItem;
    switch (pot.put(herb->i_no)) {
    case PutResult::Full:
        toast("약재 5개 까지만 조제가 가능합니다.");
        token.run(moveTo(0.5s, floatBack()));
        return;
    case PutResult::AlreadyIn:
        token.run(moveTo(0.6s, floatBack()));
        return;
    case PutResult::Accepted:
        break;
    }
    makeSound(kInPotEffect);
    const float w = visibleSize.width;
    auto& icon = add<Button>(frame(fmt::format("herb_{}.png", herb->i_no)));
    icon.tag(herb->i_no);
    // The herb is already counted by now, hence the minus one: the first herb in takes slot 0.
    icon.scale(kIconScale).anchor(0.5f, 0.5f).at(potIconPosition(w, pot.count() - 1));
    icon.order(kIconOrder);
    icon.onTouch(handler(&MixLayer::throwEvent));
    potIcons.push_back(&icon);
    // The token sinks into the brew; it stays a token of the pot until the pot gives it back.
    token.tag(kLockedTag);
    // Any movement still running from the drag is stopped, or it would pull against the sinking
    // that starts below.
    token.stopAllActions();
    token.at(w / 2 - 50, 717);
    token.run(spawn(fadeOut(2s), moveBy(1s, {0, -240})));
    herb->i_use = HerbUse::InPot;
    potItems.push_back(herb);
    if (herbTable)
        herbTable->reloadData();
}

// Finds the slot by herb number and closes the gap. A number that is not in the pot changes
// nothing.
void MixLayer::takeOut(int herbNo) {
    const auto found =
        std::find_if(potItems.begin(), potItems.end(), [&](const HerbRef& herb) { return herb->i_no == herbNo; });
    if (found == potItems.end() || !pot.takeOut(herbNo))
        return;
    // The slot and the reference are both saved before the erase makes `found` invalid; the slot
    // is needed again for the icon.
    const auto k = static_cast<std::size_t>(found - potItems.begin());
    HerbRef herb = *found;
    herb->i_use = HerbUse::Listed;
    potItems.erase(potItems.begin() + static_cast<std::ptrdiff_t>(k));
    // The token is taken off the screen inside the test, so it leaves the list and the scene
    // together.
    std::erase_if(dragTokens, [&](const Ptr<itemBtn>& token) {
        if (token->item_herbItem != herb)
            return false;
        token->removeFromParent();
        return true;
    });
    Button* icon = potIcons[k];
    // Only the icons after the gap slide, each by one step. Taking out slot 1 of four moves slots
    // 2 and 3 left by 154, and they become 1 and 2 once the icon is erased.
    for (std::size_t later = k + 1; later < potIcons.size(); ++later)
        potIcons[later]->run(moveBy(0.25s, {-kIconStep, 0}));
    potIcons.erase(potIcons.begin() + static_cast<std::ptrdiff_t>(k));
    icon->removeFromParent();
    if (herbTable)
        herbTable->reloadData();
}

// Changes no stock and does not rebuild the rows, so callers follow it with showHerbs.
void MixLayer::resetPot() {
    for (const Ptr<itemBtn>& token : dragTokens) {
        if (token->item_herbItem && token->item_herbItem->i_use != HerbUse::Listed)
            token->item_herbItem->i_use = HerbUse::Listed;
        token->removeFromParent();
    }
    dragTokens.clear();
    // A herb dragged when the pot empties, as the tab is left under the finger, ends with it: the list that the
    // drag held still scrolls again.
    if (herbTable)
        herbTable->touchEnabled(true);
    for (Button* icon : potIcons)
        icon->removeFromParent();
    potIcons.clear();
    potItems.clear();
    pot.empty();
}

// Returns every herb unused: counts stay as they are, and an open medicine list is closed too.
void MixLayer::emptyBack() {
    for (const HerbRef& herb : herbList)
        herb->i_use = HerbUse::Listed;
    resetPot();
    showHerbs();
    if (autoOpen)
        RemovePopup();
}

void MixLayer::checkAlgorysm() {
    if (pot.count() < 1) {
        toast("1개 이상 합칠 수 있습니다.");
        return;
    }
    const std::optional<std::size_t> match = matchRecipe(pot.sorted(), recipes);
    // Points into recipes, so that list must not change until storeOutcome returns.
    const mixItem* recipe = match ? &recipes[*match] : nullptr;
    // Stays false without a match or without a host. A recipe that matches but is not yet known is
    // therefore stored as a player-made medicine.
    bool known = false;
    if (recipe != nullptr)
        if (MixHost* scene = host())
            known = scene->checkPerfect(recipe->i_no) == 1;
    storeOutcome(recipe, known);
}

// `recipe` may be null only when `known` is false. A failed save returns with the herbs still in
// the pot, so the player can try again.
void MixLayer::storeOutcome(const mixItem* recipe, bool known) {
    const std::vector<int> herbs = pot.sorted();
    MixHost* scene = host();
    dkmedicine_item made;
    if (known) {
        if (!mixDbrw.storeKnownMix(herbs, recipe->i_no)) {
            toast("저장에 실패했습니다.");
            return;
        }
    } else {
        made = playerMadeMedicine(herbValues(potItems), recipe);
        const std::optional<int> number = mixDbrw.storePlayerMade(herbs, made);
        if (!number) {
            toast("저장에 실패했습니다.");
            return;
        }
        // The number comes from the save and is needed before the scene is told about the new
        // medicine.
        made.i_no = *number;
    }

    // Stored: the outcome shows, and the herbs used go down in the lists.
    Node& inner = resultContent();
    const float w = visibleSize.width;
    std::string name = "알수없는약";
    Picture picture = file("ui/medicine/medi_dontknow.png");
    if (known) {
        mixDbrw.selectNameImg(recipe->i_no, name);
        picture = frame(fmt::format("medicine_{:02d}.png", recipe->i_no + 1));
    }
    showMixResult(inner, w, herbs, name, picture);
    if (scene != nullptr) {
        if (known)
            scene->makeMedicine(recipe->i_no);
        else
            scene->makeDKMedicine(made.i_no, joinIdList(made.i_symptom), joinIdList(made.i_adverse),
                                  joinIdList(made.i_makeherb), joinIdList(made.i_know), made.i_medicine, made.i_perfect,
                                  made.i_count);
    }
    popResult();
    makeSound(kGetItemEffect);

    // Must run before resetPot, which clears potItems. A herb with 3 left returns to the table
    // with 2; one with 1 falls to 0 and is dropped from herbList just below.
    for (const HerbRef& herb : potItems)
        if (--herb->i_have > 0)
            herb->i_use = HerbUse::Listed;
    // A herb used up leaves the list; its record lives on while a token or a row still holds it.
    std::erase_if(herbList, [](const HerbRef& herb) { return herb->i_have <= 0; });
    // A herb still under the finger was not brewed, so it keeps its count and merely goes back to
    // the table as resetPot removes its token.
    for (const HerbRef& herb : herbList)
        if (herb->i_use == HerbUse::Dragged)
            herb->i_use = HerbUse::Listed;
    resetPot();
    showHerbs();
}

} // namespace marlovex
