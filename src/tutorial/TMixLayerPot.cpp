/*
 * Carries a herb from its card to the pot and turns the pot into a medicine. touchEvent follows
 * the finger, lift makes a loose button of the card, and CheckInput decides at release whether it
 * falls in. The MIX button then runs checkAlgorysm, which matches the pot against the recipes, has
 * makeMedicine show and hand over the result, and ends with useUpPot. Each herb's i_use tells
 * whether its card may be pulled.
 */
#include "tutorial/TMixLayer.h"

#include "data/IdList.h"
#include "engine/action/Actions.h"
#include "pharmacy/MixRoom.h"
#include "tutorial/TMixHost.h"
#include "ui/EffectSound.h"
#include "ui/HerbCell.h"

#include <fmt/format.h>

#include <algorithm>

namespace marlovex {

using namespace std::chrono_literals;

namespace {

/// Where a herb must be let go to fall into the tutorial's pot.
constexpr Rect kDropZone{334, 400, 405, 200};

} // namespace

bool TMixLayer::draggable(int herbNo) const {
    // The lesson's first mix is herbs 3 and 71; its second swaps 71 for 72.
    return herbNo == 3 || herbNo == (mixedOnce ? 72 : 71);
}

void TMixLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (resultShowing()) {
        if (phase == TouchPhase::Ended)
            hideResult();
        return;
    }
    auto* button = dynamic_cast<itemBtn*>(&sender);
    // A locked button is one already sinking into the pot. It stays on screen until its animation
    // ends and must not be caught again meanwhile.
    if (button == nullptr || !button->item_herbItem || button->tag() == kLockedTag)
        return;
    // The card of a herb that is out of the table or in the pot does not react; a button being
    // dragged passes whatever its herb's state.
    if (!button->dragging && button->item_herbItem->i_use != HerbUse::Listed)
        return;
    const Vec2 point = sender.touchMovedPosition();
    switch (phase) {
    case TouchPhase::Began:
        touchStart = sender.touchBeganPosition();
        sender.opacity(kPressedHerbOpacity);
        break;
    case TouchPhase::Moved:
        if (!draggable(button->item_herbItem->i_no)) {
            sender.opacity(255);
        } else if (button->dragging) {
            // With the finger below kLowestToken the button stays at its last position.
            if (point.y >= kLowestToken)
                button->at(point);
        } else if (pulledOutOfCard(touchStart, point)) {
            lift(*button, point);
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
        sender.opacity(255);
        // This strong reference keeps the button alive until CheckInput returns, whatever the
        // table reload in there lets go of.
        Ptr<itemBtn> held = button->self<itemBtn>();
        CheckInput(*held);
        break;
    }
    }
}

void TMixLayer::lift(itemBtn& button, Vec2 at) {
    // Only the first lift of a mix asks the guide; mixStarted then lets the others through until
    // checkAlgorysm clears it. A refusal leaves the flag unset, so the next pull asks again.
    if (!mixStarted) {
        TMixHost* scene = host();
        if (scene == nullptr || !scene->mix_okay()) {
            button.opacity(255);
            return;
        }
        mixStarted = true;
        scene->mix_message();
    }
    liftedButtons.push_back(liftOutOfCard(button, *this, at, handler(&TMixLayer::touchEvent)));
}

void TMixLayer::CheckInput(itemBtn& button) {
    // The button's own position counts, not the finger's: x from 334 to 739 and y from 400 to 600.
    // Released elsewhere, it stays where it is and can be dragged on.
    if (!button.dragging || !kDropZone.contains(button.position()))
        return;
    const HerbRef herb = button.item_herbItem;
    const Vec2 floatBack{visibleSize.width / 2 - 40, 800};
    // put records the herb as well as testing it, so it is called once per drop. A refused button
    // stays in liftedButtons until useUpPot returns its herb to the table.
    switch (pot.put(herb->i_no)) {
    case PutResult::Full:
        button.run(moveTo(0.5s, floatBack));
        return;
    case PutResult::AlreadyIn:
        button.run(moveTo(0.6s, floatBack));
        return;
    case PutResult::Accepted:
        break;
    }
    playEffectIfOn(kInPotEffect);
    potButtons.push_back(button.self<itemBtn>());
    button.tag(kLockedTag);
    // Ends a float-back still running from an earlier refusal, which would pull against the fall.
    button.stopAllActions();
    button.at(visibleSize.width / 2 - 50, 717);
    button.run(spawn(fadeOut(2s), sequence(moveBy(2s, {0, -240}), removeSelf())));
    // Must be set before the reload, so that the rebuilt card finds its herb in the pot.
    herb->i_use = HerbUse::InPot;
    potHerbs.push_back(herb);
    reload();
}

void TMixLayer::touchMixEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    if (sender.name() == "MIX")
        checkAlgorysm();
    else if (sender.name() == "GOLDCLOSE")
        hideResult();
}

void TMixLayer::checkAlgorysm() {
    // A single herb stays in the pot and mixStarted stays set, so a second one can follow without
    // asking the guide.
    if (pot.count() < 2)
        return;
    TMixHost* scene = host();
    if (scene != nullptr)
        scene->mix_message();
    mixedOnce = true;
    mixStarted = false;
    // The pot is compared sorted, so dropping 71 before 3 finds the same recipe as 3 before 71.
    const std::optional<std::size_t> match = matchRecipe(pot.sorted(), recipes);
    const mixItem* recipe = match ? &recipes[*match] : nullptr;
    const bool known = recipe != nullptr && scene != nullptr && scene->checkPerfect(recipe->i_no) == 1;
    shownHerbs.clear();
    makeMedicine(recipe, known);
    // Has to come last, because makeMedicine still reads pot and potHerbs, which this clears.
    useUpPot();
}

void TMixLayer::makeMedicine(const mixItem* recipe, bool known) {
    Node& content = clearMixResult(*resultPopup);
    std::string name = "알수없는약";
    Picture jar = file("ui/medicine/medi_dontknow.png");
    if (known) {
        name.clear();
        mixDb.selectNameImg(recipe->i_no, name);
        // The picture numbers start one higher than the recipes: recipe 4 uses medicine_05.png.
        jar = frame(fmt::format("medicine_{:02d}.png", recipe->i_no + 1));
    }
    showMixResult(content, visibleSize.width, pot.sorted(), name, jar);
    if (TMixHost* scene = host()) {
        if (known) {
            scene->makeMedicine(recipe->i_no);
        } else {
            // The tutorial numbers every medicine of its own 1; the lesson never stores one.
            const dkmedicine_item made = playerMadeMedicine(herbValues(potHerbs), recipe);
            // A matched recipe that the tutorial does not know yet also ends here. i_count carries
            // the recipe number and i_medicine its disease, and the perfect argument is 0.
            scene->makeDKMedicine(1, joinIdList(made.i_symptom), joinIdList(made.i_adverse),
                                  joinIdList(made.i_makeherb), joinIdList(made.i_know), made.i_medicine, 0,
                                  made.i_count);
        }
    }
    popMixResult(*resultPopup);
}

void TMixLayer::useUpPot() {
    for (const HerbRef& herb : potHerbs) {
        // A herb held once drops to 0 here and leaves the list along with its buttons; one with
        // stock left returns to its card.
        if (--herb->i_have > 0) {
            herb->i_use = HerbUse::Listed;
            continue;
        }
        std::erase(herbs, herb);
        std::erase_if(liftedButtons, [&](const Ptr<itemBtn>& button) {
            if (button->item_herbItem != herb)
                return false;
            button->removeFromParent();
            button->item_herbItem = nullptr;
            return true;
        });
    }
    // Refilled only after the used-up herbs are erased, since checkAlgorysm emptied this list.
    shownHerbs = herbs;
    // Herbs pulled out but never dropped in go back to their cards.
    for (const Ptr<itemBtn>& button : liftedButtons) {
        if (button->item_herbItem)
            button->item_herbItem->i_use = HerbUse::Listed;
        button->removeFromParent();
    }
    liftedButtons.clear();
    potHerbs.clear();
    potButtons.clear();
    pot.empty();
    reload();
}

} // namespace marlovex
