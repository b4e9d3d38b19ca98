#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "data/imageController.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextPreparation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "progress/Levels.h"
#include "ui/Looks.h"
#include "ui/TabBar.h"
#include "ui/Toast.h"

namespace marlovex {
namespace {

/// Drawing orders on the clinic layer, bottom to top.
enum Order : int {
    kPhysicianOrder = 0,
    kHudOrder = 2,
    kTabBarOrder = 4,
    kDimOrder = 5,
    kHintOrder = 5,
    kToastOrder = 99,
};

constexpr float kTopRow = 1870;
/// The pause sign over the ward's health drift; 1014 while another room is on screen.
constexpr int kStopIconTag = 1013;

/// The tab bar stands against the screen's right edge and the rooms in its middle, so on a screen wider than the
/// phone's a mark over a tab is placed from a phone-wide screen's centre moved right with the tabs.
float overTabs(float visibleWidth, float fromCentre) {
    return visibleWidth - Director::get().designSize().width / 2 + fromCentre;
}

} // namespace

void GameScene::initUI() {
    changeBackUi(Player::u_back);
    registerVelmun();
    // The rooms and popups, each made once; their drawing orders, not this order, lay them over each other.
    addConsultation();
    addRecordBook();
    addSupplyRooms();
    addWard();
    auto dim = marlovex::create<ColourLayer>(kDimColour, visibleSize);
    dim->visible(false);
    dimLayer = dim.get();
    addChild(dim, kDimOrder);
    addMixLayer();
    addProfile();
    addTabs();
    addPhysician();
    addHud();
    spr_toast = addToast(*this, visibleSize.width / 2, 250, kToastOrder).self<Sprite>();
    addButtons();
    addQuitDialog();
    addVisitorDialog();
    addSymptomNote();
    refreshHud();
    addHintArrow();
    // The rooms behind the tabs have their letters made over the first frames, so that no first visit to one
    // makes them all at once; the store, with the most of them, first.
    prepareTextAhead(*this, {storeLayer, mixLayer, resultLayer, getitemLayer});
    logDebug("userTick : {}", userTick);
    speedHint = nullptr;
}

void GameScene::addTabs() {
    tabBar =
        &addTabBar(*this, visibleSize.width, visibleSize.height, kTabBarOrder, [clinic = weak<GameScene>()](Tab tab) {
            if (const auto scene = clinic.lock())
                scene->tabCallback(tab);
        });
    selectTab(*tabBar, Tab::Ward);
}

void GameScene::addPhysician() {
    const float centre = visibleSize.width / 2;
    auto& figure = add<cVolmun>();
    figure.anchor(0.5f, 0).at(centre - 289, 1530).scale(kPixelScale).order(kPhysicianOrder);
    figure.touchRect = Rect(centre - 333, 1515, 110, 214);
    velmun = &figure;
    changeVelmun();
}

void GameScene::addHud() {
    hud = marlovex::addHud(*this, visibleSize.width / 2, kHudOrder);
}

void GameScene::refreshHud() {
    showGold(hud, Player::u_gold);
    if (Player::u_tear >= kLastLevel)
        showLastLevel(hud);
    else
        showFame(hud, fameBarPercent(Player::u_tear, Player::u_fame), Player::u_fame,
                 imageController::_exp[static_cast<std::size_t>(kLevels.clamp(Player::u_tear))]);
    showDeaths(hud, Player::u_death);
}

void GameScene::showToast(std::string&& text) {
    if (const Ptr<Sprite> toast = spr_toast.lock())
        marlovex::showToast(*toast, std::move(text));
}

void GameScene::addButtons() {
    const float centre = visibleSize.width / 2;
    auto button = [this](const Picture& picture, float x, const char* name) -> Button& {
        auto& made = add<Button>(Face(picture));
        made.at(x, kTopRow).scale(kPixelScale).order(kHudOrder).name(name);
        return made;
    };
    button(frame("setup_icon.png"), centre + 460, "SETTING");
    button(frame("collect_item_icon.png"), centre + 354, "COLLECT");
    speedText = &button(file("ui/gamespeed_toggle_text.png"), centre + 140, "SPEED");
    speedButton = &button(file("ui/gamespeed_toggle_btn_01.png"), centre + 250, "");

    // The sign is pixel art like the rest, so it stands at the pixel scale to be seen over the ward's tab.
    auto& stop = add<Sprite>(file("ui/stop_icon.png"));
    stop.anchor(0.5f, 0)
        .at(overTabs(visibleSize.width, -286), 1450)
        .scale(kPixelScale)
        .tag(kStopIconTag)
        .visible(false)
        .order(kHudOrder);
    stopIcon = &stop;
}

void GameScene::addHintArrow() {
    auto& arrow = add<Sprite>();
    // It points at the record book's tab after a death.
    arrow.anchor(0.5f, 0.5f)
        .at(overTabs(visibleSize.width, 262), 1485)
        .scale(kPixelScale)
        .visible(false)
        .order(kHintOrder);
    loopAnimation(arrow, numberedFrames("tutorial_arrow_{:02d}.png", 1, 6, 0.1f));
    tutorialArrow = &arrow;
}

} // namespace marlovex
