#include "tutorial/TutorialScene.h"

#include "engine/base/Log.h"
#include "records/ResultLayer.h"
#include "supply/GetitemLayer.h"
#include "tutorial/TMixLayer.h"
#include "tutorial/TStoreLayer.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"

#include <algorithm>

// What the scene asks of the tutorial's consultation, pharmacy and store. Each of those rooms is a small
// controller over the full game's own; until a room stands in the scene, what the scene asks of it changes
// nothing on screen, and the lists that the scene owns are kept right here.

namespace marlovex {
namespace {

constexpr int kRoomOrder = 3;

void show(Node* room, bool shown) {
    if (room != nullptr)
        room->visible(shown);
}

TMixLayer* pharmacyOf(Node* room) {
    return dynamic_cast<TMixLayer*>(room);
}

TStoreLayer* storeOf(Node* room) {
    return dynamic_cast<TStoreLayer*>(room);
}

} // namespace

void TutorialScene::addTutorialRooms() {
    if (auto pharmacy = marlovex::create<TMixLayer>()) {
        pharmacy->setMItem(medicines);
        pharmacy->visible(false);
        mixLayer = pharmacy.get();
        addChild(pharmacy, kRoomOrder, std::string("MIX_LAYER"));
    }
    if (auto store = marlovex::create<TStoreLayer>()) {
        store->setTutorial();
        store->visible(false);
        storeLayer = store.get();
        addChild(store, kRoomOrder, std::string("STORE_LAYER"));
    }
    auto field = marlovex::create<GetitemLayer>();
    if (field) {
        getitemLayer = field.get();
        field->setHideLayer(false);
        field->visible(false);
        addChild(field, kRoomOrder, std::string("YAKCHO_LAYER"));
    }
}

void TutorialScene::showRoom(Tab tab, bool shown) {
    switch (tab) {
    case Tab::Ward:
        show(bedLayer, shown);
        break;
    case Tab::Pharmacy:
        show(mixLayer, shown);
        break;
    case Tab::Store:
        show(storeLayer, shown);
        break;
    case Tab::RecordBook:
        show(resultLayer, shown);
        break;
    case Tab::HerbField:
        show(getitemLayer, shown);
        break;
    }
}

void TutorialScene::openConsultation(Ptr<patient_item> record) {
    if (record)
        logDebug("consultation of tutorial patient {}", record->p_no);
}

bool TutorialScene::consultationOpen() const {
    return patientPopup != nullptr && patientPopup->isVisible();
}

void TutorialScene::closeConsultation() {
    show(patientPopup, false);
}

void TutorialScene::consultationTick() {}

void TutorialScene::armGive() {}

bool TutorialScene::mixResultShown() const {
    const TMixLayer* pharmacy = pharmacyOf(mixLayer);
    return pharmacy != nullptr && pharmacy->resultShowing();
}

void TutorialScene::hideMixResult() {
    if (TMixLayer* pharmacy = pharmacyOf(mixLayer); pharmacy != nullptr && pharmacy->resultShowing())
        pharmacy->hideResult();
}

void TutorialScene::revealHerb() {
    if (TMixLayer* pharmacy = pharmacyOf(mixLayer))
        pharmacy->openHerb();
}

void TutorialScene::openBuying() {
    if (TStoreLayer* store = storeOf(storeLayer))
        store->setBuyingClosed(false);
}

void TutorialScene::useUpMix(dkmedicine_item& mix) {
    std::erase_if(dkMedicines, [&mix](const dkmedicine_item& held) { return &held == &mix; });
}

void TutorialScene::useUpDose(medicine_item& medicine) {
    medicine.i_have = std::max(0, medicine.i_have - 1);
    updateMedicine(medicine.i_no);
}

void TutorialScene::consultationMixAdded() {}

void TutorialScene::consultationStockChanged(bool newRow, int recipe) {
    logDebug("tutorial medicine {} stock changed, new row {}", recipe, newRow);
}

void TutorialScene::stockPharmacy(int herb) {
    if (TMixLayer* pharmacy = pharmacyOf(mixLayer))
        pharmacy->addHerb(herb);
}

} // namespace marlovex
