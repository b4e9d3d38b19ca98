#include "clinic/GameScene.h"

#include "pharmacy/MixLayer.h"

#include <algorithm>

namespace marlovex {
namespace {

constexpr int kMixOrder = 4;

} // namespace

void GameScene::addMixLayer() {
    auto pharmacy = marlovex::create<MixLayer>();
    if (!pharmacy)
        return;
    pharmacy->name("MIX_LAYER");
    pharmacy->visible(false);
    mixLayer = pharmacy.get();
    addChild(pharmacy, kMixOrder);
}

void GameScene::mixTabChanged(bool entered) {
    if (auto* pharmacy = dynamic_cast<MixLayer*>(mixLayer))
        pharmacy->setHideLayer(entered);
}

void GameScene::herbRestting(int herbNo) {
    if (auto* pharmacy = dynamic_cast<MixLayer*>(mixLayer))
        pharmacy->addHerb(herbNo);
}

const std::vector<medicine_item>& GameScene::knownMedicines() const {
    return medicines;
}

void GameScene::makeMedicine(int recipeNo) {
    const auto found = std::find_if(medicines.begin(), medicines.end(),
                                    [&](const medicine_item& medicine) { return medicine.i_no == recipeNo; });
    if (found != medicines.end())
        ++found->i_have;
}

void GameScene::makeDKMedicine(const dkmedicine_item& made) {
    dkMedicines.insert(dkMedicines.begin(), made);
}

void GameScene::payForHerbs(int cost) {
    updateMoney(cost);
}

void GameScene::mixToast(const std::string& text) {
    showToast(text);
}

} // namespace marlovex
