#pragma once

#include <array>
#include <optional>
#include <string_view>

// The guide's script: sixty-four lines, each with how the player leaves it (a tap, or the thing the line asks for)
// and what changes as the player does: where the two arrows point, the blinking frame round the thing spoken of,
// whether the next line waits for a tap or for an action, and the one change to the rooms that the step brings.
// The scene reads this table and carries it out; nothing about the steps lives anywhere else.

namespace marlovex {

/// What leaves a step.
enum class Await {
    Tap,
    /// The patient standing at the desk is tapped.
    DeskPatient,
    /// The in-patient is tapped.
    InPatient,
    /// The consultation's admit button lays the patient in a bed.
    Admission,
    /// The consultation's memo button.
    MemoButton,
    StoreTab,
    /// The store's green colour button.
    ColourButton,
    /// Both herbs of the first mix are bought.
    HerbsBought,
    PharmacyTab,
    /// The first herb of a mix is dragged into the pot.
    FirstHerb,
    WardTab,
    /// The in-patient's dose has cured every symptom.
    BedCure,
    /// The memo's enlarge button.
    EnlargeButton,
    /// The desk patient is cured perfectly.
    DeskCure,
    RecordsTab,
    /// A record's sheet is opened.
    RecordSheet,
    /// The search of a record has ended.
    SearchEnded,
};

/// A point given from the screen's centre line across and from the bottom up.
struct Spot {
    float dx = 0;
    float y = 0;
};

enum class Aim {
    /// Stays as it is.
    Keep,
    Hide,
    At,
    /// Over the in-patient's head.
    InPatient,
    /// Over a tab of the tab bar, which stands against the screen's right edge: `dx` is from the centre of a
    /// phone-wide screen, so on a wider one the arrow moves right with the tabs.
    TabBar,
};

struct ArrowMove {
    Aim aim = Aim::Keep;
    Spot at{};
};

constexpr ArrowMove arrowAt(float dx, float y) {
    return {Aim::At, {dx, y}};
}
constexpr ArrowMove arrowOverTab(float dx, float y) {
    return {Aim::TabBar, {dx, y}};
}
inline constexpr ArrowMove kHideArrow{Aim::Hide, {}};
inline constexpr ArrowMove kArrowOverInPatient{Aim::InPatient, {0, 200}};

/// The blinking frame, corner to corner.
struct Frame {
    Spot from;
    Spot to;
};

/// How the next line is left: the continue icon and taps, or the task icon and an action.
enum class Mode {
    Keep,
    Tap,
    Wait,
    /// Neither icon: the talk box goes away while the player works the pot.
    Neither,
};

/// The change a step makes to the rooms as it is left.
enum class Effect {
    None,
    /// A patient walks in.
    CallPatient,
    /// The ward takes the patient in from now on.
    OpenWard,
    /// The ward has no more room.
    CloseWard,
    /// The store's buying is opened.
    OpenBuying,
    /// The frame and arrow go round the first herb bought's hidden adverse effect.
    FrameHerbMark,
    /// Herb 3's adverse effect is shown in the pharmacy.
    RevealHerb,
    /// The talk box shrinks and the next line waits for the mix.
    ShrinkTalkBox,
    /// The consultation's give button is armed.
    ArmGive,
    /// The memo stands on screen again, so that its enlarge button can be pressed.
    ShowMemo,
    /// The failed mixes' popup opens and the pharmacy gets the herbs of the second mix.
    StockSecondMix,
    /// The old record joins the record book.
    AddRecord,
    /// The record cannot be searched yet.
    LockSearch,
    /// The record can be searched.
    UnlockSearch,
    /// The tutorial ends.
    Finish,
};

struct TutorialStep {
    std::string_view line;
    Await await = Await::Tap;
    ArrowMove arrow{};
    ArrowMove arrow2{};
    /// Takes the frame of an earlier step away.
    bool clearsFrame = false;
    std::optional<Frame> frame{};
    Mode mode = Mode::Keep;
    Effect effect = Effect::None;
};

inline constexpr int kTutorialSteps = 64;
inline constexpr int kLastStep = kTutorialSteps - 1;

/// The dead patient of the record brought for reference bears the first name of the name list.
inline constexpr int kRecordNameIndex = 0;

/// Every step, in order.
const std::array<TutorialStep, kTutorialSteps>& tutorialScript();
/// The step `n`; the last step for a number past the end.
const TutorialStep& tutorialStep(int n);

/// Where the frame and the arrow go round the adverse effect mark of herb 3, which stands in the first or the
/// second row of the pharmacy depending on which herb was bought first.
Frame herbMarkFrame(bool herb3First);
Spot herbMarkArrow(bool herb3First);
/// Where the sparkle plays as herb 3's adverse effect is revealed.
Spot herbRevealSpot(bool herb3First);

} // namespace marlovex
