#pragma once

#include "data/dbrw.h"
#include "data/records.h"
#include "engine/core/Scene.h"
#include "progress/Levels.h"
#include "ui/Hud.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The clinic: the base scene of play, from the hand-over after the intro or the first tutorial until the app ends.
// The front room with the queue, the desk and the physician fills the top of the screen, the HUD runs along its
// top edge, and the tab bar switches the rooms that fill the lower part.
//
// One class in many files, each about one subject:
//   GameScene.cpp            creation and the order of the set-up; the call to the host app
//   GameSceneData.cpp        the fields' start values and the player's state loaded from the save file
//   GameSceneScreen.cpp      the screen build: HUD, tab bar, buttons, physician, toast, hint arrow
//   GameSceneDialogs.cpp     the quit dialog, the visitor's request and the symptom-note window
//   GameSceneBackground.cpp  the front room for each clinic step
//   GameScenePhysician.cpp   the physician's figure and its animation per costume
//   GameSceneSound.cpp       the numbered effect sounds
//   progress/GameSceneMoney.cpp    gold in memory, payments and their flying coins
//   progress/GameSceneFame.cpp     fame, the level-up it may bring, and deaths
//   progress/GameSceneLevelUp.cpp  the level-up dialog and its close
//   progress/GameSceneQuests.cpp   achievement events, the quest mark and the title popup

namespace marlovex {

class Button;
class ColourLayer;
class Menu;
class Sprite;
class cVolmun;
class SavePopups;

class GameScene : public Layer {
public:
    // ---- creation (GameScene.cpp) ----------------------------------------------------------------------------
    /// A new scene holding a new clinic layer.
    static Ptr<Scene> createScene();
    /// A new clinic layer, set up; null when the layer itself cannot be made.
    static Ptr<GameScene> create();
    bool init() override;
    /// Tells the host app that the clinic has reached its last step.
    void pushServer();

    // ---- the screen (GameSceneScreen.cpp, GameSceneBackground.cpp, GameScenePhysician.cpp) --------------------
    void initUI();
    /// Rebuilds the front room for a clinic step and sets the visitor threshold that belongs to it.
    void changeBackUi(int step);
    /// Restarts the physician's animation for the costume worn; the costume's animation must be registered.
    void changeVelmun();
    /// Writes the gold, fame and death counters and the fame bar from Player.
    void refreshHud();
    /// Shows a message on the game's one toast.
    static void showToast(std::string text);

    // ---- sound (GameSceneSound.cpp) --------------------------------------------------------------------------
    /// Plays numbered effect `n`; any other number, or sound switched off, plays nothing.
    static void soundPlay(int n);
    /// The hit of an adverse effect.
    static void jjungSound();
    static void perfectSound();
    /// True: an item got; false: the till.
    static void soundBed(bool gotItem);
    static void dropSound();
    /// A coin lands on the gold.
    static void coinGetSound();

    // ---- gold, fame and levels (progress/GameScene*.cpp) -----------------------------------------------------
    /// The one way to change gold in memory: a negative cost adds, 0 only refreshes the label. The caller stores
    /// the change in the save file.
    void updateMoney(int cost);
    /// A coin has landed: its amount joins the gold in memory.
    void goldScale(int amount);
    /// The desk patient's pay: `coins` coins, each worth `pay`, fly from `from` to the gold; fame, skill and the
    /// step's skill quest are stored first. `leave` runs as the last coin lands, or at once when nothing is paid.
    void getMoney(const patient_item& patient, int pay, Vec2 from, int coins, std::function<void()> leave);
    /// A discharged in-patient's pay, stored in one visit to the save file with its fame and skill.
    void getMoney2(patient_item& patient, int pay, Vec2 from, int coins);
    /// A bonus of `amount` gold for `count` coins' worth, as one coin.
    void getMoneyGem(int amount, Vec2 from, int count, bool unused);
    /// Every fame change. `gold` is stored with it; -1 stores nothing, for a caller that stores fame and gold itself.
    void updateFame(int amount, bool gain, int gold);
    /// One more patient lost.
    void updateDeaths();
    /// The level-up shine has played: fills the level-up dialog.
    void CLevelUpEnd();
    /// The level-up dialog's close button and the back key.
    void closeLevelUp();
    /// The single entry for achievement events: a patient's job for a cure, with `perfect` for a perfect one, or
    /// one of the event codes of progress/Achievements.h.
    void QuestAlgorysm(int code, bool perfect);
    /// Raises the mark over the physician that something waits in the profile.
    void questClearSetting();
    /// Announces a rare title just won.
    void getTitlePopup(int title);

    /// A level-up has begun and its dialog is not closed yet: the frame loop and the clinic's taps wait.
    bool levelUpOn = false;
    /// The level-up still plays and its dialog is not filled yet: the back key waits.
    bool levelUpBusy = false;
    /// The quest mark stands over the physician; tapping the physician lowers it.
    bool questMarkOn = false;
    /// The last level-up, which its dialog shows.
    std::optional<LevelUp> lastLevelUp;

    // ---- shared with every screen ----------------------------------------------------------------------------
    /// The game's one toast.
    static inline WeakPtr<Sprite> spr_toast;
    /// The queue lock of the frame loop.
    static inline bool nowPatientLock = false;

    // ---- state loaded at set-up (GameSceneData.cpp) ----------------------------------------------------------
    /// Percent of the fame bar per fame point; 0 at the last level.
    float userTick = 0;
    /// Ward-tap marker: 0.1 beds may be tapped, 0.2 an in-patient is taking a medicine.
    float touch_okay = 0.1f;
    Size visibleSize;
    /// The tab on screen as the tab bar shows it, and the tab the touch handlers act for.
    int selectedTab = 0;
    int tabIndex = 0;
    /// A visitor comes when a roll from 0 to 500 reaches this; set per clinic step.
    int visitorThreshold = 497;
    /// Multiplier of the time between arrivals: 2 slow, 1 normal, 0.5 fast.
    float speedFactor = 2.0f;
    /// Base time between arrivals in ms.
    float spawnInterval = 3000;
    /// Distance between places in the queue.
    int queueGap = 150;
    /// A copy of the stored first-run state: 2 until the speed toggle is first used, then 3.
    int firstState = 0;
    /// The first-time hints already shown.
    std::array<int, kHintCount> first_arr{};
    int saveDisease = kNone;
    int markedBed = kNone;
    int questKind = kNone;
    std::array<int, 5> noteSymptoms{-1, -1, -1, -1, -1};
    std::array<int, 5> noteStates{-1, -1, -1, -1, -1};

    /// The frame loop's clock at its last logic tick, spawn, one-second step and bird flight; 0 before its first
    /// frame.
    std::int64_t tickTime = 0;
    std::int64_t spawnTime = 0;
    std::int64_t secondTime = 0;
    std::int64_t birdTime = 0;

    /// Player-made medicines, known recipes and death records: the one copy in memory that every screen shares.
    std::vector<dkmedicine_item> dkMedicines;
    std::vector<medicine_item> medicines;
    std::vector<result_item> results;
    /// Every title, in table order.
    std::vector<titleItem> titles;
    /// Owned flag per costume and per needle.
    std::vector<int> wearHave;
    std::vector<int> chimHave;
    /// The stored in-patients, only while the ward takes them back into their beds.
    std::vector<patient_item> savedPatients;

    dbrw db;

    // ---- the screen's nodes (owned by the scene graph) -------------------------------------------------------
    Hud hud;
    Menu* tabBar = nullptr;
    cVolmun* velmun = nullptr;
    ColourLayer* dimLayer = nullptr;
    Sprite* tutorialArrow = nullptr;
    Sprite* stopIcon = nullptr;
    Button* speedButton = nullptr;
    Button* speedText = nullptr;
    Node* quitLayer = nullptr;
    Node* questDialog = nullptr;
    SavePopups* savePopups = nullptr;
    /// The bubble pointing at the speed toggle; null until the loop first shows it.
    Node* speedHint = nullptr;

    // ---- rooms and popups that their own screens build ------------------------------------------------------
    // Each is a child of this layer once it exists; until then it stays null and the clinic shows nothing there.
    /// The ward ("BED_LAYER", order 3, on screen at start); it also carries the bed marker.
    Node* bedLayer = nullptr;
    Sprite* bedMarker = nullptr;
    /// The pharmacy ("MIX_LAYER", order 4), the store ("STORE_LAYER", 4), the record book ("RESULT_LAYER", 4) and
    /// the herb field ("YAKCHO_LAYER", 3), hidden at start.
    Node* mixLayer = nullptr;
    Node* storeLayer = nullptr;
    Node* resultLayer = nullptr;
    Node* getitemLayer = nullptr;
    /// The physician's profile (order 6) and the consultation ("PATIENTP_LAYER", order 6), hidden at start.
    Node* velmunPopup = nullptr;
    Node* patientPopup = nullptr;

private:
    // GameSceneData.cpp
    void initData();
    void loadPlayer();
    void startSounds();
    // GameSceneScreen.cpp
    void addTabs();
    void addPhysician();
    void addHud();
    void addButtons();
    void addHintArrow();
    // GameSceneDialogs.cpp
    void addQuitDialog();
    void addVisitorDialog();
    void addSymptomNote();
    // GameScenePhysician.cpp
    void registerVelmun();
    // progress/GameSceneMoney.cpp
    Sprite& makeCoin(Vec2 from, int order);
    void flyCoin(Sprite& coin, int waitTenths, std::function<void()> landed);
    void floatNumber(const char* map, std::string text, Vec2 at, Vec2 anchor);
    // progress/GameSceneFame.cpp
    /// A write the save file refused is logged; the game plays on with what it holds in memory.
    static void checkStored(bool stored, std::string_view what);
    FameChange changeFameBy(int amount, bool gain, int gold);
    void levelUp(const LevelUp& up, int gold);
    void refreshFame();
    // progress/GameSceneLevelUp.cpp
    void addCostumeReward(Node& group, int costume);
    void addGoldReward(Node& group, int gold);
    void addHerbReveal(Node& group, const std::vector<int>& herbs);
    // progress/GameSceneQuests.cpp
    void countLine(int line, std::optional<int> goalStage);
};

} // namespace marlovex
