/*
 * Lets the player pick a costume or a needle from a scrolling list and shows the choice on the
 * profile. makeItemPopup builds the window over wearItem_arr, whose rows must be loaded
 * beforehand; the table then asks back for its size, count and cells. An accepted touch is stored
 * through db first, and the mark and the Player values follow. closeItemPopup takes the window
 * down and redraws the name and picture of what is now in use. wearMode, set on opening, decides
 * throughout whether the rows are costumes or needles.
 */
#include "profile/VelmunPopup.h"

#include "data/Player.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "profile/ProfileHost.h"
#include "profile/ProfileRules.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

constexpr int kPictureTag = 0;
constexpr int kMarkTag = 1;
constexpr int kNameTag = 123;
constexpr int kWindowOrder = 0;
constexpr int kEquipOrder = 2;
constexpr std::string_view kTooLittleSkill = "의술이 부족합니다.";

// The row number goes into the name unchanged, padded to two digits: costume row 3 gives
// costume_03.png.
Picture rowPicture(const wearItem& row, bool costume) {
    return frame(costume ? fmt::format("costume_{:02d}.png", row.i_no) : fmt::format("neddle_{:02d}.png", row.i_no));
}

Label& addValue(Node& cell, float y, std::string name) {
    auto& label = cell.add<Label>("", 32.0f);
    label.anchor(0, 0.5f).at(180, y).name(std::move(name));
    return label;
}

} // namespace

void VelmunPopup::makeItemPopup(bool wear) {
    // pressUpgrade tests for this 2 to close an open choice window first; closeItemPopup sets it
    // back to 0.
    popupState = 2;
    selectMark.reset();
    wearMode = wear;
    const float cx = visibleSize.width / 2;
    add<Sprite>(frame("change_item_window.png"))
        .anchor(0, 0)
        .at(cx - 63, 1273)
        .scale(kPixelScale)
        .order(kWindowOrder)
        .name("TABLEBACK");
    auto& table = add<TableView>(Size(505, 420));
    table.dataSource(weak<TableViewDataSource>()).delegate(weak<TableViewDelegate>());
    // A table view stands on its bottom-left corner: the list hangs from the window's top.
    table.at(cx - 63, 1430).order(kWindowOrder).name("TABLE");
    auto& equip = add<Button>(Face(frame("item_choice_btn.png")));
    equip.at(cx + 180, 1340).scale(0.9f).order(kEquipOrder).name("JANGCHAK");
    bindButton(equip);
    // Comes last because filling the rows reads wearMode and may set selectMark, which has to be
    // reset before that.
    table.reloadData();
}

Size VelmunPopup::tableCellSizeForIndex(TableView&, int) {
    return {460, 160};
}

int VelmunPopup::numberOfCellsInTableView(TableView&) {
    return static_cast<int>(wearItem_arr.size());
}

Ptr<TableViewCell> VelmunPopup::tableCellAtIndex(TableView& table, int index) {
    // Cells are reused as the list scrolls, so the parts are built once and fillChoiceRow must
    // overwrite whatever the previous row left in them.
    Ptr<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = marlovex::create<TableViewCell>();
        cell->add<Sprite>(frame("change_item_base.png")).at(250, 75).scale(kPixelScale);
        cell->add<Sprite>(frame("change_item_c_line.png")).at(250, 75).scale(kPixelScale).tag(kMarkTag).visible(false);
        cell->add<Sprite>(frame("costume_00.png")).at(100, 75).scale(kPixelScale).tag(kPictureTag);
        addValue(*cell, 68, "chimdata01");
        addValue(*cell, 33, "chimdata02");
        cell->add<Label>("", 35.0f).textColour(kWhite).anchor(0, 0).at(180, 100).tag(kNameTag);
    }
    fillChoiceRow(*cell, wearItem_arr[static_cast<std::size_t>(index)]);
    return cell;
}

void VelmunPopup::fillChoiceRow(TableViewCell& cell, const wearItem& row) {
    cell.child<Sprite>(kPictureTag)->picture(rowPicture(row, wearMode));
    auto* first = cell.child<Label>("chimdata01");
    auto* second = cell.child<Label>("chimdata02");
    bool inUse = false;
    if (wearMode) {
        first->text(fmt::format("의술 {}", row.i_value1)).textColour(kWhite);
        second->text(fmt::format("수익율 {}", row.i_value2));
        // Costume rows count from 0 but u_wear counts from 1: row 2 is the one worn when u_wear is
        // 3. Needle numbers are compared as they are.
        inUse = Player::u_wear == row.i_no + 1;
    } else {
        const bool allowed = needleAllowed(Player::u_wear, Player::u_medical, row.i_value1);
        // The colour is set in both cases, since a reused cell may still be red from a refused
        // needle.
        first->text(fmt::format("의술제한 {}", row.i_value1)).textColour(allowed ? kWhite : kRed);
        second->text(fmt::format("회복율 {}", row.i_value2));
        inUse = Player::u_weapon == row.i_no;
    }
    cell.child<Label>(kNameTag)->text(row.i_name);
    Node* mark = cell.child(kMarkTag);
    // Set for hidden as well as shown, or a reused cell would carry the mark to a row that is not
    // in use.
    mark->visible(inUse);
    if (inUse)
        selectMark = mark->weak<Node>();
}

void VelmunPopup::tableCellTouched(TableView&, TableViewCell& cell) {
    // The index is signed, so a negative one has to be caught before the cast turns it into a huge
    // position.
    if (cell.index() < 0 || static_cast<std::size_t>(cell.index()) >= wearItem_arr.size())
        return;
    const wearItem& row = wearItem_arr[static_cast<std::size_t>(cell.index())];
    // Hides the old mark before showing the new one. When the touched row already has the mark,
    // both are the same node, and the opposite order would leave it hidden.
    const auto moveMark = [this, &cell] {
        if (const Ptr<Node> shown = selectMark.lock())
            shown->visible(false);
        Node* mark = cell.child(kMarkTag);
        mark->visible(true);
        selectMark = mark->weak<Node>();
    };
    if (wearMode) {
        // Stored before anything changes in memory, so a failed write leaves the mark, the figure
        // and u_wear as they were.
        if (!db.updateItem(row.i_no + 1, true)) {
            toast(std::string(kProfileNotStored));
            return;
        }
        moveMark();
        Player::u_wear = row.i_no + 1;
        wearFigure();
        if (ProfileHost* scene = host())
            scene->profileCostumeChanged();
        return;
    }
    // The same test with the same values colours the row's limit red in fillChoiceRow.
    if (!needleAllowed(Player::u_wear, Player::u_medical, row.i_value1)) {
        // A refused needle still takes the mark, until its row is drawn again or the window closes.
        moveMark();
        toast(std::string(kTooLittleSkill));
        return;
    }
    if (!db.updateItem(row.i_no, false)) {
        toast(std::string(kProfileNotStored));
        return;
    }
    moveMark();
    Player::u_weapon = row.i_no;
}

void VelmunPopup::closeItemPopup() {
    for (std::string_view part : {"TABLEBACK", "TABLE", "JANGCHAK"})
        removeChildByName(part);
    selectMark.reset();
    if (wearMode) {
        // The clamp keeps the index inside wearName; a u_wear of 3 becomes 2, which selects both
        // the name and costume_02.png.
        const int costume = kCostumes.clamp(Player::u_wear) - 1;
        child<Label>("WEARNAME")->text(std::string(Player::wearName[static_cast<std::size_t>(costume)]));
        child<Button>("WEAR")->normalPicture(Face(frame(fmt::format("costume_{:02d}.png", costume))));
    } else {
        // Here the picture takes the needle's number itself and the name the entry before it:
        // needle 3 shows neddle_03.png and weaponName[2].
        const int needle = kNeedles.clamp(Player::u_weapon);
        child<Label>("CHIMNAME")->text(std::string(Player::weaponName[static_cast<std::size_t>(needle - 1)]));
        child<Button>("CHIM")->normalPicture(Face(frame(fmt::format("neddle_{:02d}.png", needle))));
    }
    setPopup(false);
    popupState = 0;
}

} // namespace marlovex
