/*
 * Sets up the pharmacy screen and routes its button touches. Opening reads the herbs and recipes
 * from the save, then builds the pieces, the table last. From then on herbList is the full stock
 * and shownHerbs the filtered rows derived from it, so a change to which herbs are listed must go
 * through showHerbs. Buttons share one handler and are told apart by name; the colour buttons have
 * their own.
 */
#include "pharmacy/MixLayer.h"

#include "data/Database.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "pharmacy/MixHost.h"
#include "pharmacy/MixRoom.h"
#include "ui/EffectSound.h"
#include "ui/HerbCell.h"
#include "ui/Looks.h"

#include <algorithm>

namespace marlovex {

bool MixLayer::init() {
    return init(saveFilePath());
}

// The save must be opened before the herbs and recipes are read, and shownHerbs filled before
// addHerbTable, which loads the table at once.
bool MixLayer::init(std::string path) {
    if (!Layer::init())
        return false;
    visibleSize = Director::get().visibleSize();
    mixDbrw = mix_dbrw(std::move(path));
    herbList = mixDbrw.selectHerbItem();
    shownHerbs = herbList;
    recipes = mixDbrw.selectMixItem();
    addBackdrop();
    addResultPopup();
    addButtons();
    addHerbTable();
    return true;
}

void MixLayer::addBackdrop() {
    addMixRoom(*this, visibleSize);
    add<Sprite>(frame("makemedi_herb_view_base.png"))
        .anchor(0.5f, 0.5f)
        .at(visibleSize.width / 2 - 40, 500)
        .scale(kPixelScale)
        .order(10);
}

void MixLayer::addButtons() {
    const float w = visibleSize.width;
    addMixButtons(*this, w, handler(&MixLayer::touchMixEvent));
    colorFilter = addColourFilter(*this, w / 2, 1328, 10, handler(&MixLayer::btnEvent));
}

void MixLayer::addHerbTable() {
    herbTable = create<TableView>(Size{950, 580}, ScrollDirection::Horizontal);
    herbTable->name("TABLE");
    herbTable->at(visibleSize.width / 2 - 475, 780);
    // The table gets weak references back to the screen, since the screen itself holds the table.
    herbTable->dataSource(weak<MixLayer>());
    herbTable->delegate(weak<MixLayer>());
    addChild(herbTable, 0);
    herbTable->reloadData();
}

void MixLayer::addResultPopup() {
    const float w = visibleSize.width;
    resultPopup = &addMixResultPopup(*this, w, {w / 2 + 300, 975}, handler(&MixLayer::touchMixEvent));
}

// Looked up at each call, because the layer has no ancestors until it is added to a scene. Callers
// must handle null; toast then shows nothing.
MixHost* MixLayer::host() {
    return ancestor<MixHost>();
}

void MixLayer::toast(const std::string& text) {
    if (MixHost* scene = host())
        scene->showToast(text);
}

Vec2 MixLayer::floatBack() const {
    return {visibleSize.width / 2 - 40, 800};
}

void MixLayer::showHerbs() {
    shownHerbs = filterHerbs(herbList, colorFilter.chosen);
    if (herbTable)
        herbTable->reloadData();
}

// The list, the rows and the pot refer to the same records, so marking the one in herbList is
// enough and only the cards need redrawing.
void MixLayer::herbKnown(int herbNo) {
    for (const HerbRef& herb : herbList)
        if (herb->i_no == herbNo)
            herb->i_knowadverse = 1;
    if (herbTable)
        herbTable->reloadData();
}

// Acts only when the finger lifts. AUTO is ignored while the medicine list is open, and AUTOMIX
// while a result covers it. MIXAUTO plays no click here because makeAuto picks a sound by its
// outcome.
void MixLayer::touchMixEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    const std::string& name = sender.name();
    if (name == "MIX") {
        makeSound(kButtonEffect);
        checkAlgorysm();
    } else if (name == "GOLDCLOSE") {
        makeSound(kButtonEffect);
        hideResult();
    } else if (name == "AUTO") {
        if (!autoOpen) {
            makeSound(kButtonEffect);
            MakeAutoPopup();
        }
    } else if (name == "EXIT") {
        makeSound(kButtonEffect);
        RemovePopup();
        hideResult();
    } else if (name == "AUTOMIX") {
        if (!resultShowing()) {
            makeSound(kButtonEffect);
            MakeAutoPopup_popup(sender.tag());
        }
    } else if (name == "MIXAUTO") {
        makeAuto();
    }
}

void MixLayer::btnEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    makeSound(kButtonEffect);
    colorFilter.choose(colorFilter.positionOf(sender));
    showHerbs();
}

void MixLayer::setHideLayer(bool hide) {
    if (hide)
        return;
    emptyBack();
}

// A herb already listed keeps its record and only has its count read again, so whatever else
// refers to it sees the new stock. A herb not yet listed is loaded from the save, and nothing is
// inserted when that finds none.
void MixLayer::addHerb(int herbNo) {
    colorFilter.choose(kEveryColour);
    const auto found =
        std::find_if(herbList.begin(), herbList.end(), [&](const HerbRef& herb) { return herb->i_no == herbNo; });
    HerbRef herb;
    if (found != herbList.end()) {
        // Taken out before the erase, which invalidates `found`.
        herb = *found;
        herb->i_have = mixDbrw.selectItemCount(herbNo);
        herbList.erase(found);
    } else {
        herb = mixDbrw.selectItem(herbNo);
        if (!herb)
            return;
    }
    herbList.insert(herbList.begin(), herb);
    showHerbs();
}

} // namespace marlovex
