/*
 * Connects the clinic scene to its pharmacy layer in both directions. The scene creates the layer
 * hidden and keeps a pointer to it, through which tab changes, obtained herbs and revealed effects
 * are passed down and popup states are read. The layer in turn reads the known medicines and
 * reports gold spent through the scene. Each access casts the pointer anew, so with no pharmacy
 * there the calls do nothing and the queries answer false.
 */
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
    // Only a plain pointer is kept here; adding the layer as a child is what keeps it in the scene
    // after the local handle ends.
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

bool GameScene::mixResultShown() const {
    const auto* pharmacy = dynamic_cast<const MixLayer*>(mixLayer);
    return pharmacy != nullptr && pharmacy->resultPopup != nullptr && pharmacy->resultPopup->isVisible();
}

bool GameScene::mixAutoOpen() const {
    const auto* pharmacy = dynamic_cast<const MixLayer*>(mixLayer);
    return pharmacy != nullptr && pharmacy->autoOpen;
}

// The result popup is hidden in either case, while the medicine list closes only when `autoMake`
// asks for it.
void GameScene::hideMixPopups(bool autoMake) {
    auto* pharmacy = dynamic_cast<MixLayer*>(mixLayer);
    if (pharmacy == nullptr)
        return;
    if (pharmacy->resultPopup != nullptr)
        pharmacy->resultPopup->visible(false);
    if (autoMake && pharmacy->autoOpen)
        pharmacy->RemovePopup();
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
