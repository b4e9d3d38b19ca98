/*
 * Joins the store and the herb field to the clinic scene. addSupplyRooms() must run first: until
 * it has stored the room pointers, the calls meant for a room do nothing. The other methods pass a
 * room's events on to the scene's own sound, gold, toast, pharmacy and quest handling.
 */
#include "clinic/GameScene.h"

#include "consult/Discovery.h"
#include "consult/newPopup.h"
#include "data/Player.h"
#include "progress/Achievements.h"
#include "supply/Bird.h"
#include "supply/GetitemLayer.h"
#include "supply/StoreLayer.h"

#include <algorithm>

namespace marlovex {

namespace {

constexpr int kStoreOrder = 4;
constexpr int kFieldOrder = 3;
constexpr int kBirdCoins = 1;

} // namespace

void GameScene::addSupplyRooms() {
    if (Ptr<StoreLayer> store = marlovex::create<StoreLayer>()) {
        // Rooms start hidden. The plain pointer kept here is for later calls, while the child list
        // holds the room itself.
        store->visible(false);
        storeLayer = store.get();
        addChild(store, kStoreOrder, "STORE_LAYER");
    }
    if (Ptr<GetitemLayer> field = marlovex::create<GetitemLayer>()) {
        field->visible(false);
        getitemLayer = field.get();
        addChild(field, kFieldOrder, "YAKCHO_LAYER");
    }
}

void GameScene::showHerbField(bool shown) {
    // The cast gives null for a missing room, so the call is dropped.
    if (auto* field = dynamic_cast<GetitemLayer*>(getitemLayer))
        field->setHideLayer(shown);
}

void GameScene::storeLearnsHerbs(const std::vector<int>& herbs) {
    if (auto* store = dynamic_cast<StoreLayer*>(storeLayer))
        store->perfectSetting(herbs);
}

void GameScene::reloadStore() {
    if (auto* store = dynamic_cast<StoreLayer*>(storeLayer))
        store->reload();
}

void GameScene::supplySound(int effect) {
    soundPlay(effect);
}

void GameScene::spendGold(int cost) {
    updateMoney(cost);
}

void GameScene::supplyToast(std::string text) {
    showToast(std::move(text));
}

void GameScene::herbStocked(int herb) {
    // The pharmacy reads the herb's new stock back and lists it first.
    herbRestting(herb);
}

void GameScene::bookBought(int book, const std::vector<int>& herbs) {
    perfectSetting(book);
    // A book reports itself first, then each of its herbs in the order given; an empty list
    // reports the book alone.
    for (const int herb : herbs)
        mixHerbKnown(herb);
}

void GameScene::gathererEvent() {
    QuestAlgorysm(kEventGatherer, false);
}

void GameScene::birdTapped(Vec2 at) {
    getMoneyGem(kBirdPay, at, kBirdCoins, false);
}

} // namespace marlovex
