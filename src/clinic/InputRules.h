#pragma once

#include <array>

// Which open dialog the clinic's back key closes, whether a tab press may switch screens, and which first-time
// hint the consultation is opened with.

namespace marlovex {

inline constexpr int kBackKey = 6;
/// Handled as the back key, also while the level-up still plays.
inline constexpr int kOtherBackKey = 126;

/// What is open when the back key is released.
struct OpenDialogs {
    bool quit = false;
    bool levelUpShown = false;
    bool levelUpPlaying = false;
    bool savedAttempts = false;
    bool visitorDialog = false;
    bool profile = false;
    bool consultation = false;
    bool bedding = false;
    bool newMedicine = false;
    bool mixResult = false;
    bool autoMake = false;
    bool rareItem = false;
};

/// The one thing the back key does, topmost first.
enum class BackKeyAction {
    Nothing,
    CloseQuit,
    CloseLevelUp,
    CloseSavedAttempts,
    HideVisitorDialog,
    ProfileBack,
    CloseConsultation,
    CloseBedding,
    CloseNewMedicine,
    HideMixResult,
    CloseAutoMake,
    OpenQuit,
};

BackKeyAction backKeyAction(int key, const OpenDialogs& open);

/// What a press on the tab bar does.
enum class TabPress {
    Switch,
    Refuse,
    /// Refused, and the pharmacy's result popup is hidden.
    HideMixResult,
};

struct TabBlockers {
    bool consultationOpen = false;
    bool profileVisible = false;
    bool mixResultVisible = false;
    bool houseCallScene = false;
    bool levelUpShown = false;
    bool rareItemShown = false;
    bool quitVisible = false;
};

TabPress tabPress(const TabBlockers& blockers);

/// The first hint still due, or 0 when none is.
int firstHintDue(const std::array<int, 8>& hintsGiven);

} // namespace marlovex
