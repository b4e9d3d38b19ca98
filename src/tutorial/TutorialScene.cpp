/*
 * Sets the tutorial up and takes it down again. init resets the state and hooks up the input
 * before it builds the screen, and starts the frame update last, once the screen is there. Both
 * ways out, finish and leaveReplay, share the finished flag, so the scene is left only once. A
 * replay pops back to the scene beneath and stores nothing, while a first run stores its end and
 * is replaced by the clinic.
 */
#include "tutorial/TutorialScene.h"

#include "clinic/GameScene.h"
#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Host.h"
#include "ui/EffectSound.h"

#include <array>
#include <string_view>

namespace marlovex {
namespace {

constexpr int kTutorialDone = 2;
constexpr double kFadeSeconds = 1.0;

// Calls a static method of the host app's activity that takes nothing and returns nothing, as the
// signature ()V says. When the lookup finds no such method the call is skipped without a log line;
// the class that came with a found method is released after the call.
void callHost(std::string_view method) {
    Host& host = Director::get().host();
    if (const auto found = host.findStaticMethod(kHostActivityClass, method, "()V")) {
        host.callStaticVoidMethod(*found);
        host.releaseClass(*found);
    }
}

} // namespace

Ptr<Scene> TutorialScene::createScene(bool replay) {
    auto scene = marlovex::create<Scene>();
    if (auto tutorial = create(replay))
        scene->addChild(tutorial);
    return scene;
}

Ptr<TutorialScene> TutorialScene::create(bool replay) {
    return marlovex::create<TutorialScene>(replay);
}

bool TutorialScene::init(bool replayed) {
    if (!Layer::init())
        return false;
    // Kept before initData, which reads it to decide whether this run starts the music.
    replay = replayed;
    name("TutorialScene");
    visibleSize = Director::get().visibleSize();
    tabTag = 0;
    logDebug("create Scene");
    hideAd();
    initData();
    initUI();
    scheduleUpdate();
    return true;
}

void TutorialScene::initData() {
    herb3First = true;
    typing = true;
    soundPlay(kTypingSound);
    listenKeys().released = [this](KeyCode key) { onKeyReleased(key); };
    patientSerial = 0;
    eating = false;
    tapAllowed = true;
    // Zero marks the three clocks as not started; update sets them to the current time on its
    // first frame.
    tickStamp = mentStamp = birdStamp = 0;
    queueCount = 0;
    // The costume and needle tables are constant, so nothing needs filling; the achievement stages and main-quest
    // flags are the running clinic's on a replay and stay as they are.
    firstState = db.selectDb();
    logDebug("tutorial first-run state : {}, replay : {}", firstState, replay);
    if (!replay) {
        Audio& audio = Director::get().audio();
        // A first run starts the music and reads the effects ahead itself, since the clinic has not done it yet.
        audio.playMusic(std::string(kBackgroundMusic), true);
        for (const std::string_view effect : kPreloadedEffects)
            audio.preloadEffect(std::string(effect));
        audio.preloadEffect(std::string(kTypingEffect));
    }
    TouchListener& touches = listenTouches();
    touches.began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches.ended = [this](const Touch& touch) { onTouchEnded(touch); };
}

void TutorialScene::initUI() {
    changeBackUi();
    addRooms();
    addTabs();
    addGuide();
    addFigures();
    addHud();
    addMemo();
    setMentString();
}

void TutorialScene::hideAd() {
    logDebug("call HideAd");
    callHost("removeAdview");
}

void TutorialScene::showAd() {
    callHost("settingAdview");
}

void TutorialScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back)
        logDebug("KEY BACKBUTTON~!");
}

void TutorialScene::finish() {
    if (finished)
        return;
    finished = true;
    soundPlay(kButtonSound);
    questIcon->visible(true);
    nextIcon->visible(false);
    tapAllowed = false;
    Director& director = Director::get();
    if (replay) {
        // Back to the clinic beneath, as it was; nothing is stored.
        director.popScene();
        return;
    }
    showAd();
    // A failed store is only logged: the player still goes on to the clinic.
    if (!db.updateDb(kTutorialDone))
        logError("the tutorial's end could not be stored");
    director.replaceScene(fadeTransition(kFadeSeconds, GameScene::createScene()));
}

// Does nothing on a first run, so that one cannot be cut short here. The effects are stopped so
// that a typing sound does not run on over the clinic.
void TutorialScene::leaveReplay() {
    if (!replay || finished)
        return;
    finished = true;
    logDebug("Touch btn Setting");
    showAd();
    Director::get().audio().stopAllEffects();
    Director::get().popScene();
}

} // namespace marlovex
