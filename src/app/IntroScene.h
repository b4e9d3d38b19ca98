#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

#include <string>

// The way into the game, once per launch: the maker's logo with its bell, the loading screen while the shared
// pictures load in the background, the save file made or brought up to date, and then, by how far the player
// has come, the consent screen, the tutorial or the clinic.

namespace marlovex {

class Label;
class SkeletonAnimation;
class Texture;
struct SaveFileReport;

/// How far the player has come, as the save file keeps it.
enum class FirstRun : int {
    ConsentPending = 0,
    TutorialDue = 1,
    TutorialDone = 2,
    SpeedToggleUsed = 3,
};

/// The stored state as start-up acts on it; a damaged value counts as consent still pending.
FirstRun firstRunFrom(int stored);

class IntroScene : public ColourLayer {
public:
    static Ptr<Scene> createScene();
    static Ptr<IntroScene> create();

    using ColourLayer::init;
    bool init() override;

    // The loading screen.
    void makeAgree();
    void inputCache();
    /// The notice for one requested picture; null when it could not be loaded.
    void loadingCallBack(const Ptr<Texture>& texture);
    int selectDb() const;
    void showAd();

    // The consent screen.
    void touchEvent(Widget& sender, TouchPhase type);
    void updateDb();
    void dbmake();

    int loadedCount() const { return loadedCount_; }
    int firstState() const { return firstState_; }

private:
    void addLogo();
    void addTiles();
    void addLoadingPictures();
    void addLoadingLabel();
    void completeLoading();
    /// Keeps the loading screen up with the trouble said in Korean; start-up goes no further.
    void reportSaveFileProblem(const SaveFileReport& report);
    void enterPlay();

    void makeConsent();
    void addConsentPanels();
    void addConsentBoxes();
    void addConsentTexts();
    void addConsentLinks();
    void tick(std::string_view box);
    void untick(std::string_view box);
    void showLook(std::string_view button, std::string_view picture);

    int firstState_ = 0;
    int loadedCount_ = 0;
    Label* loadingLabel_ = nullptr;
    Node* agreeLayer_ = nullptr;
    Node* loadingLayer_ = nullptr;
    bool agreeFirst_ = false;
    bool agreeSecond_ = false;
    SkeletonAnimation* logo_ = nullptr;
    /// The drinking bowl of the loading screen, stilled when start-up cannot go on.
    Node* drinkLoop_ = nullptr;
    Size visibleSize_;
};

} // namespace marlovex
