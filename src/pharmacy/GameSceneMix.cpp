#include "clinic/GameScene.h"

#include "pharmacy/MixLayer.h"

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

void GameScene::mixHerbKnown(int herbNo) {
    if (auto* pharmacy = dynamic_cast<MixLayer*>(mixLayer))
        pharmacy->herbKnown(herbNo);
}

const std::vector<medicine_item>& GameScene::knownMedicines() const {
    return medicines;
}

void GameScene::payForHerbs(int cost) {
    updateMoney(cost);
}

} // namespace marlovex
