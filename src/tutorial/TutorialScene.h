#pragma once

#include "clinic/Patient.h"
#include "consult/ConsultHost.h"
#include "consult/SavedAttempts.h"
#include "data/dbrw.h"
#include "data/records.h"
#include "engine/core/Scene.h"
#include "records/ResultLayer.h"
#include "tutorial/TMixHost.h"
#include "tutorial/TPopupHost.h"
#include "tutorial/TStoreHost.h"
#include "tutorial/TutorialScript.h"
#include "ui/Hud.h"
#include "ward/WardHost.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The guided first game: a small clinic in which the guide dog speaks its script line by line while the player
// examines, admits and treats the tutorial's patients in the tutorial's own consultation, pharmacy and store. It is
// played on a first run, after the consent screen, and again from the settings. Everything in it lives in memory;
// the save file learns only that the tutorial was played to its end and the recipe that its second patient's cure
// reveals.
//
// One class in a few files:
//   TutorialScene.cpp          creation, the set-up in its order, the host app, the back key and the end
//   TutorialSceneScreen.cpp    the background, the tab bar, the guide's box and arrows, the HUD and the memo
//   TutorialSceneSteps.cpp     the typewriter and leaving a step as the script's table says
//   TutorialSceneInput.cpp     the frame update, touches on the scene, the tabs, the buttons and the rooms' hooks
//   TutorialScenePatients.cpp  the scripted patients, the admission, the doses and their outcome
//   TutorialSceneMedicines.cpp the medicines made, the memo, the failed mixes, the coins and the sounds
//   TutorialSceneRooms.cpp     what the scene asks of its consultation, pharmacy and store

namespace marlovex {

class BedRoomLayer;
class ColourLayer;
class Label;
class Menu;
class PatientBed;
class Sprite;
class Widget;
class newsavesPopup;
enum class KeyCode;
enum class Tab : int;
enum class TouchPhase;
struct Touch;

/// The tutorial's sound numbers that the clinic's list does not give: a number it keeps silent, and the guide's typing.
inline constexpr int kSilentSound = 10;
inline constexpr int kTypingSound = 11;
inline constexpr std::string_view kTypingEffect = "res/keyboard.wav";

class TutorialScene : public Layer,
                      public PatientHost,
                      public WardHost,
                      public ResultHost,
                      public SavesHost,
                      public TPopupHost,
                      public TMixHost,
                      public TStoreHost {
public:
    /// A new scene holding a new tutorial. `replay` is true when the settings open it over a running clinic, false
    /// for the first run after the consent screen.
    static Ptr<Scene> createScene(bool replay);
    static Ptr<TutorialScene> create(bool replay);
    /// Set up as a first run.
    bool init() override { return init(false); }
    bool init(bool replayed);

    // ---- the end (TutorialScene.cpp) --------------------------------------------------------------------------
    /// The last line was tapped: a first run goes on to the clinic, a replay goes back to it.
    void finish();
    /// A replay is left early by its exit button.
    void leaveReplay();
    void hideAd();
    void showAd();
    void onKeyReleased(KeyCode key);

    // ---- the screen (TutorialSceneScreen.cpp) -----------------------------------------------------------------
    /// The room of the player's own clinic step, with the first step's candle.
    void changeBackUi();

    // ---- the script (TutorialSceneSteps.cpp) ------------------------------------------------------------------
    /// The line of the step now reached, every letter still hidden.
    void setMentString();
    /// One step on: the next line types out.
    void advance();
    void tapMode();
    void waitMode();
    /// Leaves the step now shown as the table says, then goes on to the next one.
    void leaveStep();
    /// The blinking frame, from one corner to the other in the scene's space.
    void highlight(Vec2 from, Vec2 to);
    void removeHighlight();
    void shrinkTalkBox();
    void restoreTalkBox();
    /// Shows the whole line at once and stops the typing sound.
    void completeLine();

    // ---- input and hooks (TutorialSceneInput.cpp) -------------------------------------------------------------
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void tabCallback(Tab tab);
    void touchEvent(Widget& sender, TouchPhase phase);
    /// Whether the pharmacy lets the first herb of a mix be dragged now.
    bool mix_okay() override;
    /// Whether the failed mixes' popup may close together with the memo now.
    bool save_okay() const;
    /// The store's green colour button: true when this was the step for it.
    bool mixTag() override;
    /// A room reports the thing that the script may be waiting for: the first herb in the pot, a mix, the
    /// herbs bought, a record searched.
    void mix_message() override;
    /// The store's purchase popup opened (true) or closed (false).
    void buy_message(bool open) override;
    bool resultreturn() override;
    void positionChange() override;

    // ---- patients (TutorialScenePatients.cpp) -----------------------------------------------------------------
    void makePatient();
    /// The desk patient walks off and the queue moves up.
    void patientOut() override;
    void removeNowpatient() override;
    void releaseQueueLock() override {}
    /// A mix of the player's own, and a known medicine, given at the desk; `result` is -1 for a perfect
    /// prescription, else the number of adverse effects that hit the patient.
    void patientDKEatOut(int result, dkmedicine_item& medicine) override;
    void patientMEatOut(int result, medicine_item& medicine) override;
    /// A mix of the player's own given to the in-patient.
    void patientDKEatOut2(int result, dkmedicine_item& medicine) override;
    /// Lays the consultation's patient in the first free bed.
    void makePatientBed(patient_item& patient) override;
    void makePatientBed(Ptr<patient_item> record);
    void patientMinus(PatientBed& bed);
    void patientPerfect();
    void patientDamage(int amount);
    /// Settles the desk patient, alive or dead.
    void patientchkState();
    void patientBedPerfect();
    void patientBedchkState();

    // ---- medicines, memo and rewards (TutorialSceneMedicines.cpp) ---------------------------------------------
    /// A mix matched a recipe already found in this run: one more dose of it.
    void makeMedicine(int recipe) override;
    void makeDKMedicine(int number, const std::string& symptoms, const std::string& adverse, const std::string& herbs,
                        const std::string& known, int medicine, int perfect, int recipe) override;
    /// 1 when the recipe was found in this run, else 0.
    int checkPerfect(int recipe) override;
    /// One dose of a known medicine was given: its stored stock goes down.
    void updateMedicine(int recipe) override;
    void deleteDKMedicine(int) override {}
    /// A herb joins the tutorial's pharmacy.
    void herbRestting(int herb) override;
    void setHerb3First(bool first) override { herb3First = first; }
    /// The consultation's memo button: notes the patient's disease and symptoms.
    void savePopupMake(patient_item& record) override;
    /// The memo's enlarge button: the failed mixes' popup.
    void makeSaveMedicine(int disease);
    void removeSave() override;
    bool saveCloseAllowed() override { return save_okay(); }
    /// `coins` coins hop from the desk patient at `from` to the gold; the first made lands last and sends the
    /// patient out.
    void getMoney(int pay, Vec2 from, int coins);
    void goldScale();
    void soundPlay(int sound) override;
    static void jjungSound();
    static void perfectSound();

    // ---- the ward and the record book as the tutorial hosts them ----------------------------------------------
    void wardSound(int n) override { soundPlay(n); }
    void wardTill(bool) override {}
    void wardPay(int) override {}
    void wardQuestEvent(int) override {}
    void wardToast(std::string) override {}
    void updateHerbKnow(int, int) override {}
    void resultToast(std::string) override {}

    // ---- the rooms of the tutorial (TutorialSceneRooms.cpp) ---------------------------------------------------
    /// Builds the consultation, the pharmacy, the store and the herb field, which stays hidden.
    void addTutorialRooms();
    void openConsultation(const Ptr<patient_item>& record);
    bool consultationOpen() const;
    void closeConsultation();
    void consultationTick();
    void armGive();
    bool mixResultShown() const;
    void hideMixResult();
    void revealHerb();
    void openBuying();
    /// Shows or hides the room of a tab.
    void showRoom(Tab tab, bool shown);
    /// The consultation takes the given mix out of its list and the scene's, and a dose off the known medicine.
    void useUpMix(dkmedicine_item& mix);
    void useUpDose(medicine_item& medicine);
    /// The consultation's lists learn of a new mix, or of a known medicine's new dose (`newRow` when it had none).
    void consultationMixAdded();
    void consultationStockChanged(bool newRow, int recipe);
    /// A herb joins the pharmacy's list.
    void stockPharmacy(int herb);

    // ---- state ------------------------------------------------------------------------------------------------
    Size visibleSize;
    /// True when the settings opened the tutorial over a running clinic.
    bool replay = false;
    int tabTag = 0;
    int patientSerial = 0;
    int mentIndex = 0;
    int mentend = 0;
    int tutorial_state = 0;
    /// The stored first-run state, as read at set-up; only logged, since how the scene was entered decides its end.
    int firstState = 0;
    bool herb3First = true;
    bool eating = false;
    bool typing = false;
    bool tapAllowed = true;
    /// The talk box is away while the player works the pot.
    bool talkShrunk = false;
    /// The end has been reached; nothing more happens.
    bool finished = false;

    std::vector<Ptr<patient_item>> patientItems;
    std::vector<Ptr<Patient>> patients;
    std::vector<dkmedicine_item> dkMedicines;
    std::vector<medicine_item> medicines;
    std::vector<result_item> results;
    Ptr<Patient> now_Patient;
    Ptr<PatientBed> bedPatient;
    int queueCount = 0;

    /// The noted patient's disease and symptoms.
    int memoDisease = kNone;
    int saveDisease = kNone;
    std::string memoName;
    NoteSymptoms memoSymptoms{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};

    std::int64_t tickStamp = 0;
    std::int64_t mentStamp = 0;
    std::int64_t birdStamp = 0;

    dbrw db;

    // ---- nodes, owned by the scene graph ----------------------------------------------------------------------
    Node* guideLayer = nullptr;
    BedRoomLayer* bedLayer = nullptr;
    Node* mixLayer = nullptr;
    Node* storeLayer = nullptr;
    ResultLayer* resultLayer = nullptr;
    Node* getitemLayer = nullptr;
    /// The profile, built as the clinic builds it and kept hidden: the tutorial never opens it.
    Node* velmunPopup = nullptr;
    Node* patientPopup = nullptr;
    WeakPtr<newsavesPopup> savePopup;
    ColourLayer* dimLayer = nullptr;
    Menu* tabBar = nullptr;
    Sprite* physicianFigure = nullptr;
    Hud hud;
    Node* memoNode = nullptr;
    Sprite* talkBox = nullptr;
    Sprite* arrow = nullptr;
    Sprite* arrow2 = nullptr;
    Sprite* questIcon = nullptr;
    Sprite* nextIcon = nullptr;
    Label* mentLabel = nullptr;
    Label* nameLabel = nullptr;

private:
    // TutorialScene.cpp
    void initData();
    void initUI();
    // TutorialSceneScreen.cpp
    void addRooms();
    void addTabs();
    void addGuide();
    void addFigures();
    void addHud();
    void addMemo();
    // TutorialSceneSteps.cpp
    void moveArrow(Sprite& sprite, const ArrowMove& move);
    void applyMode(Mode mode);
    void applyEffect(Effect effect);
    void typeNextLetter();
    // TutorialSceneInput.cpp
    void tapInPatient();
    /// True when the tap was taken by a queue patient in a way that ends the touch.
    bool tapQueuePatient(Vec2 point);
    void logicTick();
    void deskTick();
    void bedTick();
    void queuePass();
    // TutorialScenePatients.cpp
    void settleLiving(Patient& patient);
    void settleDead(Patient& patient);
    Vec2 overInPatient() const;
};

} // namespace marlovex
