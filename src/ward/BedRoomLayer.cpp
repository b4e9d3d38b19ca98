/*
 * Lays out the ward floor and its beds and swaps them for borrowed ones during a house call. Each
 * bed is two sprites, a base and a top, kept in parallel lists in which index, tag and bed number
 * agree. The ward's own pair of lists lives as long as the layer, while the house-call pair is
 * filled and emptied by settingQuest. The questMode flag decides which pair the lookups and the
 * feeding highlight use. The floor is a child layer of its own, thrown away and rebuilt at each
 * change of step.
 */
#include "ward/BedRoomLayer.h"

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "ui/Looks.h"
#include "ward/Beds.h"
#include "ward/WardFloor.h"
#include "ward/WardHost.h"

#include <fmt/format.h>

#include <cmath>

namespace marlovex {
namespace {

/// Drawing orders on the ward, bottom to top.
enum Order : int {
    kFloorOrder = -1,
    kBaseOrder = 0,
    kTopOrder = 2,
    kDimOrder = 4,
    // Feeding raises both parts of a bed by four, from 0 and 2 to 4 and 6, so the gap between base
    // and top stays the same.
    kFedBaseOrder = 4,
    kFedTopOrder = 6,
};

/// The floor begins this far below the top of the screen, under the front room and the tabs.
constexpr float kFloorDrop = 545;

std::string basePicture(int level) {
    return fmt::format("blanket_{:02d}_01.png", level);
}
std::string topPicture(int level) {
    return fmt::format("blanket_{:02d}_02.png", level);
}

} // namespace

bool BedRoomLayer::init() {
    if (!Layer::init())
        return false;
    // The size comes first because the dim layer, the floor and the bed positions are all worked
    // out from it.
    visibleSize = Director::get().visibleSize();
    auto dim = create<ColourLayer>(kDimColour, visibleSize);
    dim->visible(false);
    dimLayer = dim.get();
    addChild(dim, kDimOrder);
    // The list must be filled before buildBeds, which looks up in it the blanket each bed shows.
    bedList = nineBeds(bedDB.selectBed());
    mapSetting(Player::u_back);
    // The same inset that the free bedPosition gives the outer columns: a screen 1080 wide has 300
    // * 0.25 + 130 = 205.
    sideX = (visibleSize.width - 780) * 0.25f + 130;
    buildBeds(underList, topList, 0, true);
    return true;
}

// Appends to both lists without clearing them, so they must come in empty for index and bed number
// to agree. With `fromRecords` each bed takes its own stored blanket and `level` is ignored;
// otherwise all nine wear `level`.
void BedRoomLayer::buildBeds(std::vector<BedUnder*>& bases, std::vector<Sprite*>& tops, int level, bool fromRecords) {
    for (int n = 0; n < kBeds; ++n) {
        const int shown = fromRecords ? shownBlanket(bedList, n) : level;
        // The namespace is spelled out because the member bedPosition hides the free function of
        // the same name.
        const Vec2 at = marlovex::bedPosition(n, visibleSize.width);
        auto& base = add<BedUnder>(frame(basePicture(shown)));
        base.at(at).scale(kPixelScale).tag(n).order(kBaseOrder);
        auto& top = add<Sprite>(frame(topPicture(shown)));
        top.at(at).scale(kPixelScale).tag(n).order(kTopOrder);
        bases.push_back(&base);
        tops.push_back(&top);
    }
}

Vec2 BedRoomLayer::bedPosition(int bed) const {
    const Sprite* base = bedBase(bed);
    return base != nullptr ? base->position() : Vec2();
}

// Null for a number outside the room now shown, which bedPosition turns into a default Vec2.
Sprite* BedRoomLayer::bedBase(int bed) const {
    const auto& bases = questMode ? questUnderList : underList;
    if (bed < 0 || static_cast<std::size_t>(bed) >= bases.size())
        return nullptr;
    return bases[static_cast<std::size_t>(bed)];
}

void BedRoomLayer::mapSetting(int step) {
    step = floorStep(step);
    if (floorLayer != nullptr)
        floorLayer->removeFromParent();
    auto floor = create<Layer>();
    // Set before any tiles are laid, since upperSetting and tileSetting add their sprites to
    // floorLayer.
    floorLayer = floor.get();
    addChild(floor, kFloorOrder);
    const float W = visibleSize.width;
    const float top = visibleSize.height - kFloorDrop;
    // A step that matches none of the branches leaves the new floor layer empty.
    if (step >= 1 && step <= 3) {
        tileSetting(step, upperSetting(step));
    } else if (step == 4) {
        // The large clinic's band is narrow: three copies run in from the right edge.
        float height = 0;
        for (int k = 0; k < 3; ++k) {
            auto& band = floorLayer->add<Sprite>(frame("step04tile_01.png"));
            const float width = band.contentSize().width * kPixelScale;
            band.anchor(1, 1).at(W - width * static_cast<float>(k), top).scale(kPixelScale);
            height = band.contentSize().height;
        }
        // `height` was kept unscaled, so it is scaled here to find the underside of the band,
        // where the tiles begin.
        tileSetting(4, top - kPixelScale * height);
    } else if (step == 5) {
        tileSetting(5, top);
    }
}

// Lays one band from the right edge under the front room and returns the y of its underside, which
// mapSetting passes on as the top of the tiles.
float BedRoomLayer::upperSetting(int step) {
    auto& band = floorLayer->add<Sprite>(frame(fmt::format("step{:02d}tile_01.png", step)));
    band.anchor(1, 1).at(visibleSize.width, visibleSize.height - kFloorDrop).scale(kPixelScale);
    return visibleSize.height - kFloorDrop - kPixelScale * band.contentSize().height;
}

// Fills the floor with rows of tiles downwards from `top`. Step 5 has a single tile picture, so
// its name ignores the variant.
void BedRoomLayer::tileSetting(int step, float top) {
    const auto tileName = [step](int variant) {
        return step == 5 ? fmt::format("step{:02d}tile.png", step)
                         : fmt::format("step{:02d}tile_{:02d}.png", step, variant);
    };
    // Variant 2 is measured for the whole grid, so the pictures of a step need to share one size.
    // An empty picture is turned away below, before its size is used as a divisor.
    const Size tile = create<Sprite>(frame(tileName(2)))->contentSize();
    if (tile.width <= 0 || tile.height <= 0)
        return;
    // The spacing is rounded down to whole units, so neighbouring tiles overlap by a fraction
    // rather than leave a seam.
    const float tw = std::floor(kPixelScale * tile.width);
    const float th = std::floor(kPixelScale * tile.height);
    // Adding one before the cut to int gives a partly visible tile its own column: 1080 over a
    // scaled width of 250 is 4.32, which makes 5 columns.
    const int columns = static_cast<int>(visibleSize.width / (kPixelScale * tile.width) + 1);
    const int rows = static_cast<int>((visibleSize.height - kFloorDrop) / (kPixelScale * tile.height) + 1);
    Random& chance = Director::get().random();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const int variant = floorTileVariant(step, chance);
            floorLayer->add<Sprite>(frame(tileName(variant)))
                .anchor(0, 1)
                .at(tw * static_cast<float>(j), top - th * static_cast<float>(i))
                .scale(kPixelScale);
        }
}

void BedRoomLayer::eatSetting(int bed) {
    eatIndex = bed;
    dimLayer->visible(true);
    const auto& tops = questMode ? questTopList : topList;
    const auto& bases = questMode ? questUnderList : underList;
    // One bounds check serves both lists because buildBeds always adds to them in pairs. A number
    // out of range raises nothing, though the room is still dimmed.
    if (bed >= 0 && static_cast<std::size_t>(bed) < tops.size()) {
        tops[static_cast<std::size_t>(bed)]->order(kFedTopOrder);
        bases[static_cast<std::size_t>(bed)]->order(kFedBaseOrder);
    }
}

void BedRoomLayer::endEatSetting() {
    dimLayer->visible(false);
    // Both rooms are lowered, so a house call that began or ended during the feed leaves no bed raised.
    for (auto* tops : {&topList, &questTopList})
        for (Sprite* top : *tops)
            if (top->tag() == eatIndex)
                top->order(kTopOrder);
    for (auto* bases : {&underList, &questUnderList})
        for (BedUnder* base : *bases)
            if (base->tag() == eatIndex)
                base->order(kBaseOrder);
}

void BedRoomLayer::settingQuest(bool on, int style) {
    // A repeated call must stop here: switching on twice would overwrite the saved ward state with
    // the cleared house-call state.
    if (on == questMode)
        return;
    if (on) {
        bedStateSave = bedState;
        bedState.fill(0);
        bedCountSave = bedCount;
        bedCount = 0;
        mapSetting(style);
        buildBeds(questUnderList, questTopList, style, false);
    } else {
        bedState = bedStateSave;
        bedStateSave.fill(0);
        for (BedUnder* base : questUnderList)
            base->removeFromParent();
        for (Sprite* top : questTopList)
            top->removeFromParent();
        // The lists hold bare pointers to the nodes just removed, so they are emptied at once; the
        // next house call also needs them empty.
        questUnderList.clear();
        questTopList.clear();
        bedCount = bedCountSave;
        bedCountSave = 0;
        mapSetting(Player::u_back);
    }
    // The ward's own beds are only hidden, so their blankets and list positions survive the house
    // call.
    for (BedUnder* base : underList)
        base->visible(!on);
    for (Sprite* top : topList)
        top->visible(!on);
    questMode = on;
}

// Null when the parent is not a WardHost, so callers test the result before using it.
WardHost* BedRoomLayer::host() const {
    return dynamic_cast<WardHost*>(parent());
}

void BedRoomLayer::toast(std::string text) const {
    if (WardHost* scene = host())
        scene->wardToast(std::move(text));
}

} // namespace marlovex
