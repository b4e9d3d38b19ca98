/*
 * Shows the collection as a scrolling grid with totals above it and a popup for a tapped curio.
 * init loads the save file's rows into itemArray, and the totals, the table callbacks and the
 * popup then read that one vector. The table asks for rows on demand: tableCellAtIndex builds or
 * reuses a cell and fillSlot writes a curio into it. clickTable opens the single popup, built
 * hidden beforehand, and removePopup resets it for the next opening. The loading has to come
 * before the table is made, because row count and cells are worked out from the loaded data.
 */
#include "records/CollectScene.h"

#include "data/Database.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "records/Placing.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;
using records::addSprite;

constexpr int kPerRow = 3;
constexpr Colour kNameColour{66, 0, 0};
constexpr float kPopupStart = 0.1f;
constexpr float kPopupReopen = 0.2f;

} // namespace

// Several copies of a curio still count as one find. The percentage is cut, not rounded: 20 found
// of 30 is 66.67 and shows as 66. An empty list skips the division and leaves both totals at 0.
CollectTotals collectTotals(const std::vector<collectItem>& items) {
    CollectTotals totals;
    for (const collectItem& curio : items)
        if (curio.c_have > 0)
            ++totals.found;
    if (!items.empty())
        totals.percent = static_cast<int>(static_cast<float>(totals.found) / static_cast<float>(items.size()) * 100.0f);
    return totals;
}

// If the book cannot be created, the caller still gets a scene, only without the layer in it.
Ptr<Scene> CollectScene::createScene() {
    auto scene = marlovex::create<Scene>();
    if (auto book = create())
        scene->addChild(book);
    return scene;
}

Ptr<CollectScene> CollectScene::create() {
    return marlovex::create<CollectScene>();
}

// Fills itemArray in ascending c_no, an order clickTable depends on. The column numbers follow the
// SELECT list, so the two must change together. A read that fails midway empties the list again,
// so the book shows 0/0 and no rows rather than part of the collection.
void CollectScene::dbrws() {
    itemArray.clear();
    Database db(saveFilePath());
    Statement rows = db.prepare("SELECT c_no, c_name, c_content, c_have, c_value1, c_value2, c_value3 FROM "
                                "CollectTable ORDER BY c_no;");
    while (rows.step())
        itemArray.push_back({rows.integer(0), rows.text(1), rows.text(2), rows.integer(3), rows.integer(4),
                             rows.integer(5), rows.integer(6)});
    if (rows.failed()) {
        logError("the collection could not be read");
        itemArray.clear();
    }
}

// A failed update is only logged; the mark then stays in the file and shows again on the next
// visit.
void CollectScene::updatedb(int c_no) {
    Database db(saveFilePath());
    if (!db.prepare("UPDATE CollectTable SET c_value1 = 0 WHERE c_no = ?1;").bind(1, c_no).run())
        logError("the new mark of curio {} was not cleared", c_no);
}

bool CollectScene::init() {
    if (!Layer::init())
        return false;
    listenKeys().released = [this](KeyCode key) { onKeyReleased(key); };
    AnimationCache& animations = Director::get().animations();
    // The cache outlives this layer, so a later visit finds the animation there and skips building
    // it again.
    if (!animations.find("collectnew"))
        animations.add("collectnew", numberedFrames("collect_item_new_{:02d}.png", 1, 5, 0.1f));
    visibleSize = Director::get().visibleSize();
    const float cx = visibleSize.width / 2;
    addBackground();

    auto& exit = add<Button>(Face(frame("exit_sizeup.png")));
    exit.pressZoom(-0.15f).at(cx + 440, 1850).scale(8).name("EXIT");
    exit.order(1);
    exit.onTouch([this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); });
    addSprite(*this, frame("collect_item_base.png"), cx, 1750, {0.5f, 1});
    add<Button>(Face(frame("collect_item_category_random.png"))).at(cx - 380, 1750);

    dbrws();
    // The marks are cleared in the save file only: this visit still shows them, the next one does not.
    for (const collectItem& curio : itemArray)
        if (curio.c_value1 == 1)
            updatedb(curio.c_no);
    // Full rows and the curios left over: 32 curios give m_size 10 and m_plus 2, which
    // numberOfCellsInTableView turns into 11 rows.
    m_size = static_cast<int>(itemArray.size()) / kPerRow;
    m_plus = static_cast<int>(itemArray.size()) % kPerRow;
    const CollectTotals totals = collectTotals(itemArray);

    auto& table = add<TableView>(Size(950, 1280));
    table.dataSource(weak<TableViewDataSource>()).delegate(weak<TableViewDelegate>());
    table.name("TABLE");
    table.at(cx - 470, 320);
    tableView = &table;
    table.reloadData();

    addPopup();

    // This character sheet starts at '/', the character just before '0', so a text such as "12/30"
    // can be drawn from it whole.
    auto& found = add<CharMapLabel>(fmt::format("{}/{}", totals.found, itemArray.size()),
                                    "ui/collect_item_basic_num.png", 5, 5, U'/');
    found.anchor(0, 0.5f).at(cx + 143, 1673).scale(kPixelScale).name("POPUP_COUNT2");
    auto& percent = add<CharMapLabel>(fmt::format("{}", totals.percent), "ui/collect_item_basic_num.png", 5, 5, U'/');
    percent.anchor(1, 0.5f).at(cx + 403, 1673).scale(kPixelScale).name("POPUP_COUNT3");
    return true;
}

void CollectScene::addBackground() {
    const Ptr<SpriteFrame> tile = Director::get().frames().find("setup_page_bg.png");
    const Size size = tile ? tile->originalSize : Size(0, 0);
    // A step of zero would keep the loops below from ending, so a missing or empty tile stops here
    // and the book goes without a background.
    if (size.width <= 0 || size.height <= 0) {
        logError("the collection's background tile is missing");
        return;
    }
    const float stepX = size.width * kPixelScale;
    const float stepY = size.height * kPixelScale;
    // Tiles hang from their top left corner, so y is a tile's upper edge and has to run past the
    // screen's top. With a height of 250 and a step of 100, y takes 0, 100, 200 and 300, and the
    // last row covers the strip from 200 to 250.
    for (float y = 0; y < visibleSize.height + stepY; y += stepY)
        for (float x = 0; x < visibleSize.width; x += stepX)
            addSprite(*this, frame("setup_page_bg.png"), x, y, {0, 1});
}

// Built once and kept hidden. clickTable finds the labels by the names given here, so a name must
// be changed in both places.
void CollectScene::addPopup() {
    const float cx = visibleSize.width / 2;
    auto& dim = add<ColourLayer>(Colour{0, 0, 0, 100});
    dim.visible(false).order(1);
    dimLayer = &dim;
    auto& popup = add<Layer>();
    popup.scale(kPopupStart).visible(false).order(1);
    popupLayer = &popup;
    addSprite(popup, frame("collect_item_popup.png"), cx, 1100, {0.5f, 0.5f});
    auto& name = popup.add<Label>("", 40.0f);
    name.outline(kNameColour, 3).textColour(kWhite);
    name.anchor(0.5f, 0.5f).at(cx + 10, 1037).name("POPUP_NAME");
    auto& content = popup.add<Label>("", 30.0f);
    content.textColour(kBlack).dimensions(550, 100);
    content.anchor(0.5f, 0.5f).at(cx, 937).name("POPUP_CONTENT");
    popup.add<Label>("수집개수", 40.0f).anchor(0, 0.5f).at(cx - 95, 819);
    auto& count = popup.add<CharMapLabel>("0", "ui/collect_itemcount_num.png", 5, 6, U'0');
    count.anchor(0, 0.5f).at(cx + 55, 818).scale(kPixelScale).name("POPUP_COUNT");
}

Size CollectScene::tableCellSizeForIndex(TableView&, int) {
    return {755, 360};
}

int CollectScene::numberOfCellsInTableView(TableView&) {
    return m_size + (m_plus > 0 ? 1 : 0);
}

void CollectScene::tableCellTouched(TableView&, TableViewCell& cell) {
    logDebug("collection row {} touched", cell.index());
}

// Reused cells keep their nodes and button callbacks, so the building part runs only for a new
// cell, while the loop at the end rewrites the content in both cases. The slot number k is part of
// the child names, which is how the second loop and fillSlot find them again.
Ptr<TableViewCell> CollectScene::tableCellAtIndex(TableView& table, int index) {
    Ptr<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = marlovex::create<TableViewCell>();
        for (int k = 0; k < kPerRow; ++k) {
            auto& slot = cell->add<Layer>();
            slot.contentSize(Size(330, 355));
            slot.at(300.0f * k, 0).name(fmt::format("LAYER{}", k));
            addSprite(slot, frame("collect_item_inbase.png"), 0, 0, {0, 0});
            auto& box = slot.add<Button>(Face(frame("collect_item_unknownicon.png")));
            box.at(165, 185).scale(kPixelScale).name(fmt::format("BOX_{}", k));
            box.onTouch([this](Widget& sender, TouchPhase phase) { clickTable(sender, phase); });
            addSprite(slot, frame("collect_item_unknown.png"), 220, 220, {0.5f, 0.5f})
                .name(fmt::format("QUESTION_{}", k));
            addSprite(slot, Picture{}, 165, 250, {0.5f, 0.5f}).visible(false).name(fmt::format("NEW_{}", k));
            auto& label = slot.add<Label>("", 35.0f);
            label.textColour(kNameColour);
            label.anchor(0.5f, 0.5f).at(165, 80).name(fmt::format("LABEL_{}", k));
            auto& number = slot.add<CharMapLabel>("0", "ui/collect_item_number.png", 6, 7, U'0');
            number.at(168, 326).scale(kPixelScale).name(fmt::format("COUNTING_{}", k));
        }
    }
    for (int k = 0; k < kPerRow; ++k) {
        Node* slot = cell->child(fmt::format("LAYER{}", k));
        // Row 2, slot 1 is position 2 * 3 + 1 = 7, and its number label shows 8, as the labels
        // count from 1.
        const auto position = static_cast<std::size_t>(index) * kPerRow + static_cast<std::size_t>(k);
        // A last row with fewer curios hides its empty slots.
        slot->visible(position < itemArray.size());
        slot->child<CharMapLabel>(fmt::format("COUNTING_{}", k))->text(fmt::format("{}", position + 1));
        if (position < itemArray.size())
            fillSlot(*slot, k, itemArray[position]);
    }
    return cell;
}

// The slot may still show another curio from an earlier row, so picture, touch, question mark and
// new mark are set for both outcomes, not just switched on.
void CollectScene::fillSlot(Node& slot, int k, const collectItem& curio) {
    auto* box = slot.child<Button>(fmt::format("BOX_{}", k));
    const bool found = curio.c_have != 0;
    box->normalPicture(
        Face(frame(found ? fmt::format("dropitem_{:02d}.png", curio.c_no) : "collect_item_unknownicon.png")));
    // clickTable uses this tag as a position in itemArray, so c_no has to run 0, 1, 2 and on
    // without gaps.
    box->tag(curio.c_no);
    box->touchEnabled(found);
    slot.child<Label>(fmt::format("LABEL_{}", k))->text(curio.c_name);
    slot.child(fmt::format("QUESTION_{}", k))->visible(!found);
    Node* mark = slot.child(fmt::format("NEW_{}", k));
    // Stopped before a possible restart, or a reused slot would gather one endless animation per
    // refill.
    mark->stopAllActions();
    mark->visible(curio.c_value1 == 1);
    if (curio.c_value1 == 1)
        mark->run(repeatForever(animate("collectnew")));
}

void CollectScene::clickTable(Widget& sender, TouchPhase phase) {
    // While the popup is open further taps on the grid are ignored, so a second POPUP_SPR picture
    // cannot be added on top of the first.
    if (phase != TouchPhase::Ended || popupLayer->isVisible())
        return;
    // A negative tag becomes a huge unsigned number, so the one comparison below rejects it as
    // well as a tag past the end.
    const auto position = static_cast<std::size_t>(sender.tag());
    if (position >= itemArray.size())
        return;
    playEffectIfOn(kButtonEffect);
    dimLayer->visible(true);
    popupLayer->visible(true);
    const collectItem& curio = itemArray[position];
    popupLayer->child<Label>("POPUP_NAME")->text(curio.c_name);
    popupLayer->child<Label>("POPUP_CONTENT")->text(curio.c_content);
    popupLayer->child<CharMapLabel>("POPUP_COUNT")->text(fmt::format("{}", curio.c_have));
    // The picture is made anew for each opening, unlike the labels, and removePopup takes it away
    // by its name.
    addSprite(*popupLayer, frame(fmt::format("dropitem_{:02d}.png", curio.c_no)), visibleSize.width / 2, 1160,
              {0.5f, 0.5f})
        .name("POPUP_SPR");
    // Grows from whatever scale the popup was left at: kPopupStart the first time, kPopupReopen
    // after a close.
    popupLayer->run(easeBounceOut(scaleTo(0.3s, 1)));
}

void CollectScene::removePopup() {
    if (Node* picture = popupLayer->child("POPUP_SPR")) {
        picture->stopAllActions();
        popupLayer->removeChild(*picture);
    }
    // The opening animation ends at scale 1; without this reset the next one would have nothing
    // left to grow.
    popupLayer->scale(kPopupReopen);
    dimLayer->visible(false);
    popupLayer->visible(false);
}

void CollectScene::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended && sender.name() == "EXIT")
        Director::get().popScene();
}

// Back and Menu act in two steps: the first release closes an open popup, and only with no popup
// showing does a release leave the book.
void CollectScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back && key != KeyCode::Menu)
        return;
    if (popupLayer->isVisible())
        removePopup();
    else
        Director::get().popScene();
}

} // namespace marlovex
