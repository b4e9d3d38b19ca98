#pragma once

// The heads-up display along the top of the clinic: fame toward the next level, gold and the patients lost.

namespace marlovex {

class CharMapLabel;
class Node;
class ProgressTimer;
class Sprite;

struct Hud {
    ProgressTimer* fameBar = nullptr;
    CharMapLabel* fameLabel = nullptr;
    /// Plays over the fame bar once the physician has reached the last level.
    Sprite* maxLevelMark = nullptr;
    /// Flying coins aim at it.
    Sprite* coinIcon = nullptr;
    CharMapLabel* goldLabel = nullptr;
    CharMapLabel* deathLabel = nullptr;
};

/// Builds the HUD on `parent` at drawing order `order`, about the screen's centre line x = `centreX`.
Hud addHud(Node& parent, float centreX, int order);

/// Fame toward the next level: the bar at `percent`, the counter "fame / needed".
void showFame(Hud& hud, float percent, int fame, int needed);
/// The last level has no next one: the bar full, the counter empty and the mark playing.
void showLastLevel(Hud& hud);
void showGold(Hud& hud, int gold);
void showDeaths(Hud& hud, int deaths);

} // namespace marlovex
