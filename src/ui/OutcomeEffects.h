#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

// What the player sees when a dose has done its work: the flash and banner of a perfect cure, the red flash,
// banner and number of a harmful one, the bubble in which the patient says what it thinks of its treatment,
// the coins that fly to the gold counter and the ghost of a patient who did not make it. Each builder only
// draws; what the outcome means, and what happens at each cue, is its caller's.

namespace marlovex {

class NineSlice;
class Node;
class Sprite;

/// Effects stand above everything in the clinic's front room.
inline constexpr int kEffectOrder = 11;
inline constexpr int kOutcomeBubbleOrder = 4;

/// The moments an effect hands back to its caller.
struct EffectCues {
    /// When its sound belongs: the shine of a perfect cure, the hit of a harmful dose.
    std::function<void()> sound;
    /// When the effect has played out and the patient may be settled.
    std::function<void()> done;
};

/// Where a cure shows about its patient: one standing at the desk, or one lying in a ward bed, whose light rises
/// from the middle of the bed and whose face shows over the pillow.
struct CurePlacement {
    Vec2 shine{0, -30};
    Vec2 shineAnchor{0.5f, 0};
    Vec2 face{0, 220};
};
inline constexpr CurePlacement kDeskCure{};
inline constexpr CurePlacement kBedCure{{0, -30}, {0.5f, 0.22f}, {0, 120}};

/// Where the pained face of a harmful dose shows over its patient.
inline constexpr Vec2 kDeskDamageFace{0, 250};
inline constexpr Vec2 kBedDamageFace{30, 200};

/// A perfect cure on `layer` for the patient standing at `patient`: the banner across the top of the screen, a
/// column of light about the patient, a warm flash over the `visible` screen, and a happy face over its head.
/// The sound comes after 1 s, `done` after 1.2 s and the face's animation. Without the `banner`, a cure that was
/// not perfect, the light and the face come at once. `placement` puts them about a patient at the desk or in bed.
void addPerfectEffect(Node& layer, Vec2 patient, Size visible, const EffectCues& cues, bool banner = true,
                      const CurePlacement& placement = kDeskCure);

/// A harmful dose of `damage` health on `layer`: a red flash and the banner in the middle of the `visible`
/// screen, the patient blinking, the damage rising over its head as "-n" and a pained face above it. The sound
/// comes after 0.3 s, `done` once the face has faded. A damage of 0 shows nothing and cues nothing.
void addDamageEffect(Node& layer, Node& patient, int damage, Size visible, const EffectCues& cues);
/// The same with the number and the face over `at` instead of over the patient's position.
void addDamageEffect(Node& layer, Node& patient, Vec2 at, int damage, Size visible, const EffectCues& cues,
                     Vec2 face = kDeskDamageFace);

/// The patient's verdict on its treatment, in a bubble over its head at `patient`: it bounces up, holds for a
/// second, calls `settled` and goes.
NineSlice& addOutcomeBubble(Node& layer, Vec2 patient, std::string line, const std::function<void()>& settled);

/// Coins paid by a patient standing at `from`, one for each entry of `turns`: each hops down beside it, waits its
/// turn (tenths of a second) and flies to the gold counter at `goldIcon`. `landed` is called as each lands, with
/// true for the first one made.
void flyCoins(Node& layer, Vec2 from, const std::vector<int>& turns, int order, Vec2 goldIcon,
              const std::function<void(bool firstMade)>& landed);

/// The jobs whose ghost is a woman's.
constexpr bool isFemaleJob(int job) {
    return job == 1 || job == 5 || job == 7;
}

/// The ghost of a patient of `job` who died standing at `at`: it grows solid, goes its way by `flight`, dissolves
/// and is removed.
Sprite& addGhost(Node& layer, Vec2 at, int job, int order, Ptr<Action> flight);

} // namespace marlovex
