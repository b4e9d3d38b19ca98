#pragma once

#include "clinic/LoopTimers.h"
#include "clinic/Patient.h"
#include "clinic/SpawnSpeed.h"
#include "consult/ConsultHost.h"
#include "consult/DoseLock.h"
#include "consult/newsavesPopup.h"
#include "data/dbrw.h"
#include "data/records.h"
#include "engine/core/Scene.h"
#include "pharmacy/MixHost.h"
#include "profile/ProfileHost.h"
#include "progress/Levels.h"
#include "records/ResultLayer.h"
#include "supply/SupplyHost.h"
#include "ui/Hud.h"
#include "ward/WardHost.h"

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
//   GameSceneLoop.cpp        the frame loop: the pause, the logic tick and its timers, the one-second step
//   GameSceneSpawn.cpp       a new patient for the queue, and the speed at which they come
//   GameSceneInput.cpp       touches, the scene's buttons, the tab bar and the back key
//   GameSceneQueue.cpp       the desk patient's wait, the queue moving up and the removal of those who left
//   GameSceneConsult.cpp     the consultation popup and what it asks of the clinic
//   GameSceneDose.cpp        giving a medicine at the desk or in a bed, with its death record and saved attempt
//   GameSceneDiscovery.cpp   recipes found, bought and made, and the player's own mixes
//   GameSceneDeskOutcome.cpp what a dose did to the desk patient, and its settling
//   GameSceneNote.cpp        the symptom note and the saved attempts it opens
//   progress/GameSceneMoney.cpp    gold in memory, payments and their flying coins
//   progress/GameSceneFame.cpp     fame, the level-up it may bring, and deaths
//   progress/GameSceneLevelUp.cpp  the level-up dialog and its close
//   progress/GameSceneQuests.cpp   achievement events, the quest mark and the title popup
//   progress/GameSceneDrops.cpp    titles and rare costumes and needles won by cures, and the curios patients drop
//   progress/GameSceneExpansion.cpp  the clinic's growth to its next step
//   progress/GameSceneQuestScene.cpp  the gentry's and the palace's house-call scenes, their patient and panels
//   progress/GameSceneVisitor.cpp  the quest-giver: its coming, its dialog's answers and its going
//   progress/GameSceneHouseCall.cpp  a house call from its fade-in to its end, and the village in the ward
//   supply/GameSceneSupply.cpp     the store and the herb field: their rooms, the gatherers' work and the bird
//   ward/GameSceneWard.cpp         the ward room, its bed taps and what its bedding shop asks of the clinic
//   pharmacy/GameSceneMix.cpp      the pharmacy tab and what its mixes hand to the clinic
//   profile/GameSceneProfile.cpp   the physician's profile: its popup, opening it and what it asks of the clinic

namespace marlovex {

class BedRoomLayer;
class PatientBed;
class Qman;
struct SceneCallLook;
class Button;
class ColourLayer;
class Menu;
class NineSlice;
class Patientpopup;
class Sprite;
class cVolmun;
class SavePopups;
class Widget;
enum class KeyCode;
enum class Tab : int;
enum class TouchPhase;
struct Touch;

class GameScene : public Layer,
                  public PatientHost,
                  public ConsultHost,
                  public SavesHost,
                  public ResultHost,
                  public SupplyHost,
                  public WardHost,
                  public MixHost,
                  public ProfileHost {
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
    static void showToast(std::string&& text);
    void showToast(const std::string& text) override;

    // ---- sound (GameSceneSound.cpp) --------------------------------------------------------------------------
    /// Plays numbered effect `n`; any other number, or sound switched off, plays nothing.
    void soundPlay(int n) override;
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
    void getMoney(const patient_item& patient, int pay, Vec2 from, int coins, const std::function<void()>& leave);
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

    // ---- titles, rare drops, curios and the clinic's growth (progress/GameSceneDrops.cpp, GameSceneExpansion.cpp) --
    /// After a cure at the desk or a discharge: the title that counts the job, and the job's rare costume or needle.
    void jobAlgorysm(int job);
    /// A rare costume (true) or needle (false) not owned yet becomes owned, stored first, and its popup names
    /// `giver`, a job; false when it is owned already or the save file refused it.
    bool giveRareItem(int id, bool costume, int giver);
    /// The rare-item popup; the clinic stands still until it is closed.
    void getItemPopup(int id, bool costume, int job);
    /// The rare-item popup's button.
    void closeItemPopup();
    /// A leaving patient of the job may drop a curio at `at`: on the ward's floor when `inWard` is 1, else in the
    /// front room.
    void dropItemCollect(int job, Vec2 at, int inWard);
    /// A touch-down on a lying curio sends it to the collection; true when one was taken.
    bool collectCurio(Vec2 point);
    /// A collected curio is stored; its first copy puts the badge on the collection button.
    void dropDB(int id);
    /// Starts the clinic's growth to its next step: the white flashes, then MainLevelUpEnd.
    void MainLevelUp();
    /// The flashes have faded to white: the step rises and the clinic is rebuilt for it.
    void MainLevelUpEnd();
    /// The twinkle that runs down over the rebuilt clinic.
    void addTwinkles(float centre);
    /// The costume or needle that the open rare-item popup shows.
    std::optional<wearItem> dropWear;
    /// The curios lying on the floors until they are tapped; they are not kept across a restart.
    std::vector<Ptr<Sprite>> dropSprites;

    // ---- shared with every screen ----------------------------------------------------------------------------
    /// The game's one toast.
    static inline WeakPtr<Sprite> spr_toast;
    /// The queue lock of the frame loop.
    static inline bool nowPatientLock = false;
    /// Makes the settings scene that the "SETTING" button pushes over the clinic. The app shell sets it at launch,
    /// since the clinic stands below the app shell and does not know its scenes.
    static inline std::function<Ptr<Scene>()> settingsScene;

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
    /// How fast patients come: slow at the start of play.
    SpawnSpeed spawnSpeed = SpawnSpeed::Slow;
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

    /// The frame loop's clock at its last logic tick, spawn, one-second step, bird flight and speed hint; unset
    /// before its first frame.
    LoopTimers timers;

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
    // Each is a child of this layer, made once at set-up; the scene graph keeps it alive.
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

    // ---- the record book (records/GameSceneRecords.cpp) -----------------------------------------------------
    /// Builds the record book over `results`, hidden.
    void addRecordBook();
    // updateHerbKnow (GameSceneDiscovery.cpp) is the book's way to the save file.
    void resultToast(std::string text) override { showToast(std::move(text)); }
    // ---- the store and the herb field (supply/GameSceneSupply.cpp) -------------------------------------------
    /// Builds both rooms, hidden.
    void addSupplyRooms();
    /// The herb field's tab is entered (true) or left (false).
    void showHerbField(bool shown);
    /// The store's herb rows show these herbs' adverse effects as known.
    void storeLearnsHerbs(const std::vector<int>& herbs);
    /// The store's rows are drawn afresh, as after a costume change that moves the needles' locks.
    void reloadStore();
    void supplySound(int effect) override;
    void spendGold(int cost) override;
    void supplyToast(std::string text) override;
    void herbStocked(int herb) override;
    void bookBought(int book, const std::vector<int>& herbs) override;
    void gathererEvent() override;
    void birdTapped(Vec2 at) override;

    // ---- the ward (ward/GameSceneWard.cpp) -------------------------------------------------------------------
    void addWard();
    /// The ward layer; null before set-up.
    BedRoomLayer* bedRoom() const;
    /// A touch-down on a free bed's base on the ward tab lifts it; true when one was lifted.
    bool pressWardBed(Vec2 point);
    /// The touch that lifted a base has ended: it settles and its bed's bedding shop opens.
    bool releaseWardBed();
    void wardSound(int n) override;
    void wardTill(bool gotItem) override;
    void wardPay(int cost) override;
    void wardQuestEvent(int code) override;
    void wardToast(std::string text) override;
    /// The base lifted by the last touch-down; empty when none.
    WeakPtr<Node> pressedBed;

    // ---- in-patients (ward/GameSceneInPatients.cpp, ward/GameSceneBedDoses.cpp) --------------------------------
    /// Puts the stored in-patients back in their beds and joins the ward's steps to the logic tick.
    void addInPatients();
    /// Admits a patient into the lowest free bed; its row is stored unless it is a house call's.
    void makePatientBed(Ptr<patient_item> record);
    /// Lays a stored in-patient back in its own bed.
    void dbmakePatientBed(Ptr<patient_item> record);
    /// The fade-in has ended: the patient drifts from now on and shows its marker.
    void patientMinus(PatientBed& sprite);
    /// The desk patient who asked for a bed goes to the ward and the queue moves up.
    void admitDeskPatient(Patient& patient);
    void wardTick();
    void patientBedPerfect(PatientBed& sprite);
    void patientBedDamage(int damage, PatientBed& sprite);
    /// Shows how an in-patient's finished dose went; a harmful one counts as a failed treatment if `harmCounts`.
    void showBedDoseOutcome(PatientBed& sprite, bool harmCounts);
    /// Settles an in-patient after a change: stores it, or lets it die as a ghost. Only once, and only while it
    /// is still in the ward.
    void patientBedchkState(PatientBed& sprite);
    void patientBedBye(PatientBed& sprite);
    /// Opens the consultation of the in-patient tapped; true when one was.
    bool tapInPatient(Vec2 point);
    void patientBedEnd(PatientBed& sprite);
    /// The in-patients in admission order.
    std::vector<Ptr<PatientBed>> bedPatients;
    /// The in-patient whose consultation was opened last; cleared whenever it leaves the ward.
    Ptr<PatientBed> feedBed;

    // ---- the visitor and house calls (progress/GameSceneVisitor.cpp, progress/GameSceneHouseCall.cpp) ---------
    // A visitor walks in now and then from the second clinic step on; accepted, it sends the physician on a house
    // call: a village in the ward's borrowed beds, or a gentry or palace patient in a scene of its own
    // (questSceneOn; progress/GameSceneQuestScene.cpp builds and takes down that scene and drives its patient).
    /// The visitor step of the one-second step: a new visitor by the roll, and the removal of one who has left.
    void visitorStep(int roll);
    /// The tap on the waiting visitor opens its dialog; true when it did.
    bool tapVisitor(Vec2 point);
    /// The visitor dialog's answers, and its closing by the back key.
    void acceptVisitor();
    void refuseVisitor();
    void closeVisitorDialog();
    /// The fade into the accepted house call.
    void makeQuestPopup();
    /// The switch-over at the darkest point of that fade; nothing while a house call runs.
    void OutQuest();
    /// The village call: the ward's own in-patients set aside and the village's patients in borrowed beds.
    void OutQuestOne(int variant);
    /// The house-call steps of the logic tick: the decision, its result screen and the scene patient's steps.
    void houseCallStep();
    /// The darkest point of the result screen: a win is paid, and the clinic is as it was before the call.
    void RemoveQuest();
    /// The tap on a village patient on the ward tab; true when the tap ended there.
    bool tapVillagePatient(Vec2 point);
    /// A won call's reward, achievement and main quest, and a gentry's or the king's rare gift.
    void payHouseCall();
    /// Ends what the call's patients still had under way: doses, their spotlight, a discharge and the locks.
    void endHouseCallDoses();
    /// A dose, its outcome or a discharge is under way, or the consultation is open: "OKAY" waits for it.
    bool treatmentPending() const;
    /// The accepted house call stands between "OKAY" and its switch-over: no consultation opens.
    bool houseCallStarting() const { return questTransition == 1 && !questOn; }

    /// The visitor on screen; null when there is none.
    Ptr<Qman> qman;
    /// The running call's kind, variant and reward, as they were at "OKAY".
    int questVariant = 0;
    int questReward = 0;
    /// 0 none, 1 won, 2 lost: read at the end of the call.
    int questResult = 0;
    /// The result is decided; pending until its screen starts.
    bool questSettled = false;
    bool questWon = false;
    bool questLost = false;
    /// 1 while the ward's drift is held: the fade-in, the whole of a gentry or palace call, and the result screen.
    int questTransition = 0;
    /// The one patient of a gentry or palace call.
    Ptr<PatientBed> questBed;
    /// The clinic's own in-patients, set aside during a village call.
    std::vector<Ptr<PatientBed>> keptBedPatients;
    /// Outcome effects of in-patients' doses still playing; each settles its patient at its end.
    int bedEffectsShowing = 0;
    void bedEffectEnded();

    // ---- gentry and palace house calls (progress/GameSceneQuestScene.cpp) -------------------------------------
    // The nobleman's house or the king's chamber covers the clinic; the pharmacy and the store slide up from
    // below it as side panels.
    /// The gentry's and the palace's scene, with its patient and its two panel buttons.
    void OutQuestTwo();
    void OutQuestThree();
    /// The tap on the scene's patient opens his consultation; true when the tap ended there.
    bool tapQuestPatient(Vec2 point);
    /// A press on one of the scenes' panel buttons, after the button sound.
    void questPanelPress(Widget& button);
    /// The scene patient's steps of the logic tick: the outcome of his dose and his drift.
    void questPatientTick();
    /// The end of the call: the scene goes and the clinic comes back on the ward tab.
    void removeQuestScene();
    /// A gentry or palace call runs: medicines go to its patient, not to the ward's.
    bool sceneCallRuns() const { return questOn && questKind != 0; }
    bool isQuestBed(const PatientBed& sprite) const { return questBed && questBed.get() == &sprite; }
    /// Panel slides under way; the panel buttons wait until they are over.
    int questPanelSlides = 0;
    // ---- the pharmacy (pharmacy/GameSceneMix.cpp) -------------------------------------------------------------
    /// Builds the pharmacy, hidden, as mixLayer.
    void addMixLayer();
    /// The pharmacy tab left or entered.
    void mixTabChanged(bool entered);
    /// A herb bought or gathered, its stock stored: the pharmacy lists it first.
    void herbRestting(int herbNo);
    bool mixResultShown() const;
    bool mixAutoOpen() const;
    /// Hides the pharmacy's result popup and, with `autoMake`, closes its automatic-making list too.
    void hideMixPopups(bool autoMake);
    /// The pharmacy learns that a herb's adverse effect is known.
    void mixHerbKnown(int herbNo);
    const std::vector<medicine_item>& knownMedicines() const override;
    void payForHerbs(int cost) override;

    // ---- the physician's profile (profile/GameSceneProfile.cpp) -----------------------------------------------
    /// Builds the profile over the titles, hidden, as velmunPopup.
    void addProfile();
    /// A tap on the physician opens the profile and lowers the quest mark; true when it opened.
    bool tapPhysician(Vec2 point);
    /// The back key while the profile shows.
    void profileBack();
    /// After a level-up the profile shows the new rank and, when one was won, the costume now worn.
    void profileLevelUp(bool costumeWon);
    void profileSound(int n) override;
    void profileToast(std::string text) override;
    void profileGoldChanged() override;
    void profileCostumeChanged() override;
    void profileUpgrade() override;

    // ---- the frame loop (GameSceneLoop.cpp) ------------------------------------------------------------------
    /// Once a frame: stands still while a modal screen is up; otherwise runs the logic tick and the timers.
    void update(float seconds) override;
    /// The rooms' own steps of the logic tick, run after the desk and the queue in the order they joined (the
    /// in-patient being fed, the ward's drift) and before the consultation's health gauge.
    std::vector<std::function<void()>> roomTickSteps;

    /// Patients in the queue, those walking in included; at most kMaxQueue are made.
    int patientCount = 0;
    /// The number of the patient made last.
    int patientNumber = 0;
    /// Arrivals stop after a death at the desk until one of the fleeing patients has gone.
    bool spawnHold = false;
    /// Set while the logic tick runs; a removal of the desk patient asked for then waits for the tick's end.
    bool tickBusy = false;
    bool removeDeskPending = false;

    // ---- spawning (GameSceneSpawn.cpp) -----------------------------------------------------------------------
    /// Draws the next patient by the clinic step and the physician's skill and walks it into the queue.
    void makePatient();
    /// Shows the speed toggle's pictures for the speed now set.
    void showSpeed();

    // ---- the consultation (GameSceneConsult.cpp, GameSceneDose.cpp) ---------------------------------------------
    /// Makes the consultation popup once, hidden, over the lists the clinic keeps.
    void addConsultation();
    void patientMEatOut(int result, medicine_item& medicine) override;
    void patientDKEatOut(int result, dkmedicine_item& medicine) override;
    void patientMEat(int result, medicine_item& medicine) override;
    void patientDKMEat(int result, dkmedicine_item& medicine) override;
    int occupiedBeds() const override;
    bool bedLock() const override { return bedBusy; }
    void makePatientBed(patient_item& patient) override;
    void deskPatientToWard() override;
    void paitentBedOut() override;
    void savePopupMake(patient_item& patient, bool fromBed) override;
    void deleteDKMedicine(int no) override;
    void updateMedicine(int recipeNo) override;
    void setArg(int n) override;
    void removeSave() override;
    /// Whose dose is pending: only that patient's outcome frees the clinic for the next one.
    DoseLock doseLock;
    /// The saved-attempts popup, one at a time.
    SavesPopupSlot savesPopup;

    // ---- recipes and mixes (GameSceneDiscovery.cpp) --------------------------------------------------------------
    /// A perfect cure with a mix revealed this recipe.
    void makeNewMedicine(int recipeNo);
    /// A prescription book of this recipe was bought in the store.
    void perfectSetting(int recipeNo);
    /// One dose of a known recipe was made in the pharmacy, which has stored it already.
    void makeMedicine(int recipeNo) override;
    /// The pharmacy stored a mix of the player's own as row `no`; the texts are its "/"-joined lists.
    void makeDKMedicine(int no, const std::string& symptoms, const std::string& adverse, const std::string& herbs,
                        const std::string& know, int medicine, int perfect, int count) override;
    /// 1 when the recipe is known, else 0.
    int checkPerfect(int recipeNo) const override;
    /// One herb's adverse effect is learnt and one death record spent on it.
    void updateHerbKnow(int recordNo, int herbNo) override;

    // ---- the desk outcome (GameSceneDeskOutcome.cpp) ---------------------------------------------------------------
    /// The dose of the desk patient has ended: shows what it did, then settles the patient.
    void showDeskOutcome();
    void patientPerfect();
    void patientDamage(int damage);
    /// Settles the desk patient, alive or dead.
    void patientchkState();

    // ---- the queue and the desk (GameSceneQueue.cpp) ---------------------------------------------------------
    /// The waiting queue, front first; the desk patient is in it until it leaves or dies.
    std::vector<Ptr<Patient>> waitPatients;
    Ptr<Patient> nowPatient;
    /// The desk patient leaves and the queue moves up one place.
    void patientOut() override;
    /// Takes the desk patient's sprite and record away; asked during the logic tick, it waits for the tick's end.
    void removeNowpatient() override;
    void releaseQueueLock() override;

    // ---- input (GameSceneInput.cpp) --------------------------------------------------------------------------
    /// The scene's named buttons; they act on release.
    void touchEvent(Widget& sender, TouchPhase phase);
    /// The speed toggle and its caption.
    void speedEvent(Widget& sender, TouchPhase phase);
    /// Announces the new speed in a bubble and retires the speed hint; `automatic` when the crowd slowed it.
    void maketoggle(bool automatic);
    void tabCallback(Tab tab);
    /// Puts a tab's room on screen as a press on the tab does, without its sound.
    void showTab(Tab tab);
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onKeyReleased(KeyCode key);

    // ---- flags the loop and the input read; the rooms and popups that own them set them ----------------------
    /// A medicine is being given and its outcome is pending.
    bool m_lock = false;
    /// An admission or discharge is being carried out.
    bool bedBusy = false;
    bool questOn = false;
    bool questSceneOn = false;
    bool expanding = false;
    bool dropPopupOn = false;
    bool visitorOn = false;

    // ---- the symptom note (GameSceneNote.cpp) ------------------------------------------------------------------
    /// The note's enlarge button: the saved attempts of the noted disease, or the toast that refuses them.
    void makeSaveMedicine();
    /// The in-patient leaves its bed: if its note marked the bed, the marker goes.
    void forgetNotedBed(int p_no);
    /// The noted patient's disease and the title the note gave it.
    int noteDisease = kNone;
    std::string noteName;

private:
    // GameSceneDose.cpp
    Patient* deskDrinker();
    /// Who drinks in bed: the in-patient whose consultation is open, while no other dose is pending.
    PatientBed* bedDrinker();
    void feedInPatient(PatientBed& bed, int result);
    void keepAttempt(const patient_item& patient, const dkmedicine_item& mix);
    void recordDeath(result_item record);
    // GameSceneDiscovery.cpp
    /// A recipe has become known: its popup shows, and it joins the known recipes if it is not among them yet.
    void announceRecipe(const medicine_item& recipe);
    // GameSceneDeskOutcome.cpp
    void settleLiving(Patient& patient);
    void settleDead(Patient& patient);
    // GameSceneLoop.cpp
    bool paused() const;
    void logicTick();
    void oneSecondStep();
    void showSpeedHint(bool once);
    /// A bubble over the speed toggle, pointing up at it, not yet grown.
    NineSlice& addSpeedBubble(Node& parent, std::string_view text);
    // GameSceneQueue.cpp
    /// The consultation popup, once it is built; null before.
    Patientpopup* consultation() const;
    /// Ends a queue patient's record, first taking it from the consultation if it is shown there.
    void endRecord(Patient& patient);
    void tapQueuePatient(Vec2 point);
    void walkPatientIn(Ptr<patient_item> record);
    void deskStep();
    void waitForBed(Patient& patient, bool justAsked);
    void removeGonePatients();
    // ward/GameSceneInPatients.cpp, ward/GameSceneBedDoses.cpp
    Ptr<PatientBed> layPatient(Ptr<patient_item> record, int bed);
    void wardDoseStep();
    /// The dose of this in-patient is over: the clinic is free for the next one.
    void releaseDose(const PatientBed& sprite);
    void wardDriftStep();
    void storeInPatient(const PatientBed& sprite);
    bool inWard(const PatientBed& sprite) const;
    void leaveWard(PatientBed& sprite);
    // GameSceneInput.cpp
    void addListeners();
    void bindButtons();
    void openQuitDialog();
    void closeQuitDialog();
    void showStopIcon(bool shown);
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
    // progress/GameSceneQuestScene.cpp
    void buildQuestScene(const SceneCallLook& look);
    void addQuestPatient(Node& scene, const SceneCallLook& look);
    void addPanelButtons(const SceneCallLook& look);
    void slidePanel(Node& panel, float toY, std::function<void()> after);
    void settleQuestBed(PatientBed& sprite);
    /// Where the scene patient's effects stand: over the foot of his tap area.
    Vec2 questBedMark() const;
    /// The scene darkens while its patient takes a dose.
    void showQuestDim(bool shown);
};

} // namespace marlovex
