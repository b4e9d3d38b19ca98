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

/// The share of the fame bar that one fame point fills at `level`, in percent; 0 at the last level, which has no
/// next one.
float famePercentPerPoint(int level);

/// Fame toward the next level; at the last level the bar is full, the counter empty and the mark plays.
void showFame(Hud& hud, int fame, int level);
void showGold(Hud& hud, int gold);
void showDeaths(Hud& hud, int deaths);

} // namespace marlovex
