/*
 * Draws the store's rows, tabs and buy popup, and turns goods into the plain content these show.
 * The row builders make a StoreRowContent out of a herb, book or needle, and fillStoreRow writes
 * it into a row that makeStoreRow has built once. The popup works the same way: addBuyPopup builds
 * it hidden, showBuyPopup fills and shows it, and showBuyQuantity renews just the two numbers.
 * Pieces are found again by tag or name, so both sides have to agree on these. No purchase is
 * decided here; touches go to the callbacks handed in.
 */
#include "supply/StoreRow.h"

#include "data/Numbering.h"
#include "data/imageController.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "supply/BuyPopup.h"
#include "ui/Looks.h"

#include <fmt/format.h>

#include <cstddef>
#include <functional>

namespace marlovex {

namespace {

// makeStoreRow gives these tags to a row's children and fillStoreRow finds them by the same ones.
// The buy button and the lock go by name instead; the button's tag is taken by the item's number.
constexpr int kPictureTag = 0;
constexpr int kCoinTag = 1;
constexpr int kSymptomTag = 2;
constexpr int kAdverseTag = 3;
constexpr int kPriceTag = 5;
constexpr int kNameTag = 100;
constexpr int kDescriptionTag = 101;
constexpr int kColourTag = 999;
/// A little short of where the buy button begins (its 150 units left of its right edge at 840).
constexpr float kTextRight = 670;
/// A description that does not fit on one line at its own size wraps onto two smaller ones, which fit between
/// the price's coin and the name.
constexpr float kDescriptionSize = 27;
constexpr float kTwoLineSize = 23;
constexpr float kSmallestDescription = 19;
/// Lock and colour mark lie over the rest of the row.
constexpr int kOverRow = 1;

const std::string kCountDigits = "ui/shop_buypop_num.png";
constexpr Colour kShadow{0, 0, 0, 200};

// `text` is only the first number shown; fillStoreRow and showBuyQuantity put in the real one
// later.
CharMapLabel& addDigits(Node& parent, const std::string& sheet, int width, int text) {
    auto& digits = parent.add<CharMapLabel>(std::to_string(text), sheet, width, 7, U'0');
    digits.scale(kPixelScale);
    return digits;
}

Label& addText(Node& parent, std::string text, float size) {
    auto& label = parent.add<Label>(std::move(text), size);
    label.textColour(kWhite);
    return label;
}

Label& addShadowed(Node& parent, std::string text, float size) {
    Label& label = addText(parent, std::move(text), size);
    label.shadow(kShadow, {-2, 2}, 2);
    return label;
}

std::string bookDescription(int disease) {
    // A negative code turns into a huge unsigned value, so the one comparison with the size
    // rejects codes below and above the table alike.
    const auto code = static_cast<std::size_t>(disease);
    const std::string_view name = code < imageController::_condition.size() ? imageController::_condition[code] : "";
    return fmt::format("{}의 치료 탕약서", name);
}

// The picture follows the book's level, not its number, so books of one level look the same. Level
// 3 gives "medicalbook_03.png".
Picture bookPicture(int level) {
    return frame(fmt::format("medicalbook_{:02d}.png", level));
}

// The spelling of the frame name is the key by which the picture is found, so it has to match the
// picture sheet.
Picture needlePicture(int number) {
    return frame(fmt::format("neddle_{:02d}.png", number));
}

// Unlike the other numbered frames this one has no leading zero: herb 7 is "herb_7.png".
Picture herbPicture(int number) {
    return frame(fmt::format("herb_{}.png", number));
}

} // namespace

StoreRowContent herbRow(const storetab1& herb) {
    // Three cases: an effect not yet known keeps this picture, a herb known to have none gets
    // "unknowadverse.png", and any other known effect gets its own, so that effect 4 shows
    // "adverse_04.png". The frame names do not say which case is which; the conditions do.
    Picture adverse = frame("symptom_unnone.png");
    if (herb.adverseKnown == 1)
        adverse = herb.adverse == kNoAdverse ? frame("unknowadverse.png")
                                             : frame(fmt::format("adverse_{:02d}.png", herb.adverse));
    // StoreLayer::touchEvent takes kBuyTagBase off again to get the item's number. The colour
    // frames count from 1 and colourTag from 0, hence the 1 added to it below.
    return {.buyTag = herb.number + kBuyTagBase,
            .picture = herbPicture(herb.number),
            .name = herb.name,
            .description = herb.description,
            .price = herb.price,
            .marks = HerbMarks{frame(fmt::format("symptom_{:02d}.png", herb.symptom)), std::move(adverse),
                               frame(fmt::format("shop_colortag_{:02d}.png", herb.colourTag + 1))},
            .lock = std::nullopt};
}

StoreRowContent bookRow(const storetab2& book) {
    return {.buyTag = book.number + kBuyTagBase,
            .picture = bookPicture(book.level),
            .name = book.name,
            .description = bookDescription(book.diseaseCode),
            .price = book.price,
            .marks = std::nullopt,
            .lock = std::nullopt};
}

StoreRowContent needleRow(const wearItem& needle, int skill) {
    std::optional<std::string> lock;
    // i_value1 and i_rare decide on the lock and also on its text. An open needle leaves `lock`
    // empty, and that alone makes fillStoreRow enable the buy button.
    if (!needleOpen(skill, 0, needle.i_value1, needle.i_rare))
        lock = needleLockText(needle.i_value1, needle.i_rare);
    return {.buyTag = needle.i_no + kBuyTagBase,
            .picture = needlePicture(needle.i_no),
            .name = needle.i_name,
            .description = needle.i_content,
            .price = needle.i_gold,
            .marks = std::nullopt,
            .lock = std::move(lock)};
}

// Builds every piece that any tab may need, so one row can serve herbs, books and needles in turn.
// Pieces whose place depends on the tab get no position here; fillStoreRow sets it.
Ptr<TableViewCell> makeStoreRow(std::function<void(Widget&, TouchPhase)> onBuy) {
    Ptr<TableViewCell> row = create<TableViewCell>();
    row->add<Sprite>(frame("item_bar_lock.png")).at(455, 100).scale(kPixelScale).order(kOverRow).name("sprLock");
    auto& lockText = addText(*row, "", 40);
    lockText.outline(kBlack, 5).at(455, 100).order(kOverRow).name("labelLock");
    row->add<Sprite>(frame("shop_pannel.png")).anchor(0, 0).at(40, 10).scale(kPixelScale);
    row->add<Sprite>(frame("spincoin_01.png")).anchor(0, 0.5f).scale(kPixelScale).tag(kCoinTag);
    addDigits(*row, std::string(kSmallDigits), 6, 0).anchor(0, 0.5f).tag(kPriceTag);
    row->add<Sprite>().anchor(0, 0.5f).at(120, 100).scale(kPixelScale).tag(kPictureTag);
    auto& buy = row->add<Button>(frame("shop_buy_btn.png"));
    buy.pressZoom(0.15f).onTouch(std::move(onBuy)).anchor(1, 0.5f).at(840, 100).name("BUY");
    row->add<Sprite>().at(230, 135).scale(kPixelScale).tag(kSymptomTag);
    row->add<Sprite>().at(230, 65).scale(kPixelScale).tag(kAdverseTag);
    row->add<Sprite>().at(33, 140).scale(kPixelScale).order(kOverRow).tag(kColourTag);
    addText(*row, "", 38).anchor(0, 0.5f).tag(kNameTag);
    addText(*row, "", 27).anchor(0, 0.5f).tag(kDescriptionTag);
    // Marks and lock start hidden, as a row has no content until its first fill.
    for (const int tag : {kSymptomTag, kAdverseTag, kColourTag})
        row->child(tag)->visible(false);
    row->child("sprLock")->visible(false);
    lockText.visible(false);
    return row;
}

// A reused row still carries its last item, so each piece is either set again or hidden here. A
// piece added to the row needs the same treatment, or it will show the previous item's state.
void fillStoreRow(TableViewCell& row, const StoreRowContent& content, StoreTab tab) {
    // Herb rows leave room on the left for the symptom and adverse marks, which stand at 230.
    const float x0 = tab == StoreTab::Herbs ? 280 : 200;
    row.child(kCoinTag)->at(x0, 60);
    row.child(kPriceTag)->at(x0 + 60, 60);
    row.child<CharMapLabel>(kPriceTag)->text(std::to_string(content.price));
    row.child(kNameTag)->at(x0, 155);
    row.child<Label>(kNameTag)->text(content.name);
    auto* description = row.child<Label>(kDescriptionTag);
    // The width is what remains up to kTextRight: 670 - 280 = 390 on the herb tab and 470 on the
    // others. The font size goes back to 27 first, because a reused row may still have the smaller
    // one of a longer text.
    description->dimensions(kTextRight - x0, 0).text(content.description).fontSize(kDescriptionSize);
    // Runs only if the text wraps at 27. It then tries 23, 22, 21, 20 and 19 and stops at the
    // first size that gives two lines or fewer. A text that needs three lines even at 19 stays at
    // 19.
    for (float size = kTwoLineSize; description->lineCount() > 1 && size >= kSmallestDescription; --size)
        if (description->fontSize(size).lineCount() <= 2)
            break;
    description->at(x0, 110);
    row.child<Sprite>(kPictureTag)->picture(content.picture);
    row.child<Button>("BUY")->tag(content.buyTag);

    auto* symptom = row.child<Sprite>(kSymptomTag);
    auto* adverse = row.child<Sprite>(kAdverseTag);
    auto* colour = row.child<Sprite>(kColourTag);
    // Without marks the old pictures stay in the sprites, and the loop below hides them.
    if (content.marks) {
        symptom->picture(content.marks->symptom);
        adverse->picture(content.marks->adverse);
        colour->picture(content.marks->colour);
    }
    for (Sprite* mark : {symptom, adverse, colour})
        mark->visible(content.marks.has_value());

    // Set in both directions: a row that last held a locked needle would otherwise keep its lock
    // and its disabled button when it is reused for an open item.
    const bool locked = content.lock.has_value();
    row.child("sprLock")->visible(locked);
    auto* lockText = row.child<Label>("labelLock");
    lockText->visible(locked);
    lockText->text(content.lock.value_or(""));
    row.child<Button>("BUY")->enabled(!locked);
}

// The backdrop hangs by its top edge 545 below the top of the visible area, the same height at
// which addStoreTabs hangs the tabs. The shelf panel has a fixed height instead and does not
// follow the screen.
void addStoreBackdrop(Node& store, Size visible) {
    const float centre = visible.width / 2;
    store.add<Sprite>(file("background/store_back.png"))
        .anchor(0.5f, 1)
        .at(centre, visible.height - 545)
        .scale(kPixelScale);
    store.add<Sprite>(frame("shop_pannel_base.png")).anchor(0.5f, 1).at(centre, 1091).scale(kPixelScale);
}

std::array<MenuItem*, 4> addStoreTabs(Node& store, Size visible, const std::array<std::string_view, 4>& captions,
                                      const std::function<void(int)>& onTab) {
    // One tab's distance from the middle of the screen and its two pictures. The place in kTabs is
    // the tab's number.
    struct TabLook {
        int fromMiddle;
        const char* normal;
        const char* chosen;
    };
    static constexpr std::array<TabLook, 4> kTabs{{{-465, "ui/menu_btn.png", "ui/menu_btn_cho.png"},
                                                   {-370, "ui/menu_btn.png", "ui/menu_btn_cho.png"},
                                                   {-275, "ui/menu_btn.png", "ui/menu_btn_cho.png"},
                                                   {-180, "ui/menu_btn_spacial.png", "ui/menu_btn_spacial_cho.png"}}};
    const float centre = visible.width / 2;
    const float top = visible.height - 545;
    auto& menu = store.add<Menu>();
    menu.at(0, 0).order(10);
    std::array<MenuItem*, 4> items{};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const TabLook& look = kTabs[i];
        const int tab = static_cast<int>(i);
        // The handler keeps its own copy of `onTab` and of the number, so it stays valid after
        // this function has returned. The chosen picture serves for the disabled state too, which
        // is how the current tab is shown.
        auto& item = menu.addItem(Face(file(look.normal)), Face(file(look.chosen)), Face(file(look.chosen)),
                                  [onTab, tab](MenuItem&) { onTab(tab); });
        item.anchor(0.5f, 1).at(centre + static_cast<float>(look.fromMiddle), top).scale(kPixelScale).tag(tab);
        items[i] = &item;
        // The caption is a child of the store, not of the item, and its order of 11 puts it over
        // the menu. The box is only 50 wide for text of size 38, so a Korean caption breaks into
        // lines and reads downwards.
        auto& caption = addText(store, std::string(captions[i]), 38);
        caption.outline(kBlack, 2);
        caption.dimensions(50, 150).align(HAlign::Centre, VAlign::Centre);
        caption.at(centre + static_cast<float>(look.fromMiddle), top - 3 * item.contentSize().height).order(11);
    }
    // Matches the herb tab with which StoreLayer starts. From then on tabCallback enables the old
    // item and disables the new one.
    items[0]->enabled(false);
    return items;
}

// The returned view points to pieces owned by the node tree, so it is good only as long as
// `parent` keeps the popup.
BuyPopupView addBuyPopup(Node& parent, float width, int order, std::function<void(Widget&, TouchPhase)> onButton) {
    const float centre = width / 2;
    auto& layer = parent.add<Layer>();
    layer.order(order).visible(false);
    BuyPopupView view{&layer, nullptr, nullptr};

    layer.add<Sprite>(frame("quest_base01.png")).at(centre, 850).scale(kPixelScale).name("BASE");
    // `onButton` is copied into each button and must not be moved, since four buttons share it.
    // The name is what the handler tells them apart by, so renaming one here means changing
    // touchEvent as well.
    auto button = [&](Picture picture, std::string name, float x, float y) -> Button& {
        auto& made = layer.add<Button>(std::move(picture));
        made.onTouch(onButton).at(x, y).scale(kPixelScale).name(std::move(name));
        return made;
    };
    button(frame("employ_pop_yes.png"), "OKAY", centre - 280, 675);
    button(frame("employ_pop_no.png"), "CANCEL", centre + 280, 675);
    layer.add<Sprite>(frame("shop_buypop_numx.png"))
        .anchor(0.5f, 0)
        .at(centre - 30, 795)
        .scale(kPixelScale)
        .name("NUMBERX");
    layer.add<Sprite>(frame("spincoin_01.png")).at(centre - 80, 742).scale(kPixelScale);
    // This number, the price and the two texts below are fillers until showBuyPopup replaces them.
    view.countLabel = &addDigits(layer, kCountDigits, 7, kMostUnits);
    view.countLabel->anchor(0, 0).at(centre - 17, 795);
    view.priceLabel = &addDigits(layer, std::string(kSmallDigits), 6, 5000);
    view.priceLabel->anchor(0, 0.5f).at(centre - 40, 742);
    layer.add<Sprite>().anchor(0.5f, 0).at(centre, 980).scale(kPixelScale).name("IMG");
    addShadowed(layer, "이름입니다", 43).anchor(0.5f, 1).at(centre, 910).name("NAME");
    addShadowed(layer, "내용입니다.", 40).anchor(0.5f, 1).at(centre, 835).name("ICONTENT");
    button(file("ui/shop_buypop_pointer.png"), "LEFT", centre - 80, 815).anchor(1, 0.5f);
    // The same pointer picture, mirrored by a negative horizontal scale. It has to come after the
    // scale set in `button`, which would otherwise undo the mirroring.
    button(file("ui/shop_buypop_pointer.png"), "RIGHT", centre + 150, 815).anchor(0, 0.5f).scaleX(-kPixelScale);
    return view;
}

// A herb brings no second text; the quantity and its arrows take up that part of the popup.
PopupContent herbPopup(const storetab1& herb) {
    return {herbPicture(herb.number), herb.name, ""};
}

PopupContent bookPopup(const storetab2& book) {
    return {bookPicture(book.level), book.name, bookDescription(book.diseaseCode)};
}

// i_value2 is the HP named in the text, while i_value1 belongs to the lock in needleRow.
PopupContent needlePopup(const wearItem& needle) {
    return {needlePicture(needle.i_no), needle.i_name, fmt::format("침 처방시 HP {} 회복!", needle.i_value2)};
}

void showBuyPopup(BuyPopupView& view, const PopupContent& content, StoreTab tab, int quantity, int cost) {
    Layer& layer = *view.layer;
    // Books and needles hide the arrows, so the buttons cannot move their quantity from the one
    // the popup opened with.
    const bool herbs = tab == StoreTab::Herbs;
    for (const char* name : {"LEFT", "RIGHT", "NUMBERX"})
        layer.child(name)->visible(herbs);
    view.countLabel->visible(herbs);
    layer.child<Sprite>("IMG")->picture(content.picture);
    layer.child<Label>("NAME")->text(content.name);
    layer.child<Label>("ICONTENT")->text(content.description);
    showBuyQuantity(view, quantity, cost);
    // Made visible last, once every piece holds the new item.
    layer.visible(true);
}

// Also called on its own after an arrow, when picture and texts stay the same. `cost` is shown as
// given, so the caller has to pass the total for the quantity, not the price of one.
void showBuyQuantity(BuyPopupView& view, int quantity, int cost) {
    view.countLabel->text(std::to_string(quantity));
    view.priceLabel->text(std::to_string(cost));
}

} // namespace marlovex
