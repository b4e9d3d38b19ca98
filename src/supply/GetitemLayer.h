#pragma once

#include "clinic/GathererWork.h"
#include "engine/core/Scene.h"
#include "supply/SupplyData.h"

#include <array>
#include <string>
#include <vector>

// The herb field: a backdrop on which up to eight hired gatherers work, a hire button, and a bird that crosses
// every ten seconds and pays for each tap. The clinic builds it once, hidden, and shows it on its tab; only while
// it is shown do its buttons, gatherers and birds take taps.

namespace marlovex {

class Man;
class Random;
class Sprite;
class SupplyHost;
class Widget;
enum class TouchPhase;

class GetitemLayer : public Layer {
public:
    bool init() override;

    /// True while the herb field is the tab shown.
    void setHideLayer(bool shown);
    /// Sends one bird across the field.
    void makeBird();
    /// One second of work for every gatherer, in hire order, up to the first one changing its look.
    void workStep(Random& chance, const HerbsUpTo& herbs);
    /// A tap on the field that no button took; nothing while the field is not on screen.
    void tapAt(Vec2 location);

    void makeBuyPopup();
    /// The hire popup's "OKAY" and "CANCEL".
    void touchEvent(Widget& sender, TouchPhase phase);
    /// Stores a new gatherer with its hire and puts it on the next free place.
    void makeMan();
    /// A collected herb into stock and into the pharmacy.
    void getItems(int herbNo);
    /// Opens the raise popup of the gatherer at this place in manList.
    void makePopup(std::size_t slot);
    void removePopup();

    bool isActive = false;
    std::vector<Ptr<Man>> manList;
    /// Entry i belongs to manList entry i.
    std::vector<manItem> manItemList;
    Sprite* upgradePopup = nullptr;
    Sprite* upgradeButton = nullptr;
    Sprite* hireButton = nullptr;
    /// The place of the gatherer whose raise popup is open.
    std::size_t selectSlot = 0;
    int manCount = 0;

private:
    /// Drawing order of what stands in front of the gatherers: the backdrop's front, the hire button, the bird
    /// and a gatherer's raise popup.
    static constexpr int kFrontOrder = 10;

    SupplyHost* host();
    void effect(int n);
    void message(std::string_view text);
    void addBackdrop();
    void addHireButton();
    void placeMan(std::size_t slot, const manItem& record);
    void upgrade(std::size_t slot);
    /// A touch listener that takes a press on `node` while the field is shown and swells it to `pressed`.
    void pressable(Sprite& node, float pressed, float seconds, std::function<void()> released);

    Size visibleSize;
    getItem_dbrw getItemDB;
    std::array<std::string, 8> manNames{"돌쇠", "마당쇠", "칠복", "삼돌", "억쇠", "개똥", "만득", "복실"};
};

} // namespace marlovex
