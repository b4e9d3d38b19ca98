#pragma once

#include "data/records.h"

#include <array>
#include <string_view>

// The gentry and palace house calls: a nobleman at home or the king in his chamber, one patient in a scene that
// covers the clinic, and two buttons at the right edge that slide the pharmacy or the store up as side panels.
// Here are the scenes' looks, who the patient is and how a press on a panel button moves the panels.

namespace marlovex {

class Random;

/// The two house calls with a scene of their own, by their kind number.
enum class SceneCall : int { Gentry = 1, Palace = 2 };

/// A side panel, by the number the scene's node keeps while it is open.
enum class Panel : int { None = 0, Pharmacy = 1, Store = 2 };

/// Where a panel rests: below the screen, and in full view.
inline constexpr float kPanelDown = -1365;
inline constexpr float kPanelUp = 0;
/// The gentry scene stands this much higher while a panel is open.
inline constexpr float kGentryLift = 600;

/// The patient's rates are fixed: he loses 0.021 health a tick under treatment and gains 0.072 once cured.
inline constexpr float kSceneCallFallRate = 0.009f;
inline constexpr float kSceneCallRiseRate = 0.012f;

struct SceneDecoration {
    std::string_view pattern;
    int frames;
    float secondsPerFrame;
    /// From the middle of the screen, and its height.
    float fromCentre;
    float y;
    float anchorX;
    float anchorY;
    bool mirrored;
};

struct SceneCallLook {
    SceneCall kind;
    std::string_view background;
    std::array<SceneDecoration, 2> decorations;
    /// The patient and his bed cover, from the middle of the screen.
    float patientFromCentre;
    float patientY;
    std::string_view bedCover;
    float coverY;
    /// The two panel buttons.
    std::string_view pharmacyButton;
    std::string_view storeButton;
    /// The gentry's tap area is a box centred on where he lies; the king's is his drawn box.
    bool centredTouch;
    /// The gentry scene rises while a panel is open, so that the patient stays in view above it.
    bool liftsWithPanel;
};

inline constexpr SceneCallLook kGentryLook{SceneCall::Gentry,
                                           "quest2_main.png",
                                           {{{"quest2_fish_{:02d}.png", 3, 0.1f, -394, 1720, 0.5f, 0, false},
                                             {"quest2_pekt_{:02d}.png", 2, 0.3f, 496, 1406, 1, 0.5f, false}}},
                                           327,
                                           1000,
                                           "quest2_bed.png",
                                           1045,
                                           "Q_MIX",
                                           "Q_STORE",
                                           true,
                                           true};

inline constexpr SceneCallLook kPalaceLook{SceneCall::Palace,
                                           "quest3_main.png",
                                           {{{"quest3_girl_{:02d}.png", 2, 0.3f, 350, 1000, 0.5f, 0.5f, false},
                                             {"quest3_girl_{:02d}.png", 2, 0.3f, -350, 1000, 0.5f, 0.5f, true}}},
                                           0,
                                           1460,
                                           "quest3_bed.png",
                                           1510,
                                           "Q_MIXX",
                                           "Q_STOREE",
                                           false,
                                           false};

/// The look of a kind; the palace's for any kind but the gentry.
const SceneCallLook& sceneCallLook(SceneCall kind);

/// The quest symptom set the patient brings: for the gentry by clinic step (2: 0 to 7, 3: 5 to 12, 4: 9 to 16,
/// 5: 12 to 20, 6: 10 to 20), for the king always one of 12 to 20.
int questSymptomSet(SceneCall kind, int step, Random& chance);

/// The patient of the call: a nobleman of any of the fifteen ordinary names, or the king, with health, symptoms
/// (all shown) and pay of his kind. He cannot be diagnosed by his disease. Numbered `patientNo`.
patient_item sceneCallPatient(SceneCall kind, int step, int patientNo, Random& chance);

/// What a press on a panel button does.
enum class PanelMove {
    /// Nothing open: the pressed panel slides up.
    Open,
    /// The other panel is open: the pressed one slides up over it, and the other goes down after.
    SwitchOver,
    /// The pressed panel is open: it slides down.
    Close,
    /// A panel is still sliding: the press does nothing, so that no panel ever stops half-way.
    Ignore,
};

/// The press on the button of `pressed`, with the panel open as the scene says, where the pressed and the other
/// panel stand, and whether any slide is still under way.
PanelMove panelPress(Panel pressed, Panel open, float pressedY, float otherY, bool sliding);

/// The panel a button of either scene slides, and the scene it belongs to; Panel::None for any other button.
Panel panelOfButton(std::string_view name);
SceneCall callOfButton(std::string_view name);

/// The gentry's buttons answer only until the call is decided, the palace's until it ends.
bool panelButtonsAnswer(SceneCall kind, bool panelsOn, bool callRuns);

} // namespace marlovex
