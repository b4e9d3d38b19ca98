#pragma once

#include "data/records.h"
#include "engine/base/Geometry.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "ward/BedStore.h"

#include <array>
#include <string>
#include <vector>

// The ward behind the clinic's first tab: nine beds in three rows of three on a floor in the look of the clinic's
// step, each with the blanket it shows and the best one bought, and the bedding shop in which a free bed's blanket
// is bought and switched. The in-patients lie on this layer; the clinic admits, feeds and discharges them and
// marks here which beds they take. During a house call the room shows nine borrowed beds instead.

namespace marlovex {

class ColourLayer;
class Sprite;
class Widget;
class WardHost;
enum class TouchPhase;

/// The base of a ward bed, told apart from other sprites by its type; its tag is its bed number.
class BedUnder : public Sprite {};

class BedRoomLayer : public Layer {
public:
    static constexpr int kBeds = 9;

    bool init() override;

    // ---- the room (BedRoomLayer.cpp) --------------------------------------------------------------------------
    /// Rebuilds the floor for a clinic step; step 6 has the floor of step 5.
    void mapSetting(int step);
    /// Dims the room but for the bed whose patient is being fed.
    void eatSetting(int bed);
    /// Lifts the dimming and lowers the bed that eatSetting raised.
    void endEatSetting();
    /// On: the house-call room of nine beds of blanket `style`, on the floor of that step; off: the ward again.
    void settingQuest(bool on, int style);
    /// The base of the bed, in the room now shown.
    Sprite* bedBase(int bed) const;
    /// Where a patient lies in the bed.
    Vec2 bedPosition(int bed) const;

    // ---- the bedding shop (BedRoomPopup.cpp) ------------------------------------------------------------------
    void makePopup(int bed);
    /// The popup's buttons, told apart by name; only a release acts.
    void touchEvent(Widget& sender, TouchPhase phase);
    void MoveEnd();
    void removePopup();

    int eatIndex = 0;
    Size visibleSize;
    std::vector<bed_item> bedList;
    std::vector<BedUnder*> underList;
    std::vector<Sprite*> topList;
    std::vector<BedUnder*> questUnderList;
    std::vector<Sprite*> questTopList;
    ColourLayer* dimLayer = nullptr;
    Layer* floorLayer = nullptr;
    bool popupOpen = false;
    bool moveLock = false;
    bool questMode = false;
    int selectIndex = 0;
    bed_dbrw bedDB;
    bed_item* selectItem = nullptr;
    Node* popupNode = nullptr;
    float sideX = 0;
    std::array<int, kBeds> bedState{};
    std::array<int, kBeds> bedStateSave{};
    /// In-patients in the ward's own beds; house-call patients are not counted.
    int bedCount = 0;
    int bedCountSave = 0;

private:
    void buildBeds(std::vector<BedUnder*>& bases, std::vector<Sprite*>& tops, int level, bool fromRecords);
    float upperSetting(int step);
    void tileSetting(int step, float top);
    WardHost* host() const;
    void toast(std::string text) const;
    // BedRoomPopup.cpp
    void addShownLevel(Node& popup, const bed_item& bed);
    void addNextLevel(Node& popup, int level);
    void showNextLevel(Node& group, int level);
    void buyNext();
    void slide(int step);
};

} // namespace marlovex
