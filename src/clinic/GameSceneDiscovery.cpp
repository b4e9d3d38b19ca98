/*
 * Carries newly found, bought and mixed medicines into the save file, the scene's lists and the
 * popups. For a found or bought recipe the save file comes first, and the recipe it returns feeds
 * announceRecipe, which lists it, counts it for the achievement and shows the popup. Doses and the
 * player's own mixes change the lists first and then tell the consultation, if there is one.
 */
#include "clinic/GameScene.h"

#include "consult/Discovery.h"
#include "consult/Patientpopup.h"
#include "consult/newPopup.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "progress/Achievements.h"

namespace marlovex {
namespace {

constexpr int kNewMedicineOrder = 11;
/// The achievement line of new medicines.
constexpr std::size_t kMedicineLine = 1;

} // namespace

void GameScene::makeNewMedicine(int recipeNo) {
    const std::optional<medicine_item> recipe = db.updateMedicine(recipeNo);
    if (!recipe) {
        // Without the stored recipe there is nothing to announce, so neither the lists nor the
        // herbs change.
        logError("recipe {} could not be marked as found in the save file", recipeNo);
        return;
    }
    // A failed herb write is logged and no more: the recipe is already marked as found, so the
    // popup, the store and the mixing room still learn of it.
    if (!db.updateHerb(recipe->i_mixherb))
        logError("the herbs of recipe {} could not be marked as known in the save file", recipeNo);
    announceRecipe(*recipe);
    storeLearnsHerbs(recipe->i_mixherb);
    for (const int herb : recipe->i_mixherb)
        mixHerbKnown(herb);
}

void GameScene::perfectSetting(int recipeNo) {
    // A bought recipe is announced like a found one, but this path does not make its herbs known.
    const std::optional<medicine_item> recipe = db.updateBuyMedicine(recipeNo);
    if (!recipe) {
        logError("the bought recipe {} could not be read back from the save file", recipeNo);
        return;
    }
    announceRecipe(*recipe);
}

void GameScene::announceRecipe(const medicine_item& recipe) {
    auto popup = marlovex::create<newPopup>();
    if (popup)
        popup->setItem(recipe);
    // Found twice, a recipe is still listed and counted once.
    if (addKnownRecipe(medicines, recipe) && countsDiscovery(Player::Quest[kMedicineLine]))
        QuestAlgorysm(kEventMedicineKnown, false);
    // The name matters: onTouchEnded holds back taps while a NEWPOPUP child exists, and the back
    // key removes it by that name.
    if (popup)
        addChild(popup, kNewMedicineOrder, std::string("NEWPOPUP"));
}

void GameScene::makeMedicine(int recipeNo) {
    auto* popup = consultation();
    // The list is changed whether or not a consultation exists; the popup is told afterwards, with
    // true for a recipe back in stock and false for one moved to the front.
    switch (addMadeDose(medicines, recipeNo)) {
    case MadeDose::Unknown:
        return;
    case MadeDose::BackInStock:
        if (popup != nullptr)
            popup->changeMItem(true, recipeNo);
        return;
    case MadeDose::MovedToFront:
        if (popup != nullptr)
            popup->changeMItem(false, recipeNo);
        return;
    }
}

void GameScene::makeDKMedicine(int no, const std::string& symptoms, const std::string& adverse,
                               const std::string& herbs, const std::string& know, int medicine, int perfect,
                               int count) {
    dkMedicines.insert(dkMedicines.begin(),
                       playerMadeFromLists(no, symptoms, adverse, herbs, know, medicine, perfect, count));
    if (auto* popup = consultation())
        popup->changeDKItem(true);
}

int GameScene::checkPerfect(int recipeNo) const {
    // The qualified name is needed: inside this member a plain checkPerfect would find the member
    // itself and not the free function.
    return marlovex::checkPerfect(medicines, recipeNo);
}

void GameScene::updateHerbKnow(int recordNo, int herbNo) {
    if (!db.updatesResult(recordNo, herbNo))
        logError("death record {} or herb {} could not be updated in the save file", recordNo, herbNo);
    storeLearnsHerbs({herbNo});
    mixHerbKnown(herbNo);
}

} // namespace marlovex
