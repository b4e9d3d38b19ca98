/*
 * Creates the tutorial's consultation, pharmacy, store, herb field and profile, and passes the
 * scene's requests on to them. The scene holds several of these as plain nodes, and small helpers
 * cast them back to their own types at each call. A room that could not be created stays null, and
 * requests to it then do nothing or answer no. Rooms are built once and afterwards merely shown or
 * hidden.
 */
#include "tutorial/TutorialScene.h"

#include "engine/base/Log.h"
#include "profile/VelmunPopup.h"
#include "records/ResultLayer.h"
#include "supply/GetitemLayer.h"
#include "tutorial/TMixLayer.h"
#include "tutorial/TPatientpopup.h"
#include "tutorial/TStoreLayer.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"

#include <algorithm>

// What the scene asks of the tutorial's consultation, pharmacy and store, each a small controller over the full
// game's own room; the scene reaches them only here.

namespace marlovex {
namespace {

constexpr int kRoomOrder = 3;
constexpr int kPopupOrder = 5;
constexpr int kProfileOrder = 6;
constexpr Size kListSize{770, 400};

void show(Node* room, bool shown) {
    if (room != nullptr)
        room->visible(shown);
}

TMixLayer* pharmacyOf(Node* room) {
    // Casting a null pointer gives null again, so one check in the caller covers both a missing
    // room and a node of another type.
    return dynamic_cast<TMixLayer*>(room);
}

TStoreLayer* storeOf(Node* room) {
    return dynamic_cast<TStoreLayer*>(room);
}

TPatientpopup* popupOf(Node* popup) {
    return dynamic_cast<TPatientpopup*>(popup);
}

} // namespace

void TutorialScene::addTutorialRooms() {
    if (auto popup = marlovex::create<TPatientpopup>()) {
        // The consultation needs the ward, so the ward has to exist before this method runs;
        // addRooms keeps that order.
        if (bedLayer != nullptr)
            popup->setLayer(*bedLayer);
        popup->setDKItem(dkMedicines);
        popup->setMItem(medicines);
        popup->setListSize(kListSize);
        popup->visible(false);
        // A plain pointer without ownership: it is valid as long as the popup stays a child of the
        // scene.
        patientPopup = popup.get();
        addChild(popup, kPopupOrder, std::string("PATIENTP_LAYER"));
    }
    if (auto pharmacy = marlovex::create<TMixLayer>()) {
        pharmacy->setMItem(medicines);
        pharmacy->visible(false);
        mixLayer = pharmacy.get();
        // Rooms stand at order 3, below the consultation at 5 and the profile at 6, so both of
        // those cover an open room.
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
    if (auto profile = VelmunPopup::create()) {
        velmunPopup = profile.get();
        addChild(profile, kProfileOrder);
    }
}

void TutorialScene::showRoom(Tab tab, bool shown) {
    // Changes just the one room named by the tab. Hiding the room shown before takes a separate
    // call.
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

void TutorialScene::openConsultation(const Ptr<patient_item>& record) {
    // Both the popup and a record are required; otherwise the consultation stays as it was.
    if (TPatientpopup* popup = popupOf(patientPopup); popup != nullptr && record)
        popup->popup_setting(*record, false);
}

bool TutorialScene::consultationOpen() const {
    const TPatientpopup* popup = popupOf(patientPopup);
    // A missing popup counts as closed.
    return popup != nullptr && popup->isOpen;
}

void TutorialScene::closeConsultation() {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->delete_setting();
}

void TutorialScene::consultationTick() {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->hpSetting();
}

void TutorialScene::armGive() {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->armChubang();
}

bool TutorialScene::mixResultShown() const {
    const TMixLayer* pharmacy = pharmacyOf(mixLayer);
    return pharmacy != nullptr && pharmacy->resultShowing();
}

void TutorialScene::hideMixResult() {
    // Asks first whether a result is showing, so a call at any other time leaves the pharmacy
    // alone.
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

// The mix passed in is not used: the popup deletes an item of its own choosing, so it has to agree
// with the scene about which one was given.
void TutorialScene::useUpMix(dkmedicine_item&) {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->deleteDKItem();
}

// As with useUpMix, the argument is ignored and the popup settles which dose goes.
void TutorialScene::useUpDose(medicine_item&) {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->deleteMItem();
}

void TutorialScene::consultationMixAdded() {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->changeDKItem(true);
}

// For a new row, makeMedicine has just raised the stock from nothing; otherwise the recipe already
// had doses.
void TutorialScene::consultationStockChanged(bool newRow, int recipe) {
    if (TPatientpopup* popup = popupOf(patientPopup))
        popup->changeMItem(newRow, recipe);
}

// Reached through herbRestting, for example when the StockSecondMix effect puts two herbs in the
// pharmacy.
void TutorialScene::stockPharmacy(int herb) {
    if (TMixLayer* pharmacy = pharmacyOf(mixLayer))
        pharmacy->addHerb(herb);
}

} // namespace marlovex
